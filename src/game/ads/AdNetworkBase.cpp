/*
 * Drives one ad network for the ad service: starts it, loads ads, retries failed loads, and puts
 * ads on the overlay. State per ad kind lives in slots_, which is changed on the main thread only;
 * the network's answers come on its own thread and pass through a Handoff before they touch it.
 * Initialize must come first, as Request does nothing until its answer has arrived. After that
 * Update has to keep running, since it pumps the network and starts the retries. A full-screen ad
 * is used up when shown, and its closing pays any reward and loads the next one.
 */
#include "game/ads/AdNetworkBase.h"

#include <algorithm>

#include "game/ads/Analytics.h"
#include "game/ads/AdsManager.h"
#include "game/ads/ThreadDispatcher.h"
#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/Services.h"

namespace lullwick {

namespace {
// In seconds: the wait after the first failure and the longest wait.
constexpr double kFirstRetry = 2, kLastRetry = 30;
}

// Looked up afresh at each use and possibly null, so callers check it.
AdsManager* AdNetworkBase::Facade() const {
    return AdsManager::Current(GetEngine());
}

AdNetworkBase::Handoff AdNetworkBase::MainThread() const {
    return {&GetEngine(), alive_, RefAs<AdNetworkBase>()};
}

// The network's thread copies what it needs into the queue and never touches the adapter itself.
// Whether the adapter still exists is tested when the queued action runs, because it may be
// destroyed between the two.
void AdNetworkBase::Handoff::operator()(std::function<void(AdNetworkBase&)> action) const {
    ThreadDispatcher::Enqueue(*engine, [alive = alive, self = self, action = std::move(action)] {
        // OnDestroy drops alive_, the one strong reference, so actions queued before it end here.
        if (alive.expired()) return;
        if (AdNetworkBase* adapter = self.Get()) action(*adapter);
    });
}

void AdNetworkBase::Initialize() {
    // network_ marks that start-up has begun, so a second call is harmless even before
    // isInitialized is set.
    if (network_) return;
    Engine& e = GetEngine();
    network_ = std::make_unique<LocalAdNetwork>(
        NetworkName(), LocalAdConfig::From(e.GetServices(), NetworkName(), Defaults()),
        e.GetClock().RealTime());
    Log::Info("{}: initialising", NetworkName());
    network_->Initialize([handoff = MainThread()](bool ok) {
        // On the network's thread: only hand over.
        handoff([ok](AdNetworkBase& a) {
            // Has to be set before the loops below, as Request returns at once while it is false.
            a.isInitialized = ok;
            Log::Info("{}: initialised", a.NetworkName());
            Analytics::Of(a.GetEngine()).Event("network_init", {{"network", a.NetworkName()}});
            // Full-screen ads are loaded ahead, so that one is ready when the game asks.
            for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen}) {
                if (a.Serves(kind)) a.Request(kind);
            }
            // Boxes load only on demand. This catches a ShowBanner or ShowMREC made before
            // initialisation, whose own Request did nothing but left the slot marked as wanted.
            for (AdKind kind : {AdKind::Banner, AdKind::MREC}) {
                if (a.slots_[kind].wanted) a.Request(kind);
            }
            a.OnInitialized();
        });
    });
}

// Safe to call repeatedly: it does nothing before initialisation, for a kind the network does not
// serve, or when an ad of that kind is loaded or on its way. So there is at most one load per kind
// at a time.
void AdNetworkBase::Request(AdKind kind) {
    if (!network_ || !isInitialized || !Serves(kind)) return;
    Slot& slot = slots_[kind];
    if (slot.loaded || slot.loading) return;
    slot.loading = true;
    // Cancels a pending retry, so Update leaves the slot alone until another failure sets a new
    // time.
    slot.retryAt = -1;
    network_->Load(kind, [handoff = MainThread(), kind](bool ok, std::string error) {
        handoff([kind, ok, error](AdNetworkBase& a) {
            Slot& s = a.slots_[kind];
            s.loading = false;
            if (ok) {
                s.loaded = true;
                s.failures = 0;
                Log::Info("{}: {} loaded", a.NetworkName(), AdKindName(kind));
                a.OnLoaded(kind);
                // Shows a box that was wanted while it was loading; for full-screen kinds this
                // returns at once.
                a.ShowBoxIfReady(kind);
                return;
            }
            // Try again later, waiting longer after each failure.
            s.failures += 1;
            // Waits of 2, 4, 8 and 16 seconds, then 30: the fifth failure gives 2 * 16 = 32, cut
            // to 30. Holding the exponent at 4 also keeps the shift from overflowing after many
            // failures.
            double wait = std::min(kLastRetry, kFirstRetry * double(1 << std::min(s.failures - 1, 4)));
            s.retryAt = a.GetEngine().GetClock().RealTime() + wait;
            Log::Info("{}: {} failed to load ({}); again in {} s", a.NetworkName(),
                      AdKindName(kind), error, wait);
            a.OnLoadFailed(kind);
        });
    });
}

