#include "game/rewards/Locks.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "game/base/GeneralScript.h"
#include "game/base/StoredKeys.h"
#include "engine/render/Animator.h"
#include "engine/Engine.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/object/Services.h"
#include "engine/ui/SpriteButton.h"
#include "engine/store/StoredSettings.h"
#include "engine/time/Tween.h"
#include "engine/ui/Ui.h"
#include "game/rewards/CoinHandler.h"
#include "game/base/SoundHalper.h"

namespace lullwick {

namespace {
// A purchase is one write: the coins paid and the lock opened together. As two writes, a kill
// between them took the coins and left the item locked, or opened it for nothing. The scene's
// coin bar then shows the new balance with its sound and pulse. The caller has checked the
// balance.
void Purchase(Engine& engine, std::string_view lockKey, int price) {
    StoredSettings& settings = engine.Settings();
    int64_t left = int64_t(settings.GetInt(keys::TotalCoin)) - price;
    int wallet = int(std::clamp<int64_t>(left, INT_MIN, INT_MAX));
    settings.SetTogether({{keys::TotalCoin, wallet}, {lockKey, 1}});
    if (CoinHandler* coins = CoinHandler::Current(engine)) coins->ShowPayment();
}

int Wallet(const Engine& engine) {
    return engine.Settings().GetInt(keys::TotalCoin);
}

void SetButtonOn(GameObject& object, bool on) {
    if (auto* button = object.GetComponent<Button>()) button->interactable = on;
    if (auto* button = object.GetComponent<SpriteButton>()) button->SetEnabled(on);
}

// Too few coins: a child who cannot read the toast still sees the wallet shake and hears why.
void NotEnoughCoins(Engine& engine) {
    Log::Info("Not Enough Coin");
    ToastMessage::MyShowToastMethod(engine, "Not Enough Coin");
    PlaySoundIfPresent(engine, "NeedCoinsSnd");
    if (CoinHandler* coins = CoinHandler::Current(engine)) coins->ShakeWallet();
}

// The scene's tap blocker behind a lock's pop-up, if it has one.
void BlockScene(Engine& engine, bool on) {
    if (GameObject* locker = engine.Find("ItemLocker")) {
        if (auto* box = locker->GetComponent<BoxCollider>()) box->SetEnabled(on);
    }
}
}  // namespace

// --- LockedItem ------------------------------------------------------------------------------

void LockedItem::Describe(TypeBuilder<LockedItem>& t) {
    t.Field("_Button", &LockedItem::_Button)
        .Field("_Lock", &LockedItem::_Lock)
        .Field("_AnimationObj", &LockedItem::_AnimationObj)
        .Field("_PopUp", &LockedItem::_PopUp)
        .Field("_TottalVideoTime", &LockedItem::_TottalVideoTime)
        .Field("_WatchVideoPopBtn", &LockedItem::_WatchVideoPopBtn)
        .Field("_WatchVideoButton", &LockedItem::_WatchVideoButton)
        .Field("_TotalCoinForUnlock", &LockedItem::_TotalCoinForUnlock)
        .Op("OpenWatchVideoPopUp", &LockedItem::OpenWatchVideoPopUp)
        .Op("VideoWatched", &LockedItem::VideoWatched)
        .Op("OnClickUnlockSceneByCoin", &LockedItem::OnClickUnlockSceneByCoin)
        .Op("SetStatusForWatchVideo", &LockedItem::SetStatusForWatchVideo)
        .Op("CheckStatusForCoin", &LockedItem::CheckStatusForCoin)
        .Op("ItemLock", &LockedItem::ItemLock)
        .Op("ItemUnlock", &LockedItem::ItemUnlock)
        .Op("LockItemForCoin", &LockedItem::LockItemForCoin)
        .Op("UnlockItemForCoin", &LockedItem::UnlockItemForCoin)
        .Op("ChangeBtnMethod", &LockedItem::ChangeBtnMethod);
}

const std::string& LockedItem::Key() const {
    return Object().Name();
}

void LockedItem::Start() {
    GeneralScript::CatchAll([&] {
        StoredSettings& settings = GetEngine().Settings();
        if (_WatchVideoPopBtn && !settings.HasKey(Key())) {
            // Together: a lock stored without its video count would open after one video.
            settings.SetTogether({{Key(), 0}, {keys::VideoCountKey(Key()), _TottalVideoTime}});
            SetStatusForWatchVideo();
        }
        if (!settings.HasKey(Key())) {
            settings.SetInt(Key(), 0);
            CheckStatusForCoin();
        }
        SetStatusForWatchVideo();
        CheckStatusForCoin();
    });
}

void LockedItem::SetTexts(const std::string& first, const std::string& second) {
    GameObject& texts = _PopUp->RequireChild(1);
    texts.RequireChild(1).Require<Text>().SetText(first);
    texts.RequireChild(2).Require<Text>().SetText(second);
}

// The tile's own badge under the padlock counts down with the pop-up.
void LockedItem::ShowVideosLeft(int videos) {
    GameObject* lock = _Lock.Get();
    GameObject* price = lock ? lock->FindChild("Price") : nullptr;
    GameObject* amount = price ? price->FindChild("Amount") : nullptr;
    if (Text* text = amount ? amount->GetComponent<Text>() : nullptr)
        text->SetText("x" + std::to_string(videos));
}

void LockedItem::SetStatusForWatchVideo() {
    GeneralScript::CatchAll([&] {
        Log::Info("Status set22");
        StoredSettings& settings = GetEngine().Settings();
        if (settings.GetInt(Key()) != 0) {
            ItemUnlock();
            return;
        }
        ItemLock();
        int videos = settings.GetInt(keys::VideoCountKey(Key()));
        SetTexts("Watch  " + std::to_string(videos) + "  ", "Video  To  Unlock");
        ShowVideosLeft(videos);
    });
}

void LockedItem::CheckStatusForCoin() {
    GeneralScript::CatchAll([&] {
        Log::Info("Status set");
        StoredSettings& settings = GetEngine().Settings();
        if (settings.GetInt(Key()) != 0) {
            UnlockItemForCoin();
            return;
        }
        LockItemForCoin();
        if (_WatchVideoPopBtn) {
            int videos = settings.GetInt(keys::VideoCountKey(Key()));
            SetTexts("Watch   " + std::to_string(videos), " Video  To  Unlock");
            ShowVideosLeft(videos);
        }
        else
            SetTexts("Unlock   With   " + std::to_string(_TotalCoinForUnlock), "Coins");
    });
}

void LockedItem::ShowOpen(bool open) {
    _Lock->SetActive(!open);
    if (GameObject* anim = _AnimationObj.Get()) {
        if (auto* animator = anim->GetComponent<Animator>()) animator->SetEnabled(open);
    }
    ChangeBtnMethod(open ? 2 : 1);
}

void LockedItem::ItemLock() {
    ShowOpen(false);
}

void LockedItem::ItemUnlock() {
    ShowOpen(true);
}

// The scene-loading button of the frame, one layer up: known here by its type's name.
const Behaviour& LockedItem::SceneLoaderOf(const GameObject& button) {
    for (Behaviour* b : button.GetComponents<Behaviour>()) {
        if (b->TypeName() == "LoadScene") return *b;
    }
    throw MissingReference("'" + button.Path() + "' has no LoadScene component");
}

void LockedItem::ChangeBtnMethod(int index) {
    GeneralScript::CatchAll([&] {
        GameObject& button = *_Button;
        auto* ui = button.GetComponent<Button>();
        std::vector<Binding>& onClick = ui ? ui->onClick : button.Require<SpriteButton>().onClick;
        // The first change keeps what the scene bound, so the open item goes where its tile
        // says (through the loading screen on the selection).
        if (!haveOpenCalls_) {
            openCalls_ = onClick;
            haveOpenCalls_ = true;
        }
        if (index == 1)
            onClick = {Binding::To(*this, &LockedItem::OpenWatchVideoPopUp)};
        else if (!openCalls_.empty())
            onClick = openCalls_;
        else
            onClick = {Binding::To(SceneLoaderOf(button), "LoadMomDress")};
    });
}

void LockedItem::OpenWatchVideoPopUp() {
    GeneralScript::CatchAll([&] {
        _PopUp->SetActive(true);
        GameObject& panel = _PopUp->RequireChild(2);
        panel.SetLocalScale({0, 0, 1});
        GetEngine().Tweens().Scale(panel, {1, 1, 1}, 1).SetEase(Ease::OutBounce);
        BlockScene(GetEngine(), true);
    });
}

bool LockedItem::IsOpen() const {
    return GetEngine().Settings().GetInt(Key()) != 0;
}

void LockedItem::ClosePopUp() {
    if (GameObject* popUp = _PopUp.Get()) popUp->SetActive(false);
    BlockScene(GetEngine(), false);
}

void LockedItem::VideoWatched() {
    GeneralScript::CatchAll([&] {
        // A reward that arrives for a lock already open (a second video, a restored ad)
        // counts nothing.
        if (IsOpen()) {
            ClosePopUp();
            return;
        }
        StoredSettings& settings = GetEngine().Settings();
        std::string countKey = keys::VideoCountKey(Key());
        int n = settings.GetInt(countKey);
        if (n > 0) --n;
        if (n <= 0) {
            // The last video and the opening in one write: as two, a kill between them left
            // "Watch 0 Video" on a locked item and asked for a fourth video.
            settings.SetTogether({{countKey, n}, {Key(), 1}});
            Log::Info("Item Unlock: {}", Key());
            ItemUnlock();
            ClosePopUp();
        } else {
            settings.SetInt(countKey, n);
            SetStatusForWatchVideo();
        }
    });
}

void LockedItem::OnClickUnlockSceneByCoin() {
    GeneralScript::CatchAll([&] {
        Engine& engine = GetEngine();
        Log::Info("My: {} : {}", _TotalCoinForUnlock, Wallet(engine));
        // The pop-up's coin button stays under the finger: an open lock never takes coins.
        if (IsOpen()) {
            ClosePopUp();
            return;
        }
        if (Wallet(engine) < _TotalCoinForUnlock) {
            NotEnoughCoins(engine);
            return;
        }
        Purchase(engine, Key(), _TotalCoinForUnlock);
        CheckStatusForCoin();
        if (GameObject* video = _WatchVideoButton.Get()) SetButtonOn(*video, false);
        ClosePopUp();
    });
}

// --- LevelLock -------------------------------------------------------------------------------

void LevelLock::Describe(TypeBuilder<LevelLock>& t) {
    t.Field("_PopUp", &LevelLock::_PopUp)
        .Field("_CoinToUnlock", &LevelLock::_CoinToUnlock)
        .Field("_PopUpText", &LevelLock::_PopUpText)
        .Field("_Animation", &LevelLock::_Animation)
        .Op("SetLock", &LevelLock::SetLock)
        .Op("OpenPopUp", &LevelLock::OpenPopUp)
        .Op("ClosePopUp", &LevelLock::ClosePopUp)
        .Op("OnClick_Lock", &LevelLock::OnClick_Lock);
}

void LevelLock::Start() {
    SetLock();
}

void LevelLock::SetLock() {
    GeneralScript::CatchAll([&] {
        Engine& engine = GetEngine();
        GameObject& self = Object();
        _PopUpText->Require<Text>().SetText("Unlock  Level  with  " + std::to_string(_CoinToUnlock));
        StoredSettings& settings = engine.Settings();
        if (!settings.HasKey(self.Name())) settings.SetInt(self.Name(), 0);
        GameObject* activity = self.Parent();
        if (activity == nullptr) throw MissingReference("'" + self.Path() + "' covers no activity button");
        bool open = settings.GetInt(self.Name()) == 1;
        SetButtonOn(*activity, open);
        if (open) engine.Destroy(self);
    });
}

void LevelLock::OpenPopUp() {
    SetLock();
    _PopUp->SetActive(true);
}

void LevelLock::ClosePopUp() {
    _PopUp->SetActive(false);
}

void LevelLock::OnClick_Lock() {
    GeneralScript::CatchAll([&] {
        Engine& engine = GetEngine();
        if (Wallet(engine) < _CoinToUnlock) {
            NotEnoughCoins(engine);
            return;
        }
        ClosePopUp();
        Purchase(engine, Object().Name(), _CoinToUnlock);
        SetLock();
    });
}

// --- Unlocking -------------------------------------------------------------------------------

void Unlocking::Describe(TypeBuilder<Unlocking>& t) {
    t.Op("PermanentUnlock", &Unlocking::PermanentUnlock);
}

void Unlocking::Start() {
    if (GetEngine().Settings().GetInt(Object().Name()) == 1) GetEngine().Destroy(Object());
}

void Unlocking::PermanentUnlock() {
    GetEngine().Settings().SetInt(Object().Name(), 1);
    GetEngine().Destroy(Object());
}

void ToastMessage::MyShowToastMethod(Engine& engine, std::string text) {
    engine.GetServices().ShowToast(std::move(text), false, engine.GetClock().RealTime());
}

}  // namespace lullwick
