/*
 * Follows the ways from one scene to the next: the timed splash, the selection's loading screen,
 * plain scene buttons, and the check that buttons name scenes which exist. On the loading path
 * SelectionManager opens the loading screen, LoadingHandeler_CB fills its bar, and a tap or a
 * timeout then switches the scene. Some tests write a tiny content folder of their own, the others
 * use the game's content. Time comes from simulated frames of 1/60 s, so delays can be checked to
 * within a few frames.
 */
#include <gtest/gtest.h>

#include "support/ContentFixture.h"
#include "support/GameWorld.h"
#include "game/ads/AdsManager.h"
#include "game/base/GameManager.h"
#include "game/frame/LoadScene.h"
#include "game/frame/LoadingHandeler_CB.h"
#include "game/frame/SelectionManager.h"
#include "game/base/StoredKeys.h"
#include "engine/ui/Ui.h"

namespace lullwick::test {
namespace {

TEST(SceneSwitch, OpensBuildIndexOneAfterExactlyItsTimeAndTurnsSoundOn) {
    // Two different times show that the delay comes from the scene's data and is not a fixed one.
    for (int time : {2, 5}) {
        // The component asks for scene 7, which this list of two does not have; the switch still
        // opens index one, "Menu".
        TempContent dir({{"build.json", R"({"scenes": ["Splash", "Menu"]})"},
                         {"scenes/Splash.json",
                          R"({"objects": [{"name": "S", "components": [{"type": "SceneSwitch",
                              "time": )" + std::to_string(time) + R"(, "scene": 7}]}]})"},
                         {"scenes/Menu.json", R"({"objects": []})"}});
        auto store = StoredSettings::InMemory();
        // Sound is stored as off beforehand, so the 1 read after the first frame must come from
        // the switch.
        store->SetInt(keys::Sounds, 0);
        GameWorld w(dir.Root(), std::move(store));
        w.Load("Splash");
        w.E().Frame();  // the timer starts with the scene's first frame
        EXPECT_EQ(w.Settings().GetInt(keys::Sounds), 1);
        // No logo at all: the timer does not wait for any animation.
        ASSERT_TRUE(w.RunUntilScene("Menu", 30));
        // The clock also holds the frame in which the timer started. For a time of 2 it reads
        // about 2.017 s, and taking off 1/60 leaves 2.
        EXPECT_NEAR(w.E().GetClock().RealTime() - 1.0 / 60, time, 1.0 / 60) << time;
    }
}

TEST(SplashScene, PlaysTheLogoToTheEndBeforeTheMenuOpens) {
    GameWorld w;
    w.Load("SplashScene");
    w.E().Advance(6.8);
    // The lookups below need the objects of this scene, so the test stops here if the menu has
    // already opened.
    ASSERT_EQ(w.SceneName(), "SplashScene");
    EXPECT_NEAR(w.Find("Pink-Arrow").Position().x, -1.55f, 1e-4f);
    EXPECT_NEAR(w.Find("Blue-Angular-Line").Position().x, 1.2f, 1e-4f);
    EXPECT_FLOAT_EQ(w.Find("Pink-Angular-Line").GetComponent<Image>()->fillAmount, 1);
    EXPECT_NEAR(w.Find("FacialParent").Position().y, -1, 1e-4f);
    EXPECT_FLOAT_EQ(w.Find("Tully").LocalScale().y, 1);
    EXPECT_NE(w.Find("Open-Eye").GetComponent<Behaviour>(), nullptr);  // it bobs
    // The manager is read again after the scene change, so it has to outlive the splash; its
    // MrecStatus is on during the logo and off once the menu is open.
    AdsManager* ads = AdsManager::Current(w.E());
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->MrecStatus);
    ASSERT_TRUE(w.RunUntilScene("MainMenu", 1));
    EXPECT_FALSE(ads->MrecStatus);
}

// The selection screen with its loading screen open on the bath toys.
struct LoadingRun {
    GameWorld w;
    LoadingHandeler_CB* loader = nullptr;
    Image* bar = nullptr;
    Text* label = nullptr;

    // The order matters: one frame lets the selection start, OpenScene brings up the loading
    // screen, and a second frame lets its loader start before its bar and label are read.
    LoadingRun() {
        w.Load("SelectionScene");
        w.E().Frame();
        w.E().FindObjectOfType<SelectionManager>()->OpenScene("Playground");
        w.E().Frame();
        loader = w.E().FindObjectOfType<LoadingHandeler_CB>();
        bar = loader->slider.Get();
        label = loader->sliderText.Get();
    }
    // The button sits on the LoadingScreen object itself, not on its TapToContinue child.
    Button& ContinueButton() { return w.Find("LoadingScreen").Require<Button>(); }
};

