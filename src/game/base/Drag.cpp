/*
 * Moves the object by the pointer while the rules that match it step in at fixed points: pickUp
 * and lifted on the press, allows during the drag, drop and dropped on release. The rules are
 * looked up afresh for each event. The return position lives in the shared GameManager, not in
 * this object, so it passes from press to release through there.
 */
#include "game/base/Drag.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/Tween.h"
#include "game/base/DragRules.h"
#include "game/base/GameManager.h"

namespace lullwick {

// Through the camera the press was found through: a sticker drawn by a zoomed camera follows
// the finger under it, not where the main camera would put it.
Vec3 Drag::PointerWorld(const PointerEvent& e) const {
    return {e.world.x, e.world.y, e.world.z + screenPoint.z};
}

void Drag::SetRotationZ(float z) {
    Object().SetEulerAngles({0, 0, z});
}

void Drag::OnPointerDown(const PointerEvent& e) {
    Engine& engine = GetEngine();
    GameObject& self = Object();
    auto rules = DragRuleTable::Global().For(self, engine);
    // Taken before any rule runs, so the object keeps its distance to the finger and does not jump
    // to centre on it.
    offset = self.Position() - PointerWorld(e);
    for (const DragRule* r : rules) {
        if (r->pickUp) r->pickUp(*this);
    }
    if (ActionDownEvent) ActionDownEvent();
    engine.Tweens().Pause(self);
    bool keeps = true;
    for (const DragRule* r : rules) keeps = keeps && r->keepsPickUpPosition;
    // Saved after the pickUp rules and ActionDownEvent, so a move made there becomes the return
    // position, while one made by a lifted rule does not. A single matching rule can prevent the
    // save.
    if (keeps) GameManager::Of(GetEngine()).is_old_position = self.Position();
    for (const DragRule* r : rules) {
        if (r->lifted) r->lifted(*this);
    }
}

void Drag::OnPointerDrag(const PointerEvent& e) {
    GameObject& self = Object();
    Vec3 p = PointerWorld(e) + offset;
    bool allowed = true;
    for (const DragRule* r : DragRuleTable::Global().For(self, GetEngine())) {
        // The first rule in order that has an allows check decides alone; later ones are not
        // asked. A refused point leaves the object where it was.
        if (r->allows) {
            allowed = r->allows(*this, p);
            break;
        }
    }
    if (allowed) self.SetPosition(p);
    if (ActionMoveEvent) ActionMoveEvent();
}

void Drag::OnPointerUp(const PointerEvent&) {
    Engine& engine = GetEngine();
    GameObject& self = Object();
    auto rules = DragRuleTable::Global().For(self, engine);
    engine.Tweens().Resume(self);
    bool stays = false;
    for (const DragRule* r : rules) stays = stays || r->staysWhereDropped;
    // The object is put back before the drop rules run, so they see it at its return position
    // unless a rule lets it stay.
    if (!stays) self.SetPosition(GameManager::Of(GetEngine()).is_old_position);
    for (const DragRule* r : rules) {
        if (r->drop) r->drop(*this);
    }
    engine.GetInput().SetCursorVisible(true);
    if (ActionUpEvent) ActionUpEvent();
    for (const DragRule* r : rules) {
        if (r->dropped) r->dropped(*this);
    }
}

}  // namespace lullwick
