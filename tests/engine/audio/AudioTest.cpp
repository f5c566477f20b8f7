/*
 * Checks clip length reading and the voice bookkeeping behind AudioSource without playing a sound.
 * Short silent WAVs go into a temporary folder, and the engine's audio is pointed at that folder
 * and at a recorder that turns backend calls into text. Tests then change a source, move time on
 * with Advance or Frame, and compare IsPlaying, the voice count or the recorded calls. The end of
 * a clip has to come from its length and the elapsed time, since the recorder reports nothing
 * back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "support/ContentFixture.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"

namespace lullwick::test {
namespace {

// A silent 16-bit mono WAV of `seconds` at 8 kHz.
void WriteWav(const std::filesystem::path& file, double seconds) {
    // Truncating to whole samples before doubling keeps the byte count even: 1.25 s gives 10000
    // samples and 20000 bytes.
    uint32_t rate = 8000, bytes = uint32_t(seconds * rate) * 2;
    // Writes the low n bytes of v, lowest first, as WAV needs on any host: 8000 (0x1f40) in four
    // bytes is 40 1f 00 00.
    auto le = [](std::ofstream& o, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) o.put(char((v >> (8 * i)) & 0xff));
    };
    std::ofstream o(file, std::ios::binary);
    o << "RIFF";
    // The RIFF size leaves out its own 8-byte chunk header: 4 for WAVE, 24 for the format chunk, 8
    // for the data header, then the samples.
    le(o, 36 + bytes, 4);
    o << "WAVEfmt ";
    le(o, 16, 4), le(o, 1, 2), le(o, 1, 2), le(o, rate, 4), le(o, rate * 2, 4), le(o, 2, 2),
        le(o, 16, 2);
    o << "data";
    le(o, bytes, 4);
    for (uint32_t i = 0; i < bytes; ++i) o.put(0);
}

// What the backend was told, in order.
struct Recorder : AudioOutput {
    std::vector<std::string> calls;
    void Start(int voice, const std::filesystem::path& clip, bool loop, float volume) override {
        calls.push_back("start " + std::to_string(voice) + " " + clip.filename().string() +
                        (loop ? " loop " : " ") + std::to_string(int(volume * 100)));
    }
    void Stop(int voice) override { calls.push_back("stop " + std::to_string(voice)); }
    void SetVolume(int voice, float v) override {
        calls.push_back("volume " + std::to_string(voice) + " " + std::to_string(int(v * 100)));
    }
    void SetPaused(bool p) override { calls.push_back(p ? "pause" : "resume"); }
};

class AudioState : public ::testing::Test {
  protected:
    AudioState() : dir({}) {
        // An output stream does not create missing folders, so this must come before the WAVs.
        std::filesystem::create_directories(dir.Root());
        WriteWav(dir.Root() / "half.wav", 0.5);
        WriteWav(dir.Root() / "long.wav", 2.0);
        engine.GetAudio().SetClipFolder(dir.Root());
        engine.GetAudio().SetOutput(&out);
        source = &engine.CreateObject("Speaker").AddComponent<AudioSource>();
        // Takes the new source through its first frame, then forgets those calls, so tests see
        // just their own.
        engine.Frame();
        out.calls.clear();
    }
    // The recorder is declared after the engine and so dies first; detaching it keeps the engine
    // from holding a dangling pointer while it shuts down.
    ~AudioState() override { engine.GetAudio().SetOutput(nullptr); }
    TempContent dir;
    Engine engine;
    Recorder out;
    AudioSource* source;
};

TEST(ClipLength, ReadsOggAndWavHeadersAndRefusesOthers) {
    TempContent dir({{"junk.ogg", "OggS but nothing after it, nothing at all"}, {"x", ""}});
    WriteWav(dir.Root() / "a.wav", 1.25);
    EXPECT_NEAR(ReadClipLength(dir.Root() / "a.wav"), 1.25, 1e-3);
    EXPECT_NEAR(ReadClipLength(std::filesystem::path(LULLWICK_GAME_CONTENT_DIR) / "audio/coin.ogg"),
                0.34, 0.01);
    // A negative length marks a file that cannot be read, which keeps it apart from a real length.
    EXPECT_LT(ReadClipLength(dir.Root() / "junk.ogg"), 0);
    EXPECT_LT(ReadClipLength(dir.Root() / "missing.ogg"), 0);
}

// A clip plays for its length in real time, even with the game's time stopped.
TEST_F(AudioState, PlayingEndsAfterTheClipInRealTime) {
    source->clip = "half.wav";
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    engine.GetClock().SetTimeScale(0);
    engine.Advance(0.4);
    EXPECT_TRUE(source->IsPlaying());
    engine.Advance(0.15);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(out.calls.front(), "start 1 half.wav 100");
}

TEST_F(AudioState, LoopsPlayUntilStoppedAndPlayRestartsTheMainVoice) {
    source->clip = "half.wav";
    source->loop = true;
    source->Play();
    engine.Advance(2);
    EXPECT_TRUE(source->IsPlaying());
    source->Play();  // replaces the voice, never doubles it
    EXPECT_EQ(engine.GetAudio().VoiceCount(), 1u);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    // The second Play takes a fresh voice number, 2, after stopping voice 1.
    EXPECT_EQ(out.calls, (std::vector<std::string>{"start 1 half.wav loop 100", "stop 1",
                                                   "start 2 half.wav loop 100", "stop 2"}));
}

// One-shots layer over the main sound and do not count as it playing; Stop ends them too.
TEST_F(AudioState, OneShotsLayer) {
    source->PlayOneShot("half.wav");
    source->PlayOneShot("half.wav");
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(engine.GetAudio().VoiceCount(), 2u);
    source->Stop();
    EXPECT_EQ(engine.GetAudio().VoiceCount(), 0u);
}

// Listener volume and mute apply to what already plays, set through the helpers or straight
// on the field.
TEST_F(AudioState, VolumeAndMuteApplyAtOnce) {
    source->clip = "long.wav";
    source->volume = 0.8f;
    source->Play();
    engine.GetAudio().SetListenerVolume(0.5f);
    source->SetMute(true);
    source->mute = false;
    engine.Frame();
    // 0.8 at listener volume 0.5 is 40; SetMute sends 0 at once, while the direct write to the
    // field is sent by the following Frame.
    EXPECT_EQ(out.calls, (std::vector<std::string>{"start 1 long.wav 80", "volume 1 40",
                                                   "volume 1 0", "volume 1 40"}));
}

TEST_F(AudioState, PauseAllHoldsTheClipWhereItIs) {
    source->clip = "half.wav";
    source->Play();
    engine.GetAudio().SetPaused(true);
    // Three seconds of pause do not count towards the half-second clip; the 0.6 s after resuming
    // do.
    engine.Advance(3);
    EXPECT_TRUE(source->IsPlaying());
    engine.GetAudio().SetPaused(false);
    engine.Advance(0.6);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioState, DisablingOrDestroyingTheSourceSilencesIt) {
    source->clip = "long.wav";
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    source->SetEnabled(true);
    source->Play();
    engine.Destroy(source->Object());
    engine.Frame();
    EXPECT_EQ(engine.GetAudio().VoiceCount(), 0u);
}

TEST_F(AudioState, AMissingClipIsLoggedOnceAndStaysSilent) {
    LogCapture log;
    source->clip = "nope.ogg";
    source->Play();
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(log.Count("sound clip 'nope.ogg' cannot be read"), 1u);
    source->clip = "../outside.wav";  // names stay inside the clip folder
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(out.calls.empty());
}

TEST_F(AudioState, PlayOnAwakeStartsWhenEnabled) {
    GameObject& o = engine.CreateObject("Music");
    // Inactive while being set up, so clip and playOnAwake are in place before the source is first
    // enabled.
    o.SetActive(false);
    auto& music = o.AddComponent<AudioSource>();
    music.clip = "long.wav";
    music.playOnAwake = true;
    EXPECT_FALSE(music.IsPlaying());
    o.SetActive(true);
    EXPECT_TRUE(music.IsPlaying());
}

}  // namespace
}  // namespace lullwick::test