TEST(LoadingScreen, CountsToAHundredThenOffersTheTapAndSwitchesByItself) {
    LoadingRun run;
    Engine& e = run.w.E();
    EXPECT_FALSE(run.ContinueButton().interactable);
    // Every step of the bar, as the label shows it, from the first that moved.
    std::vector<std::string> steps;
    // A label is noted in a frame where the fill changed, so the empty bar at the start adds no
    // entry. The time limit ends the loop if the bar stalls.
    float last = run.bar->fillAmount;
    while (run.bar->fillAmount < 1 && e.GetClock().RealTime() < 20) {
        e.Frame();
        if (run.bar->fillAmount != last) steps.push_back(run.label->text);
        last = run.bar->fillAmount;
    }
    double full = e.GetClock().RealTime();
    // A step is 0.01, but a hundred of them added in single precision stay just below 1, so the
    // bar needs one more.
    ASSERT_EQ(steps.size(), 101u);  // 0.9 / 90 a step, in single precision
    EXPECT_EQ(steps.front(), "1%");
    EXPECT_EQ(steps.back(), "100%");
    // 101 labels between 1% and 100% must repeat a number somewhere, hence "not smaller" instead
    // of "larger".
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_LE(std::stoi(steps[i - 1]), std::stoi(steps[i]));
    // Each step waits at least 22 ms: two frames of 1/60 s.
    EXPECT_GE(full, 101 * 0.022);

    GameObject& tapGroup = *run.w.Find("LoadingScreen").FindChild("TapToContinue");
    while (!tapGroup.ActiveSelf()) e.Frame();
    EXPECT_NEAR(e.GetClock().RealTime() - full, 3, 0.05);
    EXPECT_TRUE(run.ContinueButton().interactable);
    EXPECT_FALSE(run.w.Find("LoadingScreen").FindChild("Loading")->ActiveSelf());
    double ready = e.GetClock().RealTime();
    // No tap is sent here, so the switch after ten seconds is the loader's own.
    ASSERT_TRUE(run.w.RunUntilScene("Playground", 11));
    EXPECT_NEAR(e.GetClock().RealTime() - ready, 10, 0.1);
}

TEST(LoadingScreen, ATapBeforeTheButtonIsReadyDoesNothingAndOneAfterSwitchesAtOnce) {
    LoadingRun run;
    Engine& e = run.w.E();
    auto tapCentre = [&] {
        e.GetInput().TouchDown(0, {640, 360});
        e.Frame();
        e.GetInput().TouchUp(0, {640, 360});
        e.Frame();
    };
    // Two seconds are too early: the bar alone takes longer than that, and the button becomes
    // ready three seconds after it is full.
    e.Advance(2);
    tapCentre();
    e.Advance(0.5);
    EXPECT_EQ(run.w.SceneName(), "SelectionScene");
    GameObject& tapGroup = *run.w.Find("LoadingScreen").FindChild("TapToContinue");
    while (!tapGroup.ActiveSelf()) e.Frame();
    tapCentre();
    e.Frame();
    EXPECT_EQ(run.w.SceneName(), "Playground");
}

TEST(LoadingScreen, ASceneThatDoesNotExistLeavesTheBarEmptyAndTheChildWhereTheyAre) {
    GameWorld w;
    w.Load("SelectionScene");
    w.E().Frame();
    w.E().FindObjectOfType<SelectionManager>()->OpenScene("NoSuchActivity");
    // A normal run takes about 3.4 s for the bar, 3 s until the tap is offered and 10 s until it
    // switches by itself, so 20 s would be enough for a wrong switch to show.
    w.E().Advance(20);
    auto* loader = w.E().FindObjectOfType<LoadingHandeler_CB>();
    EXPECT_EQ(loader->slider->fillAmount, 0);
    EXPECT_FALSE(w.Find("LoadingScreen").Require<Button>().interactable);
    EXPECT_EQ(w.SceneName(), "SelectionScene");
    EXPECT_TRUE(w.log.Contains("NoSuchActivity"));
}

