/*
 * Decides which of two ad networks shows what and when, and keeps the waits, counters and pending
 * reward they share. Initialize_AdNetworks must run first: it loads the settings and starts
 * StartUp, which brings the networks up in steps once the device is online. The secondary network
 * is asked first for banners, interstitials and videos, and the primary fills in; MREC boxes and
 * app-open ads come from the primary alone. Each counted full-screen ad moves InterstitialTimer
 * and AppOpenTimer, and the reward waits in OnRewardComplete until InvokeReward takes it.
 */
#include "game/ads/AdsManager.h"

#include <algorithm>
#include <cmath>

#include "game/ads/AdNetworkBase.h"
#include "game/ads/Analytics.h"
#include "game/ads/AdsRemoteSettings.h"
#include "game/ads/FetchAdsRemoteSettings.h"
#include "game/ads/ThreadDispatcher.h"
#include "game/ads/AdsKeys.h"
#include "game/base/GrownUpGate.h"
#include "game/base/StoredKeys.h"
#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/Services.h"
#include "engine/store/StoredSettings.h"

namespace lullwick {

// These names go into the log and into the analytics events, so changing one changes what is
// reported.
std::string_view AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "Banner";
        case AdFormat::MREC: return "MREC";
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::Rewarded: return "Rewarded";
        case AdFormat::AppOpen: return "AppOpen";
        case AdFormat::NativeAd: return "NativeAd";
        case AdFormat::RewardedInt: return "RewardedInt";
    }
    return "?";
}

// The two position fields share one table of names. ShowInterstitial is overloaded, so the cast
// picks the version that takes a placement name.
void AdsManager::Describe(TypeBuilder<AdsManager>& t) {
    const std::vector<std::pair<std::string, BannerPosition>> positions{
        {"Top", BannerPosition::Top},           {"Bottom", BannerPosition::Bottom},
        {"TopLeft", BannerPosition::TopLeft},   {"TopRight", BannerPosition::TopRight},
        {"BottomLeft", BannerPosition::BottomLeft}, {"BottomRight", BannerPosition::BottomRight},
        {"Center", BannerPosition::Center}};
    t.Field("PersonalizedAds", &AdsManager::PersonalizedAds)
        .Field("IsForFamily", &AdsManager::IsForFamily)
        .Field("TestAds", &AdsManager::TestAds)
        .Field("Admob", &AdsManager::Admob)
        .Field("Applovin", &AdsManager::Applovin)
        .Field("RemoteSettings", &AdsManager::RemoteSettings)
        .Field("AppID", &AdsManager::AppID)
        .Field("BannerIDs", &AdsManager::BannerIDs)
        .Field("MrecIDs", &AdsManager::MrecIDs)
        .Field("InterstitialIDs", &AdsManager::InterstitialIDs)
        .Field("RewardedIDs", &AdsManager::RewardedIDs)
        .Field("AppOpenIDs", &AdsManager::AppOpenIDs)
        .Field("MaxBanner", &AdsManager::MaxBanner)
        .Field("MaxInterstitial", &AdsManager::MaxInterstitial)
        .Field("MaxRewarded", &AdsManager::MaxRewarded)
        .Field("BannerSize", &AdsManager::BannerSize,
               {{"Full", BannerWidth::Full}, {"Half", BannerWidth::Half}})
        .Field("BannerPos", &AdsManager::BannerPos, positions)
        .Field("MrecPos", &AdsManager::MrecPos, positions)
        .Field("StorePageBase", &AdsManager::StorePageBase)
        .Field("ApplicationId", &AdsManager::ApplicationId)
        .Field("PrivacyPolicy", &AdsManager::PrivacyPolicy)
        .Field("MoreGames", &AdsManager::MoreGames)
        .Field("gifAdsDropboxLink", &AdsManager::gifAdsDropboxLink)
        .Field("textToShare", &AdsManager::textToShare)
        .Field("NextAppOpenDelay", &AdsManager::NextAppOpenDelay)
        .Op("ShowBanner", &AdsManager::ShowBanner)
        .Op("HideBanner", &AdsManager::HideBanner)
        .Op("DestroyBanner", &AdsManager::DestroyBanner)
        .Op("ShowMREC", &AdsManager::ShowMREC)
        .Op("HideMREC", &AdsManager::HideMREC)
        .Op("DestroyMREC", &AdsManager::DestroyMREC)
        .Op("HideAllBanners", &AdsManager::HideAllBanners)
        .Op("ResumeAllBanners", &AdsManager::ResumeAllBanners)
        .Op("ShowInterstitial",
            static_cast<void (AdsManager::*)(std::string)>(&AdsManager::ShowInterstitial))
        .Op("ShowAppOpen", &AdsManager::ShowAppOpen)
        .Op("ExtendAppOpenTime", &AdsManager::ExtendAppOpenTime)
        .Op("ExtendInterstitialTime", &AdsManager::ExtendInterstitialTime)
        .Op("ResetInterstitialTime", &AdsManager::ResetInterstitialTime)
        .Op("VisitWebsite", &AdsManager::VisitWebsite)
        .Op("Initialize_AdNetworks", &AdsManager::Initialize_AdNetworks);
}

