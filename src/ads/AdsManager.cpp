/*
 * Stands in for an ad service by logging requests, and keeps one service object alive across
 * scenes. The show, hide and destroy calls all end in Request, which has no other effect. Awake
 * settles which copy stays, and Ads gives other code access to it.
 */
#include "ads/AdsManager.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace lullwick {

void AdsManager::Describe(TypeBuilder<AdsManager>& t) {
    // ShowRewarded is not among the operations; it takes a callback, so it is called from code.
    t.Field("RateUsLink", &AdsManager::RateUsLink)
        .Field("PrivacyPolicy", &AdsManager::PrivacyPolicy)
        .Field("MoreGames", &AdsManager::MoreGames)
        .Op("ShowBanner", &AdsManager::ShowBanner)
        .Op("HideBanner", &AdsManager::HideBanner)
        .Op("DestroyBanner", &AdsManager::DestroyBanner)
        .Op("ShowMREC", &AdsManager::ShowMREC)
        .Op("HideMREC", &AdsManager::HideMREC)
        .Op("ShowInterstitial", &AdsManager::ShowInterstitial)
        .Op("ShowAppOpen", &AdsManager::ShowAppOpen);
}

void AdsManager::Awake() {
    // The kept service is listed after the scene's objects, so look at every copy, not the
    // first one found.
    for (AdsManager* other : GetEngine().FindObjectsOfType<AdsManager>()) {
        // Copies already on their way out do not count. If two new ones wake in turn, the first
        // sees the second and goes; the second then finds only a marked one and stays.
        if (other != this && !other->Object().MarkedForDestroy()) {
            GetEngine().Destroy(Object());
            // Leaves before DontDestroyOnLoad, so a surplus copy is not kept.
            return;
        }
    }
    GetEngine().DontDestroyOnLoad(Object());
}

void AdsManager::Request(std::string_view what) {
    Log::Info("AdsManager: {} (no ad network yet)", what);
}

void AdsManager::ShowBanner() {
    Request("ShowBanner");
}
void AdsManager::HideBanner() {
    Request("HideBanner");
}
void AdsManager::DestroyBanner() {
    Request("DestroyBanner");
}
void AdsManager::ShowMREC() {
    Request("ShowMREC");
}
void AdsManager::HideMREC() {
    Request("HideMREC");
}
void AdsManager::ShowInterstitial(std::string placementName) {
    Request("ShowInterstitial " + placementName);
}
void AdsManager::ShowRewarded(std::function<void()> UserReward, std::string placementName) {
    (void)UserReward;  // no network can report a reward yet, so it is never paid
    Request("ShowRewarded " + placementName);
}
void AdsManager::ShowAppOpen() {
    Request("ShowAppOpen");
}

AdsManager* Ads(const Engine& engine) {
    // May be null, so test the result before calling through it.
    return AdsManager::Instance(engine);
}

}  // namespace lullwick