TEST(LoadingScreen, ForCrossPromotionOnlyManagesTheAdsAndLoadsNothing) {
    GameWorld w;
    w.Load("MainMenu");
    Engine& e = w.E();
    auto& ads = e.CreateObject("Ads").AddComponent<AdsManager>();
    // Switched on before the loader starts, so finding it off later proves that the loader did it.
    ads.BannerStatus = true;
    GameObject& overlay = e.CreateObject("Promo");
    overlay.AddComponent<Button>();
    auto& loader = overlay.AddComponent<LoadingHandeler_CB>();
    loader.IsForCrossPromotion = true;
    e.Advance(20);
    EXPECT_EQ(w.SceneName(), "MainMenu");
    EXPECT_EQ(loader.sceneToLoad, nullptr);
    EXPECT_FALSE(ads.BannerStatus);
    EXPECT_TRUE(ads.MrecStatus);
    overlay.SetActive(false);
    // No frame has run since the overlay was hidden, so switching it off has to clear the status
    // itself.
    EXPECT_FALSE(ads.MrecStatus);
}

TEST(LoadScene, TellsTheDressingSceneWhomToDress) {
    struct Case {
        void (LoadScene::*op)();
        bool mom;
        const char* placement;
    };
    for (Case c : {Case{&LoadScene::LoadMomDress, true, "Interstitial for 'LoadDress'"},
                   Case{&LoadScene::LoadNextScene, false, "Interstitial for 'NextClick'"}}) {
        GameWorld w;
        w.Load("MainMenu");
        w.E().CreateObject("Ads").AddComponent<AdsManager>();
        auto& button = w.E().CreateObject("Button").AddComponent<LoadScene>();
        button._SceneName = "SelectionScene";
        // Set to the opposite first, so the call has to write the flag: LoadNextScene must clear
        // it just as LoadMomDress must set it.
        GameManager::Of(w.E())._isMomDressUp = !c.mom;
        (button.*c.op)();
        // Checked before a frame runs, because the flag has to be in place by the time the next
        // scene opens.
        EXPECT_EQ(GameManager::Of(w.E())._isMomDressUp, c.mom);
        w.E().Frame();
        EXPECT_EQ(w.SceneName(), "SelectionScene");
        EXPECT_TRUE(w.log.Contains(c.placement));
    }
}

TEST(ContentCheck, EveryButtonOpensASceneOfTheBuildList) {
    // Two misspelt names are planted, one in a component's own field and one in a button's
    // argument. "Good" uses a listed scene and must not be reported.
    TempContent dir({{"build.json", R"({"scenes": ["Select", "Bath"]})"},
                     {"scenes/Bath.json", R"({"objects": []})"},
                     {"scenes/Select.json", R"({"objects": [
                        {"name": "Selection", "components": [{"type": "SelectionManager"},
                          {"type": "LoadScene", "_SceneName": "Bth"}]},
                        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
                          {"name": "Good", "components": [{"type": "Button", "onClick": [
                            {"target": "Selection", "call": "SelectionManager.OpenScene", "arg": "Bath"}]}]},
                          {"name": "Bad", "components": [{"type": "Button", "onClick": [
                            {"target": "Selection", "call": "SelectionManager.OpenScene", "arg": "Batj"}]}]}]}]})"}});
    GameWorld w(dir.Root());
    auto errors = w.content->CheckAll();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "scenes/Select.json: object 'Selection': LoadScene: no scene 'Bth' in the build list");
    EXPECT_EQ(errors[1], "scenes/Select.json: object 'Canvas/Bad': Button: no scene 'Batj' in the build list");
}

TEST(SelectionScene, ShowsTheAdCallerOnlyWhenComingBackFromAnActivity) {
    GameWorld w;
    Engine& e = w.E();
    w.Load("SelectionScene");
    e.Frame();
    auto* selection = e.FindObjectOfType<SelectionManager>();
    GameObject& caller = e.CreateObject("AdCaller");
    selection->ad_Caller = caller.Ref();
    // The scene's own first frame has already run the manager, so the key is put back to 0. The
    // first Start then hides the caller and stores 1, and the second finds that 1 and shows it.
    w.Settings().SetInt(keys::AdCaller, 0);
    selection->Start();
    EXPECT_FALSE(caller.ActiveSelf());
    EXPECT_EQ(w.Settings().GetInt(keys::AdCaller), 1);
    selection->Start();
    EXPECT_TRUE(caller.ActiveSelf());
}

}  // namespace
}  // namespace lullwick::test
