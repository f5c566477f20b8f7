// Blinking and frame swapping on sprites.
//
//   BlinkEffect         vanishes, waits a random 0 to 1 s, shows, waits again, and so on;
//                       StopBlinking() leaves it shown (eyes that stay open)
//   TreeEffect          two frames, one second each, endlessly (a door, a waving tree)
//   TreeEffectForThree  three frames of a second each; Go4 shows with the third only
#pragma once

#include "engine/object/Behaviour.h"

namespace lullwick {

class BlinkEffect : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "BlinkEffect";
    static void Describe(TypeBuilder<BlinkEffect>& t);

    float time = 0;  // the last random wait
    bool startBlinking = true;  // off: the eyes stay still until someone starts the blink

    void Start() override;
    Sequence<> blinkEffect();
    void StartBlinking();
    void StopBlinking();
};

class TreeEffect : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "TreeEffect";
    static void Describe(TypeBuilder<TreeEffect>& t);

    ObjectRef Go1, Go2;

    void Start() override;
    void DoorOpenActive();
    void DoorLeftActive();
};

class TreeEffectForThree : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "TreeEffectForThree";
    static void Describe(TypeBuilder<TreeEffectForThree>& t);

    ObjectRef Go1, Go2, Go3, Go4;

    void Start() override;
    void DoorOpenActive();
    void DoorLeftActive();
    void DoorLeftActive2();
};

// White at the given opacity, on the object's sprite or UI image.
void SetWhite(GameObject& object, float alpha);

}  // namespace lullwick
