/*
 * Small handlers that do their work within the call and start no timers. The only state that
 * passes between calls is the index in TobrelJee: SetBuyObj stores it and BuyScene reads it later.
 */
#include "game/effects/Relays.h"

#include "engine/object/GameObject.h"
#include "engine/base/Log.h"

namespace lullwick {

void TobrelJee::Describe(TypeBuilder<TobrelJee>& t) {
    t.Field("Btns", &TobrelJee::Btns)
        .Field("value", &TobrelJee::value)
        .Op("SetBuyObj", &TobrelJee::SetBuyObj)
        .Op("BuyScene", &TobrelJee::BuyScene);
}

void TobrelJee::BuyScene() {
    // Without an earlier SetBuyObj the index is whatever the scene set, or 0, the first button. A
    // negative index, one past the end or an empty slot is logged and nothing is sent.
    if (value < 0 || size_t(value) >= Btns.size() || !Btns[size_t(value)]) {
        Log::Warning("TobrelJee: no lock button {} (of {})", value, Btns.size());
        return;
    }
    // The qualifier is needed because this class's own Describe hides the one in the base.
    Btns[size_t(value)]->SendMessageRequired("OnClick_Lock", Component::Describe());
}

void TobrelEventTrigger::Describe(TypeBuilder<TobrelEventTrigger>& t) {
    t.Op("OnPRint", &TobrelEventTrigger::OnPRint);
}

void TobrelEventTrigger::OnPRint() {
    Log::Info("My name is : ");
}

void TobrelEventTrigger::OnPointerDown(const PointerEvent&) {
    Log::Info("My name is : 2 ");
}

void MoveContent::Describe(TypeBuilder<MoveContent>& t) {
    t.Op("MoveContentPane", &MoveContent::MoveContentPane);
}

void MoveContent::MoveContentPane(float value) {
    // The move is relative, so calls add up: 2 and then -2 brings the pane back.
    Vec3 at = Object().Position();
    Object().SetPosition({at.x, at.y + value, at.z});
}

void ShowWhenAllGone::Describe(TypeBuilder<ShowWhenAllGone>& t) {
    t.Field("_Show", &ShowWhenAllGone::_Show).Op("Check", &ShowWhenAllGone::Check);
}

void ShowWhenAllGone::Check() {
    // Looks at each direct child's own active flag and stops at the first that is on. An object
    // without children passes at once and shows `_Show`.
    for (GameObject* child : Object().Children()) {
        if (child->ActiveSelf()) return;
    }
    if (GameObject* shown = _Show.Get()) shown->SetActive(true);
}

}  // namespace lullwick