void AdNetworkBase::Update() {
    if (!network_) return;
    double now = GetEngine().GetClock().RealTime();
    network_->Pump(now);
    for (auto& [kind, slot] : slots_) {
        // A retryAt of -1 means no retry is due. Request looks up the entry being visited, so the
        // map does not grow during the loop.
        if (slot.retryAt >= 0 && now >= slot.retryAt) Request(kind);
    }
}

void AdNetworkBase::OnDestroy() {
    // The order matters: alive_ goes first, so that answers the worker still queues while network_
    // shuts down are dropped and do not reach a destroyed adapter.
    alive_.reset();
    network_.reset();
}

bool AdNetworkBase::Loaded(AdKind kind) const {
    auto it = slots_.find(kind);
    return it != slots_.end() && it->second.loaded;
}

// With doRequest this only starts a load and still answers false; the caller has to ask again
// later.
bool AdNetworkBase::HasInterstitial(bool doRequest) {
    if (Loaded(AdKind::Interstitial)) return true;
    if (doRequest) Request(AdKind::Interstitial);
    return false;
}

bool AdNetworkBase::HasRewarded(bool doRequest) {
    if (Loaded(AdKind::Rewarded)) return true;
    if (doRequest) Request(AdKind::Rewarded);
    return false;
}

// Called both when a box is wanted and when its load ends, so whichever comes second shows it.
// Without a facade the box goes to the bottom at full width.
void AdNetworkBase::ShowBoxIfReady(AdKind kind) {
    if (kind != AdKind::Banner && kind != AdKind::MREC) return;
    Slot& slot = slots_[kind];
    if (!slot.wanted || !slot.loaded) return;
    AdsManager* facade = Facade();
    BannerPosition at = facade ? (kind == AdKind::MREC ? facade->MrecPos : facade->BannerPos)
                               : BannerPosition::Bottom;
    BannerWidth width = facade ? facade->BannerSize : BannerWidth::Full;
    AdOverlay& overlay = AdOverlay::In(GetEngine());
    // Read before ShowBox, so an impression is reported only when the box was not already up;
    // showing a visible banner again does not count twice.
    bool was = overlay.BoxShown(NetworkName(), kind);
    overlay.ShowBox(NetworkName(), kind, at, width);
    if (!was && facade) facade->ReportImpression(NetworkName(), kind == AdKind::MREC ? AdFormat::MREC : AdFormat::Banner);
}

void AdNetworkBase::ShowBanner() {
    // Marked first, so the wish survives when nothing can be shown yet: before initialisation the
    // network's start-up answer requests the box, and during a load the load's answer shows it. If
    // it is already loaded, the last line shows it now.
    slots_[AdKind::Banner].wanted = true;
    Request(AdKind::Banner);
    ShowBoxIfReady(AdKind::Banner);
}

void AdNetworkBase::HideBanner() {
    slots_[AdKind::Banner].wanted = false;
    if (auto* overlay = AdOverlay::Find(GetEngine())) overlay->HideBox(NetworkName(), AdKind::Banner);
}

void AdNetworkBase::DestroyBanner() {
    Slot& slot = slots_[AdKind::Banner];
    // Unlike HideBanner this also forgets the loaded ad, so the next ShowBanner has to load again.
    // A load under way is not stopped, but its box stays off the screen because wanted is false.
    slot.wanted = slot.loaded = false;
    if (auto* overlay = AdOverlay::Find(GetEngine())) overlay->DestroyBox(NetworkName(), AdKind::Banner);
}

void AdNetworkBase::ShowMREC() {
    slots_[AdKind::MREC].wanted = true;
    // On AppLovin, which does not serve this kind, the request does nothing, loaded stays false
    // and no box appears.
    Request(AdKind::MREC);
    ShowBoxIfReady(AdKind::MREC);
}

void AdNetworkBase::HideMREC() {
    slots_[AdKind::MREC].wanted = false;
    if (auto* overlay = AdOverlay::Find(GetEngine())) overlay->HideBox(NetworkName(), AdKind::MREC);
}

void AdNetworkBase::DestroyMREC() {
    Slot& slot = slots_[AdKind::MREC];
    slot.wanted = slot.loaded = false;
    if (auto* overlay = AdOverlay::Find(GetEngine())) overlay->DestroyBox(NetworkName(), AdKind::MREC);
}

