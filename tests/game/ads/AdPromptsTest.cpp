#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/audio/Audio.h"
#include "engine/content/SceneManager.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Ui.h"
#include "game/ads/AdPrompts.h"
#include "game/ads/AdsKeys.h"
#include "game/ads/AdsWorld.h"
#include "game/ads/ClickedDetactorAds.h"
#include "game/ads/TestAdCalls.h"
#include "game/ads/VideoBudget.h"
#include "game/base/GrownUpGate.h"
#include "game/base/StoredKeys.h"
#include "support/GrownUpAnswer.h"
#include "support/KitWorld.h"

namespace lullwick::test {
namespace {

TEST(PrivacyGate, HoldsTheNetworksUntilAcceptedAndSkipsThePanelAfterwards) {
    auto dir = std::filesystem::temp_directory_path() /
               ("lullwick-privacy-" +
                std::to_string(getpid()));  // one per run: checkouts test side by side
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        AdsWorld a({}, StoredSettings::Open(dir / "settings.db"));
        // The gate is a template of the game's content.
        a.w.content = Content::Open(GameContentDir());
        a.E().GetSceneManager().SetContent(a.w.content.get());
        GameObject& panel = a.E().CreateObject("PolicyPanel");
        panel.SetActive(false);
        auto& gate = a.E().CreateObject("Privacy").AddComponent<SplashPopup>();
        gate.PolicyPanel = panel.Ref();
        a.Run(10);
        EXPECT_TRUE(panel.ActiveSelf());
        EXPECT_FALSE(a.ads->NetworksStarting());
        EXPECT_FALSE(a.admob->isInitialized);
        EXPECT_TRUE(Analytics::Of(a.E()).Lines().empty());  // nothing started, nothing written
        gate.Accept();
        // Consent is a grown-up's: nothing is accepted until the gate's question is answered.
        EXPECT_EQ(a.w.Settings().GetInt(keys::PrivacyPolicy), 0);
        AnswerGrownUpGate(a.E(), false);  // a wrong answer accepts nothing
        EXPECT_EQ(a.w.Settings().GetInt(keys::PrivacyPolicy), 0);
        AnswerGrownUpGate(a.E());
        EXPECT_FALSE(panel.ActiveSelf());
        EXPECT_EQ(a.w.Settings().GetInt(keys::PrivacyPolicy), 1);
        a.Run(2.2);
        EXPECT_TRUE(a.admob->isInitialized);
    }
    AdsWorld a({}, StoredSettings::Open(dir / "settings.db"));
    GameObject& panel = a.E().CreateObject("PolicyPanel");
    panel.SetActive(false);
    a.E().CreateObject("Privacy").AddComponent<SplashPopup>().PolicyPanel = panel.Ref();
    a.Run(0.1);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_TRUE(a.ads->NetworksStarting());
    std::filesystem::remove_all(dir);
}

// Offline after the privacy policy was accepted, with the remote settings asking for the pop-up.
struct OfflineWorld : AdsWorld {
    OfflineWorld() {
        AdsRemoteSettings::Of(E()).ShowInternetPopup = true;
        w.Settings().SetInt(keys::PrivacyPolicy, 1);
        E().GetSceneManager().SetContent(nullptr);
        GameObject& popupObject = E().CreateObject("NoInternet");
        popupObject.SetActive(false);
        popup = &ads->Object().AddComponent<NoInternetPopup>();
        popup->Popup = popupObject.Ref();
        E().Frame();
        E().GetServices().ForceReachability(false);
    }
    void ChangeScene() {
        E().SetActiveScene(E().CreateScene("Next" + std::to_string(++scenes)));
        // The scene manager tells its listeners; a scene made by hand is announced here.
        popup->CheckConnection();
    }
    NoInternetPopup* popup;
    int scenes = 0;
};

TEST(NoInternet, NotInTheFirstThreeSecondsThenItHoldsTheGameUntilARetryFindsTheNet) {
    OfflineWorld a;
    a.Run(2.5);
    a.ChangeScene();
    EXPECT_FALSE(a.popup->Popup->ActiveSelf());
    a.Run(1);
    a.ChangeScene();
    EXPECT_TRUE(a.popup->Popup->ActiveSelf());
    EXPECT_FLOAT_EQ(a.E().GetClock().TimeScale(), 0);
    EXPECT_TRUE(a.E().GetAudio().Paused());

    a.popup->Retry();  // still offline: a toast in English
    EXPECT_TRUE(a.popup->Popup->ActiveSelf());
    EXPECT_EQ(a.E().GetServices().ToastsShown().back(), "No Internet Connection!");
    a.E().GetServices().ForceReachability(true);
    a.popup->Retry();
    EXPECT_FALSE(a.popup->Popup->ActiveSelf());
    EXPECT_FLOAT_EQ(a.E().GetClock().TimeScale(), 1);
    EXPECT_FALSE(a.E().GetAudio().Paused());
}

TEST(NoInternet, OtherLanguagesOpenTheNetworkPickerAndFallBackToTheToast) {
    OfflineWorld a;
    a.E().GetServices().SetGameSetting("Language", "de");
    int opened = 0;
    a.E().GetServices().SetNetworkSettingsOpener([&] { return ++opened > 1 ? false : true; });
    a.popup->ShowToast();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(a.E().GetServices().ToastsShown().empty());
    a.popup->ShowToast();  // the picker failed this time
    EXPECT_EQ(a.E().GetServices().ToastsShown().size(), 1u);
}

// Shipped off, so offline play goes on; turned on remotely it still waits for the first-launch
// privacy panel's answer, which it would otherwise cover and hold still.
TEST(NoInternet, OffAsShippedAndNeverOverThePrivacyPanelUnanswered) {
    struct Case {
        bool shown;     // ShowInternetPopup
        bool accepted;  // the privacy policy
        bool popup;     // up after a scene change offline
    };
    for (Case c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        OfflineWorld a;
        AdsRemoteSettings::Of(a.E()).ShowInternetPopup = c.shown;
        a.w.Settings().SetInt(keys::PrivacyPolicy, c.accepted ? 1 : 0);
        a.Run(4);
        a.ChangeScene();
        EXPECT_EQ(a.popup->Popup->ActiveSelf(), c.popup) << c.shown << c.accepted;
    }
    EXPECT_FALSE(AdsRemoteSettings{}.ShowInternetPopup);
}

struct Counter : Behaviour {
    static constexpr std::string_view kTypeName = "RewardCounter";
    static void Describe(TypeBuilder<Counter>& t) { t.Op("Pay", &Counter::Pay); }
    void Pay() { ++paid; }
    int paid = 0;
};

// A video button whose reward counts.
struct VideoButton {
    explicit VideoButton(AdsWorld& a) {
        TypeRegistry::Global().Register<Counter>();
        GameObject& button = a.E().CreateObject("VideoButton");
        counter = &button.AddComponent<Counter>();
        adapter = &button.AddComponent<RewardedAdAdapter>();
        adapter->OnRewardComplete.push_back(Binding::To(*counter, "Pay"));
    }
    Counter* counter;
    RewardedAdAdapter* adapter;
};

TEST(RewardedButton, RunsItsRewardOnlyWhenTheNetworkReportsIt) {
    AdsWorld a;
    a.Start();
    VideoButton video(a);
    auto& counter = *video.counter;
    auto& adapter = *video.adapter;
    adapter.CallRewardedAd();
    a.Run(1);
    a.CloseAd();
    a.Run(0.1);
    EXPECT_EQ(counter.paid, 0);
    a.Run(1);
    adapter.CallRewardedAd();
    a.Run(5.2);
    a.CloseAd();
    a.Run(0.1);
    EXPECT_EQ(counter.paid, 1);
}

TEST(RewardedButton, ANetworkThatNeverRewardsNeverPays) {
    AdsWorld a({{"Admob.Reward", "never"}, {"AppLovin.Reward", "never"}});
    a.Start();
    VideoButton video(a);
    video.adapter->CallRewardedAd();
    a.Run(5.2);
    a.CloseAd();
    a.Run(1);
    EXPECT_EQ(video.counter->paid, 0);
}

TEST(AdDialog, FreezesTheButtonsThatHaveInputAndThawsThemAfter) {
    AdsWorld a;
    GameObject& play = a.E().CreateObject("Play");
    auto& box = play.AddComponent<BoxCollider2D>();
    auto& tap = play.AddComponent<ClickedDetactorAds>();
    GameObject& bare = a.E().CreateObject("Bare");  // nothing to freeze: skipped
    GameObject& dialog = a.E().CreateObject("Dialog");
    GameObject& card = a.E().CreateObject("Card", &dialog);
    dialog.SetActive(false);
    auto& handler = a.E().CreateObject("Handler").AddComponent<AdDialogHandler>();
    handler.Buttons = {bare.Ref(), play.Ref()};
    handler.adDialog = dialog.Ref();
    a.E().Frame();
    handler.StartSequence(handler.ShowAdDialogHelper());
    EXPECT_FALSE(box.Enabled());
    EXPECT_FALSE(tap.Enabled());
    EXPECT_TRUE(a.w.log.Contains("make Sound And play button disbale"));
    a.Run(1.05);
    EXPECT_TRUE(dialog.ActiveSelf());
    handler.StartSequence(handler.HideAdDialogHelper());
    EXPECT_TRUE(box.Enabled() && tap.Enabled());
    a.Run(0.6);
    EXPECT_FALSE(dialog.ActiveSelf());
    EXPECT_LT(card.LocalScale().x, 0.05f);  // shrunk (the dialog hides as it ends)
}

TEST(AppOpenSwitch, TheFirstLaunchNeverAutoShows) {
    AdsWorld a;
    a.E().CreateObject("First").AddComponent<AppOpenAdapter>();
    a.Run(0.1);
    EXPECT_FALSE(a.admob->AppOpenAutoShow());
    EXPECT_EQ(a.w.Settings().GetInt(keys::ShowAppOpen), 1);
    GameObject& second = a.E().CreateObject("Second");
    second.AddComponent<AppOpenAdapter>();
    a.Run(0.1);
    EXPECT_TRUE(a.admob->AppOpenAutoShow());
    second.SetActive(false);
    EXPECT_FALSE(a.admob->AppOpenAutoShow());
}

TEST(TestPanel, RaisesTheScoreAndSharesAScreenshotFromTheTemporaryFolder) {
    AdsWorld a;
    auto dir = std::filesystem::temp_directory_path() / "lullwick-share";
    a.E().GetServices().SetFolders("", dir.string());
    std::string captured;
    a.E().GetServices().SetScreenCapturer([&](const std::string& f) {
        captured = f;
        return true;
    });
    GameObject& label = a.E().CreateObject("Score");
    label.AddComponent<RectTransform>();
    auto& text = label.AddComponent<Text>();
    auto& panel = a.E().CreateObject("Panel").AddComponent<TestAdCalls>();
    panel.RewardedText = text.RefAs<Text>();
    a.E().Frame();
    EXPECT_EQ(text.text, "Score: 0");
    panel.AddReward();
    EXPECT_EQ(text.text, "Score: 300");
    EXPECT_EQ(a.w.Settings().GetInt(keys::Score), 300);
    panel.StartSequence(panel.TakeScreenShotAndShare());
    a.E().Frame();
    EXPECT_EQ(captured, (dir / "shared img.png").string());
    ASSERT_EQ(a.E().GetServices().SharedFiles().size(), 1u);
    EXPECT_EQ(a.E().GetServices().SharedFiles()[0], captured);
    std::filesystem::remove_all(dir);
}

// The activity kit's two video offers: a coin pack and doubling the earned coins.
TEST(KitVideos, ACoinPackPaysItsCoinsAndTheDoubleRewardPaysOnce) {
    KitWorld k;
    k.E().GetServices().ForceReachability(true);
    k.E().GetServices().SetGameSetting("SystemMemoryMB", "1024");
    AdsManager& ads = MakeAdService(k.E());
    k.E().Frame();
    ads.Initialize_AdNetworks();
    k.Run(3);
    auto watch = [&] {
        k.Run(5.2);
        AdOverlay::Find(k.E())->CloseFullScreen();
        k.Run(0.2);
    };
    k.At("Hud/CoinBar/Plus").Require<Button>().Press();
    k.Run(2);  // the packs build up
    k.At("CoinPackLayer/CoinPackPopUp/Pack3").Require<Button>().Press();
    watch();
    EXPECT_EQ(k.Wallet(), 150);
    k.Run(0.5);
    EXPECT_FALSE(k.At("CoinPackLayer/CoinPackPopUp").ActiveSelf());  // closed on the reward

    for (int i = 0; i < 12; ++i) k.coins->GenerateSimpleStar(k.spot->Ref());
    k.Run(3);  // the level has paid 12
    EXPECT_EQ(k.Wallet(), 162);
    GameObject& twice = k.At("Counter/Next/Double");
    k.At("Counter").SetActive(true);
    k.Run(1);  // the next video loads
    twice.Require<Button>().Press();
    watch();
    EXPECT_EQ(k.Wallet(), 174);
    EXPECT_FALSE(twice.ActiveSelf());  // once per level
}

// A run of the real game's scenes with the ad service started, as the splash leaves it, on a
// stored settings file that outlives it (a restart is a second run on the same file).
struct VideoRun {
    explicit VideoRun(const std::filesystem::path& store, const std::string& scene)
        : w(GameContentDir(), StoredSettings::Open(store)) {
        Engine& e = w.E();
        e.GetServices().ForceReachability(true);
        e.GetServices().SetGameSetting("SystemMemoryMB", "1024");
        e.GetServices().SetGameSetting("WallClock", std::to_string(clock));
        e.SetActiveScene(e.CreateScene("Splash"));
        ads = &MakeAdService(e);
        e.Frame();
        ads->Initialize_AdNetworks();
        e.Advance(4.5);
        Open(scene);
    }
    void Open(const std::string& scene) {
        w.Load(scene);
        w.E().Advance(1.5);  // the next video loads
    }
    RewardedAdAdapter& Button(const std::string& placement) {
        for (auto* b : w.E().FindObjectsOfType<RewardedAdAdapter>(true))
            if (b->PlacementName == placement) return *b;
        throw MissingReference("no video button " + placement);
    }
    // Presses it; true when a video (or the interstitial in its place) came up, watched to the end.
    bool Watch(RewardedAdAdapter& button) {
        button.CallRewardedAd();
        w.E().Frame();
        AdOverlay* overlay = AdOverlay::Find(w.E());
        if (overlay == nullptr || !overlay->FullScreenShown()) return false;
        w.E().Advance(5.2);
        overlay->CloseFullScreen();
        w.E().Advance(1.5);
        return true;
    }
    void Later(double seconds) {
        clock += seconds;
        w.E().GetServices().SetGameSetting("WallClock", std::to_string(clock));
        w.E().Advance(RewardedAdAdapter::kCheckSeconds + 0.1);
    }
    // The calendar clock of the runs, in seconds; a restart goes on from where it was.
    static inline double clock = 1.7e9;
    GameWorld w;
    AdsManager* ads;
};

bool Speaking(RewardedAdAdapter& b) {
    GameObject* voice = b.Object().FindChild("RestingVoice");
    return voice != nullptr && voice->Require<AudioSource>().IsPlaying();
}

// Brings a video offer on screen, whatever pop-up or page holds it.
void ShowOffer(RewardedAdAdapter& b) {
    for (GameObject* o = &b.Object(); o != nullptr; o = o->Parent()) o->SetActive(true);
}

bool ClockShown(RewardedAdAdapter& b) {
    GameObject* clock = b.Object().FindChild("RestingClock");
    return clock != nullptr && clock->ActiveSelf();
}

// Three coin videos an hour, whichever buttons they come from, in any scene and after a
// restart; a lock's videos are not counted and keep working. A resting button says why.
TEST(VideoBudget, HoldsAcrossScenesAndARestartAndFreesAVideoAnHourLater) {
    auto dir =
        std::filesystem::temp_directory_path() / ("lullwick-budget-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    double first = 0;  // when the first video of the hour showed
    {
        VideoRun run(dir / "settings.db", "SelectionScene");
        RewardedAdAdapter& free = run.Button("FreeCoins");
        first = VideoRun::clock;
        free.Object().SetActive(true);
        int wallet = run.w.Settings().GetInt("TotalCoin");
        EXPECT_TRUE(run.Watch(free));
        run.Later(60);
        EXPECT_TRUE(run.Watch(free));
        run.Later(60);
        EXPECT_EQ(run.w.Settings().GetInt("TotalCoin"), wallet + 50);
        run.Open("Playground");
        auto openPacks = [&] {
            run.w.AtPath("ActivityKit/Hud/CoinBar/Plus").Require<lullwick::Button>().Press();
            run.w.E().Advance(2.5);
        };
        openPacks();
        RewardedAdAdapter& pack = run.Button("CoinPack2");
        EXPECT_EQ(pack.Shown(), RewardedAdAdapter::Rest::Live);
        EXPECT_TRUE(run.Watch(pack)) << "the third of the hour";
        openPacks();
        run.w.AtPath("ActivityKit/Counter").SetActive(true);
        run.w.E().Frame();
        for (const char* b : {"CoinPack1", "CoinPack2", "CoinPack3", "DoubleCoins"}) {
            EXPECT_EQ(run.Button(b).Shown(), RewardedAdAdapter::Rest::Spent) << b;
            EXPECT_TRUE(ClockShown(run.Button(b))) << b;
        }
        EXPECT_FALSE(run.Watch(pack)) << "a fourth video in the hour";
        EXPECT_TRUE(Speaking(pack));
        EXPECT_TRUE(run.w.E().GetAudio().ClipUsable(RewardedAdAdapter::kSpentVoice));
        EXPECT_THAT(run.w.E().GetServices().ToastsShown().back(),
                    ::testing::HasSubstr("the next one in 58 minutes"));
        run.Open("SelectionScene");
        EXPECT_TRUE(run.Watch(run.Button("UnlockVideo"))) << "a lock's video is not a coin video";
    }
    VideoRun again(dir / "settings.db", "SelectionScene");
    RewardedAdAdapter& free = again.Button("FreeCoins");
    ShowOffer(free);
    again.w.E().Frame();
    EXPECT_EQ(free.Shown(), RewardedAdAdapter::Rest::Spent) << "a restart gives no more";
    EXPECT_FALSE(again.Watch(free));
    again.Later(first + video_budget::kHour - 1 - VideoRun::clock);
    EXPECT_EQ(free.Shown(), RewardedAdAdapter::Rest::Spent);
    again.Later(2);
    EXPECT_EQ(free.Shown(), RewardedAdAdapter::Rest::Live) << "the first video left the hour";
    EXPECT_FALSE(ClockShown(free));
    EXPECT_TRUE(again.Watch(free));
    EXPECT_EQ(free.Shown(), RewardedAdAdapter::Rest::Spent);
    std::filesystem::remove_all(dir);
}

// The budget's record and the remote number behind it.
TEST(VideoBudget, ReadsItsRecordSafelyAndFollowsTheRemoteSettings) {
    GameWorld w(kNoContent);
    Engine& e = w.E();
    e.GetServices().SetGameSetting("WallClock", "100000");
    struct Case {
        const char* stored;
        int perHour;
        int left;
    };
    for (Case c : {Case{"", 3, 3}, Case{"96000,99500,99999", 3, 1},  // 96000 left the hour before
                   Case{"96400,97000", 3, 2},                        // 96400 is exactly an hour old
                   Case{"500000,500001,500002", 3, 0},  // the clock was set back: still counted
                   Case{"junk,99990,,-4,9.5", 3, 2},    // unreadable entries are dropped
                   Case{"99990", 0, 0},                 // the remote settings switch them off
                   Case{"99990,99991,99992", 5, 2}}) {
        w.Settings().SetString(keys::CoinVideoTimes, c.stored);
        AdsRemoteSettings::Of(e).RewardedVideosPerHour = c.perHour;
        EXPECT_EQ(video_budget::Left(e), c.left) << c.stored << " at " << c.perHour;
    }
    AdsRemoteSettings settings;
    EXPECT_EQ(settings.RewardedVideosPerHour, 3);
    // An old stored record without the field keeps the default; a remote text may change it.
    EXPECT_TRUE(settings.Overwrite(R"({"NextInterstitialDelay": 12})", nullptr));
    EXPECT_EQ(settings.RewardedVideosPerHour, 3);
    EXPECT_TRUE(settings.Overwrite(R"({"RewardedVideosPerHour": 1})", nullptr));
    EXPECT_EQ(settings.RewardedVideosPerHour, 1);
    EXPECT_FALSE(settings.Overwrite(R"({"RewardedVideosPerHour": -1})", nullptr));
}

// Offline every video button rests, a lock's included, and says so when tapped; nothing is
// counted. They come back by themselves with the network.
TEST(VideoButtons, RestOfflineAndComeBackWithTheNetwork) {
    auto dir =
        std::filesystem::temp_directory_path() / ("lullwick-offline-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const char* scene : {"SelectionScene", "Playground"}) {
        VideoRun run(dir / "settings.db", scene);
        Services& services = run.w.E().GetServices();
        services.ForceReachability(false);
        run.w.E().Advance(RewardedAdAdapter::kCheckSeconds + 0.1);
        auto buttons = run.w.E().FindObjectsOfType<RewardedAdAdapter>(true);
        ASSERT_GE(buttons.size(), 2u) << scene;
        for (RewardedAdAdapter* b : buttons) {
            ShowOffer(*b);
            run.w.E().Frame();
            EXPECT_EQ(b->Shown(), RewardedAdAdapter::Rest::Offline) << b->PlacementName;
            EXPECT_TRUE(ClockShown(*b)) << b->PlacementName;
            EXPECT_FALSE(run.Watch(*b)) << b->PlacementName;
            EXPECT_TRUE(Speaking(*b)) << b->PlacementName;
        }
        EXPECT_TRUE(run.w.E().GetAudio().ClipUsable(RewardedAdAdapter::kOfflineVoice));
        EXPECT_FALSE(run.w.Settings().HasKey(keys::CoinVideoTimes)) << "nothing counted offline";
        services.ForceReachability(true);
        run.w.E().Advance(RewardedAdAdapter::kCheckSeconds + 0.1);
        for (RewardedAdAdapter* b : buttons) {
            EXPECT_EQ(b->Shown(), RewardedAdAdapter::Rest::Live) << b->PlacementName;
            EXPECT_FALSE(ClockShown(*b)) << b->PlacementName;
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace lullwick::test
