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

namespace {

void StopSoundIfPresent(const Engine& engine, std::string_view name) {
    if (GameObject* o = engine.Find(name)) {
        if (auto* source = o->GetComponent<AudioSource>()) source->Stop();
    }
}

// One fade step of a flying coin or star: white, a tenth less opaque.
void FadeStep(GameObject& o) {
    if (auto* image = o.GetComponent<Image>()) image->color = Color::White(image->color.a - 0.1f);
    if (auto* sprite = o.GetComponent<SpriteRenderer>())
        sprite->color = Color::White(sprite->color.a - 0.1f);
}

// The wallet after adding `delta`, kept inside a 32-bit integer.
int Saturated(int wallet, int delta) {
    int64_t sum = int64_t(wallet) + delta;
    return int(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
}

constexpr Color kSkillFlash{255 / 255.0f, 137 / 255.0f, 137 / 255.0f, 1};

}  // namespace

void CoinHandler::Awake() {
    // Set before any start of the scene runs, so a manager may pay from its own start.
    Instance.Set(this);
}

void CoinHandler::Start() {
    StoredSettings& settings = GetEngine().Settings();
    if (!settings.HasKey(keys::TotalCoin)) settings.SetInt(keys::TotalCoin, keys::kStartCoins);
    if (auto* text = _CoinText.Get()) text->SetText(std::to_string(settings.GetInt(keys::TotalCoin)));
    ReSet_SkillBar();
}

// --- Coins ----------------------------------------------------------------------------------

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
        if (coin) GameManager::Instance()._TotalEarnCoin += 1;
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
        TweenParams spin;
        spin.z = 90;
        spin.time = 0.7f;
        tweens.RotateTo(o, spin.WithEase(Ease::Linear).WithLoop(LoopType::PingPong));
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

Sequence<> CoinHandler::AddCoinEffect(int _AddCoin) {
    Log::Info("Im call");
    StoredSettings& settings = GetEngine().Settings();
    const int wallet = settings.GetInt(keys::TotalCoin);
    if (wallet > kCoinLimit) {
        Log::Info("Coin exceed Limit");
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

const std::vector<ObjectRef>& CoinHandler::PackCoins(int k) const {
    return k == 1 ? _CoinPack1 : k == 2 ? _CoinPack2 : _CoinPack3;
}

const std::vector<ObjectRef>& CoinHandler::PackShines(int k) const {
    return k == 1 ? _CoinShine1 : k == 2 ? _CoinShine2 : _CoinShine3;
}

namespace {
// Coins 2, 4 and 5 of a pack carry its three shines.
int ShineOf(size_t coinIndex) {
    return coinIndex == 2 ? 0 : coinIndex == 4 ? 1 : coinIndex == 5 ? 2 : -1;
}

void SetButtonInteractable(const ObjectRef& object, bool on) {
    if (GameObject* o = object.Get()) {
        if (auto* button = o->GetComponent<Button>()) button->interactable = on;
    }
}
}  // namespace

void CoinHandler::RestartShine(const std::vector<ObjectRef>& shines, size_t index) {
    if (index >= shines.size()) return;
    if (GameObject* shine = shines[index].Get()) {
        if (auto* animator = shine->GetComponent<Animator>()) {
            animator->Rebind();
            animator->SetEnabled(true);
        }
    }
}

Sequence<> CoinHandler::StartCoinEffect() {
    SetButtonInteractable(_WatchVideoOpenPop_Btn, false);
    SetButtonInteractable(_WatchVideoClosePop_Btn, false);
    co_await Wait(0.5f);
    StartSequence(Pack(3), "Pack3");
    co_await Wait(0.4f);
    StartSequence(Pack(2), "Pack2");
    co_await Wait(0.3f);
    StartSequence(Pack(1), "Pack1");
}

Sequence<> CoinHandler::Pack(int k) {
    static constexpr float kBackingScale[] = {1.0f, 0.7434971f, 0.89f};
    if (size_t(k - 1) < _CoinShado.size()) {
        if (GameObject* backing = _CoinShado[size_t(k - 1)].Get()) {
            float s = kBackingScale[k - 1];
            GetEngine().Tweens().Scale(*backing, {s, s, s}, 0.3f).SetEase(Ease::Linear);
        }
    }
    const auto& coins = PackCoins(k);
    for (size_t i = 0; i < coins.size(); ++i) {
        if (GameObject* c = coins[i].Get()) c->SetActive(true);
        co_await Wait(0.1f);
        if (int shine = ShineOf(i); shine >= 0) RestartShine(PackShines(k), size_t(shine));
    }
    if (k == 1) SetButtonInteractable(_WatchVideoClosePop_Btn, true);
}

Sequence<> CoinHandler::ResetCoin() {
    co_await Wait(0.01f);
    for (int k = 1; k <= 3; ++k) {
        const auto& coins = PackCoins(k);
        for (size_t i = 0; i < coins.size(); ++i) {
            if (GameObject* c = coins[i].Get()) c->SetActive(false);
            if (int shine = ShineOf(i); shine >= 0) RestartShine(PackShines(k), size_t(shine));
        }
    }
    for (const ObjectRef& b : _CoinShado) {
        if (GameObject* backing = b.Get())
            GetEngine().Tweens().Scale(*backing, {0, 0, 1}, 0.01f).SetEase(Ease::Linear);
    }
    SetButtonInteractable(_WatchVideoOpenPop_Btn, true);
}

void CoinHandler::OnClickNextBtn() {
    GetEngine().GetSceneManager().LoadScene("SplashScene");
}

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
    settings.SetFloat(keys::SkillBarValue, value + step);
    if (bar) bar->color = Color::White();
    if (settings.GetFloat(keys::SkillBarValue) >= 1.0f) {
        StartSequence(CompleteSkillBar(), "CompleteSkillBar");
        auto handedOver = [this] { return _StopCorutine; };
        co_await WaitUntil(handedOver);
        _StopCorutine = false;
    }
}

Sequence<> CoinHandler::CompleteSkillBar() {
    StoredSettings& settings = GetEngine().Settings();
    // The star and the emptied bar are stored as one write: a kill between two writes would
    // leave either a full bar that pays the star again or an empty bar without its star.
    const int stars = settings.GetInt(keys::SkillStarCount) + 1;
    settings.SetTogether({{keys::SkillStarCount, stars}, {keys::SkillBarValue, 0.0f}});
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

// --- The level completion -------------------------------------------------------------------

Sequence<> CoinHandler::StartLevelCompleteCoin() {
    Random& rand = Rand();
    auto& order = _PositionIndexHolder;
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
            index = int(size_t(std::abs(index)) % _LevelCompleteCoinPos.size());
        }
        GameObject& spot = *_LevelCompleteCoinPos[size_t(index)];
        GameObject& copy = GetEngine().Instantiate(_LevelCompleteCoinPrefeb, &*_CoinParent);
        GameObject* coin = copy.Child(0);
        if (coin == nullptr) throw MissingReference("the level-complete coin has no coin child");
        coin->SetLocalPosition({spot.LocalPosition().x, 6.2f, 0});
        StartSequence(DropRainCoin(copy.Ref(), spot.Position().y), "DropRainCoin");
        co_await Wait(0.1f);
    }
}

Sequence<> CoinHandler::DropRainCoin(ObjectRef copy, float spotY) {
    co_await Wait(0.1f);
    GameObject* outer = copy.Get();
    if (outer == nullptr) co_return;
    TweenParams drop;
    drop.y = spotY;
    drop.time = 0.7f;
    GetEngine().Tweens().MoveTo(*outer, drop.WithEase(Ease::Linear));
    if (GameObject* coin = outer->Child(0)) {
        if (auto* method = coin->GetComponent<CoinMethod>()) method->Invoke("AssignEffect", 0.7f);
    }
}

void CoinHandler::GenerateCoin(ObjectRef _Pos) {
    GeneralScript::CatchAll([&] {
        _CountStar += 1;
        StartSequence(InstantiateCoin(_Pos), "InstantiateCoin");
        StartSequence(InstantiateSkillStar(_Pos), "InstantiateSkillStar");
        Log::Info("T: {} :D -{}", _CountStar, _CoinRange);
        if (_CountStar == _CoinRange) {
            Log::Info("AvtiveNext PopUp");
            auto* popups = LevelCompleteHost::Current(GetEngine());
            if (popups == nullptr) throw MissingReference("this scene has no PopUpHandler");
            popups->ActiveLevelComplete_CoinCounterPopUp();
        }
        GameManager::Instance()._TotalEarnCoin += 1;
    });
}

Sequence<> CoinHandler::EarnCoinPopUp() {
    const int earned = GameManager::Instance()._TotalEarnCoin;
    co_await Wait(1.0f);
    PlaySoundIfPresent(GetEngine(), "CountCoinSnd");
    Log::Info("Im call");
    for (int i = 0; i < earned; ++i) {
        Log::Info("print");
        _EarnCoinText->SetText(std::to_string(i + 1));
        co_await Wait(0.1f);
    }
    StopSoundIfPresent(GetEngine(), "CountCoinSnd");
    TweenEngine& tweens = GetEngine().Tweens();
    GameObject& label = _EarnCoinText->Object();
    tweens.Scale(label, {1.2f, 1.2f, 1}, 0.5f).SetEase(Ease::Linear);
    co_await Wait(0.5f);
    tweens.Scale(label, {1, 1, 1}, 0.5f).SetEase(Ease::Linear);
    if (auto* popups = LevelCompleteHost::Current(GetEngine())) {
        if (GameObject* next = popups->CounterNextButton())
            tweens.Scale(*next, {1, 1, 1}, 0.5f).SetEase(Ease::Linear);
    }
}

void CoinHandler::DoubleTheEarnCoin() {
    const int64_t doubled = int64_t(GameManager::Instance()._TotalEarnCoin) * 2;
    AddSimpleCoin(int(std::min<int64_t>(doubled, INT_MAX)));
}

}  // namespace lullwick
