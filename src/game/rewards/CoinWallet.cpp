// The coin wallet: the stored "TotalCoin", counted up on the coin bar.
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

// The wallet after adding `delta`, kept inside a 32-bit integer.
int Saturated(int wallet, int delta) {
    int64_t sum = int64_t(wallet) + delta;
    return int(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
}

}  // namespace

Sequence<> CoinHandler::AddCoinEffect(int _AddCoin) {
    Log::Info("Im call");
    StoredSettings& settings = GetEngine().Settings();
    const int wallet = settings.GetInt(keys::TotalCoin);
    if (wallet > kCoinLimit) {
        Log::Info("Coin exceed Limit");
        levelEarned_ = std::max(0, levelEarned_ - _AddCoin);  // it never reached the wallet
        co_return;
    }
    // The stored value is final before the count-up starts.
    settings.SetInt(keys::TotalCoin, wallet + _AddCoin);
    for (int i = 0; i < _AddCoin; ++i) {
        Log::Info("print");
        _CoinText->SetText(std::to_string(wallet + i + 1));
        co_await Wait(0.05f);
        PlaySoundIfPresent(GetEngine(), "COINSOUND");
    }
    TweenEngine& tweens = GetEngine().Tweens();
    GameObject& label = _CoinText->Object();
    tweens.Scale(label, {1.2f, 1.2f, 1}, 0.5f);
    GameObject* sparkle = GetEngine().Find("CoinBarParticle");
    if (sparkle == nullptr) throw MissingReference("this scene has no CoinBarParticle");
    sparkle->Require<ParticleSystem>().Play();
    co_await Wait(0.5f);
    tweens.Scale(label, {1, 1, 1}, 0.5f).SetEase(Ease::Linear);
}

void CoinHandler::ChangeWallet(int delta) {
    GeneralScript::CatchAll([&] {
        PlaySoundIfPresent(GetEngine(), "CountCoinSnd1");
        StoredSettings& settings = GetEngine().Settings();
        int wallet = Saturated(settings.GetInt(keys::TotalCoin), delta);
        settings.SetInt(keys::TotalCoin, wallet);
        _CoinText->SetText(std::to_string(wallet));
        PulseCoinText();
    });
}

void CoinHandler::ShowPayment() {
    GeneralScript::CatchAll([&] {
        PlaySoundIfPresent(GetEngine(), "CountCoinSnd1");
        _CoinText->SetText(std::to_string(GetEngine().Settings().GetInt(keys::TotalCoin)));
        PulseCoinText();
    });
}

void CoinHandler::PulseCoinText() {
    TweenEngine& tweens = GetEngine().Tweens();
    GameObject& label = _CoinText->Object();
    tweens.Scale(label, {1.2f, 1.2f, 1}, 0.5f).SetEase(Ease::Linear);
    tweens.Scale(label, {1, 1, 1}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
}

void CoinHandler::AddSimpleCoin(int _Amount) {
    ChangeWallet(_Amount);
}

void CoinHandler::DetectCoin(int _Amount) {
    // The locks check the balance before they pay.
    ChangeWallet(_Amount == INT_MIN ? INT_MAX : -_Amount);
}

void CoinHandler::ShakeWallet() {
    GameObject* wallet = _CoinText ? _CoinText->Object().Parent() : nullptr;
    if (wallet != nullptr) StartSequence(Shake(wallet->Ref()), "ShakeWallet");
}

// A wiggle in degrees, so it reads the same on the selection's pixel canvas and on the kit's
// world-unit one; it always ends upright.
Sequence<> CoinHandler::Shake(ObjectRef wallet) {
    for (float degrees : {10.0f, -10.0f, 8.0f, -8.0f, 5.0f, -5.0f, 0.0f}) {
        GameObject* o = wallet.Get();
        if (o == nullptr) co_return;
        o->SetLocalEulerAngles({0, 0, degrees});
        co_await Wait(0.05f);
    }
}

}  // namespace lullwick
