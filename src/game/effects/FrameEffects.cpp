/*
 * Animates by opacity: a hidden frame keeps its object active and is only painted fully
 * transparent white, except Go4, which is switched active and inactive. BlinkEffect runs one
 * endless sequence with random waits. The two door effects are chains of timed calls, in which
 * each step sets its frames and books the next; Start enters the chain.
 */
#include "game/effects/FrameEffects.h"

#include "engine/object/GameObject.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"

namespace lullwick {

// Replaces the whole colour, so a tint on the sprite or image is lost. An object with both gets
// both; one with neither is left alone.
void SetWhite(GameObject& object, float alpha) {
    if (auto* sprite = object.GetComponent<SpriteRenderer>()) sprite->color = Color::White(alpha);
    if (auto* image = object.GetComponent<Image>()) image->color = Color::White(alpha);
}

namespace {
// An empty reference is skipped, so the cycle keeps its timing when a frame is not set.
void Show(const ObjectRef& frame, bool shown) {
    if (GameObject* o = frame.Get()) SetWhite(*o, shown ? 1.0f : 0.0f);
}
}  // namespace

void BlinkEffect::Describe(TypeBuilder<BlinkEffect>& t) {
    t.Field("time", &BlinkEffect::time)
        .Field("startBlinking", &BlinkEffect::startBlinking)
        .Op("blinkEffect", &BlinkEffect::blinkEffect)
        .Op("StopBlinking", &BlinkEffect::StopBlinking);
}

void BlinkEffect::Start() {
    if (startBlinking) StartBlinking();
}

void BlinkEffect::StartBlinking() {
    // One blink at a time: a second would flicker the eyes on two timers.
    if (RunningSequences() == 0) StartSequence(blinkEffect(), "blinkEffect");
}

Sequence<> BlinkEffect::blinkEffect() {
    // Each wait is drawn just before it is used, so a `time` set in the scene is overwritten.
    // Draws of 0.3 and 0.8 give 0.3 s hidden, then 0.8 s shown.
    for (;;) {
        SetWhite(Object(), 0);
        time = Rand().Range(0.0f, 1.0f);
        co_await Wait(time);
        SetWhite(Object(), 1);
        time = Rand().Range(0.0f, 1.0f);
        co_await Wait(time);
    }
}

void BlinkEffect::StopBlinking() {
    // Stop first, then show: the sequence may be waiting in its hidden half.
    StopAllSequences();
    SetWhite(Object(), 1);
}

void TreeEffect::Describe(TypeBuilder<TreeEffect>& t) {
    t.Field("Go1", &TreeEffect::Go1)
        .Field("Go2", &TreeEffect::Go2)
        .Op("DoorOpenActive", &TreeEffect::DoorOpenActive)
        .Op("DoorLeftActive", &TreeEffect::DoorLeftActive);
}

void TreeEffect::Start() {
    DoorOpenActive();
}

void TreeEffect::DoorOpenActive() {
    Show(Go1, true);
    Show(Go2, false);
    Invoke(&TreeEffect::DoorLeftActive, 1);
}

void TreeEffect::DoorLeftActive() {
    Show(Go2, true);
    Show(Go1, false);
    Invoke(&TreeEffect::DoorOpenActive, 1);
}

void TreeEffectForThree::Describe(TypeBuilder<TreeEffectForThree>& t) {
    t.Field("Go1", &TreeEffectForThree::Go1)
        .Field("Go2", &TreeEffectForThree::Go2)
        .Field("Go3", &TreeEffectForThree::Go3)
        .Field("Go4", &TreeEffectForThree::Go4)
        .Op("DoorOpenActive", &TreeEffectForThree::DoorOpenActive)
        .Op("DoorLeftActive", &TreeEffectForThree::DoorLeftActive)
        .Op("DoorLeftActive2", &TreeEffectForThree::DoorLeftActive2);
}

void TreeEffectForThree::Start() {
    DoorOpenActive();
}

// One round: Go1 at 0 s, Go2 at 1 s, Go3 with Go4 at 2 s, Go1 again at 3 s.
void TreeEffectForThree::DoorOpenActive() {
    if (GameObject* o = Go4.Get()) o->SetActive(false);
    Show(Go1, true);
    Show(Go2, false);
    Show(Go3, false);
    Invoke(&TreeEffectForThree::DoorLeftActive, 1);
}

// Go4 is not touched here; the step before has already switched it off.
void TreeEffectForThree::DoorLeftActive() {
    Show(Go2, true);
    Show(Go1, false);
    Show(Go3, false);
    Invoke(&TreeEffectForThree::DoorLeftActive2, 1);
}

void TreeEffectForThree::DoorLeftActive2() {
    Show(Go3, true);
    if (GameObject* o = Go4.Get()) o->SetActive(true);
    Show(Go2, false);
    Show(Go1, false);
    Invoke(&TreeEffectForThree::DoorOpenActive, 1);
}

}  // namespace lullwick
