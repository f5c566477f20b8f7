/*
 * Exercises advertising end to end on a scratch engine: network start-up, full-screen ads,
 * banners, the analytics log, the main-thread queue and the remote settings. A test of the ad
 * service builds an AdsWorld, calls Start to bring the networks up, asks the manager for an ad,
 * moves time on with Run and reads the result from the overlay, the log or the analytics lines.
 * Game settings such as memory size, fill and latency go in through the constructor, so they are
 * in place before the networks start. Loading takes engine time too, so a Run between two requests
 * often decides whether the next ad is available.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "support/FifoGuard.h"
#include "support/LoopbackServer.h"
#include "game/ads/AdsWorld.h"
#include "game/ads/AdsKeys.h"
#include "game/base/StoredKeys.h"
#include "engine/ui/Ui.h"

namespace lullwick::test {
namespace {

// The checks follow one timeline: at 1.5 s neither network is up, at 2.1 s the primary is, and by
// 4.6 s the secondary has followed it.
TEST(AdService, StartsThePrimaryThenTheSecondaryNetworkAndReportsMemory) {
    AdsWorld a({{"SystemMemoryMB", "2969.6"}});
    EXPECT_FALSE(Analytics::Of(a.E()).Started());
    a.ads->Initialize_AdNetworks();
    EXPECT_TRUE(a.E().GetServices().ScreenKeptAwake());
    a.Run(1.5);
    EXPECT_FALSE(a.admob->isInitialized);  // 1 s of start-up, then its own half second
    a.Run(0.6);
    EXPECT_TRUE(a.admob->isInitialized);
    EXPECT_FALSE(a.applovin->isInitialized);
    a.Run(2.5);
    EXPECT_TRUE(a.applovin->isInitialized);
    // 2969.6 MB / 1024 is 2.9 GB. The manager keeps that fraction, while the analytics lines
    // checked below carry it rounded to "3GB".
    EXPECT_FLOAT_EQ(a.ads->Ram(), 2.9f);
    std::string all;
    for (auto& line : Analytics::Of(a.E()).Lines()) all += line + "\n";
    EXPECT_NE(all.find("\"Ram\":\"3GB\""), std::string::npos);
    EXPECT_NE(all.find("\"index\":1,\"value\":\"3GB\""), std::string::npos);
    EXPECT_LT(all.find("\"network\":\"Admob\""), all.find("\"network\":\"AppLovin\""));
}

TEST(AnalyticsLog, NothingBeforeItStartsThenOneJsonLinePerEventAppended) {
    auto dir = std::filesystem::temp_directory_path() / "lullwick-analytics";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    GameWorld w(kNoContent);
    Analytics& analytics = Analytics::Of(w.E());
    analytics.Event("too_early");
    EXPECT_TRUE(analytics.Lines().empty());
    analytics.Start(w.E(), dir);
    analytics.Event("ad_placement", {{"placement", "NextClick"}});
    // Reset ends the first run, so the Start that follows acts as a new launch on the same folder.
    // The file then holds start, placement, start; the event sent before the first Start never
    // reaches it.
    analytics.Reset();
    Analytics::Of(w.E()).Start(w.E(), dir);  // a second run appends
    std::ifstream in(dir / "analytics.jsonl");
    std::vector<nlohmann::json> lines;
    // parse throws on a line that is not complete JSON, so a torn or merged line fails the test
    // here, before the count is checked.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "analytics_start");
    EXPECT_EQ(lines[1]["placement"], "NextClick");
    EXPECT_TRUE(lines[1].contains("time") && lines[1].contains("seconds"));
    EXPECT_EQ(lines[2]["event"], "analytics_start");
    analytics.Reset();
    std::filesystem::remove_all(dir);
}

// The file grew by every launch without end (still appended at 5 GB), a FIFO of its name hung
// every launch, and a link was followed: it stays under its cap, and only a file of its own
// is written.
TEST(AnalyticsLog, StaysUnderItsCapAndWritesOnlyAFileOfItsOwn) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    auto dir = std::filesystem::temp_directory_path() / ("lullwick-analytics-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / "analytics.jsonl";
    GameWorld w(kNoContent);
    Analytics& analytics = Analytics::Of(w.E());
    // The filler and its newline come to 9 bytes under the cap, less than any event line needs.
    // The first write must therefore move the old content to analytics.jsonl.1 and begin a new
    // file, which is why the new one stays under 1000 bytes. The temporary stream closes at the
    // end of the statement, so the bytes are on disk before Start looks at them.
    std::ofstream(file) << std::string(Analytics::kMaxFileBytes - 10, 'x') << "\n";
    analytics.Start(w.E(), dir);
    analytics.Event("after_the_cap");
    EXPECT_LE(std::filesystem::file_size(file), 1000u);
    EXPECT_GE(std::filesystem::file_size(dir / "analytics.jsonl.1"), Analytics::kMaxFileBytes - 10);
    // Both files are measured after the burst, because the cap has to hold for the set-aside file
    // as well as for the current one.
    for (int i = 0; i < 4000; ++i) analytics.Event("launch", {{"n", i}});
    EXPECT_LE(std::filesystem::file_size(file), Analytics::kMaxFileBytes);
    EXPECT_LE(std::filesystem::file_size(dir / "analytics.jsonl.1"), Analytics::kMaxFileBytes);
    analytics.Reset();

    // create_symlink fails if the name is taken, so the real log file has to go first.
    std::filesystem::remove(file);
    std::ofstream(dir / "elsewhere") << "keep";
    std::filesystem::create_symlink(dir / "elsewhere", file);
    LogCapture log;
    analytics.Start(w.E(), dir);
    analytics.Event("through_a_link");
    // The target still has the 4 bytes of "keep", so neither Start nor the event wrote through the
    // link. Both had something to write, yet the log carries a single complaint.
    EXPECT_EQ(std::filesystem::file_size(dir / "elsewhere"), 4u);
    EXPECT_EQ(log.Count("analytics: cannot write"), 1u) << "said once";
    analytics.Reset();

    // remove takes away the link itself and not its target, which frees the name for the FIFO.
    std::filesystem::remove(file);
    {
        // Opening a FIFO for writing normally waits until a reader appears, so a plain open here
        // would stop the game at launch.
        FifoGuard fifo(file);
        ASSERT_TRUE(fifo.Made());
        analytics.Start(w.E(), dir);
        analytics.Event("into_a_fifo");
        EXPECT_FALSE(fifo.Blocked()) << "an event waited on a FIFO";
    }
    analytics.Reset();
    std::filesystem::remove_all(dir);
}

// The table brackets the memory rule: 1536 MB is enough only with ShowMediationOn2GB, 900 MB is
// too little even with it, and 3072 MB needs no flag.
TEST(AdService, TheSecondaryNetworkNeedsMemory) {
    struct Case {
        const char* mb;
        bool mediationOn2GB;
        bool secondary;
    };
    for (Case c : {Case{"1536", false, false}, Case{"1536", true, true}, Case{"900", true, false},
                   Case{"3072", false, true}}) {
        AdsWorld a({{"SystemMemoryMB", c.mb}});
        // The flag is set before Start because the choice to bring up the secondary network is
        // made during start-up.
        AdsRemoteSettings::Of(a.E()).ShowMediationOn2GB = c.mediationOn2GB;
        a.Start();
        EXPECT_EQ(a.applovin->isInitialized, c.secondary) << c.mb << " " << c.mediationOn2GB;
    }
}

TEST(AdService, WaitsForAConnectionBeforeStarting) {
    AdsWorld a;
    a.E().GetServices().ForceReachability(false);
    a.ads->Initialize_AdNetworks();
    a.Run(20);
    EXPECT_FALSE(a.admob->isInitialized);
    a.E().GetServices().ForceReachability(true);
    // Allows 15 s for the returned connection to be noticed and 2 s for the primary's start-up of
    // about 1.5 s.
    a.Run(15 + 2);
    EXPECT_TRUE(a.admob->isInitialized);
}

TEST(Interstitials, AreSpacedAndTheFourthMakesAnAppOpenAdDue) {
    AdsWorld a;
    a.Start();
    a.ads->ShowInterstitial(std::string("NextClick"));
    EXPECT_TRUE(a.FullScreen());
    a.CloseAd();
    a.Run(5);
    a.ads->ShowInterstitial(std::string("NextClick"));
    EXPECT_FALSE(a.FullScreen());  // 5 s later: inside the 10 s spacing
    // 5 s and 5.2 s add up to 10.2 s since the first ad, just past the spacing. The refused
    // request in between did not push the deadline back.
    a.Run(5.2);
    a.ads->ShowInterstitial(std::string("NextClick"));
    EXPECT_TRUE(a.FullScreen());
    a.CloseAd();
    EXPECT_EQ(a.Impressions("Interstitial"), 2u);

    // Without spacing, count: the fourth makes the app-open ad due.
    AdsRemoteSettings::Of(a.E()).NextInterstitialDelay = 0;
    a.ads->ResetInterstitialTime();
    a.Run(1);
    a.ads->ShowInterstitial(std::string("x"));
    a.CloseAd();
    // Two ads were shown in the spaced part and one here, which makes 3. The third one also sets
    // AppOpenTimer 5 s ahead; the fourth returns the count to 0, clears that timer and raises
    // ReadyForAppOpen.
    EXPECT_EQ(a.ads->InterstitialCount, 3);
    EXPECT_FALSE(a.ads->ReadyForAppOpen);
    EXPECT_NEAR(a.ads->AppOpenTimer, a.E().GetClock().Time() + 5, 1e-3);
    a.Run(1);  // the next one loads
    a.ads->ShowInterstitial(std::string("x"));
    a.CloseAd();
    EXPECT_EQ(a.ads->InterstitialCount, 0);
    EXPECT_TRUE(a.ads->ReadyForAppOpen);
    EXPECT_FLOAT_EQ(a.ads->AppOpenTimer, 0);
}

TEST(Rewarded, PaysOnlyWhenWatchedToTheEnd) {
    AdsWorld a;
    a.Start();
    int paid = 0;
    a.ads->ShowRewarded([&] { ++paid; }, "Lock");
    ASSERT_TRUE(a.FullScreen());
    a.Run(2);
    a.CloseAd();  // skipped
    // The short run after closing gives a late callback its chance, so a count of 0 means that no
    // reward is on its way.
    a.Run(0.1);
    EXPECT_EQ(paid, 0);
    a.Run(1);
    a.ads->ShowRewarded([&] { ++paid; }, "Lock");
    // 5.1 s covers the whole video, where the 2 s of the first attempt did not. The second before
    // this request lets the next video load.
    a.Run(5.1);
    a.CloseAd();
    a.Run(0.1);
    EXPECT_EQ(paid, 1);
}

TEST(Rewarded, WithoutAVideoAnInterstitialCarriesTheRewardEvenInsideTheSpacing) {
    AdsWorld a({{"SystemMemoryMB", "1024"}});  // the primary network only
    a.Start();
    int paid = 0;
    a.ads->ShowRewarded([&] { ++paid; }, "Lock");
    a.Run(5.1);
    a.CloseAd();
    a.Run(0.1);
    ASSERT_EQ(paid, 1);
    // The next video is still loading, and the last one extended the spacing.
    EXPECT_FALSE(a.ads->HasRewarded());
    // Spacing would refuse an ordinary interstitial at this moment. The request below still gets
    // one, because it carries a reward the player asked for.
    EXPECT_FALSE(a.ads->ReadyForNextInterstitial());
    a.ads->ShowRewarded([&] { ++paid; }, "Lock");
    ASSERT_TRUE(a.FullScreen());
    EXPECT_EQ(a.ads->InterstitialType(), AdFormat::RewardedInt);
    // The interstitial pays after 3.1 s, sooner than the 5.1 s given to the video above.
    a.Run(3.1);
    a.CloseAd();
    a.Run(0.1);
    EXPECT_EQ(paid, 2);
    EXPECT_EQ(a.Impressions("RewardedInt"), 1u);
}

TEST(Rewarded, OfflineThereIsAToastAndNoReward) {
    AdsWorld a;
    a.Start();
    // The connection drops after Start, so the networks are already up and the refusal comes from
    // the missing connection alone.
    a.E().GetServices().ForceReachability(false);
    int paid = 0;
    a.ads->ShowRewarded([&] { ++paid; }, "Lock");
    EXPECT_FALSE(a.FullScreen());
    ASSERT_FALSE(a.E().GetServices().ToastsShown().empty());
    EXPECT_EQ(a.E().GetServices().ToastsShown().back(), "Sorry, No Internet Connection!");
    // Ten more seconds show that the reward is dropped and not merely postponed.
    a.Run(10);
    EXPECT_EQ(paid, 0);
}

TEST(Banners, HideAllAndResumeAllRestoreWhatWasWanted) {
    AdsWorld a({{"SystemMemoryMB", "1024"}});
    a.Start();
    a.ads->ShowBanner();
    a.ads->ShowBanner();  // twice: still one banner
    a.ads->ShowMREC();
    a.Run(0.6);
    EXPECT_TRUE(a.Shown("Admob", AdKind::Banner));
    EXPECT_EQ(a.Impressions("Banner"), 1u);
    // Hiding the MREC by itself withdraws the wish for it, while HideAllBanners covers what is
    // showing and remembers it. ResumeAllBanners therefore brings back the banner alone, and
    // calling it twice changes nothing.
    a.ads->HideMREC();
    a.ads->HideAllBanners();
    EXPECT_FALSE(a.Shown("Admob", AdKind::Banner));
    a.ads->ResumeAllBanners();
    a.ads->ResumeAllBanners();
    EXPECT_TRUE(a.Shown("Admob", AdKind::Banner));
    EXPECT_FALSE(a.Shown("Admob", AdKind::MREC));  // it was not wanted
}

TEST(Banners, TheSecondaryBannerTakesOverWhenItLoadsAndGivesBackWhenItFails) {
    {
        AdsWorld a({{"AppLovin.Latency", "3"}});
        a.Start();
        a.Run(2);  // its start takes 3 s as well
        ASSERT_TRUE(a.applovin->isInitialized);
        a.ads->ShowBanner();
        a.Run(0.6);
        EXPECT_TRUE(a.Shown("Admob", AdKind::Banner));  // meanwhile
        // 3.6 s have now passed since ShowBanner, more than the secondary's 3 s latency, so its
        // banner has loaded and replaced the primary's.
        a.Run(3);
        EXPECT_FALSE(a.Shown("Admob", AdKind::Banner));
        EXPECT_TRUE(a.Shown("AppLovin", AdKind::Banner));
    }
    {
        // With a fill of 0 the secondary has no ad to deliver, so its load fails and the primary
        // banner keeps the place.
        AdsWorld a({{"AppLovin.Fill", "0"}});
        a.Start();
        a.ads->ShowBanner();
        a.Run(1.5);
        EXPECT_FALSE(a.Shown("AppLovin", AdKind::Banner));
        EXPECT_TRUE(a.Shown("Admob", AdKind::Banner));
    }
    {
        // Not wanted any more by the time it loads: it stays hidden.
        AdsWorld a({{"AppLovin.Latency", "3"}});
        a.Start();
        a.Run(2);
        a.ads->ShowBanner();
        // The request is withdrawn while the load is still under way. The 3.5 s that follow
        // outlast the latency, so the load ends with nobody wanting the banner.
        a.ads->HideBanner();
        a.Run(3.5);
        EXPECT_FALSE(a.Shown("AppLovin", AdKind::Banner));
        EXPECT_FALSE(a.Shown("Admob", AdKind::Banner));
    }
}

TEST(Banners, MovingTheBannerRebuildsItWhereItIsNowWanted) {
    AdsWorld a({{"SystemMemoryMB", "1024"}});
    a.Start();
    a.ads->ShowBanner();
    a.Run(0.6);
    a.ads->RepositionBanner(BannerPosition::Bottom, BannerWidth::Full);  // no change: kept
    EXPECT_TRUE(a.Shown("Admob", AdKind::Banner));
    // A real change takes the old banner down and does not show a new one by itself; ShowBanner
    // has to be called again, and the banner then loads at the new place.
    a.ads->RepositionBanner(BannerPosition::Top, BannerWidth::Half);
    EXPECT_FALSE(a.Shown("Admob", AdKind::Banner));
    a.ads->ShowBanner();
    a.Run(0.6);
    ASSERT_TRUE(a.Shown("Admob", AdKind::Banner));
    auto* box = a.E().Find("AdBanner-Admob");
    EXPECT_FLOAT_EQ(box->Require<RectTransform>().anchorMin.y, 1);  // at the top now
    EXPECT_FLOAT_EQ(box->Require<RectTransform>().sizeDelta.x, 640);
}

TEST(AppOpen, NeverForFamiliesAndOtherwiseSpaced) {
    AdsWorld a;
    a.Start();
    a.ads->ShowAppOpen();
    EXPECT_FALSE(a.FullScreen());  // this is a family game
    a.ads->IsForFamily = false;
    a.ads->ShowAppOpen();
    ASSERT_TRUE(a.FullScreen());
    a.CloseAd();
    a.Run(1);
    a.ads->ShowAppOpen();
    EXPECT_FALSE(a.FullScreen());  // within NextAppOpenDelay
    // A return to the app while one is due asks for it.
    a.Run(5);
    // Set by hand in place of showing four interstitials. The pause and return below use the flag
    // up, so a second return would not ask again on its account.
    a.ads->ReadyForAppOpen = true;
    a.E().SendApplicationPause(true);
    a.E().SendApplicationPause(false);
    a.Run(0.1);
    EXPECT_TRUE(a.FullScreen());
    EXPECT_FALSE(a.ads->ReadyForAppOpen);
}

TEST(ThreadDispatcherQueue, RunsEveryActionInOrderAndLogsOneThatThrows) {
    GameWorld w(kNoContent), other(kNoContent);
    std::vector<int> ran;
    std::thread worker([&] {
        ThreadDispatcher::Enqueue(w.E(), [&] { ran.push_back(1); });
        ThreadDispatcher::Enqueue(w.E(), [] { throw std::runtime_error("boom"); });
        ThreadDispatcher::Enqueue(w.E(), [&] { ran.push_back(3); });
    });
    // Joining first guarantees that all three actions are queued before a frame runs. The worker
    // only queues them; they run inside Frame on this thread, so the vector needs no lock.
    worker.join();
    other.E().Frame();  // another engine runs none of them
    EXPECT_TRUE(ran.empty());
    w.E().Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_TRUE(w.log.Contains("Dispatcher : boom"));
    // The action that threw has left the queue too, so it is not tried again on the next frame.
    EXPECT_EQ(w.E().GetDispatcher().Pending(), 0u);
}

// --- Remote settings ------------------------------------------------------------------------

TEST(RemoteSettings, ABadStoredRecordIsReplacedByTheDefaults) {
    // One record of each kind: text that does not parse, JSON that is not an object, and a known
    // field of the wrong type.
    for (const char* stored : {"not json", "[1,2]", R"({"NextInterstitialDelay": "ten"})"}) {
        auto store = StoredSettings::InMemory();
        store->SetString(keys::AdsSettings, stored);
        AdsWorld a({}, std::move(store));
        AdsRemoteSettings::Of(a.E()).Load(a.w.Settings());
        EXPECT_EQ(AdsRemoteSettings::Of(a.E()).NextInterstitialDelay, 10) << stored;
        // The defaults are written back as well as used, so the next launch reads a good record.
        EXPECT_EQ(a.w.Settings().GetString(keys::AdsSettings), AdsRemoteSettings{}.ToJson());
    }
}

TEST(RemoteSettings, OnlyAUsableRemoteRecordReplacesTheStoredOne) {
    struct Case {
        const char* file;  // the remote configuration's answer
        int delay;         // NextInterstitialDelay afterwards
    };
    // The table keeps a bare pointer into this string, so it has to outlive the loop over the
    // cases.
    const std::string nested =
        R"({"AdsSettings": )" + std::string(120000, '[') + std::string(120000, ']') + "}";
    // The record may come as JSON inside a string or as a plain object. An unusable one, such as a
    // delay of -4, leaves the delay at 10.
    Case cases[] = {
        {R"({"AdsSettings": "{\"NextInterstitialDelay\": 25}"})", 25},
        {R"({"AdsSettings": {"NextInterstitialDelay": 30, "ShowInternetPopup": false}})", 30},
        {R"({"AdsSettings": "{}"})", 10},
        {R"({"AdsSettings": "{\"NextInterstitialDelay\": \"soon\"}"})", 10},
        {R"({"AdsSettings": "{not json"})", 10},
        {R"({"AdsSettings": "{\"NextInterstitialDelay\": -4}"})", 10},
        {R"(["not", "an object"])", 10},
        {"", 10},
        // 240 KB of nested arrays, under the size limit: once a crash at every start.
        {nested.c_str(), 10},
    };
    auto dir = std::filesystem::temp_directory_path() / "lullwick-remote";
    std::filesystem::create_directories(dir);
    for (const Case& c : cases) {
        std::ofstream(dir / "config.json") << c.file;
        AdsWorld a({{"RemoteConfig", (dir / "config.json").string()}});
        a.Start();
        EXPECT_EQ(AdsRemoteSettings::Of(a.E()).NextInterstitialDelay, c.delay) << c.file;
        auto stored = a.w.Settings().GetString(keys::AdsSettings);
        // The stored text must hold 25 or 30 exactly when the remote record was taken. A refused
        // answer must not reach storage either, or it would come back at the next launch.
        EXPECT_EQ(stored.find("25") != std::string::npos || stored.find("30") != std::string::npos,
                  c.delay != 10)
            << c.file;
    }
    std::filesystem::remove_all(dir);
}

TEST(RemoteSettings, ADownloadThatIsSlowHugeOrMissingLeavesTheLastGoodRecord) {
    LoopbackServer server;
    struct Case {
        const char* path;
        int delay;
    } cases[] = {{"/ok", 42}, {"/slow", 10}, {"/huge", 10}, {"/missing", 10}};
    for (Case c : cases) {
        AdsWorld a({{"RemoteConfig", server.Url(c.path)}, {"RemoteConfig.Timeout", "0.5"}});
        a.Start();
        // The answer comes on the main thread once the download is over.
        for (int i = 0; i < 400 && !a.w.log.Contains("remote configuration "); ++i) {
            // The download runs in real time, so the loop really sleeps: 400 rounds of 5 ms give
            // it about 2 s, four times the 0.5 s timeout. The trailing space in the searched text
            // matches the success and the refusal messages, but not the "remote configuration:"
            // line about defaults.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            a.E().Frame();
        }
        EXPECT_EQ(AdsRemoteSettings::Of(a.E()).NextInterstitialDelay, c.delay) << c.path;
        EXPECT_EQ(a.w.log.Contains("remote configuration not used"), c.delay == 10) << c.path;
    }
}

TEST(RemoteSettings, WithoutASourceTheFetchCompletesWithTheDefaults) {
    AdsWorld a;
    a.Start();
    // Having no source is not an error: the fetch still finishes and says so, so whatever waits
    // for it can go on.
    EXPECT_TRUE(a.w.log.Contains("remote configuration: defaults in use"));
    EXPECT_EQ(AdsRemoteSettings::Of(a.E()).NextInterstitialDelay, 10);
}

}  // namespace
}  // namespace lullwick::test
