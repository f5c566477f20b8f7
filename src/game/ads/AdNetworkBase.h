// An ad network as the ad service sees it. Both of the game's networks sit on the local ad
// network (LocalAdNetwork): this base does the loading (with retries after a failure), keeps
// what is loaded, shows ads on the overlay and turns the network's answers, which come on its
// worker thread, into main-thread calls through the ThreadDispatcher. The two adapters say
// which formats they serve and how they are named.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/ads/AdOverlay.h"
#include "game/ads/LocalAdNetwork.h"
#include "engine/object/Behaviour.h"

namespace lullwick {

class AdsManager;

class AdNetworkBase : public Behaviour {
  public:
    bool isInitialized = false;

    // The facade's three questions.
    virtual void Initialize();
    virtual bool HasInterstitial(bool doRequest);
    virtual bool HasRewarded(bool doRequest);

    virtual std::string NetworkName() const = 0;
    virtual bool Serves(AdKind kind) const = 0;

    // Banner and MREC boxes; a box is loaded when first wanted and shown once it is.
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void ShowMREC();
    void HideMREC();
    void DestroyMREC();
    // Full-screen ads; false when none is loaded.
    bool ShowInterstitial();
    bool ShowRewarded();
    bool Loaded(AdKind kind) const;

    void Update() override;
    void OnDestroy() override;

  protected:
    virtual LocalAdConfig Defaults() const { return {}; }
    virtual void OnLoaded(AdKind kind) { (void)kind; }
    virtual void OnLoadFailed(AdKind kind) { (void)kind; }
    virtual void OnInitialized() {}
    void Request(AdKind kind);
    bool ShowFullScreen(AdKind kind);
    AdsManager* Facade() const;
    // Made on the main thread, handed to the network's thread: there it only queues `action`
    // for the main thread, which runs it unless this adapter is gone by then.
    struct Handoff {
        Engine* engine;  // outlives the network's worker, which the adapter joins
        std::weak_ptr<int> alive;
        ComponentRef<AdNetworkBase> self;
        void operator()(std::function<void(AdNetworkBase&)> action) const;
    };
    Handoff MainThread() const;

    struct Slot {
        bool loaded = false;
        bool loading = false;
        bool wanted = false;  // a box the game wants on screen
        int failures = 0;
        double retryAt = -1;
    };
    std::map<AdKind, Slot> slots_;
    std::unique_ptr<LocalAdNetwork> network_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

  private:
    void ShowBoxIfReady(AdKind kind);
};

// AdMob: the primary network, serving every format, app-open ads included.
class AdNetworkAdmob : public AdNetworkBase {
  public:
    static constexpr std::string_view kTypeName = "AdNetworkAdmob";
    static void Describe(TypeBuilder<AdNetworkAdmob>& t);

    std::string NetworkName() const override { return "Admob"; }
    bool Serves(AdKind) const override { return true; }

    void SetAppOpenAutoShow(bool value) { appOpenAutoShow_ = value; }
    bool AppOpenAutoShow() const { return appOpenAutoShow_; }
    // Hides the banner and MREC, shows the app-open card, and resumes them when it closes.
    bool ShowAppOpen();
    // The network's app-state notification: the app came back to the foreground.
    void OnApplicationPause(bool paused) override;

  protected:
    void OnInitialized() override;

  private:
    bool appOpenAutoShow_ = false;
};

// AppLovin MAX: the secondary network (banners, interstitials, rewarded videos), started only
// on devices with enough memory. It tells the facade when its banner loads or fails.
class AdNetworkAppLovin : public AdNetworkBase {
  public:
    static constexpr std::string_view kTypeName = "AdNetworkAppLovin";
    static void Describe(TypeBuilder<AdNetworkAppLovin>& t);

    bool BannerCreated = false;
    bool BannerLoaded = false;

    std::string NetworkName() const override { return "AppLovin"; }
    bool Serves(AdKind kind) const override {
        return kind == AdKind::Banner || kind == AdKind::Interstitial || kind == AdKind::Rewarded;
    }
    // Creates the banner (it starts loading) without showing it.
    void CreateBanner();

  protected:
    LocalAdConfig Defaults() const override {
        LocalAdConfig c;
        c.latency = 0.8;
        return c;
    }
    void OnLoaded(AdKind kind) override;
    void OnLoadFailed(AdKind kind) override;
};

}  // namespace lullwick
