/*
 * Decides by chance whether the baby has germs and runs the hunt for them. The draw is made at the
 * start; later the magnifier's last spot calls DidFindGerms, which branches on _ShowGerm. With
 * germs it opens the pop-up and starts the pulsing, and OnClickGerm counts the taps. The last tap
 * clears _ShowGerm and calls DidFindGerms again, which now takes the other branch and leads to the
 * shine.
 */
#include "activities/bath/GermsController.h"

#include "activities/bath/BabyBathSceneManager.h"
#include "game/base/GeneralScript.h"
#include "engine/Engine.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/render/Particles.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Tween.h"

namespace lullwick::bath {

void GermsController::Describe(TypeBuilder<GermsController>& t) {
    t.Field("_Germs", &GermsController::_Germs)
        .Field("_germsColor", &GermsController::_germsColor)
        .Field("_TotalActiveGerm", &GermsController::_TotalActiveGerm)
        .Field("_ShowGerm", &GermsController::_ShowGerm)
        .Field("_coountgerms", &GermsController::_coountgerms)
        .Op("StartEffect", &GermsController::StartEffect)
        .Op("GermsEffect", &GermsController::GermsEffect)
        .Op("DidFindGerms", &GermsController::DidFindGerms)
        .Op("StartDumpingEffect", &GermsController::StartDumpingEffect)
        .Op("OnClickGerm", &GermsController::OnClickGerm);
}

void GermsController::Awake() {
    MakeCurrent(*this);
}

void GermsController::Start() {
    StartEffect();
}

void GermsController::StartEffect() {
    GeneralScript::CatchAll([&] {
        // The draw gives 1 to 49: 25 to 49 mean no germs, 1 to 24 mean germs.
        if (Rand().Range(1, 50) > 24) {
            _ShowGerm = false;
            return;
        }
        GermsEffect();
        // Set only after the germs are shown: if showing them throws, the flag stays false and the
        // bath ends without a hunt.
        _ShowGerm = true;
    });
}

void GermsController::GermsEffect() {
    Log::Info("germsEffect");
    // The draw stays below the list's size: five entries give 1 to 4. The germs shown are the
    // first ones of the list, so their order there matters.
    _TotalActiveGerm = Rand().Range(1, static_cast<int>(_Germs.size()));
    for (int i = 0; i < _TotalActiveGerm; ++i) {
        GameObject& germ = *_Germs[static_cast<size_t>(i)];
        germ.SetActive(true);
        Log::Info("germsEffect={}", germ.Name());
        GetEngine().Tweens().Scale(germ, {0.15f, 0.15f, 0.15f}, 0.5f);
    }
}

void GermsController::DidFindGerms() {
    GeneralScript::CatchAll([&] {
        BabyBathSceneManager& bath = RequireCurrent<BabyBathSceneManager>(GetEngine());
        if (_ShowGerm) {
            bath.ActivePopUp();
            Invoke(&GermsController::StartDumpingEffect, 0.5f);
        } else {
            bath.MoveOutZoomer();
            // The timer runs on the bath, which also owns the method it calls.
            bath.Invoke(&BabyBathSceneManager::StartBabyShine, 1);
            bath.PlaySound("now find germs");
        }
    });
}

void GermsController::StartDumpingEffect() {
    GeneralScript::CatchAll([&] {
        TweenEngine& tweens = GetEngine().Tweens();
        Random& random = Rand();
        // New places get 0, meaning no tween yet; ids from an earlier call are kept, so that the
        // loop can end those tweens.
        pulses_.resize(_Germs.size(), 0);
        for (int i = 0; i < _TotalActiveGerm && i < static_cast<int>(_Germs.size()); ++i) {
            GameObject* germ = _Germs[static_cast<size_t>(i)].Get();
            if (germ == nullptr) continue;  // tapped away already
            // On a repeated call the old pulse must go first, or two tweens would scale the same
            // germ.
            if (pulses_[i] != 0) tweens.Kill(pulses_[i]);
            germ->SetLayer(0);
            const float delay = random.Range(0.2f, 0.8f);  // drawn before the time
            TweenParams pulse = TweenParams::Scale(0.4f, random.Range(0.5f, 1.0f), Ease::Linear);
            // Each germ has its own delay and time, so they do not pulse in step. The size swings
            // between the current one and 0.4.
            pulses_[i] = tweens.ScaleTo(*germ, pulse.WithDelay(delay).WithLoop(LoopType::PingPong));
        }
    });
}

// A germ counts once: its tap box goes off with the tap, so a quick second tap on the same
// germ cannot end the hunt while others are still on the baby.
void GermsController::OnClickGerm(int index) {
    GeneralScript::CatchAll([&] {
        if (index < 1 || index > static_cast<int>(_Germs.size()))
            throw MissingReference("no germ number " + std::to_string(index));
        // Numbers start at 1: germ 1 is entry 0 in both the germ list and the colour list.
        auto at = static_cast<size_t>(index - 1);
        GameObject& germ = *_Germs[at];
        if (auto* box = germ.GetComponent<Collider2D>()) {
            if (!box->Enabled()) return;
            box->SetEnabled(false);
        }
        germ.Require<SpriteRenderer>().SetEnabled(false);
        if (GameObject* burst = germ.Child(0)) {
            auto& emitter = burst->Require<ParticleSystem>();
            // A germ without an entry in the colour list keeps its emitter's own colour.
            if (at < _germsColor.size()) emitter.startColor = _germsColor[at];
            emitter.Play();
        }
        // Only the sprite is hidden so far; the object lives 0.3 s longer because the burst is its
        // child and would go with it.
        GetEngine().Destroy(germ, 0.3f);
        if (++_coountgerms == _TotalActiveGerm) {
            // Must come before the call: with the flag still true, DidFindGerms would open the
            // pop-up again instead of ending the hunt. With three germs this happens at the third
            // tap.
            _ShowGerm = false;
            DidFindGerms();
        }
    });
}

}  // namespace lullwick::bath
