// The engine's voices played through SDL_mixer. Without a sound card SDL's usual drivers fail
// to open; the mixer then falls back to the dummy driver, so the game runs silent instead of
// not at all.
#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace lullwick::sdl {

class Mixer : public AudioOutput {
  public:
    // Null (and why) when no driver at all, not even the dummy, can be opened.
    static std::unique_ptr<Mixer> Open(std::string* error);
    ~Mixer() override;

    void Start(int voice, const std::filesystem::path& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetPaused(bool paused) override;
    // The app is in the background: silent until it returns, whatever the game paused.
    void SetSuspended(bool suspended);

    const std::string& Driver() const { return driver_; }
    // Whether a mixer channel still plays the voice.
    bool Sounding(int voice) const;

  private:
    Mixer() = default;
    Mix_Chunk* Chunk(const std::filesystem::path& clip);
    void ApplyPause();

    std::string driver_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<int> channelVoice_;  // the voice each channel was last given
    bool paused_ = false, suspended_ = false;
};

}  // namespace lullwick::sdl
