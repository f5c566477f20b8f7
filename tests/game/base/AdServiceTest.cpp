#include <gtest/gtest.h>

#include "game/ads/AdsManager.h"
#include "game/base/AdService.h"
#include "support/GameWorld.h"

namespace lullwick::test {
namespace {

// A run started past the first scene has no ad service: every request is a quiet no-op, the
// log says so once per run, and a reward that never comes is never paid.
TEST(AdService, WithoutOneRequestsDoNothingAndTheLogSaysSoOnce) {
    for (int run = 0; run < 2; ++run) {
        GameWorld w(kNoContent);
        w.E().SetActiveScene(w.E().CreateScene("Activity"));
        bool paid = false;
        AdService& ads = Ads(w.E());
        ads.ShowBanner();
        ads.ShowInterstitial("level");
        ads.ShowRewarded([&] { paid = true; }, "coins");
        EXPECT_EQ(&Ads(w.E()), &ads);
        EXPECT_EQ(ads.RateUsLink(), "");
        w.E().Advance(2);
        EXPECT_FALSE(paid);
        EXPECT_EQ(w.log.Count("No ad service in this run"), 1u) << "run " << run;
    }
}

// The service kept across loads is the one every scene reaches; once it is gone, requests go
// to the quiet one instead of a dangling service.
TEST(AdService, ScenesReachTheLoadedServiceUntilItIsDestroyed) {
    GameWorld w(kNoContent);
    w.E().SetActiveScene(w.E().CreateScene("Menu"));
    GameObject& holder = w.E().CreateObject("AdsManager");
    auto& manager = holder.AddComponent<AdsManager>();
    w.E().Frame();
    EXPECT_EQ(&Ads(w.E()), static_cast<AdService*>(&manager));
    EXPECT_EQ(Ads(w.E()).PrivacyPolicyLink(), manager.PrivacyPolicy);
    w.E().Destroy(holder);
    w.E().Frame();
    EXPECT_NE(&Ads(w.E()), static_cast<AdService*>(&manager));
    EXPECT_TRUE(w.log.Contains("No ad service in this run"));
}

}  // namespace
}  // namespace lullwick::test
