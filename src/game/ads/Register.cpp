/*
 * Hands the ad component types to the registry passed in, one Register call per type, and keeps no
 * state of its own; a new component type needs its own line here to be registered along with
 * these, and its header included above.
 */
#include "game/ads/Register.h"

#include "engine/content/Operations.h"
#include "game/ads/AdNetworkBase.h"
#include "game/ads/AdOverlay.h"
#include "game/ads/AdPrompts.h"
#include "game/ads/AdsManager.h"
#include "game/ads/ClickedDetactorAds.h"
#include "game/ads/FetchAdsRemoteSettings.h"
#include "game/ads/SelfCrossPromotionHandler.h"
#include "game/ads/TestAdCalls.h"
#include "game/ads/ThreadDispatcher.h"

namespace lullwick {

void RegisterAdsTypes(TypeRegistry& r) {
    r.Register<AdsManager>();
    r.Register<ClickedDetactorAds>();
    r.Register<AdNetworkAdmob>();
    r.Register<AdNetworkAppLovin>();
    r.Register<AdOverlay>();
    r.Register<FetchAdsRemoteSettings>();
    r.Register<ThreadDispatcher>();
    r.Register<SplashPopup>();
    r.Register<RewardedAdAdapter>();
    r.Register<AdDialogHandler>();
    r.Register<NoInternetPopup>();
    r.Register<AppOpenAdapter>();
    r.Register<LoadScreenWithNativeAd_CB>();
    r.Register<TestAdCalls>();
    r.Register<SelfCrossPromotionHandler>();
}

}  // namespace lullwick
