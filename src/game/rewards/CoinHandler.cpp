// The handler itself and the star pair: coins and stars that fly from where the child did
// something to their bars. The wallet, the skill bar, the coin packs and the coin rain are in
// CoinWallet.cpp, SkillBar.cpp, CoinPacks.cpp and CoinRain.cpp.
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

// One fade step of a flying coin or star: white, a tenth less opaque.
void FadeStep(GameObject& o) {
    if (auto* image = o.GetComponent<Image>()) image->color = Color::White(image->color.a - 0.1f);
    if (auto* sprite = o.GetComponent<SpriteRenderer>())
        sprite->color = Color::White(sprite->color.a - 0.1f);
}

}  // namespace

void CoinHandler::Describe(TypeBuilder<CoinHandler>& t) {
    t.Field("_CoinPrefeb", &CoinHandler::_CoinPrefeb)
        .Field("_LevelCompleteCoinPrefeb", &CoinHandler::_LevelCompleteCoinPrefeb)
        .Field("_CoinBar", &CoinHandler::_CoinBar)
        .Field("_StarBar", &CoinHandler::_StarBar)
        .Field("_LevelCompleteCoinPos", &CoinHandler::_LevelCompleteCoinPos)
        .Field("_PositionIndexHolder", &CoinHandler::_PositionIndexHolder)
        .Field("_CoinParent", &CoinHandler::_CoinParent)
        .Field("_StarParent", &CoinHandler::_StarParent)
        .Field("_CoinRange", &CoinHandler::_CoinRange)
        .Field("_CoinText", &CoinHandler::_CoinText)
        .Field("_EarnCoinText", &CoinHandler::_EarnCoinText)
        .Field("_SkillBar", &CoinHandler::_SkillBar)
        .Field("_StarPrefeb", &CoinHandler::_StarPrefeb)
        .Field("_SkillBarSkillSet", &CoinHandler::_SkillBarSkillSet)
        .Field("_SkillStarText", &CoinHandler::_SkillStarText)
        .Field("_SkillBarCounter", &CoinHandler::_SkillBarCounter)
        .Field("_StopCorutine", &CoinHandler::_StopCorutine)
        .Field("_CoinPack1", &CoinHandler::_CoinPack1)
        .Field("_CoinPack2", &CoinHandler::_CoinPack2)
        .Field("_CoinPack3", &CoinHandler::_CoinPack3)
        .Field("_CoinShado", &CoinHandler::_CoinShado)
        .Field("_CoinShine1", &CoinHandler::_CoinShine1)
        .Field("_CoinShine2", &CoinHandler::_CoinShine2)
        .Field("_CoinShine3", &CoinHandler::_CoinShine3)
        .Field("_WatchVideoOpenPop_Btn", &CoinHandler::_WatchVideoOpenPop_Btn)
        .Field("_WatchVideoClosePop_Btn", &CoinHandler::_WatchVideoClosePop_Btn)
        .Field("_CurentCoin", &CoinHandler::_CurentCoin)
        .Field("_CountStar", &CoinHandler::_CountStar)
        .Field("_CurentStar", &CoinHandler::_CurentStar)
        .Op("GenerateSimpleStar", &CoinHandler::GenerateSimpleStar)
        .Op("InstantiateCoin", &CoinHandler::InstantiateCoin)
        .Op("AddCoinEffect", &CoinHandler::AddCoinEffect)
        .Op("AddSimpleCoin", &CoinHandler::AddSimpleCoin)
        .Op("DetectCoin", &CoinHandler::DetectCoin)
        .Op("StartCoinEffect", &CoinHandler::StartCoinEffect)
        .Op("ResetCoin", &CoinHandler::ResetCoin)
        .Op("OnClickNextBtn", &CoinHandler::OnClickNextBtn)
        .Op("GenerateSkillStar", &CoinHandler::GenerateSkillStar)
        .Op("InstantiateSkillStar", &CoinHandler::InstantiateSkillStar)
        .Op("FillSkillBar", &CoinHandler::FillSkillBar)
        .Op("CompleteSkillBar", &CoinHandler::CompleteSkillBar)
        .Op("ReSet_SkillBar", &CoinHandler::ReSet_SkillBar)
        .Op("StartLevelCompleteCoin", &CoinHandler::StartLevelCompleteCoin)
        .Op("GenerateCoin", &CoinHandler::GenerateCoin)
        .Op("EarnCoinPopUp", &CoinHandler::EarnCoinPopUp)
        .Op("DoubleTheEarnCoin", &CoinHandler::DoubleTheEarnCoin);
}


