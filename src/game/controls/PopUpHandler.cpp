#include "game/controls/PopUpHandler.h"

#include "game/base/GeneralScript.h"
#include "engine/Engine.h"
#include "game/base/SoundHalper.h"
#include "engine/base/Log.h"
#include "engine/content/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Tween.h"
#include "engine/ui/Ui.h"
#include "game/rewards/CoinHandler.h"

namespace lullwick {

void PopUpHandler::Describe(TypeBuilder<PopUpHandler>& t) {
    t.Field("_WatchVideoPopUp", &PopUpHandler::_WatchVideoPopUp)
        .Field("_DisableBtnObj", &PopUpHandler::_DisableBtnObj)
        .Field("_LevelComplete_CoinPopUp", &PopUpHandler::_LevelComplete_CoinPopUp)
        .Field("LevelComplete_CoinCounterPopUp", &PopUpHandler::LevelComplete_CoinCounterPopUp)
        .Field("_NextBtn", &PopUpHandler::_NextBtn)
        .Field("_CoverLayer", &PopUpHandler::_CoverLayer)
        .Op("Active_LevelComplete_CoinPopUp", &PopUpHandler::Active_LevelComplete_CoinPopUp)
        .Op("ActiveLevelComplete_CoinCounterPopUp",
            &PopUpHandler::ActiveLevelComplete_CoinCounterPopUp)
        .Op("OpenWatchVideoPopUp", &PopUpHandler::OpenWatchVideoPopUp)
        .Op("CloseWatchVideoPopUp", &PopUpHandler::CloseWatchVideoPopUp)
        .Op("DisableWatchVideoPopUp", &PopUpHandler::DisableWatchVideoPopUp)
        .Op("LoadNextScene", &PopUpHandler::LoadNextScene);
}

// Set before any start of the scene runs, so a manager may use it from its own start.
void PopUpHandler::Awake() {
    SceneService<PopUpHandler>::MakeCurrent(*this);
    SceneService<LevelCompleteHost>::MakeCurrent(*this);
}

CoinHandler& PopUpHandler::Coins() const {
    CoinHandler* coins = CoinHandler::Current(GetEngine());
    if (coins == nullptr) throw MissingReference("this scene has no CoinHandler");
    return *coins;
}

void PopUpHandler::Active_LevelComplete_CoinPopUp() {
    GeneralScript::CatchAll([&] {
        _DisableBtnObj->SetActive(true);
        _LevelComplete_CoinPopUp->SetActive(true);
        // The scene's own Next (dressing, bedtime) would stand beside the counter's: it shrinks
        // away, as the salon's does by itself.
        if (GameObject* own = GetEngine().Find("NextBtn"))
            GetEngine().Tweens().Scale(*own, {0, 0, 1}, 0.25f).SetEase(Ease::Linear);
        Coins().Invoke(&CoinHandler::StartLevelCompleteCoin, 0.1f);
        // A scene's darkening layer (the bedroom's night) would cover the rain.
        if (GameObject* dark = _CoverLayer.Get()) {
            if (auto* sprite = dark->GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
        }
    });
}

void PopUpHandler::ActiveLevelComplete_CoinCounterPopUp() {
    GeneralScript::CatchAll([&] {
        PlaySoundIfPresent(GetEngine(), "CoinPopUpIn");
        GameObject& counter = *LevelComplete_CoinCounterPopUp;
        counter.SetActive(true);
        if (GameObject* rain = _LevelComplete_CoinPopUp->Child(2)) rain->SetActive(false);
        GetEngine().Tweens().Scale(counter, {1, 1, 1}, 1).SetEase(Ease::Linear);
        CoinHandler& coins = Coins();
        coins.StartSequence(coins.EarnCoinPopUp(), "EarnCoinPopUp");
        StartSequence(Cheer(), "Cheer");
    });
}

Sequence<> PopUpHandler::Cheer() {
    co_await Wait(0.4f);
    PlaySoundIfPresent(GetEngine(), "WelDonMy");
    co_await Wait(0.3f);
    PlaySoundIfPresent(GetEngine(), "CelClapping");
}

void PopUpHandler::OpenWatchVideoPopUp() {
    GeneralScript::CatchAll([&] {
        PlaySoundIfPresent(GetEngine(), "CoinPopUpIn");
        _DisableBtnObj->SetActive(true);
        GameObject& popup = *_WatchVideoPopUp;
        popup.SetActive(true);
        popup.Require<Canvas>().sortingOrder = 1800;
        TweenEngine& tweens = GetEngine().Tweens();
        tweens.RotateTo(popup, TweenParams::RotZ(0, 0.5f, Ease::Linear));
        tweens.LocalMove(popup, {0, 40, 0}, 1);
        CoinHandler& coins = Coins();
        coins.StartSequence(coins.StartCoinEffect(), "StartCoinEffect");
    });
}

void PopUpHandler::CloseWatchVideoPopUp() {
    GeneralScript::CatchAll([&] {
        _DisableBtnObj->SetActive(false);
        GameObject& popup = *_WatchVideoPopUp;
        popup.Require<Canvas>().sortingOrder = 1700;
        TweenEngine& tweens = GetEngine().Tweens();
        tweens.RotateTo(popup, TweenParams::RotZ(30, 0.3f, Ease::Linear));
        tweens.Jump(popup, {-754, -177, 0}, 1, 1, 0.5f, Space::Local);
        CoinHandler& coins = Coins();
        coins.StartSequence(coins.ResetCoin(), "ResetCoin");
        Invoke(&PopUpHandler::DisableWatchVideoPopUp, 0.4f);
    });
}

void PopUpHandler::DisableWatchVideoPopUp() {
    if (GameObject* popup = _WatchVideoPopUp.Get()) popup->SetActive(false);
}

void PopUpHandler::LoadNextScene() {
    Log::Info("Load Next Scene Here!. ");
    GetEngine().GetSceneManager().LoadScene("SelectionScene");
}

}  // namespace lullwick
