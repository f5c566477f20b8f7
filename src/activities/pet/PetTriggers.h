// The pet-care tools' triggers. Each takes its role from its own object's name and recognises
// what it touches by tag or name. WaterDropCollider acts on every physics step of a contact
// (enter and stay); SoapCollider and SprayCollider on the begin of a contact only.
//
//   WaterDropCollider "ShowerWater"  drops (tag "WaterDrop") fill in steps of 0.2 and count
//                                    once full: 28 end the shower; it washes soap spots away
//                     "towel"        drops dry in steps of 0.2 and count (wrapping at 28)
//                     "Stethoscope"  on "PuppyCollider": one heartbeat, then a star pair
//   SoapCollider      "soap_Hand"    soap spots (tag "SoapBubble") foam up; each soaks up a
//                                    share of every drop and some of the dirt; 68 end the soap
//                     "Hair_Brush"   hairs (tag "Hair") fade and go; 3 finish
//                     "Thermometer"  on "ThermometerPos"; "TableInMouth" on "TargetTable_B_Pos"
//   SprayCollider     "SprayTrigger" red marks (tag "RedMark") fade and go; 7 finish
#pragma once

#include "engine/object/Behaviour.h"

namespace lullwick::pet {

class WaterDropCollider : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "WaterDropCollider";
    static void Describe(TypeBuilder<WaterDropCollider>& t);

    int _countTotalCollide = 0;  // drops completed
    ObjectRef _other;            // the stethoscope's target
    int _StarTime = 0;           // completions since the last star pair

    static constexpr int kDrops = 28, kDropsPerStarPair = 4;
    static constexpr float kWetStep = 0.2f, kDryStep = 0.2f, kHeartStep = 0.01f, kHeartWait = 0.04f;

    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerStay(Collider2D& other) override;

    // One more completion; every fourth pays a star pair at `_Pos`.
    void DonateCoin(ObjectRef _Pos);
    // While the target shows, it fades by a step every 0.04 s to the heartbeat.
    Sequence<> StartHeartBeat();

  private:
    void Contact(Collider2D& other, bool begins);
    void Shower(GameObject& drop);
    void Towel(GameObject& drop);
    void Stethoscope(GameObject& target);
    void CountOnBar();
    bool heartStarted_ = false;  // the heartbeat runs once, however long the contact lasts
};

class SoapCollider : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "SoapCollider";
    static void Describe(TypeBuilder<SoapCollider>& t);

    float _HowMuchDecressWaterAlpha = 0;  // 1 / the number of soap spots; 0 when there are none
    int _CountTrigger = 0;                // soap spots rubbed
    int _CuntHairRemove = 0;              // hairs brushed away

    static constexpr int kSoapSpots = 68, kHairs = 3, kHairBar = 30;
    static constexpr float kDustStep = 0.014705f, kHairStep = 0.1f;

    void Start() override;
    // Counts the active soap spots now and sets the share of every drop that each one soaks
    // up. The bath calls it when the soap comes in, before the spots' boxes go on.
    void CountSoapSpots();
    void OnTriggerEnter(Collider2D& other) override;

  private:
    void Soap(GameObject& spot);
    void HairBrush(GameObject& hair);
};

class SprayCollider : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "SprayCollider";
    static void Describe(TypeBuilder<SprayCollider>& t);

    int count_RedBtn = 0;  // red marks cleared

    static constexpr int kMarks = 7, kBar = 28;
    static constexpr float kFadeStep = 0.333f;

    void OnTriggerEnter(Collider2D& other) override;
};

// A soap spot's foam grows in: to (1, 1) in 1 s, easeOutBounce.
class SoapBubbleEffect : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "SoapBubbleEffect";
    static void Describe(TypeBuilder<SoapBubbleEffect>&) {}
    void Start() override;
};

}  // namespace lullwick::pet
