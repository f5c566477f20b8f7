// The ad service as scenes see it: requests that return at once and the three links. One
// object, made in the first scene and kept for the whole run; a copy that comes along with a
// later visit of that scene removes itself. Until the ad networks are in, every request is
// only logged and a rewarded video never pays.
#pragma once

#include <functional>
#include <string>

#include "core/SingletonX.h"

namespace lullwick {

class AdsManager : public pelm::utils::SingletonX<AdsManager> {
  public:
    static constexpr std::string_view kTypeName = "AdsManager";
    static void Describe(TypeBuilder<AdsManager>& t);

    // Addresses opened in the browser.
    std::string RateUsLink = "https://play.google.com/store/apps/details?id=org.lullwick.babycare";
    std::string PrivacyPolicy = "https://lullwick.org/privacy";
    std::string MoreGames = "https://play.google.com/store/apps/dev?id=lullwick";

    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void ShowMREC();
    void HideMREC();
    void ShowInterstitial(std::string placementName);
    // `UserReward` is called once, later, only if the network says the reward was earned.
    void ShowRewarded(std::function<void()> UserReward, std::string placementName);
    void ShowAppOpen();

    void Awake() override;

  private:
    void Request(std::string_view what);
};

// The ad service, or null in a run that started past the first scene (a test, --scene):
// requests are then skipped, as nothing a caller does depends on an ad being shown.
AdsManager* Ads(const Engine& engine);

}  // namespace lullwick
