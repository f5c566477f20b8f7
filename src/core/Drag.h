// The one follow-the-finger behaviour of the activity scenes. A tool that carries it (with a
// collider) is picked up by a touch, follows the finger, and flies back to where it was picked
// up when let go, unless it is one of the things that stay where they are dropped (stickers,
// toys, the cleaning drag, the shampoo). Whether a drop counted is for the tool's triggers to
// say; this only moves the object.
//
// It also applies fixed rules keyed on the object's name, its tag and the active scene: hint
// sprites that light up while laundry, clips or toys are carried, bins shown while a sticker or
// toy is carried, the shampoo's tilt and stream, the vacuum's sound, and a word to the
// hair-styling scene. The managers those rules reach into implement the small interfaces below;
// a rule whose object or manager the scene lacks stops that handler, as the scenes that meet
// the names have them.
#pragma once

#include <functional>

#include "platform/Behaviour.h"

namespace lullwick {

class GameObject;

// The room decoration's manager: the bins shown while a sticker or a toy is carried.
class DragBins {
  public:
    virtual ~DragBins() = default;
    virtual GameObject& StickerBin() = 0;
    virtual GameObject& ToyBin() = 0;
};

// The room cleaning's manager: its tool indicators (1 vacuum, 2 duster, 3 web remover).
class DragCleaningIndicators {
  public:
    virtual ~DragCleaningIndicators() = default;
    virtual GameObject& Indicator(int index) = 0;
};

// The bath's manager: the indicator that points at the shampoo.
class DragShampooIndicator {
  public:
    virtual ~DragShampooIndicator() = default;
    virtual GameObject& ShampooIndicator() = 0;
};

// The hair styling's manager, told when a finger lifts after the styling work is done.
class DragHairStyle {
  public:
    virtual ~DragHairStyle() = default;
    virtual bool IsWorkingDone() const = 0;
    virtual void SetNowMouseUp() = 0;
};

class Drag : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Drag";

    // The depth of the pointer's screen point; never set, so the camera's own plane.
    Vec3 screenPoint;
    Vec3 offset;  // object position minus the pointer's world point at pick-up
    std::function<void()> ActionDownEvent, ActionMoveEvent, ActionUpEvent;
    int _oldSortingOrder = 0;  // a "PicToy"'s drawing order before it was lifted
    float _old_Angle = 0;      // a "DryCoth"'s z rotation at pick-up

    // A lifted "PicToy" draws above everything else in the room.
    static constexpr int kLiftedOrder = 550;

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

  private:
    Vec3 PointerWorld(const PointerEvent& e) const;
    // Whether p lies strictly inside the box that three named corner objects span.
    bool InsideBounds(Vec3 p, const char* left, const char* rightTop, const char* bottom) const;
    void SetRotationZ(float z);
};

}  // namespace lullwick
