/*
 * Plays and stops sounds by looking up a scene object by name and using its AudioSource.
 * PlaySound, PlaySoundOnce and StopSound go through WithSource, which turns failures into log
 * lines. PlayBabyLaugh calls SourceOf directly and lets them throw, while the IfPresent functions
 * skip whatever is absent without a word.
 */
#include "game/base/SoundHalper.h"

#include "game/base/GeneralScript.h"
#include "engine/audio/Audio.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace lullwick {

void SoundHalper::Describe(TypeBuilder<SoundHalper>& t) {
    t.Field("_WatchVideoPopUp", &SoundHalper::_WatchVideoPopUp)
        .Op("PlaySound", &SoundHalper::PlaySound)
        .Op("PlaySoundOnce", &SoundHalper::PlaySoundOnce)
        .Op("StopSound", &SoundHalper::StopSound)
        .Op("PlayBabyLaugh", &SoundHalper::PlayBabyLaugh)
        .Op("ClosePopUpWatchVideo", &SoundHalper::ClosePopUpWatchVideo);
}

SoundHalper& SoundHalper::In(const Engine& engine) {
    if (auto* s = engine.FindObjectOfType<SoundHalper>()) return *s;
    throw MissingReference("this scene has no SoundHalper");
}

AudioSource* SoundHalper::SourceOf(const Engine& engine, const std::string& name) {
    GameObject* o = engine.Find(name);
    if (o == nullptr) throw MissingReference("no sound object named '" + name + "'");
    return o->GetComponent<AudioSource>();
}

void SoundHalper::WithSource(const Engine& engine, const std::string& name,
                             const std::function<void(AudioSource&)>& use) {
    // The catch-all covers both the lookup and `use`, so a missing object or a failing callback
    // ends here and the caller gets no sign of it.
    GeneralScript::CatchAll([&] {
        if (auto* source = SourceOf(engine, name))
            use(*source);
        else
            Log::Info("Sound Not Found: {}", name);
    });
}

void SoundHalper::PlaySound(std::string _SoundObjName) {
    PlayNamedSound(GetEngine(), _SoundObjName);
}

void PlayNamedSound(const Engine& engine, std::string_view name) {
    Log::Info("SoundObj name: {}", name);
    SoundHalper::WithSource(engine, std::string(name), [](AudioSource& source) {
        // Without this check a repeated request would call Play again on a sound still running.
        if (!source.IsPlaying()) source.Play();
    });
}

void SoundHalper::PlaySoundOnce(std::string _SoundObjName) {
    WithSource(GetEngine(), _SoundObjName, [](AudioSource& source) { source.PlayOneShot(source.clip); });
}

void SoundHalper::StopSound(std::string _SoundObjName) {
    WithSource(GetEngine(), _SoundObjName, [](AudioSource& source) { source.Stop(); });
}

void SoundHalper::PlayBabyLaugh() {
    // The upper bound is exclusive: Range(1, 21) yields 1 to 20, so the last name is "laugh20".
    std::string name = "laugh" + std::to_string(Rand().Range(1, 21));
    AudioSource* source = SourceOf(GetEngine(), name);
    if (source == nullptr) throw MissingReference("'" + name + "' has no AudioSource");
    source->Play();
}

void SoundHalper::ClosePopUpWatchVideo() {
    _WatchVideoPopUp->SetActive(false);
}

// Unlike PlayNamedSound, this calls Play even when the source is already playing, and has no
// catch-all around it.
void PlaySoundIfPresent(const Engine& engine, std::string_view name) {
    if (GameObject* o = engine.Find(name)) {
        if (auto* source = o->GetComponent<AudioSource>()) source->Play();
    }
}

// Tests both the object and its source, so an absent sound needs no handling by the caller.
void StopSoundIfPresent(const Engine& engine, std::string_view name) {
    if (GameObject* o = engine.Find(name)) {
        if (auto* source = o->GetComponent<AudioSource>()) source->Stop();
    }
}

}  // namespace lullwick
