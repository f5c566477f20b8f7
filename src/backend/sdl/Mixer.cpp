/*
 * Plays numbered voices on SDL_mixer channels. Open starts the audio device and sizes a table with
 * one slot per channel; Start fetches a cached clip, lets SDL_mixer pick a free channel and writes
 * the voice into that channel's slot. Stop, SetVolume and Sounding find a voice again by scanning
 * that table.
 */
#include "backend/sdl/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace lullwick::sdl {

namespace {
constexpr int kChannels = 32;

bool OpenDevice(std::string* why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *why = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        *why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

int ToMixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<Mixer> Mixer::Open(std::string* error) {
    std::string why;
    if (!OpenDevice(&why)) {
        Log::Warning("no sound device ({}); playing silently", why);
        // SDL picks its driver when the audio subsystem starts, so the hint must be set before the
        // second attempt.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (!OpenDevice(&why)) {
            if (error) *error = why;
            return nullptr;
        }
    }
    Mix_Init(MIX_INIT_OGG);
    std::unique_ptr<Mixer> m(new Mixer());
    m->driver_ = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
    m->channelVoice_.assign(size_t(Mix_AllocateChannels(kChannels)), 0);
    return m;
}

Mixer::~Mixer() {
    Mix_HaltChannel(-1);
    for (auto& [_, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Mixer::Chunk(const std::filesystem::path& clip) {
    auto it = chunks_.find(clip.string());
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(clip.c_str());
    if (c == nullptr) Log::Warning("sound {} cannot be played: {}", clip.string(), Mix_GetError());
    // A failed load is stored as null too, so a bad clip is read and warned about once.
    chunks_[clip.string()] = c;
    return c;
}

void Mixer::Start(int voice, const std::filesystem::path& clip, bool loop, float volume) {
    Mix_Chunk* c = Chunk(clip);
    if (c == nullptr) return;
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) {  // every channel busy: make more
        // Doubling (32 to 64) keeps the table as long as the channel count, so the channel number
        // stays a valid index.
        channelVoice_.resize(size_t(Mix_AllocateChannels(int(channelVoice_.size()) * 2)), 0);
        channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    }
    if (channel < 0) return;
    // A channel keeps its volume from one clip to the next, so it is set at each start.
    Mix_Volume(channel, ToMixVolume(volume));
    channelVoice_[size_t(channel)] = voice;
}

void Mixer::Stop(int voice) {
    for (size_t ch = 0; ch < channelVoice_.size(); ++ch)
        if (channelVoice_[ch] == voice) {
            Mix_HaltChannel(int(ch));
            channelVoice_[ch] = 0;
        }
}

void Mixer::SetVolume(int voice, float volume) {
    for (size_t ch = 0; ch < channelVoice_.size(); ++ch)
        if (channelVoice_[ch] == voice) Mix_Volume(int(ch), ToMixVolume(volume));
}

bool Mixer::Sounding(int voice) const {
    // A slot keeps its voice after the clip ends by itself, hence the Mix_Playing test; a paused
    // channel still counts as playing.
    for (size_t ch = 0; ch < channelVoice_.size(); ++ch)
        if (channelVoice_[ch] == voice && Mix_Playing(int(ch))) return true;
    return false;
}

void Mixer::SetPaused(bool paused) {
    paused_ = paused;
    ApplyPause();
}

void Mixer::SetSuspended(bool suspended) {
    suspended_ = suspended;
    ApplyPause();
}

void Mixer::ApplyPause() {
    // Sound resumes only when both flags are clear: returning from the background leaves a paused
    // game paused.
    if (paused_ || suspended_)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace lullwick::sdl
