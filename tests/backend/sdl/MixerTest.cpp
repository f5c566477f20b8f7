// The sound backend on SDL's dummy driver: what a machine without a sound card gets.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/Engine.h"
#include "backend/sdl/Mixer.h"

namespace lullwick::test {
namespace {

TEST(Mixer, PlaysTheEnginesVoicesOnTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto mixer = sdl::Mixer::Open(&error);
    ASSERT_TRUE(mixer) << error;
    EXPECT_EQ(mixer->Driver(), "dummy");

    Engine engine;
    engine.GetAudio().SetClipFolder(std::filesystem::path(LULLWICK_GAME_CONTENT_DIR) / "audio");
    engine.GetAudio().SetOutput(mixer.get());
    auto& loop = engine.CreateObject("Water").AddComponent<AudioSource>();
    loop.clip = "water.ogg";
    loop.loop = true;
    auto& pop = engine.CreateObject("Pop").AddComponent<AudioSource>();
    pop.clip = "pop.ogg";
    loop.Play();
    pop.Play();
    EXPECT_TRUE(mixer->Sounding(1));
    EXPECT_TRUE(mixer->Sounding(2));

    engine.GetAudio().SetPaused(true);
    EXPECT_EQ(Mix_Paused(-1), 2);
    engine.GetAudio().SetPaused(false);
    mixer->SetSuspended(true);  // the app went to the background
    EXPECT_EQ(Mix_Paused(-1), 2);
    mixer->SetSuspended(false);
    EXPECT_EQ(Mix_Paused(-1), 0);

    engine.GetAudio().SetListenerVolume(0.5f);
    loop.SetMute(true);
    EXPECT_EQ(Mix_Volume(0, -1) + Mix_Volume(1, -1), MIX_MAX_VOLUME / 2);  // pop at half, water silent
    loop.Stop();
    EXPECT_FALSE(mixer->Sounding(1));
    engine.GetAudio().SetOutput(nullptr);
}

}  // namespace
}  // namespace lullwick::test
