// Sound: clips, sources on scene objects, one listener volume, pause-all. The engine keeps the
// whole audio state (what plays, how loud, for how long), so a headless run and its tests read
// the same state the desktop backend plays. A clip is a file under content/audio ("pop.ogg");
// its length comes from the file's header, so `isPlaying` ends when the sound would.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"

namespace lullwick {

class Engine;
class AudioSource;

// What plays the voices: the desktop backend. Volumes are final (source, mute and listener
// applied), 0..1.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void Start(int voice, const std::filesystem::path& clip, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
};

// The seconds of sound in an OGG Vorbis or WAV file; negative when the file is missing or not
// one of those.
double ReadClipLength(const std::filesystem::path& file);

class Audio {
  public:
    explicit Audio(Engine& engine) : engine_(engine) {}

    void SetClipFolder(std::filesystem::path folder);
    const std::filesystem::path& ClipFolder() const { return folder_; }
    // The output is not owned; null (headless) keeps the state only.
    void SetOutput(AudioOutput* output);

    // Seconds; 0 for a clip that cannot be read, which is logged once.
    double ClipLength(std::string_view clip);
    bool ClipUsable(std::string_view clip) { return ClipLength(clip) > 0; }

    // The global listener volume, 0..1; it applies to every voice at once.
    float ListenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);
    // Pause-all: voices hold where they are and run on when unpaused.
    bool Paused() const { return paused_; }
    void SetPaused(bool paused);

    // Voices. A source has one main voice (Play replaces it) and any number of one-shots.
    void Play(AudioSource& source, const std::string& clip, bool loop, bool oneShot);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    // Source volume or mute changed: apply now.
    void Refresh(const AudioSource& source);
    size_t VoiceCount() const { return voices_.size(); }

    // Once a frame: voices that ran out end, voices of gone sources stop.
    void Update();

  private:
    struct Voice {
        int id;
        SlotId source;
        std::string clip;
        bool loop;
        bool oneShot;
        double remaining;
        float volume;  // final, last sent
    };
    float FinalVolume(SlotId source) const;
    void Resend(Voice& v);  // tells the output a changed final volume
    void End(Voice& v);

    Engine& engine_;
    std::filesystem::path folder_;
    AudioOutput* output_ = nullptr;
    std::map<std::string, double, std::less<>> lengths_;
    std::vector<Voice> voices_;
    int nextVoice_ = 1;
    float listenerVolume_ = 1;
    bool paused_ = false;
    double lastRealTime_ = 0;
};

// Plays clips at its object. Disabling or deactivating it stops its sound, as on a phone.
class AudioSource : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "AudioSource";
    static void Describe(TypeBuilder<AudioSource>& t);

    std::string clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    void Play();
    void Stop();
    // Layers the clip over whatever plays; Stop ends it too.
    void PlayOneShot(std::string clipName);
    void SetClip(std::string clipName) { clip = std::move(clipName); }
    bool IsPlaying() const;
    void SetVolume(float v);
    void SetMute(bool m);

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lullwick