// --- Creation and start-up ------------------------------------------------------------------

void AdsManager::Awake() {
    // The kept service is listed after the scene's objects, so look at every copy, not the
    // first one found.
    for (AdsManager* other : GetEngine().FindObjectsOfType<AdsManager>()) {
        // With a kept service and a fresh copy from a new scene, the fresh one finds the other and
        // destroys itself. Copies already marked are ignored, or the last one left could give way
        // to one that is about to go.
        if (other != this && !other->Object().MarkedForDestroy()) {
            GetEngine().Destroy(Object());
            return;
        }
    }
    GetEngine().DontDestroyOnLoad(Object());
    ApplyLogSwitch();
}

void AdsManager::ApplyLogSwitch() {
#ifdef LULLWICK_DEVELOPER_BUILD
    Log::SetEnabled(true);
#else
    // The player's release build is silent unless a developer switched "DevMode" on: stored,
    // or for one run with --setting DevMode=1 (a script that expects log lines needs it).
    const Engine& e = GetEngine();
    // Either source is enough. It is read in Awake, and only by the copy that stays.
    Log::SetEnabled(e.Settings().GetInt(keys::DevMode) == 1 ||
                    e.GetServices().GameSetting("DevMode", "0") == "1");
#endif
}

// Both timers hold values of this clock and not of RealTime, so whatever is compared with them
// must come from here too.
double AdsManager::Now() const {
    return GetEngine().GetClock().Time();
}

void AdsManager::Initialize_AdNetworks() {
    // SplashPopup calls this each time its menu starts with the policy accepted; a second StartUp
    // would initialize the networks again.
    if (started_) return;
    started_ = true;
    Engine& e = GetEngine();
    Log::Info("AdsManager: starting the ad networks");
    e.GetServices().KeepScreenAwake(true);
    // OnAppStateChanged hands its work to the dispatcher, so one is added if the object does not
    // carry it already.
    if (Object().GetComponent<ThreadDispatcher>() == nullptr) Object().AddComponent<ThreadDispatcher>();
    // The settings stored earlier are in place before StartUp begins, so a delay or limit can be
    // read before any fetch.
    AdsRemoteSettings::Of(GetEngine()).Load(e.Settings());
    Analytics::Of(GetEngine()).Start(e, e.GetServices().PersistentFolder());
    StartSequence(StartUp(), "StartUp");
}

