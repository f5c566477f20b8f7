// The bath's tools count what they touch. One trigger behaviour, `BathCollider`, sits on every
// tool and takes its role from its object's name: "SoapHandler" and "SpongeHandler" rub the
// bubble spots (tag "soapBubble"), "ShowerTrigger" wets and rinses the water drops (tag
// "WaterDrop"), "ShampooTrigger" turns drops into shampoo, "FogTrigger" wipes the fog cells
// (named "fogTrigger") and "ZoomerTrigger" looks at the magnifier spots ("ZoomerPos"). A
// counted target's trigger box is switched off, so a count is of distinct targets until a
// step switches them on again. When a count completes, the bath controller is told.
#pragma once

#include "engine/object/Behaviour.h"

namespace lullwick::bath {

class BathCollider : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "BathCollider";
    static void Describe(TypeBuilder<BathCollider>& t);

    int _CountBathFog = 0;
    int _CountWaterDrop = 0;
    int _CountSoapBubble = 0;
    int _CountShampooDrop = 0;   // never reset: the shampoo step runs once
    int _countZoomerTrigger = 0;  // never reset: the magnifier path runs once
    int _SoupSoundControler = 0;

    // What each count completes at.
    static constexpr int kSoapSpots = 80, kSpongePraise = 35, kFogCells = 88, kFirstPassDrops = 10,
                         kSecondPassDrops = 11, kShampooDrops = 11, kZoomerSpots = 6, kRubSound = 8;

    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;

  private:
    void Soap(GameObject& spot);
    void Sponge(GameObject& spot);
    void Fog(GameObject& cell);
    void Shower(GameObject& target);
    void Shampoo(GameObject& drop);
    void Zoomer(GameObject& spot);
    void CountRub(bool sponge);
};

// On the fog: while the finger is down on the fog (not on a wipe mark), it leaves a wipe mark
// there and moves the wiper (the "FogTrigger" tool) under it.
class FogRemover : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "FogRemover";
    static void Describe(TypeBuilder<FogRemover>& t);

    TemplateRef _Prefeb;  // a wipe mark, tagged "T3"
    ObjectRef _triggger;
    Vec3 curScreenPoint;

    void Start() override;
    void Update() override;
};

}  // namespace lullwick::bath
