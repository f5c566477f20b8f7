/*
 * Switches sound at two levels, each backed by a stored integer. SetMainSound changes the volume
 * and stores the choice for ApplyMainSound to read back, while MuteScene touches only the sources
 * and leaves storing VolumeMute to its caller.
 */
#include "game/base/SoundSwitches.h"

#include "game/base/StoredKeys.h"
#include "engine/audio/Audio.h"
#include "engine/Engine.h"
#include "engine/store/StoredSettings.h"

namespace lullwick {

void SoundSwitches::SetMainSound(Engine& engine, bool on) {
    engine.GetAudio().SetListenerVolume(on ? 1.0f : 0.0f);
    engine.Settings().SetInt(keys::Sounds, on ? 1 : 0);
}

void SoundSwitches::ApplyMainSound(Engine& engine) {
    engine.GetAudio().SetListenerVolume(MainSoundOn(engine) ? 1.0f : 0.0f);
}

bool SoundSwitches::MainSoundOn(const Engine& engine) {
    // Only a stored 1 is on, so an absent key, which reads 0, means silence.
    return engine.Settings().GetInt(keys::Sounds) == 1;
}

void SoundSwitches::MuteScene(Engine& engine, bool mute) {
    for (AudioSource* source : engine.FindObjectsOfType<AudioSource>(true)) source->SetMute(mute);
}

bool SoundSwitches::SceneMuted(const Engine& engine) {
    return engine.Settings().GetInt(keys::VolumeMute) == 1;
}

}  // namespace lullwick
