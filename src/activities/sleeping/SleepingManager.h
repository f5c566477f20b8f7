// Bedtime: five actions offered as buttons in any order (the lamp, the feeding bottle, the
// lullaby, the dream bubble and the blanket). Once each has been done at least once, the Next
// button slides in. Dragging the baby onto the pillow lays it down (SleepCollider).
#pragma once

#include <array>

#include "engine/object/Behaviour.h"
#include "game/controls/Hints.h"

namespace lullwick {

class AudioSource;

}  // namespace lullwick

namespace lullwick::sleeping {

class SleepingManager : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "SleepingManager";
    static void Describe(TypeBuilder<SleepingManager>& t);

    ObjectRef _Feeder;        // the feeding bottle, toggled
    ObjectRef _Light;         // the lamp's light, toggled
    ObjectRef _BlankKit;      // the blanket, pulled down over the crib
    ObjectRef _GameBubble;    // the dream bubble
    ObjectRef _CharacterEye;  // the baby's eyes, with a BlinkEffect
    ComponentRef<AudioSource> _SleepinSound;  // the lullaby
    // Which actions were done: [0] lamp, [1] feeder, [2] lullaby, [3] dream bubble,
    // [4] blanket. They only ever go from false to true.
    std::array<bool, 5> _G1{};
    ObjectRef _NextBtn;
    int _Counter = 0;

    // Where the blanket comes down to and where Next arrives, in world units.
    static constexpr float kBlanketY = -0.68f, kBlanketTime = 1.7f;
    static constexpr float kNextX = -1, kNextTime = 0.7f;
    // A toggle (lamp, bottle, lullaby) takes a second tap within this long as the same press.
    static constexpr double kToggleGap = 0.3;

    void Start() override;

    void OnClickLamp();
    void OnClickFeder();
    void OnClickSleepingSound();
    void OnClickHeartBtn();
    void OnClickBlankit();
    void OnClickNextBtn();
    void checkForNext();
    void MoveInNextBtn();
    // Asks for the banner now; the scene's start asks for it a second later.

  private:
    // The "Hand" over the feeder, on while the blanket is still to come.
    void ShowHand(bool shown);
    Hints hand_;
    static constexpr float kHintIdle = 6;  // seconds before a hand still pointing bobs up again
    void RandomClick();
    // True (and remembered) for a toggle's tap that counts; false for a double tap's second.
    bool ToggleTap(size_t which);
    std::array<double, 3> lastToggle_{-1e9, -1e9, -1e9};
};

// On the pillow's 3D trigger: the baby (an object named "CharacterHandler") dropped on it is
// laid down once. Its box goes off and it loses its Drag, so lifting the finger cannot fly it
// back to where it was picked up.
class SleepCollider : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "SleepCollider";
    static void Describe(TypeBuilder<SleepCollider>& t);

    static constexpr float kPillowX = -1.48f, kPillowY = 0.94f, kLayTime = 0.7f;

    void OnTriggerEnter(Collider2D& other) override;
};

}  // namespace lullwick::sleeping
