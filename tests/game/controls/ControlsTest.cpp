// The in-scene controls of the kit: the gear menu, the scene mute, the task bar and the pause
// pop-up.
#include <gtest/gtest.h>

#include "support/KitWorld.h"
#include "game/ads/ClickedDetactorAds.h"
#include "game/controls/HomeButtonHandler.h"
#include "game/controls/Paused_Menu.h"
#include "engine/input/Input.h"
#include "game/base/StoredKeys.h"
#include "game/controls/TaskBarHandler.h"
#include "engine/render/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/time/Clock.h"
#include "engine/ui/SpriteButton.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rewards/LevelCompleteManager.h"

namespace lullwick::test {
namespace {

// Taps go through the input at the buttons' positions, so a button that is switched off really
// does ignore them.
TEST(GearMenu, UnfoldsIgnoringASecondTapAndFoldsBackDisablingAtOnce) {
    KitWorld k;
    GameObject& gear = k.At("Menu/Gear");
    GameObject& home = k.At("Menu/Home");
    GameObject& volume = k.At("Menu/Volume");
    Vec3 at = gear.Position();
    EXPECT_FALSE(home.Require<SpriteButton>().Enabled());

    k.Tap(at);
    k.Run(0.2);
    // This lands 0.2 s into the unfolding. If it counted, the menu would be on its way back 0.4 s
    // later instead of standing fully open.
    k.Tap(at);  // ignored: the gear is switched off while it turns
    k.Run(0.4);
    EXPECT_NEAR(home.LocalPosition().y, -0.9f, 1e-4f);
    EXPECT_NEAR(volume.LocalPosition().y, -1.7f, 1e-4f);
    EXPECT_NEAR(gear.LocalEulerAngles().z, 90, 1e-3f);
    EXPECT_TRUE(home.Require<SpriteButton>().Enabled());
    EXPECT_TRUE(gear.Require<SpriteButton>().Enabled());

    k.Tap(at);
    // Checked before any more time runs: the buttons go off with the tap, not at the end of the
    // fold, so none can be pressed while it slides away.
    EXPECT_FALSE(home.Require<SpriteButton>().Enabled());
    EXPECT_FALSE(volume.Require<SpriteButton>().Enabled());
    k.Run(0.6);
    EXPECT_NEAR(home.LocalPosition().y, 0, 1e-4f);
    EXPECT_EQ(gear.LocalRotation().z, 0);

    // Unfolded again, home goes to the selection screen.
    k.Tap(at);
    k.Run(0.6);
    k.Tap(home.Position());
    k.Run(0.1);
    EXPECT_EQ(k.w.SceneName(), "SelectionScene");
}

TEST(SceneMute, AStoredMuteMutesTheSceneAndOneTapUnmutes) {
    auto store = StoredSettings::InMemory();
    // Stored before the world is built, because the scene reads the setting as it starts; the
    // checks right after the construction rely on that.
    store->SetInt(keys::VolumeMute, 1);
    KitWorld k(std::move(store));
    auto& sprite = k.At("Menu/Volume").Require<SpriteRenderer>();
    auto& coinSound = k.At("Sounds/COINSOUND").Require<AudioSource>();
    EXPECT_TRUE(coinSound.mute);
    EXPECT_EQ(sprite.sprite, "sound-off.png");

    auto& menu = *k.E().FindObjectOfType<HomeButtonHandler>();
    // The handler is called directly here, so the test needs no unfolded menu. Each call flips the
    // stored value, the sources and the picture together.
    menu.OnClickVolumeBtn();
    EXPECT_FALSE(coinSound.mute);
    EXPECT_EQ(sprite.sprite, "sound-on.png");
    EXPECT_EQ(k.w.Settings().GetInt(keys::VolumeMute), 0);
    menu.OnClickVolumeBtn();
    EXPECT_TRUE(coinSound.mute);
    EXPECT_EQ(k.w.Settings().GetInt(keys::VolumeMute), 1);
}

TEST(TaskBar, FillsInItsSegmentsAndStaysFull) {
    KitWorld k;
    k.At("TaskBar").SetActive(true);
    auto* bar = TaskBarHandler::Current(k.E());
    ASSERT_NE(bar, nullptr);
    auto& fill = k.At("TaskBar/Fill").Require<Image>();
    auto& hand = k.At("TaskBar/Hand").Require<Animator>();
    EXPECT_FALSE(fill.Enabled());
    // A bar that nobody has set up has 28 segments: 27 calls leave it short of full, the 28th
    // fills it, and the 29th leaves it at 1 instead of running past.
    for (int i = 1; i <= 27; ++i) bar->StartLoadingBar();
    EXPECT_TRUE(fill.Enabled());
    EXPECT_TRUE(hand.Enabled());
    EXPECT_LT(fill.fillAmount, 1);
    bar->StartLoadingBar();
    EXPECT_FLOAT_EQ(fill.fillAmount, 1);
    bar->StartLoadingBar();
    EXPECT_FLOAT_EQ(fill.fillAmount, 1);

    // The first call of a fresh bar fixes the segments, whichever operation comes later.
    bar->_isFirstTime = true;
    // This call sets four segments and also counts as the first step. With the two calls after it
    // the bar stands at 3/4 = 0.75, and one more fills it.
    bar->StartLoadingBarForAll(4);
    for (int i = 0; i < 2; ++i) bar->StartLoadingBar();
    EXPECT_FLOAT_EQ(fill.fillAmount, 0.75f);
    bar->StartLoadingBar();
    EXPECT_FLOAT_EQ(fill.fillAmount, 1);
}

TEST(PauseMenu, OpensFromItsButtonAndResumesWithTimeRunning) {
    KitWorld k;
    GameObject& pauseButton = k.At("PauseButton");
    GameObject& popup = k.At("RewardedVideoCaller/PausePopUp");
    k.Tap(pauseButton.Position());
    EXPECT_TRUE(popup.ActiveSelf());
    EXPECT_FALSE(pauseButton.Require<ClickedDetactorAds>().Enabled());
    EXPECT_TRUE(k.w.log.Contains("Paused Fun Activate"));

    // At half speed the 0.2 s of game time take 0.4 s, which the run of 0.45 s just covers. The
    // odd scale also shows that resuming sets it to 1 and doesn't merely leave it alone.
    k.E().GetClock().SetTimeScale(0.5f);
    int errors = 0;  // a plain resume is no fault: it logs no error
    int sink = Log::AddSink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    popup.Require<Paused_Menu>().PanelOff();
    k.Run(0.45);  // 0.2 s of game time at half speed
    // The sink holds a reference to the local counter, so it must be removed before the test
    // returns and the counter is gone.
    Log::RemoveSink(sink);
    EXPECT_EQ(errors, 0);
    EXPECT_FALSE(popup.ActiveSelf());
    EXPECT_TRUE(pauseButton.Require<ClickedDetactorAds>().Enabled());
    EXPECT_FLOAT_EQ(k.E().GetClock().TimeScale(), 1);
    EXPECT_EQ(k.w.Settings().GetInt(keys::Pause), 0);
}

// The phone's back key in an activity: a press opens the pause pop-up, the next closes it;
// while the level completion holds the screen it does nothing.
TEST(PauseMenu, TheBackKeyOpensItAndASecondPressClosesIt) {
    KitWorld k;
    GameObject& popup = k.At("RewardedVideoCaller/PausePopUp");
    // One full press: down for a frame, then up for a frame, so that the next call counts as a new
    // press. The 0.3 s that follow cover the 0.2 s the pop-up takes to close.
    auto back = [&] {
        k.E().GetInput().KeyChange(Key::Back, true);
        k.E().Frame();
        k.E().GetInput().KeyChange(Key::Back, false);
        k.E().Frame();
        k.Run(0.3);
    };
    back();
    EXPECT_TRUE(popup.ActiveSelf());
    back();
    EXPECT_FALSE(popup.ActiveSelf());
    EXPECT_TRUE(k.At("PauseButton").Require<ClickedDetactorAds>().Enabled());

    k.popups->Active_LevelComplete_CoinPopUp();
    back();
    EXPECT_FALSE(popup.ActiveSelf()) << "not over the coin rain";
}

TEST(PauseMenu, WithoutItsPopUpThePauseButtonKeepsWorking) {
    KitWorld k;
    // Renaming the parent makes the pop-up impossible to find by its usual path, while the menu
    // component is still there to be called.
    k.At("RewardedVideoCaller").SetName("Elsewhere");
    auto& menu = k.At("Elsewhere/PausePopUp").Require<Paused_Menu>();
    menu.Paused_Fun();
    // Opening the pop-up normally disables this button until the resume. With no pop-up there is
    // no resume, so a disabled button would stay dead.
    EXPECT_TRUE(k.At("PauseButton").Require<ClickedDetactorAds>().Enabled());
    EXPECT_TRUE(k.w.log.Contains("no pause pop-up"));
}

TEST(PauseMenu, TheSoundButtonsSwitchTheMainSoundAndHomeOpensTheMenu) {
    KitWorld k;
    auto& menu = k.At("RewardedVideoCaller/PausePopUp").Require<Paused_Menu>();
    menu.Disable_sounds();
    EXPECT_FLOAT_EQ(k.E().GetAudio().ListenerVolume(), 0);
    // The two buttons take turns: once the sound is off, soundOn shows as the way back and
    // soundOff is hidden.
    EXPECT_TRUE(menu.soundOn->ActiveSelf());
    EXPECT_FALSE(menu.soundOff->ActiveSelf());
    menu.enable_sounds();
    EXPECT_FLOAT_EQ(k.E().GetAudio().ListenerVolume(), 1);
    menu.Home_Fun();
    k.Run(1.05);
    EXPECT_EQ(k.w.SceneName(), "MainMenu");
}

TEST(PuppyPanel, BouncesInChangesItsPuppyAndShrinksAwayOnNext) {
    GameWorld w(kNoContent);
    Engine& e = w.E();
    e.SetActiveScene(e.CreateScene("Panel"));
    GameObject& panel = e.CreateObject("Panel");
    GameObject& inner = e.CreateObject("Inner", &panel);
    GameObject& puppy = e.CreateObject("Puppy", &inner);
    GameObject& next = e.CreateObject("Next", &inner);
    // The next button starts out invisible; ActiveNextBtn is what turns its renderer on further
    // down.
    next.AddComponent<SpriteRenderer>().SetEnabled(false);
    auto& nextButton = next.AddComponent<SpriteButton>();
    auto& manager = panel.AddComponent<LevelCompleteManager>();
    manager._PuppyObj = puppy.AddComponent<SpriteRenderer>().RefAs<SpriteRenderer>();
    manager._PuppySprt1 = {"a1.png", "a2.png", "a3.png", "a4.png"};
    manager._PuppySprt2 = {"b1.png", "b2.png", "b3.png"};
    manager._NextBtn = next.Ref();
    e.Frame();
    auto in = [](const std::vector<std::string>& list, const std::string& v) {
        return std::find(list.begin(), list.end(), v) != list.end();
    };
    EXPECT_TRUE(in(manager._PuppySprt1, manager._PuppyObj->sprite));
    // _ActivePuppy counts from 1, so the picture sits one place lower in the list: puppy 3 is
    // a3.png at index 2.
    EXPECT_EQ(manager._PuppyObj->sprite, manager._PuppySprt1[size_t(manager._ActivePuppy - 1)]);
    // By 1.45 s the bounce has settled at a scale of 1.32 and the puppy has changed from a picture
    // of the first list to one of the second.
    e.Advance(1.45);
    EXPECT_TRUE(in(manager._PuppySprt2, manager._PuppyObj->sprite));
    EXPECT_NEAR(panel.LocalScale().x, 1.32f, 1e-4f);

    manager.ActiveNextBtn();
    EXPECT_TRUE(next.Require<SpriteRenderer>().Enabled());
    manager.OnClickNextBtn();
    // The button goes off with the click itself, before the shrinking, so a second tap cannot
    // start it again.
    EXPECT_FALSE(nextButton.Enabled());
    e.Advance(0.55);
    // The child object is what shrinks to nothing; the scale of 1.32 above was read from the panel
    // itself.
    EXPECT_FLOAT_EQ(inner.LocalScale().x, 0);
}

}  // namespace
}  // namespace lullwick::test
