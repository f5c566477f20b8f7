#include "activities/gifts/GiftSceneHandler.h"

#include <string>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/store/StoredSettings.h"
#include "engine/time/Tween.h"
#include "engine/ui/Ui.h"
#include "game/base/GeneralScript.h"
#include "game/base/SoundHalper.h"
#include "game/base/StoredKeys.h"
#include "game/controls/ActivityKit.h"
#include "game/rewards/CoinHandler.h"

namespace lullwick::gifts {

namespace {

constexpr int kLocked = 0, kOpened = 1, kReady = 2;
constexpr std::string_view kShineName = "myShine";
constexpr std::string_view kCopyName = "OpenGiftCopy";

Image& ImageOf(GameObject& o) {
    return o.Require<Image>();
}
Image& ChildImage(GameObject& o, size_t child) {
    return o.RequireChild(child).Require<Image>();
}

TweenParams RotateZ(float z, float time, Ease ease, LoopType loop = LoopType::None) {
    TweenParams p = TweenParams::RotZ(z, time, ease);
    p.loop = loop;
    return p;
}

}  // namespace

void GiftSceneHandler::Describe(TypeBuilder<GiftSceneHandler>& t) {
    using H = GiftSceneHandler;
    t.Field("_ShelfGift", &H::_ShelfGift)
        .Field("_OpenGiftPerSkill", &H::_OpenGiftPerSkill)
        .Field("_OpenGiftPerCoin", &H::_OpenGiftPerCoin)
        .Field("_GiftParent", &H::_GiftParent)
        .Field("_OpenGift", &H::_OpenGift)
        .Field("_Shine", &H::_Shine)
        .Field("_SingleShine", &H::_SingleShine)
        .Field("_PopUp", &H::_PopUp)
        .Field("_Hint", &H::_Hint)
        .Field("_Baby", &H::_Baby)
        .Op("Check_ActiveGift", &H::Check_ActiveGift)
        .Op("OnClickGif", &H::OnClickGif)
        .Op("OpenGift", &H::OpenGift)
        .Op("OnClickGift", &H::OnClickGift)
        .Op("OpenPopUp", &H::OpenPopUp)
        .Op("ClosePopUp", &H::ClosePopUp)
        .Op("OnClickGiftEffect", &H::OnClickGiftEffect)
        .Op("StartVoice", &H::StartVoice)
        .Op("AppriciateSound", &H::AppriciateSound)
        .Op("OnClickBaby", &H::OnClickBaby);
}

void GiftSceneHandler::Awake() {
    MakeCurrent(*this);
    hints_.Attach(*this);
    hints_.SpeakWith([this](const std::string& line) { PlayNamedSound(GetEngine(), line); });
    // One hand, three places: over the first gift to open (placed as it shows, since the
    // first ready gift changes with every opening), and twice over the lid of the copy.
    hints_.Add({.object = _Hint,
                .voice = "open you fvrt gift box",
                .onShow = [this](GameObject& hand) {
                    if (GameObject* first = FirstReady())
                        hand.SetPosition(first->Position() + Vec3{0.3f, 1.4f, 0});
                }});
    auto overTheCopy = [](GameObject& hand) { hand.SetPosition({1.5f, 2.7f, 0}); };
    hints_.Add({.object = _Hint, .voice = "tap the box", .onShow = overTheCopy});
    hints_.Add({.object = _Hint, .voice = "tap the present", .onShow = overTheCopy});
    hints_.RepeatAfter(kHintIdle);
}

void GiftSceneHandler::Start() {
    if (_OpenGiftPerSkill.size() != _ShelfGift.size())
        Log::Error("GiftSceneHandler: {} prices (_OpenGiftPerSkill) for {} gifts; a gift without "
                   "a price stays locked",
                   _OpenGiftPerSkill.size(), _ShelfGift.size());
    for (size_t i = 0; i < _OpenGiftPerSkill.size(); ++i)
        if (_OpenGiftPerSkill[i] < 0)
            Log::Error("GiftSceneHandler: gift {} has the price {}; it stays locked", i,
                       _OpenGiftPerSkill[i]);
    RestartCheck();
    Invoke(&GiftSceneHandler::StartVoice, kVoiceAfter);
    ShowBannerAfterTime(*this);
}

// --- Which gifts shine ----------------------------------------------------------------------

int GiftSceneHandler::Price(size_t index) const {
    // A gift without a usable price can never be bought: a negative one would pay stars out.
    if (index >= _OpenGiftPerSkill.size() || _OpenGiftPerSkill[index] < 0) return -1;
    return _OpenGiftPerSkill[index];
}

int GiftSceneHandler::GiftState(size_t index) const {
    return GetEngine().Settings().GetInt(_ShelfGift.at(index)->Name());
}

GameObject* GiftSceneHandler::ShineOf(size_t index) const {
    return GetEngine().Find(std::string(kShineName) + std::to_string(index));
}

void GiftSceneHandler::Refresh() {
    StoredSettings& settings = GetEngine().Settings();
    const int stars = settings.GetInt(keys::SkillStarCount);
    for (size_t i = 0; i < _ShelfGift.size(); ++i) {
        if (!_ShelfGift[i]) continue;
        const std::string& key = _ShelfGift[i]->Name();
        // An opened gift stays opened whatever the balance; anything else stored under its
        // name (a stray 7, a text) is decided again like a locked one.
        if (settings.GetInt(key) == kOpened) continue;
        const int price = Price(i);
        if (price >= 0 && price < stars) {
            if (settings.GetInt(key, -1) != kReady) settings.SetInt(key, kReady);
            Log::Info("11");
        } else {
            if (settings.GetInt(key, -1) != kLocked) settings.SetInt(key, kLocked);
            Log::Info("22");
        }
    }
}

Sequence<> GiftSceneHandler::Check_ActiveGift() {
    Refresh();
    Engine& engine = GetEngine();
    for (size_t i = 0; i < _ShelfGift.size(); ++i) {
        ObjectRef gift = _ShelfGift[i];
        const int index = static_cast<int>(i);
        int state = -1;
        // One broken gift is logged and skipped; the others are still presented.
        GeneralScript::CatchAll([&] {
            state = GiftState(i);
            if (state == kOpened) {
                Log::Info("gift already open");
                ImageOf(*gift).SetEnabled(false);
                ChildImage(*gift, 0).SetEnabled(false);
                ChildImage(*gift, 1).SetEnabled(true);
                gift->RemoveComponent<Button>();
            } else if (state == kLocked) {
                Log::Info("gift lock");
                ChildImage(*gift, 0).SetEnabled(true);
                gift->RemoveComponent<Button>();
            } else if (state == kReady) {
                Log::Info("gift ready: {}", i);
                if (ShineOf(i) == nullptr) {
                    // Behind the gift: the first child of the gift's parent draws first.
                    GameObject& shine = engine.Instantiate(*_SingleShine, gift->Parent());
                    shine.SetSiblingIndex(0);
                    shine.SetName(std::string(kShineName) + std::to_string(i));
                    shine.SetActive(true);
                    shine.SetPosition(gift->Position());
                    shine.SetLocalScale({kShineScale, kShineScale, 0});
                    shine.SetLocalEulerAngles({0, 0, 0});
                    engine.Tweens().RotateTo(
                        shine, RotateZ(180, kShineTurnSeconds, Ease::Linear, LoopType::Loop));
                }
            }
        });
        if (state != kOpened && state != kLocked) continue;
        co_await Wait(kButtonGap);
        GeneralScript::CatchAll([&] {
            if (!gift) return;
            if (state == kOpened) {
                gift->AddComponent<Button>().AddListener(
                    Binding::To(*this, &GiftSceneHandler::OnClickGiftEffect, index));
                OnClickGiftEffect(index);
            } else {
                gift->AddComponent<Button>().AddListener(
                    Binding::To(*this, &GiftSceneHandler::OpenPopUp, index));
                if (GameObject* shine = ShineOf(i)) engine.Destroy(*shine);
            }
        });
    }
}

void GiftSceneHandler::RestartCheck() {
    // Two presentations at once would give a gift two buttons.
    StopSequence(check_);
    check_ = StartSequence(Check_ActiveGift(), "Check_ActiveGift");
}

// --- Opening a gift -------------------------------------------------------------------------

void GiftSceneHandler::OnClickGif(int index) {
    GeneralScript::CatchAll([&] {
        const int i = index - 1;
        if (i < 0 || i >= static_cast<int>(_ShelfGift.size()))
            throw OperationError("GiftSceneHandler: no gift " + std::to_string(index));
        const size_t g = static_cast<size_t>(i);
        // One show at a time: two would share the copy's tap flag and stack at the centre.
        if (showRunning_) {
            Log::Info("GiftSceneHandler: a show is running; gift {} waits", index);
            return;
        }
        // The scene's own button stays on a gift until the presentation reaches it, so a
        // quick tap lands here for a gift the stars do not cover: it buys nothing.
        StoredSettings& settings = GetEngine().Settings();
        const int stars = settings.GetInt(keys::SkillStarCount);
        const int price = Price(g);
        const int state = GiftState(g);
        if (state == kOpened) {
            OnClickGiftEffect(i);
            return;
        }
        if (state != kReady || price < 0 || !(price < stars)) {
            Log::Info("GiftSceneHandler: gift {} is not ready ({} stars, price {})", index, stars,
                      price);
            OpenPopUp(i);
            return;
        }
        GameObject& gift = *_ShelfGift[g];
        hints_.Progress();
        StartSequence(OpenGift(gift.Ref()), "OpenGift");
        if (auto* button = gift.GetComponent<Button>()) button->SetEnabled(false);
        // The stars paid and the gift opened are one write: a kill between two writes would
        // take the stars and leave the gift closed.
        settings.SetTogether({{keys::SkillStarCount, stars - price}, {gift.Name(), kOpened}});
        if (GameObject* shine = ShineOf(g)) GetEngine().Destroy(*shine);
        if (CoinHandler* coins = CoinHandler::Current(GetEngine()))
            coins->ReSet_SkillBar();
        else
            Log::Error("GiftSceneHandler: this scene has no CoinHandler; the star counter stays");
        RestartCheck();
    });
}

Sequence<> GiftSceneHandler::OpenGift(ObjectRef gift) {
    showRunning_ = true;
    struct EndOfShow {
        GiftSceneHandler& h;
        ~EndOfShow() {
            h.showRunning_ = false;
            h.waitingForTap_ = 0;
        }
    } endOfShow{*this};
    Engine& engine = GetEngine();
    TweenEngine& tweens = engine.Tweens();
    _OpenGift = false;
    hints_.Hide();

    PlayNamedSound(engine, "OpenGiftSound");
    GameObject& made = engine.Instantiate(*gift);
    made.SetName(std::string(kCopyName));
    made.RemoveComponent<Button>();
    ObjectRef copy = made.Ref();
    co_await Wait(0.1f);

    copy->AddComponent<Button>().AddListener(Binding::To(*this, &GiftSceneHandler::OnClickGift));
    gift->SetActive(false);
    copy->SetParent(_GiftParent.Get(), false);
    copy->SetPosition(gift->Position());
    copy->SetLocalScale(gift->LocalScale());
    tweens.Jump(*copy, {0, 0, 0}, 1, 1, 1);
    co_await Wait(0.7f);

    tweens.Scale(*copy, {1, 1, 1}, 0.3f).SetEase(Ease::OutBounce);
    _Shine->SetActive(true);
    AppriciateSound();
    co_await Wait(1);

    copy->SetLocalEulerAngles({0, 0, -3});
    tweens.RotateTo(*copy, RotateZ(3, 0.5f, Ease::Linear, LoopType::PingPong));
    co_await Wait(1);

    tweens.RotateTo(*copy, RotateZ(3, 0.3f, Ease::InOutBounce, LoopType::PingPong));
    co_await Wait(0.9f);

    tweens.RotateTo(*copy, RotateZ(0, 0.3f, Ease::Linear));
    waitingForTap_ = 1;
    hints_.Show(kOpenTapHint);
    auto tapped = [this] { return _OpenGift; };
    co_await WaitUntil(tapped);
    waitingForTap_ = 0;
    hints_.Hide();

    PlayNamedSound(engine, "Nice" + std::to_string(engine.GetRandom().Range(1, 6)));
    StartSequence(PlayLater("OpenGiftSnd", 0.4f), "OpenGiftSnd");
    Button& button = copy->Require<Button>();
    button.SetEnabled(false);
    _OpenGift = false;
    ImageOf(*copy).SetEnabled(false);
    Image& present = ChildImage(*copy, 1);
    present.SetEnabled(true);
    present.SetNativeSize();
    tweens.Scale(*copy, {1.05f, 1.05f, 1}, 0.3f)
        .SetDelay(0.1f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::PingPong);
    if (_Baby) {
        Hop(*_Baby);
        SoundHalper::In(engine).PlayBabyLaugh();
    }
    co_await Wait(1);

    tweens.Pause(*copy);
    copy->Require<Button>().SetEnabled(true);
    waitingForTap_ = 2;
    hints_.Show(kHomeTapHint);
    co_await WaitUntil(tapped);
    waitingForTap_ = 0;
    hints_.Hide();

    _OpenGift = false;
    copy->Require<Button>().SetEnabled(false);
    PlayNamedSound(engine, "GiftDone");
    tweens.Jump(*copy, gift->Position(), 1, 1, 1);
    tweens.Scale(*copy, {kShineScale, kShineScale, kShineScale}, 1).SetEase(Ease::OutBounce);
    _Shine->SetActive(false);
    co_await Wait(1);

    ImageOf(*gift).SetEnabled(false);
    ChildImage(*gift, 1).SetEnabled(true);
    gift->SetActive(true);
    engine.Destroy(*copy);
    showRunning_ = false;  // the shelf is the child's again
    ShowShelfHint();
}

Sequence<> GiftSceneHandler::PlayLater(std::string sound, float seconds) {
    co_await Wait(seconds);
    PlayNamedSound(GetEngine(), sound);
}

void GiftSceneHandler::OnClickGift() {
    _OpenGift = true;
    hints_.Progress();
    PlayNamedSound(GetEngine(), "claping");
}

// --- The price pop-up and the opened presents -----------------------------------------------

std::string GiftSceneHandler::PriceVoice(int price) const {
    return "gift price " + std::to_string(price);
}

void GiftSceneHandler::OpenPopUp(int index) {
    GeneralScript::CatchAll([&] {
        if (index < 0 || index >= static_cast<int>(_ShelfGift.size()))
            throw OperationError("GiftSceneHandler: no gift " + std::to_string(index));
        // The shelf's locked gifts keep their buttons during a show; the show has the stage.
        if (showRunning_) return;
        const int price = Price(static_cast<size_t>(index));
        _PopUp->SetActive(true);
        hints_.Cover(true);  // the pop-up has the child's eyes; the hand waits behind it
        _PopUp->RequireChild(1).RequireChild(0).RequireChild(0).Require<Text>().SetText(
            price < 0 ? std::string("?") : std::to_string(price));
        PlayNamedSound(GetEngine(), "OpenPopUps");
        // The price is said too, for a child who cannot read it; a price without its line
        // still shows.
        const std::string voice = PriceVoice(price);
        if (GetEngine().Find(voice) != nullptr)
            PlayNamedSound(GetEngine(), voice);
        else
            Log::Warning("GiftSceneHandler: no voice line '{}'", voice);
        hints_.Progress();
    });
}

void GiftSceneHandler::ClosePopUp() {
    _PopUp->SetActive(false);
    PlayNamedSound(GetEngine(), "MoveInItem");
    hints_.Cover(false);
    hints_.Progress();
}

void GiftSceneHandler::OnClickGiftEffect(int index) {
    if (index < 0 || index >= static_cast<int>(_ShelfGift.size()) || !_ShelfGift[index]) return;
    GameObject& gift = *_ShelfGift[static_cast<size_t>(index)];
    if (auto* source = gift.GetComponent<AudioSource>()) source->Play();
    // The present bobs on its shelf as it sounds; a bob under way is not started again, so
    // quick taps never leave it bigger or smaller.
    if (GetEngine().Tweens().CountOn(gift) == 0 && gift.ActiveInHierarchy()) {
        const Vec3 s = gift.LocalScale();
        GetEngine().Tweens().Scale(gift, s * 1.15f, 0.15f).SetLoops(2, LoopType::PingPong);
    }
}

// --- Voices, the hint and the baby ----------------------------------------------------------

void GiftSceneHandler::StartVoice() {
    if (showRunning_) return;
    // A gift to open: the hand goes to it with the shelf's line. Otherwise the line says why
    // nothing shines.
    if (FirstReady() != nullptr) {
        hints_.Show(kShelfHint);
        return;
    }
    bool locked = false;
    for (size_t i = 0; i < _ShelfGift.size(); ++i)
        locked = locked || (_ShelfGift[i] && GiftState(i) == kLocked);
    PlayNamedSound(GetEngine(), locked ? "earn more stars" : "every present open");
}

void GiftSceneHandler::AppriciateSound() {
    PlayNamedSound(GetEngine(), "appreciate");
}

void GiftSceneHandler::OnClickBaby() {
    if (!_Baby) return;
    Hop(*_Baby);
    SoundHalper::In(GetEngine()).PlayBabyLaugh();
}

void GiftSceneHandler::Hop(GameObject& what) {
    TweenEngine& tweens = GetEngine().Tweens();
    if (tweens.CountOn(what) == 0) tweens.Jump(what, what.Position(), 0.6f, 1, 0.5f);
}

GameObject* GiftSceneHandler::FirstReady() const {
    for (size_t i = 0; i < _ShelfGift.size(); ++i)
        if (_ShelfGift[i] && GiftState(i) == kReady) return _ShelfGift[i].Get();
    return nullptr;
}

void GiftSceneHandler::ShowShelfHint() {
    if (FirstReady() != nullptr)
        hints_.Show(kShelfHint);
    else
        hints_.Hide();
}

}  // namespace lullwick::gifts