// Looks for a connection every 15 real seconds and then starts one service after another, a second
// apart. The waits run on real time, so a paused game does not hold them up. The fetch goes first
// and the secondary network last, which gives new settings a chance to arrive before they are
// read. Networks and fetcher may be unset and are then skipped.
Sequence<> AdsManager::StartUp() {
    Engine& e = GetEngine();
    while (!e.GetServices().InternetReachable()) co_await WaitRealtime(15);
    co_await NextFrame{};
    if (auto* fetcher = RemoteSettings.Get()) fetcher->Initialize();
    co_await WaitRealtime(1);
    if (auto* primary = Admob.Get()) primary->Initialize();
    co_await WaitRealtime(1);
    Analytics::Of(GetEngine()).Event("analytics_backend_init");
    co_await WaitRealtime(1);
    float ram = Ram();
    const auto& remote = AdsRemoteSettings::Of(GetEngine());
    // Above 2 GB the secondary network starts in any case, from 1 to 2 GB only if the remote
    // settings allow it, and below 1 GB not at all. A device with 1.5 GB therefore depends on
    // ShowMediationOn2GB.
    bool enough = ram > 2.0f || (ram >= 1.0f && remote.ShowMediationOn2GB);
    if (auto* secondary = Applovin.Get(); secondary && enough) {
        secondary->Initialize();
    } else {
        Log::Info("AdsManager: {} GB of memory; the secondary network stays off", ram);
    }
    ComponentRef<AdsManager> self = RefAs<AdsManager>();
    // This callback and the next pass the banner between the networks, hiding one before the other
    // is touched so that two do not stay up. BannerStatus says whether a banner is wanted: one
    // that loads after HideBanner stays hidden.
    OnMaxBannerLoaded = [self] {
        AdsManager* ads = self.Get();
        if (ads == nullptr) return;
        if (auto* primary = ads->Admob.Get()) primary->HideBanner();
        if (auto* secondary = ads->Applovin.Get())
            ads->BannerStatus ? secondary->ShowBanner() : secondary->HideBanner();
    };
    // The reverse case: the secondary banner goes, and the primary one takes its place if a banner
    // is wanted.
    OnMaxBannerFailed = [self] {
        AdsManager* ads = self.Get();
        if (ads == nullptr) return;
        if (auto* secondary = ads->Applovin.Get()) secondary->HideBanner();
        if (auto* primary = ads->Admob.Get())
            ads->BannerStatus ? primary->ShowBanner() : primary->HideBanner();
    };
    ReportRam();
}

float AdsManager::Ram() {
    // A negative RamSize means not measured yet; afterwards the first result is reused.
    if (RamSize >= 0) return RamSize;
    double mb = GetEngine().GetServices().SystemMemoryMB();
    // Dividing by 102.4 gives tenths of a gigabyte, rounded up: 2000 MB is 19.5, so 20 and 2.0 GB;
    // 2050 MB becomes 2.1 and passes the "above 2" test in StartUp.
    RamSize = float(std::ceil(mb / 102.4) / 10.0);
    return RamSize;
}

void AdsManager::ReportRam() {
    // Whole gigabytes, rounded up and held between 0 and 8: 3.8 is reported as "4GB", 12 as "8GB".
    int gb = std::clamp(int(std::ceil(Ram())), 0, 8);
    std::string label = std::to_string(gb) + "GB";
    Analytics::Of(GetEngine()).Event("custom_event", {{"Ram", label}});
    Analytics::Of(GetEngine()).CustomDimension(1, label);
}

// --- Banners --------------------------------------------------------------------------------

void AdsManager::ShowBanner() {
    // Noted before any network is asked, because the callbacks set in StartUp read it when a
    // banner finishes loading later.
    BannerStatus = true;
    AdNetworkAdmob* primary = Admob.Get();
    AdNetworkAppLovin* secondary = Applovin.Get();
    // A secondary banner that exists but has not loaded leaves the place to the primary one for
    // now; OnMaxBannerLoaded swaps them.
    if (secondary && secondary->BannerCreated) {
        if (secondary->BannerLoaded)
            secondary->ShowBanner();
        else if (primary)
            primary->ShowBanner();
        return;
    }
    // No secondary banner yet: it is ordered here, while the primary one fills the strip. Before
    // the secondary network is initialized only the primary is used.
    if (secondary && secondary->isInitialized) secondary->CreateBanner();
    if (primary) primary->ShowBanner();
}

void AdsManager::HideBanner() {
    BannerStatus = false;
    // Both are told, since either may be the one on screen.
    if (auto* secondary = Applovin.Get()) secondary->HideBanner();
    if (auto* primary = Admob.Get()) primary->HideBanner();
}

