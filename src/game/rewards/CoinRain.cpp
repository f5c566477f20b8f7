// The level completion: the coin rain, the earned-coin counter and its doubling.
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

// --- The level completion -------------------------------------------------------------------

Sequence<> CoinHandler::StartLevelCompleteCoin() {
    Random& rand = Rand();
    auto& order = _PositionIndexHolder;
    // Shuffles in place: entry k trades with a random one from k to the end, the upper bound being
    // exclusive. At the last of ten entries Range(9, 10) gives 9, so it stays put.
    for (size_t k = 0; k < order.size(); ++k)
        std::swap(order[k], order[size_t(rand.Range(int(k), int(order.size())))]);
    _CoinRange = rand.Range(5, 8);
    // Counted per completion: coins paid through GenerateCoin before this rain (the colouring
    // book's rewards, an earlier rain) must not carry the count past the rain's last coin, or
    // the counter pop-up and its next button would never come.
    _CountStar = 0;
    if (_LevelCompleteCoinPos.empty() || order.empty()) {
        Log::Error("CoinHandler: no landing spots for the level-complete coins; the counter "
                   "opens at once");
        // GenerateCoin counts up from 1, so a later coin cannot match 0 and open the counter a
        // second time.
        _CoinRange = 0;
        if (auto* popups = LevelCompleteHost::Current(GetEngine()))
            popups->ActiveLevelComplete_CoinCounterPopUp();
        co_return;
    }
    for (int i = 1; i <= _CoinRange; ++i) {
        int index = order[size_t(i - 1) % order.size()];
        if (index < 0 || size_t(index) >= _LevelCompleteCoinPos.size()) {
            Log::Error("CoinHandler: landing spot index {} is not in the list of {}", index,
                       _LevelCompleteCoinPos.size());
            // Folds a bad index back into the list so the coin still falls: with ten spots, 12
            // becomes 2 and -3 becomes 3.
            index = int(size_t(std::abs(index)) % _LevelCompleteCoinPos.size());
        }
        GameObject& spot = *_LevelCompleteCoinPos[size_t(index)];
        GameObject& copy = GetEngine().Instantiate(_LevelCompleteCoinPrefeb, &*_CoinParent);
        GameObject* coin = copy.Child(0);
        if (coin == nullptr) throw MissingReference("the level-complete coin has no coin child");
        coin->SetLocalPosition({spot.LocalPosition().x, 6.2f, 0});
        // Not awaited, so the coins fall side by side, setting off 0.1 s apart.
        StartSequence(DropRainCoin(copy.Ref(), spot.Position().y), "DropRainCoin");
        co_await Wait(0.1f);
    }
}

Sequence<> CoinHandler::DropRainCoin(ObjectRef copy, float spotY) {
    co_await Wait(0.1f);
    GameObject* outer = copy.Get();
    if (outer == nullptr) co_return;
    GetEngine().Tweens().MoveTo(*outer, TweenParams::Y(spotY, 0.7f, Ease::Linear));
    if (GameObject* coin = outer->Child(0)) {
        // The 0.7 s matches the length of the fall and must change with it: the bobbing idle takes
        // the coin's height at that moment as its base.
        if (auto* method = coin->GetComponent<CoinMethod>()) method->Invoke(&CoinMethod::AssignEffect, 0.7f);
    }
}

void CoinHandler::GenerateCoin(ObjectRef _Pos) {
    GeneralScript::CatchAll([&] {
        _CountStar += 1;
        // The flights start before the counter is opened below, because the coin is added to
        // levelEarned_ as it sets off and EarnCoinPopUp reads that sum at its start.
        StartSequence(InstantiateCoin(_Pos), "InstantiateCoin");
        StartSequence(InstantiateSkillStar(_Pos), "InstantiateSkillStar");
        Log::Info("T: {} :D -{}", _CountStar, _CoinRange);
        // Equality rather than at least, so coins paid after the last rain coin do not open the
        // counter again.
        if (_CountStar == _CoinRange) {
            Log::Info("AvtiveNext PopUp");
            auto* popups = LevelCompleteHost::Current(GetEngine());
            if (popups == nullptr) throw MissingReference("this scene has no PopUpHandler");
            popups->ActiveLevelComplete_CoinCounterPopUp();
        }
    });
}

Sequence<> CoinHandler::EarnCoinPopUp() {
    const int earned = levelEarned_;
    co_await Wait(1.0f);
    PlaySoundIfPresent(GetEngine(), "CountCoinSnd");
    Log::Info("Im call");
    // At most one step a frame's worth apart; a sum of 0 waits the same.
    const int steps = std::clamp(earned, 1, int(kCountUpSeconds * 30));
    // The steps share out 1.5 s, and there are at most 45 of them. A sum of 7 takes 7 steps of
    // about 0.21 s, 100 takes 45 steps of 1/30 s, and 0 takes one step of 1.5 s.
    for (int i = 1; i <= steps; ++i) {
        co_await Wait(kCountUpSeconds / float(steps));
        // Multiplied in 64 bits so a large sum cannot overflow, and divided last so the final step
        // lands exactly on it: 100 shows 2 first and 100 at step 45.
        _EarnCoinText->SetText(std::to_string(int64_t(earned) * i / steps));
    }
    StopSoundIfPresent(GetEngine(), "CountCoinSnd");
    TweenEngine& tweens = GetEngine().Tweens();
    GameObject& label = _EarnCoinText->Object();
    tweens.Scale(label, {1.2f, 1.2f, 1}, 0.5f).SetEase(Ease::Linear);
    co_await Wait(0.5f);
    tweens.Scale(label, {1, 1, 1}, 0.5f).SetEase(Ease::Linear);
    // The button's tween starts about 3 s after the call (1 + 1.5 + 0.5), whatever the sum.
    if (auto* popups = LevelCompleteHost::Current(GetEngine())) {
        if (GameObject* next = popups->CounterNextButton())
            tweens.Scale(*next, {1, 1, 1}, 0.5f).SetEase(Ease::Linear);
    }
}

// Doubles what this level paid, once: the wallet gets the level's coins a second time and the
// counter shows the new sum.
void CoinHandler::DoubleTheEarnCoin() {
    if (doubled_) return;
    doubled_ = true;
    // Taken before the sum is doubled: with 7 earned, the wallet gets 7 more and the counter shows
    // 14.
    const int extra = levelEarned_;
    levelEarned_ = int(std::min<int64_t>(int64_t(levelEarned_) * 2, INT_MAX));
    // Goes through ChangeWallet, which writes the whole amount at once and saturates, so the
    // kCoinLimit check of AddCoinEffect does not apply here.
    AddSimpleCoin(extra);
    if (auto* counter = _EarnCoinText.Get()) counter->SetText(std::to_string(levelEarned_));
}


}  // namespace lullwick
