#include <gtest/gtest.h>

#include "support/KitWorld.h"
#include "game/ads/AdsWorld.h"
#include "game/ads/AdPrompts.h"
#include "game/ads/ClickedDetactorAds.h"
#include "game/ads/TestAdCalls.h"
#include "game/ads/AdsKeys.h"
#include "game/base/GrownUpGate.h"
#include "support/GrownUpAnswer.h"
#include "game/base/StoredKeys.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics2D.h"
#include "engine/content/SceneManager.h"
#include "engine/ui/Ui.h"

namespace lullwick::test {
namespace {

TEST(PrivacyGate, HoldsTheNetworksUntilAcceptedAndSkipsThePanelAfterwards) {
    auto dir = std::filesystem::temp_directory_path() / "lullwick-privacy";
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
        bool shown;      // ShowInternetPopup
        bool accepted;   // the privacy policy
        bool popup;      // up after a scene change offline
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

}  // namespace
}  // namespace lullwick::test
