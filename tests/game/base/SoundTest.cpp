/*
 * Exercises sounds played by object name, the main sound switch and the scene mute, a music player
 * and a particle holder that outlive scene loads, and a sprite that flips on a timer. The Sounds
 * fixture builds a world with one playable source and one object without a source, and its tests
 * judge the outcome by the number of live voices, the sources' own flags and the captured log. The
 * free-standing tests build their own world, load scenes where the behaviour hangs on a load, and
 * run frames between a change and the check that depends on it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/GameWorld.h"
#include "game/base/SoundHalper.h"
#include "game/base/SoundManager.h"
#include "game/base/SoundSwitches.h"
#include "game/base/StoredKeys.h"
#include "game/effects/Toggle_Sprite.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"

namespace lullwick::test {
namespace {

class Sounds : public ::testing::Test {
  protected:
    Sounds() {
        helper = &w.E().CreateObject("Sounds").AddComponent<SoundHalper>();
        pop = &Sound("Pop", "pop.ogg");
        w.E().CreateObject("Silent");
        // Runs one frame before any test body, so the helper and the source are past their first
        // frame when a test calls PlaySound.
        w.E().Frame();
    }
    AudioSource& Sound(const char* name, const char* clip) {
        auto& s = w.E().CreateObject(name).AddComponent<AudioSource>();
        s.clip = clip;
        return s;
    }
    GameWorld w;
    SoundHalper* helper;
    AudioSource* pop;
};

TEST_F(Sounds, PlaySoundLeavesAPlayingSoundAloneWhilePlaySoundOnceLayersAnother) {
    Audio& audio = w.E().GetAudio();
    helper->PlaySound("Pop");
    EXPECT_TRUE(pop->IsPlaying());
    EXPECT_EQ(audio.VoiceCount(), 1u);
    helper->PlaySound("Pop");
    EXPECT_EQ(audio.VoiceCount(), 1u);
    helper->PlaySoundOnce("Pop");
    EXPECT_EQ(audio.VoiceCount(), 2u);
    EXPECT_TRUE(w.log.Contains("SoundObj name: Pop"));
    // Stopping by name ends the layered voice as well as the first one: the count goes from 2 to
    // 0, not to 1.
    helper->StopSound("Pop");
    EXPECT_FALSE(pop->IsPlaying());
    EXPECT_EQ(audio.VoiceCount(), 0u);
}

TEST_F(Sounds, AnObjectWithoutASourceOrNoObjectAtAllPlaysNothing) {
    helper->PlaySound("Silent");
    EXPECT_TRUE(w.log.Contains("Sound Not Found: Silent"));
    helper->PlaySound("Nowhere");  // caught: the call just ends
    EXPECT_TRUE(w.log.Contains("function not set"));
    EXPECT_EQ(w.E().GetAudio().VoiceCount(), 0u);
}

TEST_F(Sounds, TheBabyLaughsOneOfTwentyAndAMissingLaughFailsTheCaller) {
    for (int i = 1; i <= 20; ++i) {
        std::string name = "laugh" + std::to_string(i);
        Sound(name.c_str(), (name + ".ogg").c_str());
    }
    helper->PlayBabyLaugh();
    EXPECT_EQ(w.E().GetAudio().VoiceCount(), 1u);
    w.E().Destroy(w.Find("laugh1")), w.E().Destroy(w.Find("laugh2"));
    // The frame lets both removals go through before the laughs are drawn again.
    w.E().Frame();
    // Within a few tries the draw lands on a missing one; the failure is the caller's.
    bool failed = false;
    // Two of the twenty laughs are gone, so an even draw misses one time in ten; 200 draws without
    // a miss then have a chance of 0.9^200, under one in a billion.
    for (int i = 0; i < 200 && !failed; ++i) {
        try {
            helper->PlayBabyLaugh();
        } catch (const MissingReference&) {
            failed = true;
        }
    }
    EXPECT_TRUE(failed);
}

TEST_F(Sounds, SceneMuteReachesTheSourcesThatExistAndNotOnesMadeLater) {
    GameObject& hidden = w.E().CreateObject("Hidden");
    auto& later = hidden.AddComponent<AudioSource>();
    // Switched off before the mute, so the check on it shows that the mute reaches sources on
    // inactive objects too.
    hidden.SetActive(false);
    SoundSwitches::MuteScene(w.E(), true);
    EXPECT_TRUE(pop->mute);
    EXPECT_TRUE(later.mute);  // switched on later, it stays quiet
    AudioSource& coin = Sound("CoinSound", "coin.ogg");
    EXPECT_FALSE(coin.mute);
    SoundSwitches::MuteScene(w.E(), false);
    EXPECT_FALSE(pop->mute);
}

TEST(SoundSwitch, TheMainSwitchIsOnAfterEveryLaunchWhileTheSceneMuteIsKept) {
    auto file = std::filesystem::temp_directory_path() /
                ("lullwick-sound-" + std::to_string(::getpid()) + ".db");
    // The process id in the name keeps parallel runs apart; the removal clears a file left by an
    // earlier process with the same id.
    std::filesystem::remove(file);
    {
        // Each world lives in its own block, so the first is gone before the second opens the same
        // file; that stands for closing and relaunching the game.
        GameWorld w(GameContentDir(), StoredSettings::Open(file));
        SoundSwitches::SetMainSound(w.E(), false);
        EXPECT_EQ(w.E().GetAudio().ListenerVolume(), 0);
        w.Settings().SetInt(keys::VolumeMute, 1);
    }
    {
        GameWorld w(GameContentDir(), StoredSettings::Open(file));
        // The 0 stored by the first run is still there after the reopening; the splash scene is
        // what turns it back to 1.
        EXPECT_EQ(w.Settings().GetInt(keys::Sounds), 0);
        w.Load("SplashScene");
        w.E().Frame();
        EXPECT_EQ(w.Settings().GetInt(keys::Sounds), 1);
        SoundSwitches::ApplyMainSound(w.E());
        EXPECT_EQ(w.E().GetAudio().ListenerVolume(), 1);
        EXPECT_TRUE(SoundSwitches::SceneMuted(w.E()));
    }
    std::filesystem::remove(file);
}

TEST(BgSoundScript, OneMusicPlayerLastsTheRunHoweverOftenItsSceneComesBack) {
    GameWorld w;
    w.Load("SplashScene");
    w.E().Frame();
    for (int visit = 0; visit < 2; ++visit) {
        w.E().GetSceneManager().LoadScene("SplashScene");
        w.E().Frame();
        w.E().Frame();
    }
    auto players = w.E().FindObjectsOfType<BgSoundScript>();
    // SplashScene has been loaded three times by now. The check is an ASSERT because players[0] is
    // read next.
    ASSERT_EQ(players.size(), 1u);
    EXPECT_TRUE(players[0]->Object().Require<AudioSource>().IsPlaying());
    w.E().GetSceneManager().LoadScene("MainMenu");
    w.E().Frame();
    EXPECT_EQ(w.E().GetAudio().VoiceCount(), 1u);
}

TEST(SoundManager, TheFirstKeepsItsParticlesAcrossLoadsAndLaterOnesStayIdle) {
    GameWorld w;
    w.Load("MainMenu");
    Engine& e = w.E();
    auto make = [&](const char* name) -> SoundManager& {
        GameObject& holder = e.CreateObject(name);
        GameObject& task = e.CreateObject("TaskComplete");
        // Neither particle system plays by itself, so a playing one further down can only have
        // been started by the manager.
        task.AddComponent<ParticleSystem>().playOnAwake = false;
        e.CreateObject("MyPart").AddComponent<ParticleSystem>().playOnAwake = false;
        auto& m = holder.AddComponent<SoundManager>();
        m._TaskCompletePart = task.Require<ParticleSystem>().RefAs<ParticleSystem>();
        return m;
    };
    SoundManager& first = make("Celebrate");
    e.Frame();
    EXPECT_EQ(SoundManager::Current(e), &first);
    e.GetSceneManager().LoadScene("SelectionScene");
    e.Frame();
    // An ASSERT, since the reference to the first manager is used again below and holds only if
    // its object outlived the load.
    ASSERT_NE(SoundManager::Current(e), nullptr);
    first.LevelCompleteParticel();
    EXPECT_TRUE(first._LevelCompletePart->IsPlaying());
    EXPECT_EQ(first._LevelCompletePart->Object().Name(), "MyPart");
    SoundManager& second = make("Again");
    e.Frame();
    EXPECT_EQ(SoundManager::Current(e), &first);
    // The second holder had a MyPart object to find as well; its empty reference shows that it
    // never took up its role.
    EXPECT_FALSE(second._LevelCompletePart);
}

TEST(ToggleSprite, FlipsOnItsPeriodAndKeepsOneRandomPeriodPerEnable) {
    GameWorld w(kNoContent);
    Engine& e = w.E();
    // The world is made with kNoContent, so the test points the audio at the clip folder itself
    // for tick.ogg.
    e.GetAudio().SetClipFolder(GameContentDir() / "audio");
    GameObject& o = e.CreateObject("Lamp");
    auto& sr = o.AddComponent<SpriteRenderer>();
    sr.sprite = "on.png";
    auto& click = o.AddComponent<AudioSource>();
    click.clip = "tick.ogg";
    auto& toggle = o.AddComponent<Toggle_Sprite>();
    toggle.spritesToToggle = {"on.png", "off.png"};
    toggle.onOffRandomly = true;
    toggle.minRange = 1;
    toggle.maxRange = 3;
    e.Frame();
    // The drawn period is written to onOffAfterTime by the first frame, and must lie between
    // minRange and maxRange, here 1 to 3 seconds.
    float period = toggle.onOffAfterTime;
    EXPECT_GE(period, 1);
    EXPECT_LE(period, 3);
    e.Advance(period + 0.05);
    EXPECT_EQ(sr.sprite, "off.png");
    while (sr.sprite != "on.png") e.Frame();
    // The second flip is due at twice the period: with a period of 2 s, off at 2 s and on again at
    // 4 s. The 0.05 allows for the length of a frame.
    EXPECT_NEAR(e.GetClock().Time(), 2 * period, 0.05);
    EXPECT_TRUE(click.IsPlaying());
    // Four more periods make an even number of flips, so the sprite is back at on.png, and the
    // period must still be the one first drawn.
    e.Advance(period * 4);
    EXPECT_EQ(toggle.onOffAfterTime, period);

    o.SetActive(false);
    e.Advance(period * 2);
    EXPECT_EQ(sr.sprite, "on.png");  // the loop ended with the object
}

}  // namespace
}  // namespace lullwick::test
