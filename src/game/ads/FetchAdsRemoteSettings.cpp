#include "game/ads/FetchAdsRemoteSettings.h"

#include "game/ads/AdsRemoteSettings.h"
#include "game/ads/RemoteConfig.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace lullwick {

void FetchAdsRemoteSettings::Initialize() {
    RemoteConfig& config = RemoteConfig::Of(GetEngine());
    if (subscription_ == 0) {
        ComponentRef<FetchAdsRemoteSettings> self = RefAs<FetchAdsRemoteSettings>();
        subscription_ = config.Subscribe([self](ConfigOrigin origin) {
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
    std::string text = RemoteConfig::Of(GetEngine()).GetValue("AdsSettings", "{}");
    if (text.size() < 3) return;
    AdsRemoteSettings::Of(GetEngine()).Save(GetEngine().Settings(), text);
}

void FetchAdsRemoteSettings::OnDestroy() {
    if (subscription_ != 0) RemoteConfig::Of(GetEngine()).Unsubscribe(subscription_);
    subscription_ = 0;
}

}  // namespace lullwick