void CoinHandler::Awake() {
    // Set before any start of the scene runs, so a manager may pay from its own start.
    MakeCurrent(*this);
}

void CoinHandler::Start() {
    StoredSettings& settings = GetEngine().Settings();
    if (!settings.HasKey(keys::TotalCoin)) settings.SetInt(keys::TotalCoin, keys::kStartCoins);
    if (auto* text = _CoinText.Get()) text->SetText(std::to_string(settings.GetInt(keys::TotalCoin)));
    ReSet_SkillBar();
}

void CoinHandler::GenerateSimpleStar(ObjectRef _CoinPos) {
    StartSequence(InstantiateCoin(std::move(_CoinPos)), "InstantiateCoin");
}

Sequence<> CoinHandler::InstantiateCoin(ObjectRef _CoinPos) {
    co_await Fly(Flyer::Coin, std::move(_CoinPos));
}

Sequence<> CoinHandler::InstantiateSkillStar(ObjectRef _starPos) {
    co_await Fly(Flyer::Star, std::move(_starPos));
}

void CoinHandler::GenerateSkillStar(ObjectRef _starPos) {
    StartSequence(InstantiateSkillStar(std::move(_starPos)), "InstantiateSkillStar");
}

// The flight of one coin or star. Each flight keeps hold of its own copy: `_CurentCoin` and
// `_CurentStar` only name the latest, so a second flight started before the first is over can
// no longer leave the first one stuck, full size, on its bar.
Sequence<> CoinHandler::Fly(Flyer what, ObjectRef from) {
    const bool coin = what == Flyer::Coin;
    Engine& engine = GetEngine();
    TweenEngine& tweens = engine.Tweens();
    ObjectRef flyer;
    GeneralScript::CatchAll([&] {
        GameObject& copy = engine.Instantiate(coin ? _CoinPrefeb : _StarPrefeb,
                                              coin ? &*_CoinParent : &*_StarParent);
        flyer = copy.Ref();
        (coin ? _CurentCoin : _CurentStar) = flyer;
        // Counted when it sets off, so that the counter, which opens as the last rain coin
        // breaks, already holds the coin that flies from it.
        if (coin) levelEarned_ += 1;
        PlaySoundIfPresent(engine, "DropCoinSnd");
        copy.SetSiblingIndex(2);
        copy.SetPosition(from->Position());
        // The star heads for the bar's world position taken as a local one: the kit's star
        // layer has its origin and scale on the world's, so the two are the same there.
        Vec3 target = coin ? _CoinBar->LocalPosition() : _StarBar->Position();
        tweens.LocalMove(copy, target, coin ? kFlySeconds : kStarFlySeconds);
    });
    if (!flyer) co_return;

    co_await Wait(0.2f);
    if (GameObject* o = flyer.Get()) {
        if (auto* source = o->GetComponent<AudioSource>()) source->Play();
    }

    co_await Wait(0.8f);
    GeneralScript::CatchAll([&] {
        GameObject& o = *flyer;
        tweens.Scale(o, {0, 0, 1}, 0.7f);
        tweens.RotateTo(o, TweenParams::RotZ(90, 0.7f, Ease::Linear).WithLoop(LoopType::PingPong));
        if (coin)
            StartSequence(AddCoinEffect(1), "AddCoinEffect");
        else
            StartSequence(FillSkillBar(1), "FillSkillBar");
    });

    co_await Wait(0.5f);
    for (int i = 0; i < 10; ++i) {
        if (GameObject* o = flyer.Get()) FadeStep(*o);
        co_await Wait(0.1f);
    }
    // Left in place, invisible, until the scene ends; its endless spin is of no use any more.
    if (GameObject* o = flyer.Get()) tweens.Stop(*o);
}


}  // namespace lullwick
