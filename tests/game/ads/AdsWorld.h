// The ad service made in code on a scratch engine, with both local networks, every
// process-wide part of it back to a fresh start, and helpers to run real seconds.
#pragma once

#include <initializer_list>
#include <string>

#include "support/GameWorld.h"
#include "game/ads/AdNetworkBase.h"
#include "game/ads/AdOverlay.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsRemoteSettings.h"
#include "game/ads/Analytics.h"
#include "game/ads/FetchAdsRemoteSettings.h"
#include "game/ads/RemoteConfig.h"
#include "game/ads/ThreadDispatcher.h"
#include "engine/time/Clock.h"
#include "engine/object/Services.h"

namespace lullwick::test {

// The ad service with both local networks and its remote-settings fetcher, as the splash
// makes it; not started.
inline AdsManager& MakeAdService(Engine& e) {
    GameObject& o = e.CreateObject("AdsManager");
    auto& ads = o.AddComponent<AdsManager>();
    ads.Admob = o.AddComponent<AdNetworkAdmob>().RefAs<AdNetworkAdmob>();
    ads.Applovin = o.AddComponent<AdNetworkAppLovin>().RefAs<AdNetworkAppLovin>();
    ads.RemoteSettings = o.AddComponent<FetchAdsRemoteSettings>().RefAs<FetchAdsRemoteSettings>();
    return ads;
}

struct AdsWorld {
    // `settings`: game settings, "NAME=VALUE" each (an ad network's fill, the memory size).
    using Setting = std::pair<const char*, std::string>;
    explicit AdsWorld(std::initializer_list<Setting> settings = {},
                      std::unique_ptr<StoredSettings> store = nullptr)
        : w(kNoContent, std::move(store)) {
        Engine& e = w.E();
        e.SetActiveScene(e.CreateScene("Ads"));
        e.GetServices().ForceReachability(true);
        e.GetServices().SetGameSetting("SystemMemoryMB", "4096");
        for (auto& [k, v] : settings) e.GetServices().SetGameSetting(k, v);
        ads = &MakeAdService(e);
        admob = ads->Admob.Get();
        applovin = ads->Applovin.Get();
        e.Frame();
    }

    Engine& E() { return w.E(); }
    void Run(double seconds) { w.E().Advance(seconds); }
    // Starts the networks and runs until both are up (about 4 s).
    void Start() {
        ads->Initialize_AdNetworks();
        Run(4.5);
    }
    AdOverlay* Overlay() { return AdOverlay::Find(w.E()); }
    bool Shown(const std::string& network, AdKind kind) {
        return Overlay() != nullptr && Overlay()->BoxShown(network, kind);
    }
    bool FullScreen() { return Overlay() != nullptr && Overlay()->FullScreenShown(); }
    void CloseAd() { Overlay()->CloseFullScreen(); }
    size_t Impressions(std::string_view format) {
        size_t n = 0;
        for (auto& line : Analytics::Of(E()).Lines()) {
            if (line.find("\"ad_impression\"") != std::string::npos &&
                line.find("\"format\":\"" + std::string(format) + "\"") != std::string::npos)
                ++n;
        }
        return n;
    }

    GameWorld w;
    AdsManager* ads = nullptr;
    AdNetworkAdmob* admob = nullptr;
    AdNetworkAppLovin* applovin = nullptr;
};

}  // namespace lullwick::test
