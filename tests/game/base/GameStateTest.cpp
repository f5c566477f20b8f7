/*
 * Checks the state and services that outlive a single scene: the run state, the ad service lookup,
 * screen conversion, stored key names and the catch-all for script failures. Tests that need an
 * engine build their own GameWorld, so nothing carries over between them. Those that load named
 * scenes use the default world, the rest pass kNoContent. Scene loads and object removal are
 * checked only after the engine has run a frame.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/GameWorld.h"
#include "game/ads/AdsManager.h"
#include "engine/object/Services.h"
#include "game/base/GameAppController.h"
#include "game/base/GameManager.h"
#include "game/base/GeneralScript.h"
#include "game/ads/AdsKeys.h"
#include "game/base/StoredKeys.h"

namespace lullwick::test {
namespace {

// One run state per engine: the same object for the whole run, and nothing shared with another
// engine in the same process.
TEST(GameManager, OneInstancePerEngineWithItsStartValues) {
    GameWorld w(kNoContent), other(kNoContent);
    GameManager& a = GameManager::Of(w.E());
    EXPECT_EQ(&a, &GameManager::Of(w.E()));
    a._TotalEarnCoin = 5;
    a._isMomDressUp = true;
    EXPECT_EQ(GameManager::Of(other.E())._TotalEarnCoin, 0);
    EXPECT_FALSE(GameManager::Of(other.E())._isMomDressUp);
    // Built directly rather than through Of, so the writes to the first engine's state above can't
    // reach it and the declared start values show.
    GameManager fresh;
    EXPECT_TRUE(fresh._IsDirtyCloth);
    EXPECT_EQ(fresh._ClothSortingOrder, 40);
    EXPECT_EQ(fresh._ToyOrder, 81);
    EXPECT_EQ(fresh._TotalEarnCoin, 0);
    EXPECT_FALSE(fresh._isMomDressUp);
}

TEST(GameManager, SurvivesSceneLoads) {
    GameWorld w;
    GameManager::Of(w.E())._TotalEarnCoin = 7;
    w.Load("MainMenu");
    w.E().GetSceneManager().LoadScene("SelectionScene");
    w.E().Frame();
    EXPECT_EQ(w.SceneName(), "SelectionScene");
    EXPECT_EQ(GameManager::Of(w.E())._TotalEarnCoin, 7);
}

TEST(SingletonX, FindsTheFirstLoadedOneAndSearchesAgainOnceItIsGone) {
    GameWorld w(kNoContent);
    Engine& e = w.E();
    EXPECT_EQ(AdsManager::Current(e), nullptr);
    GameObject& first = e.CreateObject("Ads");
    auto& ads = first.AddComponent<AdsManager>();
    e.Frame();
    EXPECT_EQ(AdsManager::Current(e), &ads);
    // Asked twice on purpose: the second lookup must give the same answer as the one that first
    // found the component.
    EXPECT_EQ(AdsManager::Current(e), &ads);
    e.Destroy(first);
    e.Frame();
    EXPECT_EQ(AdsManager::Current(e), nullptr);
    // The lookup just before this returned null, and that result must not stick: the new component
    // has to be found at once, with no frame in between.
    auto& again = e.CreateObject("Ads2").AddComponent<AdsManager>();
    EXPECT_EQ(AdsManager::Current(e), &again);

    // Another engine never sees this one's service.
    GameWorld other(kNoContent);
    EXPECT_EQ(AdsManager::Current(other.E()), nullptr);
}

TEST(AdsManager, IsKeptAcrossLoadsAndALaterCopyRemovesItself) {
    GameWorld w;
    w.Load("SplashScene");
    w.E().Frame();
    AdsManager* kept = AdsManager::Current(w.E());
    ASSERT_NE(kept, nullptr);
    w.E().GetSceneManager().LoadScene("SplashScene");
    w.E().Frame();
    // The reloaded scene brings its own copy, so the count is taken only after a further frame has
    // given that copy time to go.
    w.E().Frame();
    EXPECT_EQ(w.E().FindObjectsOfType<AdsManager>().size(), 1u);
    EXPECT_EQ(AdsManager::Current(w.E()), kept);
}

TEST(AdsManager, BeforeTheNetworksStartRequestsOnlyRecordWhatIsWantedAndNothingPays) {
    GameWorld w(kNoContent);
    auto& ads = w.E().CreateObject("Ads").AddComponent<AdsManager>();
    bool paid = false;
    // With the network forced reachable, a missing reward can't be put down to being offline.
    w.E().GetServices().ForceReachability(true);
    ads.ShowRewarded([&] { paid = true; }, "unlock");
    ads.ShowBanner();
    w.E().Advance(5);
    EXPECT_FALSE(paid);
    EXPECT_TRUE(ads.BannerStatus);
    EXPECT_TRUE(w.log.Contains("Rewarded for 'unlock'"));
    EXPECT_FALSE(ads.PrivacyPolicy.empty());
    EXPECT_EQ(ads.RateUsLink(), "https://play.google.com/store/apps/details?id=org.lullwick.babycare");
}

TEST(GameAppController, ConvertsBetweenTheRealAndTheReferenceScreen) {
    GameWorld w(kNoContent);
    // The last size is not quite 16:9, so width and height need their own factors: 1280 wide must
    // give 853, while the height's factor of 480/720 would give 853.33 and fail.
    for (Vec2 screen : {Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{2400, 1350}, Vec2{853, 480}}) {
        w.E().SetScreenSize(screen);
        EXPECT_FLOAT_EQ(GameAppController::getMWidth(w.E(), 1280), screen.x);
        EXPECT_FLOAT_EQ(GameAppController::getMHeight(w.E(), 720), screen.y);
        EXPECT_FLOAT_EQ(GameAppController::getRWidth(w.E(), screen.x), 1280);
        EXPECT_FLOAT_EQ(GameAppController::getRHeight(w.E(), screen.y), 720);
        EXPECT_FLOAT_EQ(GameAppController::getMWidth(w.E(), 640), screen.x / 2);
    }
}

TEST(StoredKeys, EveryKeyIsNamedOnce) {
    std::set<std::string_view> names;
    for (const auto& key : keys::kAll) EXPECT_TRUE(names.insert(key.name).second) << key.name;
    // Goes into the same set as the table above, so a name used once in each table fails too.
    for (const auto& key : keys::kAds) EXPECT_TRUE(names.insert(key.name).second) << key.name;
    EXPECT_EQ(keys::VideoCountKey("CribLock"), "CribLocktotalVideo");
    // The absent-key rules of the store that the table relies on.
    auto store = StoredSettings::InMemory();
    // Nothing has been written to this store, so both reads show what an absent key gives: zero,
    // not an error.
    EXPECT_EQ(store->GetInt(keys::TotalCoin), 0);
    EXPECT_EQ(store->GetFloat(keys::SkillBarValue), 0.0f);
}

TEST(GeneralScript, ACaughtFailureIsLoggedAndTheBodyStops) {
    LogCapture log;
    int reached = 0;
    bool ok = GeneralScript::CatchAll([&] {
        ++reached;
        throw MissingReference("no object named 'laugh9'");
        // Must not run: if the body went on after the throw, the count would be 2.
        ++reached;
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(log.Contains("function not set"));
    EXPECT_TRUE(log.Contains("laugh9"));
}

}  // namespace
}  // namespace lullwick::test
