// What scenes may ask of the ad service: a handful of requests and three links. Every scene
// reaches it through Ads(engine), which never fails: in a run without the ad service (a test,
// a run started past the first scene) requests go to a service that does nothing, and the log
// says so once.
//
// What callers rely on: a request never fails, never blocks and never reports back except
// through a rewarded video's callback, which is called once, later, only if the network says
// the reward was earned. Nothing a caller does may depend on whether an ad was shown.
#pragma once

#include <functional>
#include <string>

namespace lullwick {

class Engine;

class AdService {
  public:
    virtual ~AdService() = default;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // A later ShowBanner builds a new one.
    virtual void DestroyBanner() = 0;
    virtual void ShowMREC() = 0;
    virtual void HideMREC() = 0;
    // A full-screen ad may show now; the placement is free text for reporting.
    virtual void ShowInterstitial(std::string placementName) = 0;
    virtual void ShowRewarded(std::function<void()> UserReward, std::string placementName) = 0;
    virtual void ShowAppOpen() = 0;

    // Read at the moment of use: the settings behind them may change during a run.
    virtual std::string RateUsLink() const = 0;
    virtual std::string PrivacyPolicyLink() const = 0;
    virtual std::string MoreGamesLink() const = 0;
};

// The ad service of the loaded scenes, or the one that does nothing.
AdService& Ads(const Engine& engine);

}  // namespace lullwick
