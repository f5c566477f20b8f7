/*
 * Turns scene starts, scene changes and taps into calls on the ad service, which is looked up at
 * the moment of use and may be absent. The stored privacy answer links two of the behaviours:
 * SplashPopup writes it, and NoInternetPopup stays quiet until it is 1. Work that finishes later,
 * such as the grown-up's answer, a reward or a scene listener, holds a ComponentRef and tests it,
 * because the component may be gone by then. For a video button Resting decides, Show paints, and
 * CallRewardedAd decides afresh before it counts and asks for a video.
 */
#include "game/ads/AdPrompts.h"

#include "game/ads/AdsManager.h"
#include "game/ads/AdsRemoteSettings.h"
#include "game/ads/ClickedDetactorAds.h"
#include "game/ads/AdsKeys.h"
#include "game/ads/VideoBudget.h"
#include "game/base/GrownUpGate.h"
#include "game/base/StoredKeys.h"
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/content/Fields.h"
#include "engine/object/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/content/SceneManager.h"
#include "engine/object/Services.h"
#include "engine/store/StoredSettings.h"
#include "engine/time/Tween.h"

namespace lullwick {

// --- The privacy gate -----------------------------------------------------------------------

void SplashPopup::Describe(TypeBuilder<SplashPopup>& t) {
    t.Field("PolicyPanel", &SplashPopup::PolicyPanel)
        .Field("OnPolicyAccept", &SplashPopup::OnPolicyAccept)
        .Op("Accept", &SplashPopup::Accept)
        .Op("VisitWebsite", &SplashPopup::VisitWebsite);
}

void SplashPopup::Start() {
    // A stored yes takes the same path as a fresh one, so the OnPolicyAccept bindings run on each
    // such start and not just on the first acceptance.
    if (GetEngine().Settings().GetInt(keys::PrivacyPolicy) == 1) {
        OnPolicyAccepted();
        return;
    }
    if (GameObject* panel = PolicyPanel.Get()) panel->SetActive(true);
}

// Consent is a grown-up's to give: the gate asks first, and only a right answer accepts.
void SplashPopup::Accept() {
    AskGrownUp(GetEngine(), [self = RefAs<SplashPopup>()] {
        SplashPopup* popup = self.Get();
        if (popup == nullptr) return;  // the menu went away while the gate was up
        StoredSettings& settings = popup->GetEngine().Settings();
        settings.SetInt(keys::PrivacyPolicy, 1);
        // Stored and saved before anything acts on the answer, so it is kept even if a binding
        // leads away from this menu.
        settings.Save();
        popup->OnPolicyAccepted();
    });
}

// Shared by Start and Accept. It can run again when the menu is loaded again:
// Initialize_AdNetworks returns at once if the networks were already started. The bindings come
// last, with the panel already hidden.
void SplashPopup::OnPolicyAccepted() {
    if (auto* ads = AdsManager::Current(GetEngine())) ads->Initialize_AdNetworks();
    if (GameObject* panel = PolicyPanel.Get()) panel->SetActive(false);
    for (const Binding& b : OnPolicyAccept) b.Invoke();
}

void SplashPopup::VisitWebsite() {
    if (auto* ads = AdsManager::Current(GetEngine())) ads->VisitWebsite();
}

// --- Rewarded videos ------------------------------------------------------------------------

void RewardedAdAdapter::Describe(TypeBuilder<RewardedAdAdapter>& t) {
    t.Field("PlacementName", &RewardedAdAdapter::PlacementName)
        .Field("CoinVideo", &RewardedAdAdapter::CoinVideo)
        .Field("OnRewardComplete", &RewardedAdAdapter::OnRewardComplete)
        .Op("CallRewardedAd", &RewardedAdAdapter::CallRewardedAd);
}

// Offline is tested before the budget, so a coin video with nothing left still gives the missing
// network as its reason. A button without CoinVideo can be Offline or Live, but not Spent.
RewardedAdAdapter::Rest RewardedAdAdapter::Resting() {
    Engine& e = GetEngine();
    if (!e.GetServices().InternetReachable()) return Rest::Offline;
    if (CoinVideo && video_budget::Left(e) <= 0) return Rest::Spent;
    return Rest::Live;
}

void RewardedAdAdapter::OnEnable() {
    Show(Resting());
    // The look was just taken, so Update has nothing to do for the next half second.
    nextCheck_ = GetEngine().GetClock().RealTime() + kCheckSeconds;
}

void RewardedAdAdapter::Update() {
    // Real time keeps the button looking while the game's time scale is 0. After a look at 10.02 s
    // the next comes with the first frame at or after 10.52 s.
    double now = GetEngine().GetClock().RealTime();
    if (now < nextCheck_) return;
    nextCheck_ = now + kCheckSeconds;
    Show(Resting());
}

// Greyed (every picture and text of the button) with the clock badge on,
// or back to its own colours.
void RewardedAdAdapter::Show(Rest rest) {
    // Nothing to do when the state is unchanged, except for a resting button that has no clock
    // yet. Since shown_ begins as Live, a button that has not rested so far returns here with its
    // colours untouched.
    if (rest == shown_ && (rest == Rest::Live || clock_)) return;
    // The colours are taken once, before the first greying; taken later, the grey would be saved
    // as the button's own. The clock is made only further down, so it is not in the list and stays
    // bright.
    if (!tintsTaken_) {
        tintsTaken_ = true;
        // Walks the button and everything below it with a list of its own instead of recursion.
        // The order does not matter, as each picture and text is recorded by itself.
        std::vector<GameObject*> todo{&Object()};
        while (!todo.empty()) {
            GameObject* o = todo.back();
            todo.pop_back();
            for (Image* image : o->GetComponents<Image>())
                tints_.push_back({image->RefAs<Image>(), {}, image->color});
            for (Text* text : o->GetComponents<Text>())
                tints_.push_back({{}, text->RefAs<Text>(), text->color});
            for (GameObject* child : o->Children()) todo.push_back(child);
        }
    }
    bool resting = rest != Rest::Live;
    // Each pass starts from the saved colour and not from the one on screen, so going from Offline
    // to Spent does not dim the button twice.
    for (const Tint& t : tints_) {
        Color c = t.color;
        if (resting) {
            // Its own lightness, dimmed and half see-through: what a switched-off button looks
            // like (a tint cannot take the colour out of a picture, only out of the tint).
            float grey = 0.6f * (0.3f * c.r + 0.59f * c.g + 0.11f * c.b);
            // Opaque white turns into grey 0.6 with alpha 0.55; pure red gives 0.6 * 0.3 = 0.18.
            c = {grey, grey, grey, c.a * 0.55f};
        }
        // An entry holds either a picture or a text, and the other reference is empty. One whose
        // object has since gone is passed over.
        if (Image* image = t.image.Get()) image->color = c;
        if (Text* text = t.text.Get()) text->color = c;
    }
    // Made the first time the button rests, then only switched on and off.
    if (resting && !clock_) clock_ = GetEngine().Instantiate(TemplateRef{"RestingClock"}, &Object()).Ref();
    if (GameObject* clock = clock_.Get()) clock->SetActive(resting);
    if (rest != shown_) Log::Info("video button '{}': {}", PlacementName,
                                  rest == Rest::Live ? "live" : rest == Rest::Offline ? "resting, offline"
                                                                                      : "resting, the hour's videos are used");
    shown_ = rest;
}

void RewardedAdAdapter::CallRewardedAd() {
    Engine& e = GetEngine();
    // The last timed look may be half a second old, so the tap takes a new one and repaints before
    // acting on it.
    Rest rest = Resting();
    Show(rest);
    if (rest != Rest::Live) {
        // Said aloud for the child, written for the grown-up; no video either way.
        GameObject* speaker = Object().FindChild("RestingVoice");
        if (speaker == nullptr) {
            speaker = &e.CreateObject("RestingVoice", &Object());
            speaker->AddComponent<AudioSource>();
        }
        auto& voice = speaker->Require<AudioSource>();
        voice.SetClip(std::string(rest == Rest::Offline ? kOfflineVoice : kSpentVoice));
        voice.Play();  // a second tap starts the line again, never two at once
        std::string note = "No internet: the videos come back with the connection.";
        if (rest == Rest::Spent) {
            // Rounded up, with 1 as the least, so a wait of 20 s reads "1 minute" and the note
            // cannot promise a video in 0 minutes.
            int minutes = std::max(1, int(std::ceil(video_budget::SecondsUntilNext(e) / 60)));
            note = "Videos rest now: the next one in " + std::to_string(minutes) +
                   (minutes == 1 ? " minute." : " minutes.");
        }
        e.GetServices().ShowToast(note, true, e.GetClock().RealTime());
        return;
    }
    AdsManager* ads = AdsManager::Current(e);
    if (ads == nullptr) {
        Log::Info("RewardedAdAdapter: no ad service here; no video, no reward");
        return;
    }
    // Counted when something will show: a video, or the interstitial that stands in for one.
    if (CoinVideo && ads->HasAnyRewarded()) {
        video_budget::Count(e);
        // If that was the last video of the budget, the button greys now and not at the next timed
        // look.
        Show(Resting());
    }
    ComponentRef<RewardedAdAdapter> self = RefAs<RewardedAdAdapter>();
    ads->ShowRewarded(
        [self] {
            RewardedAdAdapter* adapter = self.Get();
            if (adapter == nullptr) return;  // the button's scene is gone
            // A copy, because a binding may change the scene and end this adapter while the loop
            // is still running.
            auto calls = adapter->OnRewardComplete;
            for (const Binding& b : calls) b.Invoke();
        },
        PlacementName);
}

// --- The ad dialog --------------------------------------------------------------------------

void AdDialogHandler::Describe(TypeBuilder<AdDialogHandler>& t) {
    t.Field("Buttons", &AdDialogHandler::Buttons)
        .Field("mainBanner", &AdDialogHandler::mainBanner)
        .Field("adDialog", &AdDialogHandler::adDialog)
        .Op("ShowAdDialogHelper", &AdDialogHandler::ShowAdDialogHelper)
        .Op("HideAdDialogHelper", &AdDialogHandler::HideAdDialogHelper);
}

// Both the collider and the tap handler are switched, on each button that has them. Empty
// references are skipped, so a list with gaps still works.
void AdDialogHandler::Freeze(bool frozen) {
    Log::Error(frozen ? "make Sound And play button disbale" : "make Sound And play button enable");
    for (const ObjectRef& ref : Buttons) {
        GameObject* o = ref.Get();
        if (o == nullptr) continue;
        if (auto* box = o->GetComponent<BoxCollider2D>()) box->SetEnabled(!frozen);
        if (auto* tap = o->GetComponent<ClickedDetactorAds>()) tap->SetEnabled(!frozen);
    }
}

// The buttons freeze at once and the dialog follows a second later, so no tap gets through to them
// in between.
Sequence<> AdDialogHandler::ShowAdDialogHelper() {
    Freeze(true);
    co_await Wait(1);
    if (GameObject* dialog = adDialog.Get()) dialog->SetActive(true);
}

Sequence<> AdDialogHandler::HideAdDialogHelper() {
    Freeze(false);
    GameObject* dialog = adDialog.Get();
    if (dialog != nullptr) {
        if (GameObject* first = dialog->Child(0)) {
            // Shrinks x and y to nothing over the same 0.5 s that is waited below; the two times
            // belong together, or the dialog would vanish in mid-shrink or linger.
            TweenParams p = TweenParams::To({0, 0, 1}, 0.5f);
            GetEngine().Tweens().ScaleTo(*first, p.WithEase(Ease::Linear));
        }
    }
    co_await Wait(0.5f);
    // The reference is read again, since the dialog may have been destroyed during the wait.
    if (GameObject* d = adDialog.Get()) d->SetActive(false);
    if (auto* ads = AdsManager::Current(GetEngine())) ads->ShowBanner();
}

// --- No internet ----------------------------------------------------------------------------

void NoInternetPopup::Describe(TypeBuilder<NoInternetPopup>& t) {
    t.Field("Popup", &NoInternetPopup::Popup)
        .Field("PauseTimeScale", &NoInternetPopup::PauseTimeScale)
        .Field("MuteAudioListner", &NoInternetPopup::MuteAudioListner)
        .Op("Retry", &NoInternetPopup::Retry)
        .Op("OpenWifiSettings", &NoInternetPopup::OpenWifiSettings);
}

void NoInternetPopup::OnEnable() {
    ComponentRef<NoInternetPopup> self = RefAs<NoInternetPopup>();
    // The id is kept for OnDisable, which takes the listener off again, so a disabled pop-up does
    // not answer scene changes.
    listener_ = GetEngine().GetSceneManager().AddSceneChangedListener(
        [self](const std::string&, Scene&) {
            if (auto* popup = self.Get()) popup->CheckConnection();
        });
}

void NoInternetPopup::OnDisable() {
    GetEngine().GetSceneManager().RemoveSceneChangedListener(listener_);
    listener_ = 0;
}

void NoInternetPopup::CheckConnection() {
    Engine& e = GetEngine();
    // Cheap refusals come first; only when the launch is over, the setting is on and the policy is
    // accepted is the network asked.
    if (e.GetClock().RealTime() < kQuietSeconds) return;
    if (!AdsRemoteSettings::Of(GetEngine()).ShowInternetPopup) return;
    // Until a grown-up has answered the first-launch privacy panel nothing may cover it: the
    // pop-up would hold its Accept still, and offline no retry lets it go.
    if (e.Settings().GetInt(keys::PrivacyPolicy) != 1) return;
    if (e.GetServices().InternetReachable()) return;
    ShowPopup(true);
    // The service notes which banners were wanted before it hides them, and Retry brings back just
    // those through ResumeAllBanners.
    if (auto* ads = AdsManager::Current(e)) ads->HideAllBanners();
}

// Showing and hiding both pass through here. Each of the two flags turns its effect off in both
// directions, so a pop-up that does not pause never touches the time scale.
void NoInternetPopup::ShowPopup(bool show) {
    if (GameObject* popup = Popup.Get()) popup->SetActive(show);
    Engine& e = GetEngine();
    if (PauseTimeScale) e.GetClock().SetTimeScale(show ? 0.0f : 1.0f);
    if (MuteAudioListner) e.GetAudio().SetPaused(show);
}

// Only a working connection closes the pop-up. A failed try leaves it up, with time and sound as
// they are, and just gives a hint.
void NoInternetPopup::Retry() {
    Engine& e = GetEngine();
    if (e.GetServices().InternetReachable()) {
        ShowPopup(false);
        if (auto* ads = AdsManager::Current(e)) ads->ResumeAllBanners();
        return;
    }
    ShowToast();
}

void NoInternetPopup::ShowToast() {
    Engine& e = GetEngine();
    // Other languages get the system's Wi-Fi picker instead of an English message.
    if (e.GetServices().SystemLanguage() != "en" && OpenWifiSettings()) return;
    e.GetServices().ShowToast("No Internet Connection!", false, e.GetClock().RealTime());
}

bool NoInternetPopup::OpenWifiSettings() {
    return GetEngine().GetServices().OpenNetworkSettings();
}

// --- App-open ads ---------------------------------------------------------------------------

bool AdConstants::ShowAppOpenAfterwards(Engine& engine) {
    StoredSettings& settings = engine.Settings();
    // The presence of the key decides, not its value: the stored number is not read here.
    if (!settings.HasKey(keys::ShowAppOpen)) {
        settings.SetInt(keys::ShowAppOpen, 1);
        return false;
    }
    return true;
}

void AppOpenAdapter::Start() {
    if (!AdConstants::ShowAppOpenAfterwards(GetEngine())) return;
    if (auto* ads = AdsManager::Current(GetEngine())) ads->SetAppOpenAutoShow(true);
}

void AppOpenAdapter::OnDisable() {
    // Does not ask whether Start had turned the automatic ads on; on a first launch it simply
    // turns off what was not on.
    if (auto* ads = AdsManager::Current(GetEngine())) ads->SetAppOpenAutoShow(false);
}

void LoadScreenWithNativeAd_CB::Start() {
    Object().SetActive(false);
}

}  // namespace lullwick