void AdsManager::DestroyBanner() {
    BannerStatus = false;
    if (auto* secondary = Applovin.Get()) {
        secondary->DestroyBanner();
        // Clearing these sends the next ShowBanner down the path that creates the banner anew.
        secondary->BannerCreated = secondary->BannerLoaded = false;
    }
    if (auto* primary = Admob.Get()) primary->DestroyBanner();
}

void AdsManager::ShowMREC() {
    MrecStatus = true;
    if (auto* primary = Admob.Get()) primary->ShowMREC();
}

void AdsManager::HideMREC() {
    MrecStatus = false;
    if (auto* primary = Admob.Get()) primary->HideMREC();
}

void AdsManager::DestroyMREC() {
    // MrecStatus is left alone, unlike BannerStatus in DestroyBanner, so RepositionMREC has no
    // wish to save and put back.
    if (auto* primary = Admob.Get()) primary->DestroyMREC();
}

void AdsManager::HideAllBanners() {
    // Must come before the two hides, which set both flags to false; otherwise ResumeAllBanners
    // would find nothing to bring back.
    BannerWasActive = BannerStatus;
    MrecWasActive = MrecStatus;
    HideBanner();
    HideMREC();
}

// A banner or box that was not wanted when HideAllBanners ran stays down.
void AdsManager::ResumeAllBanners() {
    if (BannerWasActive) ShowBanner();
    if (MrecWasActive) ShowMREC();
}

void AdsManager::RepositionBanner(BannerPosition pos, BannerWidth width) {
    // Asking for the place it already has keeps the banner that is there, without a new load.
    if (pos == BannerPos && width == BannerSize) return;
    BannerPos = pos;
    BannerSize = width;
    // DestroyBanner clears BannerStatus, so the wish is carried over it by hand.
    bool wanted = BannerStatus;
    DestroyBanner();
    BannerStatus = wanted;  // the next ShowBanner builds them again
}

void AdsManager::RepositionMREC(BannerPosition newPos) {
    if (newPos == MrecPos) return;
    MrecPos = newPos;
    DestroyMREC();
}

// --- Full-screen ads ------------------------------------------------------------------------

void AdsManager::RecordPlacement(const std::string& placementName, AdFormat format) {
    // Kept for ReportImpression, which is given the network and format but not the placement.
    placement_ = placementName;
    Log::Info("AdsManager: {} for '{}'", AdFormatName(format), placementName);
    Analytics::Of(GetEngine()).Event("ad_placement",
                                {{"placement", placementName}, {"format", AdFormatName(format)}});
}

void AdsManager::ReportImpression(const std::string& network, AdFormat format) {
    Analytics::Of(GetEngine()).Event("ad_impression", {{"network", network},
                                                  {"format", AdFormatName(format)},
                                                  {"placement", placement_}});
}

bool AdsManager::HasInterstitial() const {
    const AdNetworkAdmob* primary = Admob.Get();
    const AdNetworkAppLovin* secondary = Applovin.Get();
    // One loaded ad on either network is enough, but the wait must be over too. The comparison is
    // strict: with the timer at 130, the answer is no at 130 and yes just after.
    bool loaded = (secondary && secondary->Loaded(AdKind::Interstitial)) ||
                  (primary && primary->Loaded(AdKind::Interstitial));
    return loaded && Now() > InterstitialTimer;
}

bool AdsManager::ReadyForNextInterstitial() const {
    return Now() > InterstitialTimer;
}

bool AdsManager::HasRewarded() const {
    const AdNetworkAdmob* primary = Admob.Get();
    const AdNetworkAppLovin* secondary = Applovin.Get();
    return (secondary && secondary->Loaded(AdKind::Rewarded)) ||
           (primary && primary->Loaded(AdKind::Rewarded));
}

// Leaves InterstitialTimer out on purpose: an interstitial that carries a reward sets the timer to
// 0 before it shows, so a running wait would not stop it.
bool AdsManager::HasAnyRewarded() const {
    const AdNetworkAdmob* primary = Admob.Get();
    const AdNetworkAppLovin* secondary = Applovin.Get();
    return HasRewarded() || (secondary && secondary->Loaded(AdKind::Interstitial)) ||
           (primary && primary->Loaded(AdKind::Interstitial));
}

