// The skill bar: one step per star, and a full bar becomes a skill star.
#include "game/rewards/CoinHandler.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "game/base/GameManager.h"
#include "game/base/GeneralScript.h"
#include "game/rewards/LevelCompleteHost.h"
#include "game/base/StoredKeys.h"
#include "engine/render/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/Engine.h"
#include "game/base/SoundHalper.h"
#include "engine/base/Log.h"
#include "engine/render/Particles.h"
#include "engine/content/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/StoredSettings.h"
#include "engine/time/Tween.h"
#include "engine/ui/Ui.h"
#include "game/rewards/CoinMethod.h"

namespace lullwick {

namespace {

constexpr Color kSkillFlash{255 / 255.0f, 137 / 255.0f, 137 / 255.0f, 1};

}  // namespace

// --- Skill stars ----------------------------------------------------------------------------

// One step of the skill bar. Steps run one after another: a step that started while another
// was filling would read the same stored value and the bar would take only one of them, so a
// star the child watched fly in would never count.
Sequence<> CoinHandler::FillSkillBar(int addSkill) {
    (void)addSkill;  // always one step
    ++skillStepsQueued_;
    auto free = [this] { return !skillStepRunning_; };
    while (skillStepRunning_) co_await WaitUntil(free);
    --skillStepsQueued_;
    skillStepRunning_ = true;
    struct Release {
        bool& running;
        ~Release() { running = false; }
    } release{skillStepRunning_};

    float steps = _SkillBarSkillSet;
    if (!(steps > 0)) {
        Log::Error("CoinHandler: _SkillBarSkillSet is {}; a bar of 10 steps is used", steps);
        steps = 10;
    }
    const float step = 1.0f / steps;
    StoredSettings& settings = GetEngine().Settings();
    const float value = settings.GetFloat(keys::SkillBarValue);
    ComponentRef<Image> bar = _SkillBar;
    GetEngine().Tweens().Float(
        bar->Object(), TweenKind::Fill, [bar] { return bar ? bar->fillAmount : 0.0f; },
        [bar](float v) {
            if (bar) bar->fillAmount = v;
        },
        value + step, step);
    co_await Wait(step / 2);
    if (bar) bar->color = kSkillFlash;
    co_await Wait(step / 2);
    // Summed in single precision from the stored value, one step at a time: twelve steps of
    // 1/12 make 0.99999994, so a bar of 12 fills on the thirteenth.
    const float filled = value + step;
    if (bar) bar->color = Color::White();
    if (filled < 1.0f) {
        settings.SetFloat(keys::SkillBarValue, filled);
    } else {
        // The bar reaching full, its star and the emptied bar are one write: stored in two, a
        // kill between them kept a full bar without its star.
        const int stars = settings.GetInt(keys::SkillStarCount);
        settings.SetTogether({{keys::SkillStarCount, stars < INT_MAX ? stars + 1 : stars},
                              {keys::SkillBarValue, 0.0f}});
        StartSequence(CompleteSkillBar(), "CompleteSkillBar");
        auto handedOver = [this] { return _StopCorutine; };
        co_await WaitUntil(handedOver);
        _StopCorutine = false;
    }
}

// Shows the star the last step stored (with the emptied bar, in the same write).
Sequence<> CoinHandler::CompleteSkillBar() {
    const int stars = GetEngine().Settings().GetInt(keys::SkillStarCount);
    TweenEngine& tweens = GetEngine().Tweens();
    GameObject& counter = _SkillStarText->Object();
    counter.SetActive(true);
    _SkillStarText->SetText(std::to_string(stars));
    tweens.Scale(counter, {1.2f, 1.2f, 1}, 0.7f);
    if (auto* source = counter.GetComponent<AudioSource>()) source->Play();
    co_await Wait(0.5f);
    tweens.Scale(counter, {1, 1, 1}, 0.7f);
    ReSet_SkillBar();
    _StopCorutine = true;
}

void CoinHandler::ReSet_SkillBar() {
    if (!_SkillStarText && !_SkillBar) return;  // a wallet without a skill bar (the selection screen)
    GeneralScript::CatchAll([&] {
        StoredSettings& settings = GetEngine().Settings();
        const int stars = settings.GetInt(keys::SkillStarCount);
        if (stars != 0)
            _SkillStarText->SetText(std::to_string(stars));
        else
            _SkillStarText->Object().SetActive(false);
        _SkillBar->fillAmount = settings.GetFloat(keys::SkillBarValue);
    });
}


}  // namespace lullwick
