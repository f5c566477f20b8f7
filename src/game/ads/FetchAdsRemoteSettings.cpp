#include "game/ads/FetchAdsRemoteSettings.h"

#include "game/ads/AdsRemoteSettings.h"
#include "game/ads/RemoteConfig.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace lullwick {

void FetchAdsRemoteSettings::Initialize() {
    RemoteConfig& config = RemoteConfig::Instance();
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
    std::string text = RemoteConfig::Instance().GetValue("AdsSettings", "{}");
    if (text.size() < 3) return;
    AdsRemoteSettings::Instance().Save(GetEngine().Settings(), text);
}

void FetchAdsRemoteSettings::OnDestroy() {
    if (subscription_ != 0) RemoteConfig::Instance().Unsubscribe(subscription_);
    subscription_ = 0;
}

}  // namespace lullwick
