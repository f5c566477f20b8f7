// The scene's sound service. A sound is a scene object with one audio source and a unique name
// ("CoinPopUpIn", "WelDonMy"); code plays it by naming the object. One per scene; callers find
// it by type each time.
#pragma once

#include <functional>
#include <string>

#include "engine/object/Behaviour.h"

namespace lullwick {

class AudioSource;

class SoundHalper : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "SoundHalper";
    static void Describe(TypeBuilder<SoundHalper>& t);

    ObjectRef _WatchVideoPopUp;

    // Starts the sound unless it is already playing (a playing sound is not restarted).
    void PlaySound(std::string _SoundObjName);
    // Layers one more copy of the sound's clip over whatever it plays.
    void PlaySoundOnce(std::string _SoundObjName);
    void StopSound(std::string _SoundObjName);
    // One of "laugh1" to "laugh20". A missing laugh object is not caught here: it ends the
    // caller's handler.
    void PlayBabyLaugh();
    void ClosePopUpWatchVideo();

    // The scene's service, or a MissingReference naming what is missing.
    static SoundHalper& In(const Engine& engine);
    // The named sound object's source, or null when the object has none; a name with no
    // active object at all throws MissingReference.
    static AudioSource* SourceOf(const Engine& engine, const std::string& name);
    // Runs `use` on the named sound's source under the catch-all; an object without a source
    // logs "Sound Not Found: NAME".
    static void WithSource(const Engine& engine, const std::string& name,
                           const std::function<void(AudioSource&)>& use);
};

// The one way game code plays a sound by its object's name: logged ("SoundObj name: NAME"),
// not restarted while it plays, "Sound Not Found: NAME" when the object has no source, and a
// logged MissingReference when the scene has no such object. No SoundHalper is needed.
void PlayNamedSound(const Engine& engine, std::string_view name);

// Plays the named sound object of the scene when there is one (and it has a source), unlogged:
// for the kit's own optional sounds, which a scene may leave out.
void PlaySoundIfPresent(const Engine& engine, std::string_view name);
void StopSoundIfPresent(const Engine& engine, std::string_view name);

}  // namespace lullwick