bool AdNetworkBase::ShowFullScreen(AdKind kind) {
    if (!Loaded(kind)) return false;
    // Spent at once, so a second call returns false until the next ad has loaded.
    slots_[kind].loaded = false;
    const LocalAdConfig& config = network_->Config();
    if (AdsManager* facade = Facade()) {
        AdFormat format = kind == AdKind::Rewarded  ? AdFormat::Rewarded
                          : kind == AdKind::AppOpen ? AdFormat::AppOpen
                                                    : facade->InterstitialType();
        facade->ReportImpression(NetworkName(), format);
    }
    AdOverlay::In(GetEngine()).ShowFullScreen(
        NetworkName(), kind, config.closeAfter, config.videoSeconds,
        [self = RefAs<AdNetworkBase>(), kind](bool toTheEnd) {
            // Runs when the ad closes, by which time the adapter may be gone or its network shut
            // down; hence a reference is captured and both are checked. The network then answers
            // on its thread, and the handoff brings that answer back to the main thread.
            AdNetworkBase* adapter = self.Get();
            if (adapter == nullptr || !adapter->network_) return;
            adapter->network_->Closed(kind, toTheEnd, [handoff = adapter->MainThread(), kind](bool rewarded) {
                handoff([kind, rewarded](AdNetworkBase& a) {
                    AdsManager* facade = a.Facade();
                    // An interstitial shown in a rewarded video's place pays when it closes.
                    bool pays = rewarded || (kind == AdKind::Interstitial && facade &&
                                             facade->InterstitialType() == AdFormat::RewardedInt);
                    if (pays && facade) facade->InvokeReward();
                    // Undoes the HideAllBanners of ShowAppOpen.
                    if (kind == AdKind::AppOpen && facade) facade->ResumeAllBanners();
                    a.Request(kind);  // the next one
                });
            });
        });
    return true;
}

bool AdNetworkBase::ShowInterstitial() {
    return ShowFullScreen(AdKind::Interstitial);
}

bool AdNetworkBase::ShowRewarded() {
    return ShowFullScreen(AdKind::Rewarded);
}

// AdMob

void AdNetworkAdmob::Describe(TypeBuilder<AdNetworkAdmob>& t) {
    t.Field("isInitialized", &AdNetworkAdmob::isInitialized);
}

void AdNetworkAdmob::OnInitialized() {
    Log::Info("Admob: listening for the app's return to the foreground");
}

bool AdNetworkAdmob::ShowAppOpen() {
    // Checked before the banners are hidden: they come back only when an app-open ad closes, so
    // hiding them with nothing to show would leave them off.
    if (!Loaded(AdKind::AppOpen)) {
        Request(AdKind::AppOpen);
        return false;
    }
    if (AdsManager* facade = Facade()) {
        facade->HideAllBanners();
    }
    return ShowFullScreen(AdKind::AppOpen);
}

void AdNetworkAdmob::OnApplicationPause(bool paused) {
    // Acts only on the return to the app, when paused is false, and only with auto show switched
    // on, which it is not by default.
    if (paused || !isInitialized || !appOpenAutoShow_) return;
    if (AdsManager* facade = Facade()) facade->OnAppStateChanged(AppState::Foreground);
}

// AppLovin

void AdNetworkAppLovin::Describe(TypeBuilder<AdNetworkAppLovin>& t) {
    t.Field("isInitialized", &AdNetworkAppLovin::isInitialized)
        .Field("BannerCreated", &AdNetworkAppLovin::BannerCreated)
        .Field("BannerLoaded", &AdNetworkAppLovin::BannerLoaded);
}

void AdNetworkAppLovin::CreateBanner() {
    BannerCreated = true;
    // Leaves the slot's wanted flag false, so the finished load shows nothing; a later ShowBanner
    // can then show the box at once.
    Request(AdKind::Banner);
}

void AdNetworkAppLovin::OnLoaded(AdKind kind) {
    if (kind != AdKind::Banner) return;
    // Set before the callback, so that a handler reading it sees the new state.
    BannerLoaded = true;
    if (AdsManager* facade = Facade(); facade && facade->OnMaxBannerLoaded) facade->OnMaxBannerLoaded();
}

void AdNetworkAppLovin::OnLoadFailed(AdKind kind) {
    if (kind != AdKind::Banner) return;
    BannerLoaded = false;
    if (AdsManager* facade = Facade(); facade && facade->OnMaxBannerFailed) facade->OnMaxBannerFailed();
}

}  // namespace lullwick
