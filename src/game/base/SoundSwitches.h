// The game's two sound switches. The main switch ("sounds") sets the global listener volume, so
// it carries into every later scene; the splash turns it back on at every launch. The scene
// mute ("VolumeMute") mutes the audio sources that exist when it is applied and survives a
// restart; sources made later (a spawned coin's sound) play.
#pragma once

namespace lullwick {

class Engine;

class SoundSwitches {
  public:
    static void SetMainSound(Engine& engine, bool on);
    // The stored main switch onto the listener volume.
    static void ApplyMainSound(Engine& engine);
    static bool MainSoundOn(const Engine& engine);

    // Every audio source of the loaded scenes now, inactive ones too, so that a sound object
    // switched on later in a muted scene stays quiet.
    static void MuteScene(Engine& engine, bool mute);
    static bool SceneMuted(const Engine& engine);
};

}  // namespace lullwick