AdFormat AdsManager::InterstitialType() const {
    // A pending reward is what tells the two apart, so the answer changes once InvokeReward has
    // taken it.
    return OnRewardComplete ? AdFormat::RewardedInt : AdFormat::Interstitial;
}

void AdsManager::ShowInterstitial(std::string placementName) {
    // Drops a reward left from an earlier request, so that a plain interstitial cannot pay it out.
    OnRewardComplete = nullptr;
    RecordPlacement(placementName, AdFormat::Interstitial);
    ShowInterstitial();
}

void AdsManager::ShowInterstitial(std::function<void()> onReward, std::string placementName) {
    OnRewardComplete = std::move(onReward);
    RecordPlacement(placementName, AdFormat::RewardedInt);
    // The player asked for this ad, so the wait between interstitials is lifted; what remains to
    // be met is that one is loaded.
    InterstitialTimer = 0;
    ShowInterstitial();
}

void AdsManager::ShowInterstitial() {
    // With nothing loaded, or the wait still running, this returns before the timer or the count
    // has moved.
    if (!HasInterstitial()) return;
    ExtendInterstitialTime();
    CheckInterstitialCount();
    AdNetworkAdmob* primary = Admob.Get();
    AdNetworkAppLovin* secondary = Applovin.Get();
    // The wait was just restarted above, so the networks are asked directly and not through this
    // class's own HasInterstitial, which looks at the timer.
    if (secondary && secondary->HasInterstitial(true))
        secondary->ShowInterstitial();
    else if (primary && primary->HasInterstitial(true))
        primary->ShowInterstitial();
}

// Shows from the primary network only, whatever the secondary one has loaded. The wait still
// applies, and a refused request changes neither timer nor count.
void AdsManager::ShowInterstitial_Static(std::string placementName) {
    OnRewardComplete = nullptr;
    RecordPlacement(placementName, AdFormat::Interstitial);
    AdNetworkAdmob* primary = Admob.Get();
    if (primary == nullptr || Now() <= InterstitialTimer || !primary->HasInterstitial(true)) return;
    ExtendInterstitialTime();
    CheckInterstitialCount();
    primary->ShowInterstitial();
}

void AdsManager::ShowInterstitial_Static(std::function<void()> onReward,
                                         std::string placementName) {
    OnRewardComplete = std::move(onReward);
    RecordPlacement(placementName, AdFormat::RewardedInt);
    AdNetworkAdmob* primary = Admob.Get();
    // Unlike the version without a reward, this one does not look at InterstitialTimer, but it
    // does restart the wait when it shows.
    if (primary == nullptr || !primary->HasInterstitial(true)) return;
    ExtendInterstitialTime();
    CheckInterstitialCount();
    primary->ShowInterstitial();
}

void AdsManager::ShowRewarded(std::function<void()> UserReward, std::string placementName) {
    Engine& e = GetEngine();
    // Checked before the pending reward and the placement are replaced, so an offline tap leaves
    // both as they were.
    if (!e.GetServices().InternetReachable()) {
        e.GetServices().ShowToast("Sorry, No Internet Connection!", true, e.GetClock().RealTime());
        return;
    }
    // Copied and not moved, because the interstitial at the end may still need the reward.
    OnRewardComplete = UserReward;
    RecordPlacement(placementName, AdFormat::Rewarded);
    AdNetworkAdmob* primary = Admob.Get();
    AdNetworkAppLovin* secondary = Applovin.Get();
    // The casts bring both networks to their common base, so one loop can try the secondary and
    // then the primary. Either pointer may be null.
    for (AdNetworkBase* network : {static_cast<AdNetworkBase*>(secondary),
                                   static_cast<AdNetworkBase*>(primary)}) {
        if (network != nullptr && network->HasRewarded(true)) {
            // A video also restarts the wait for interstitials, so one does not follow right
            // behind it.
            ExtendInterstitialTime();
            CheckRewardedCount();
            network->ShowRewarded();
            return;
        }
    }
    // No video anywhere: an interstitial at once, carrying the reward.
    ShowInterstitial(std::move(UserReward), std::move(placementName));
}

