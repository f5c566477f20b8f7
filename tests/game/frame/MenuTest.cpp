/*
 * Opens the main menu from the game's content and follows what the player sees next to what is
 * stored. The Menu fixture loads the scene and runs a frame, so its components have started before
 * a test presses buttons, sends the back key or calls MainMenuButton directly. Stored keys such as
 * PrivacyPolicy, RateUs, escbtn and ad_Caller carry state from one step, scene or launch to the
 * next, so the order of the steps in a test matters.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/GameWorld.h"
#include "game/base/GrownUpGate.h"
#include "support/GrownUpAnswer.h"
#include "game/frame/MainMenu.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "game/ads/ClickedDetactorAds.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"

namespace lullwick::test {
namespace {

// The pointer in buttons belongs to the loaded menu scene; the tests stop using it once another
// scene is loaded.
struct Menu {
    explicit Menu(std::unique_ptr<StoredSettings> store = nullptr) : w(GameContentDir(), std::move(store)) {
        w.Load("MainMenu");
        w.E().Frame();
        buttons = w.E().FindObjectOfType<MainMenuButton>();
    }
    GameObject& At(std::string_view path) { return w.AtPath(path); }
    // Asks for the whole parent chain, so an object under a hidden panel counts as hidden even if
    // its own flag is on.
    bool Shown(std::string_view path) { return At(path).ActiveInHierarchy(); }
    // Press and release get a frame each, so the next call is seen as a new press and not as a key
    // still held.
    void Back() {
        w.E().GetInput().KeyChange(Key::Back, true);
        w.E().Frame();
        w.E().GetInput().KeyChange(Key::Back, false);
        w.E().Frame();
    }
    int Pref(std::string_view key) { return w.Settings().GetInt(key); }
    GameWorld w;
    MainMenuButton* buttons = nullptr;
};

TEST(MainMenu, TheFirstLaunchShowsThePrivacyPanelAndHidesTheButtonsUntilAccepted) {
    // The process number keeps parallel runs apart, and clearing the folder first makes this a
    // launch with nothing stored.
    auto dir = std::filesystem::temp_directory_path() / ("lullwick-menu-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        // This block is the first launch. At its end the world and its store are destroyed, so the
        // second launch below knows just what reached the file.
        Menu m(StoredSettings::Open(dir / "settings.db"));
        m.w.E().Frame();
        EXPECT_TRUE(m.Shown("Canvas/PolicyPanel"));
        for (const char* b : {"Canvas/Play", "SoundSwitch", "Canvas/Links/Privacy", "Canvas/Links/More"})
            EXPECT_FALSE(m.Shown(b)) << b;
        m.At("Canvas/PolicyPanel/Card/Accept").Require<Button>().Press();
        m.w.E().Frame();
        EXPECT_EQ(m.Pref("PrivacyPolicy"), 0) << "a grown-up answers first";
        AnswerGrownUpGate(m.w.E());
        m.w.E().Frame();
        EXPECT_EQ(m.Pref("PrivacyPolicy"), 1);
        EXPECT_TRUE(m.Shown("Canvas/Play"));
        EXPECT_FALSE(m.Shown("Canvas/PolicyPanel"));
    }
    Menu later(StoredSettings::Open(dir / "settings.db"));
    later.w.E().Frame();
    EXPECT_FALSE(later.Shown("Canvas/PolicyPanel"));
    EXPECT_TRUE(later.Shown("Canvas/Play"));
    std::filesystem::remove_all(dir);
}

TEST(MainMenu, TheBackKeyOpensTheRatingPanelOrAfterRatingTheExitPanelAndClosesIt) {
    Menu m;
    m.Back();
    EXPECT_TRUE(m.Shown("Canvas/RatePanel"));
    EXPECT_FALSE(m.Shown("Canvas/ExitPanel"));
    EXPECT_FALSE(m.At("Canvas/Play").Require<Button>().Enabled()) << "the menu waits under a panel";
    m.Back();
    EXPECT_FALSE(m.Shown("Canvas/RatePanel"));
    EXPECT_TRUE(m.At("Canvas/Play").Require<Button>().Enabled());
    // Storing RateUs is what sends the next back press to the exit panel instead of the rating
    // panel.
    m.buttons->GoingToStore();
    EXPECT_EQ(m.Pref("RateUs"), 1);
    m.Back();
    EXPECT_TRUE(m.Shown("Canvas/ExitPanel"));
    // Closed by its own button, the next back press only resets the key.
    m.buttons->HideAllPanel();
    EXPECT_EQ(m.Pref("escbtn"), 1);
    m.Back();
    EXPECT_FALSE(m.Shown("Canvas/ExitPanel"));
    EXPECT_EQ(m.Pref("escbtn"), 0);
    // The previous press was used up by putting escbtn back to 0, so this one opens the panel
    // again.
    m.Back();
    EXPECT_TRUE(m.Shown("Canvas/ExitPanel"));
}

TEST(MainMenu, TheBackKeyDoesNothingInAnotherSceneWithoutAnOpenPanel) {
    GameWorld w;
    // Not the selection screen: its own back key goes to the menu.
    w.Load("Gallery");
    GameObject& host = w.E().CreateObject("Host");
    auto& menu = host.AddComponent<MainMenuButton>();
    w.E().Frame();
    w.E().GetInput().KeyChange(Key::Back, true);
    w.E().Frame();
    w.E().GetInput().KeyChange(Key::Back, false);
    w.E().Frame();
    EXPECT_FALSE(menu.DialgouOpen);
    // A 1 left here would use up the first back press in the main menu, as the test above shows.
    EXPECT_EQ(w.Settings().GetInt("escbtn"), 0);
}

TEST(MainMenu, PlaySwitchesTheButtonsOffAndOpensTheSelectionASecondLater) {
    Menu m;
    m.w.Settings().SetInt("PrivacyPolicy", 1);
    m.buttons->Accetp();
    m.buttons->playgame();
    EXPECT_FALSE(m.At("Canvas/Play").Require<Button>().Enabled());
    // The sound switch takes its taps through a collider and not a Button, so it has to be
    // switched off separately.
    EXPECT_FALSE(m.At("SoundSwitch").Require<BoxCollider2D>().Enabled());
    // The two waits bracket the delay: still the menu at 0.9 s, the selection by 1.1 s.
    m.w.E().Advance(0.9);
    EXPECT_EQ(m.w.SceneName(), "MainMenu");
    m.w.E().Advance(0.2);
    EXPECT_EQ(m.w.SceneName(), "SelectionScene");
}

TEST(MainMenu, TheSoundSwitchShowsWhatItDoesNextAndTheAdCallerWaitsForAReturn) {
    Menu m;
    auto& tap = m.At("SoundSwitch").Require<ClickedDetactorAds>();
    m.buttons->Enable_Sound();
    EXPECT_EQ(m.Pref("sounds"), 1);
    // The switch rewires its own tap: once sound is on, the next tap must ask for the opposite.
    EXPECT_EQ(tap.SendMessageToTraget, "Disable_Sound");
    EXPECT_EQ(m.At("SoundSwitch").Require<SpriteRenderer>().sprite, "sound-on.png");
    m.buttons->Disable_Sound();
    EXPECT_EQ(m.Pref("sounds"), 0);
    EXPECT_EQ(tap.SendMessageToTraget, "Enable_Sound");

    EXPECT_EQ(m.Pref("ad_Caller"), 0);
    m.w.Load("SelectionScene");
    m.w.E().Frame();
    EXPECT_FALSE(m.At("Canvas/AdCaller").ActiveSelf()) << "not right after the menu";
    // The bath scene needs no frame of its own. The first visit to the selection has set
    // ad_Caller, so the second one shows the caller.
    m.w.Load("BabyBath");
    m.w.Load("SelectionScene");
    m.w.E().Frame();
    EXPECT_TRUE(m.At("Canvas/AdCaller").ActiveSelf()) << "back from an activity";
}

TEST(RateUs, ThePopUpShowsOnTheThirdFifthAndSeventhStartUntilRated) {
    std::vector<int> shown;
    GameWorld w;
    // One world serves all eight starts, because the counter has to go on from one load of the
    // menu to the next.
    for (int start = 1; start <= 8; ++start) {
        w.Load("MainMenu");
        w.E().Frame();
        if (w.AtPath("Canvas/RatePopUp").ActiveSelf()) shown.push_back(start);
    }
    EXPECT_EQ(shown, (std::vector<int>{3, 5, 7}));
    w.Settings().SetInt("RateUs", 1);
    int before = RateUs::Counter(w.E());
    w.Load("MainMenu");
    w.E().Frame();
    w.Load("MainMenu");
    w.E().Frame();
    EXPECT_EQ(RateUs::Counter(w.E()), before) << "after a rate button it no longer counts";
}

}  // namespace
}  // namespace lullwick::test
