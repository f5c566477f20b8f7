/*
 * Runs the bedtime scene: taps on lamp, feeder, lullaby, heart and blanket each do their effect
 * and set their own flag in _G1. checkForNext recounts the flags after each of these taps and
 * slides in the next button once all are set, and that button loads the selection scene. Flags are
 * not cleared here, so the order of the taps is free. Separately, the pillow trigger lays the baby
 * down; it sets no flag.
 */
#include "activities/sleeping/SleepingManager.h"

#include <string>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/content/SceneManager.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Tween.h"
#include "game/base/Drag.h"
#include "game/base/GeneralScript.h"
#include "game/base/SoundHalper.h"
#include "game/controls/ActivityKit.h"
#include "game/effects/FrameEffects.h"

namespace lullwick::sleeping {

void SleepingManager::Describe(TypeBuilder<SleepingManager>& t) {
    using M = SleepingManager;
    t.Field("_Feeder", &M::_Feeder)
        .Field("_Light", &M::_Light)
        .Field("_BlankKit", &M::_BlankKit)
        .Field("_GameBubble", &M::_GameBubble)
        .Field("_CharacterEye", &M::_CharacterEye)
        .Field("_SleepinSound", &M::_SleepinSound)
        .Field("_NextBtn", &M::_NextBtn)
        .Op("OnClickLamp", &M::OnClickLamp)
        .Op("OnClickFeder", &M::OnClickFeder)
        .Op("OnClickSleepingSound", &M::OnClickSleepingSound)
        .Op("OnClickHeartBtn", &M::OnClickHeartBtn)
        .Op("OnClickBlankit", &M::OnClickBlankit)
        .Op("OnClickNextBtn", &M::OnClickNextBtn)
        .Op("checkForNext", &M::checkForNext)
        .Op("MoveInNextBtn", &M::MoveInNextBtn);
}

void SleepingManager::Start() {
    hand_.Attach(*this);
    // The first hint added has index 0, which ShowHand relies on.
    hand_.Add({.name = "Hand", .look = Hints::Look::Sprite});
    hand_.RepeatAfter(kHintIdle);
    ShowBannerAfterTime(*this);
}

void SleepingManager::ShowHand(bool shown) {
    shown ? hand_.Show(0) : hand_.Hide();
}

void SleepingManager::RandomClick() {
    PlayNamedSound(GetEngine(), "ClickSound" + std::to_string(Rand().Range(1, 7)));
}

// Drops a second tap that comes within kToggleGap of the last accepted one, which would otherwise
// undo the toggle at once. Each control has its own time, so a quick tap on another still counts.
// A dropped tap does not renew the time, so steady tapping still gets through.
bool SleepingManager::ToggleTap(size_t which) {
    double now = GetEngine().GetClock().Time();
    if (now - lastToggle_[which] < kToggleGap) return false;
    lastToggle_[which] = now;
    return true;
}

void SleepingManager::OnClickLamp() {
    if (!ToggleTap(0)) return;
    GeneralScript::CatchAll([&] {
        GameObject& light = *_Light;
        // Fetched before the light changes, so a failure here leaves lamp and flag as they were.
        BlinkEffect& eyes = _CharacterEye->Require<BlinkEffect>();
        if (light.ActiveSelf()) {
            light.SetActive(false);
            eyes.StartBlinking();
            PlayNamedSound(GetEngine(), "lampOff");
        } else {
            light.SetActive(true);
            eyes.StopBlinking();
            PlayNamedSound(GetEngine(), "lampOn");
        }
        // Marks that the lamp was used, not whether it is lit; switching it back does not take the
        // step away.
        _G1[0] = true;
        checkForNext();
    });
}

void SleepingManager::OnClickFeder() {
    if (!ToggleTap(1)) return;
    GeneralScript::CatchAll([&] {
        _Feeder->SetActive(!_Feeder->ActiveSelf());
        // The hand comes on with every accepted feeder tap, whether the feeder appears or goes,
        // and the blanket tap hides it.
        ShowHand(true);
        _G1[1] = true;
        checkForNext();
        RandomClick();
    });
}

void SleepingManager::OnClickSleepingSound() {
    if (!ToggleTap(2)) return;
    AudioSource& lullaby = *_SleepinSound;
    if (lullaby.IsPlaying())
        lullaby.Stop();
    else
        lullaby.Play();
    _G1[2] = true;
    checkForNext();
}

void SleepingManager::OnClickHeartBtn() {
    _GameBubble->SetActive(true);
    _G1[3] = true;
    checkForNext();
    RandomClick();
}

void SleepingManager::OnClickBlankit() {
    GeneralScript::CatchAll([&] {
        // The target height is fixed, so a repeated tap ends at the same place and needs no
        // ToggleTap.
        GetEngine().Tweens().MoveTo(*_BlankKit,
                                    TweenParams::Y(kBlanketY, kBlanketTime, Ease::Linear));
        ShowHand(false);
        _G1[4] = true;
        checkForNext();
    });
}

void SleepingManager::checkForNext() {
    // Counted from zero each time, so repeats add nothing: two lamp taps and one feeder tap give
    // 2.
    _Counter = 0;
    for (bool done : _G1) _Counter += done ? 1 : 0;
    // Later taps pass this test again and send the button to the same kNextX.
    if (_Counter == static_cast<int>(_G1.size())) MoveInNextBtn();
    Log::Info("Total: " + std::to_string(_Counter));
}

void SleepingManager::MoveInNextBtn() {
    GetEngine().Tweens().MoveTo(*_NextBtn, TweenParams::X(kNextX, kNextTime, Ease::Linear));
}

void SleepingManager::OnClickNextBtn() {
    GetEngine().GetSceneManager().LoadScene("SelectionScene");
}

void SleepCollider::Describe(TypeBuilder<SleepCollider>&) {}

void SleepCollider::OnTriggerEnter(Collider2D& other) {
    GeneralScript::CatchAll([&] {
        if (Object().Name() != "pillow_Trigger" || other.Object().Name() != "CharacterHandler") return;
        GameObject& baby = other.Object();
        // Switched off first, so the baby's slide across the pillow cannot start this contact
        // again.
        other.SetEnabled(false);
        // Finished with: without its Drag the baby stays on the pillow when the finger lifts.
        baby.RemoveComponent<Drag>();
        GetEngine().Tweens().MoveTo(baby, TweenParams::To2D({kPillowX, kPillowY}, kLayTime).WithEase(Ease::Linear));
        Log::Info("Sleep Time");
    });
}

}  // namespace lullwick::sleeping