void AdsManager::InvokeReward() {
    if (!OnRewardComplete) return;
    // Taken out and cleared before the call, so one request pays once. The reward may itself ask
    // for another ad; clearing afterwards would wipe the new reward.
    auto reward = std::move(OnRewardComplete);
    OnRewardComplete = nullptr;
    reward();
}

void AdsManager::CheckInterstitialCount() {
    InterstitialCount += 1;
    // The count has to pass the limit: with a limit of 3, ads one to three each push the app-open
    // ad back by NextAppOpenDelay, and the fourth resets the count and frees it at once.
    if (InterstitialCount > AdsRemoteSettings::Of(GetEngine()).AppOpenAfterXInterstitials) {
        InterstitialCount = 0;
        ReadyForAppOpen = true;
        AppOpenTimer = 0;
    } else {
        AppOpenTimer = float(Now() + NextAppOpenDelay);
    }
}

// The same rule with a counter and a limit of its own. Flag and timer are shared with the
// interstitials, so the ad shown last sets the timer.
void AdsManager::CheckRewardedCount() {
    RewardedCount += 1;
    if (RewardedCount > AdsRemoteSettings::Of(GetEngine()).AppOpenAfterXRewarded) {
        RewardedCount = 0;
        ReadyForAppOpen = true;
        AppOpenTimer = 0;
    } else {
        AppOpenTimer = float(Now() + NextAppOpenDelay);
    }
}

void AdsManager::ShowAppOpen() {
    // A family game shows no app-open ad from here. Otherwise the time must lie past AppOpenTimer,
    // which a full count has set to 0.
    if (IsForFamily || Now() <= AppOpenTimer) return;
    // Restarted before the network is asked, so the delay applies even if it has no ad to show.
    AppOpenTimer = float(Now() + NextAppOpenDelay);
    if (auto* primary = Admob.Get()) primary->ShowAppOpen();
}

void AdsManager::OnAppStateChanged(AppState state) {
    if (state != AppState::Foreground) return;
    ComponentRef<AdsManager> self = RefAs<AdsManager>();
    // Queued instead of shown inside this call. The manager may be gone by the time the queue
    // runs, hence the reference.
    ThreadDispatcher::Enqueue(GetEngine(), [self] {
        if (auto* ads = self.Get()) ads->ShowAppOpen();
    });
}

void AdsManager::OnApplicationPause(bool paused) {
    if (paused || !ReadyForAppOpen) return;
    // Used up on the first return to the game, so one full count gives one try and not an ad at
    // each return.
    ReadyForAppOpen = false;
    OnAppStateChanged(AppState::Foreground);
}

void AdsManager::SetAppOpenAutoShow(bool value) {
    if (auto* primary = Admob.Get()) primary->SetAppOpenAutoShow(value);
}

void AdsManager::ExtendAppOpenTime() {
    AppOpenTimer = float(Now() + NextAppOpenDelay);
}

void AdsManager::ExtendInterstitialTime() {
    // The delay is read at each call, so a newly fetched value counts from the next ad on. At 100
    // s with a delay of 30, the next interstitial may come after 130 s.
    InterstitialTimer = float(Now() + AdsRemoteSettings::Of(GetEngine()).NextInterstitialDelay);
}

void AdsManager::ResetInterstitialTime() {
    InterstitialTimer = 0;
}

void AdsManager::VisitWebsite() {
    // Leaving for the page and coming back looks like a return to the game, so the app-open ad is
    // put off first.
    ExtendAppOpenTime();
    OpenLinkOutside(GetEngine(), PrivacyPolicy);
}

std::string AdsManager::RateUsLink() const {
    // The "StorePageBase" game setting is asked first, with the field as its fallback. The id is
    // appended as it is, so the base must bring its own separator.
    return GetEngine().GetServices().GameSetting("StorePageBase", StorePageBase) + ApplicationId;
}

}  // namespace lullwick
