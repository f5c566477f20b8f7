/*
 * Subscribes to the remote configuration, starts a fetch and, when it completes with the remote
 * origin, copies the showAds flag and the ad settings text into the stored settings. The
 * subscription token links the steps: Initialize obtains it and OnDestroy gives it back.
 */
#include "game/ads/FetchAdsRemoteSettings.h"

#include "game/ads/AdsKeys.h"
#include "game/ads/AdsRemoteSettings.h"
#include "game/ads/RemoteConfig.h"
#include "engine/Engine.h"
#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/store/StoredSettings.h"

namespace lullwick {

void FetchAdsRemoteSettings::Initialize() {
    RemoteConfig& config = RemoteConfig::Of(GetEngine());
    // Tokens start at 1, so 0 means not subscribed. A second Initialize fetches again without
    // handling a completion twice.
    if (subscription_ == 0) {
        ComponentRef<FetchAdsRemoteSettings> self = RefAs<FetchAdsRemoteSettings>();
        subscription_ = config.Subscribe([self](ConfigOrigin origin) {
            // The component is looked up at the time of the call, so a completion that comes after
            // it is gone does nothing.
            if (auto* fetcher = self.Get()) fetcher->OnFetchCompleted(origin);
        });
    }
    config.Fetch(GetEngine());
}

void FetchAdsRemoteSettings::OnFetchCompleted(ConfigOrigin origin) {
    if (origin != ConfigOrigin::Remote) {
        Log::Info("remote configuration: defaults in use");
        return;
    }
    // Stored before the text is looked at, because the return for a short "AdsSettings" must not
    // skip the flag.
    KeepShowAds();
    std::string text = RemoteConfig::Of(GetEngine()).GetValue("AdsSettings", "{}");
    if (text.size() < 3) return;
    AdsRemoteSettings::Of(GetEngine()).Save(GetEngine().Settings(), text);
}

void FetchAdsRemoteSettings::KeepShowAds() {
    // A remote boolean: absent means its default, false. Kept, so the splash and an offline
    // launch read the last fetched value at once.
    std::string value = RemoteConfig::Of(GetEngine()).GetValue("showAds", "false");
    if (value != "true" && value != "false") {
        Log::Warning("remote configuration: showAds is neither true nor false ({}); the stored value stays",
                     QuoteText(value));
        return;
    }
    GetEngine().Settings().SetString(keys::ShowAds, value);
}

void FetchAdsRemoteSettings::OnDestroy() {
    if (subscription_ != 0) RemoteConfig::Of(GetEngine()).Unsubscribe(subscription_);
    subscription_ = 0;
}

}  // namespace lullwick
