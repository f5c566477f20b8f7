// The one follow-the-finger behaviour of the activity scenes. A tool that carries it (with a
// collider) is picked up by a touch, follows the finger, and flies back to where it was picked
// up when let go, unless a rule says it stays where it is dropped. Whether a drop counted is
// for the tool's triggers to say; this only moves the object.
//
// What happens to particular tools on the way (hints, bins, a tilt, a sound) are the rules of
// the activities, kept in the DragRuleTable (DragRules.h).
#pragma once

#include <functional>

#include "engine/object/Behaviour.h"

namespace lullwick {

class Drag : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Drag";

    // The depth of the pointer's screen point; never set, so the camera's own plane.
    Vec3 screenPoint;
    Vec3 offset;  // object position minus the pointer's world point at pick-up
    std::function<void()> ActionDownEvent, ActionMoveEvent, ActionUpEvent;

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

    void SetRotationZ(float z);

  private:
    Vec3 PointerWorld(const PointerEvent& e) const;
};

}  // namespace lullwick
