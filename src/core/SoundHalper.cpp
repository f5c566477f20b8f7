/*
 * Plays and stops sounds by the name of the scene object that carries them, through operations
 * registered by name. The play and stop methods share one lookup, which searches the engine on
 * each call and keeps nothing between calls.
 */
#include "core/SoundHalper.h"

#include "core/GeneralScript.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Log.h"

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

// Two failures are kept apart: a missing object throws, while an object without an AudioSource
// gives null, which callers must check. Find sees only active objects, so a switched-off one
// counts as missing.
AudioSource* SoundHalper::SourceOf(const Engine& engine, const std::string& name) {
    GameObject* o = engine.Find(name);
    if (o == nullptr) throw MissingReference("no sound object named '" + name + "'");
    return o->GetComponent<AudioSource>();
}

void SoundHalper::PlaySound(std::string _SoundObjName) {
    GeneralScript::CatchAll([&] {
        Log::Info("SoundObj name: {}", _SoundObjName);
        if (auto* source = SourceOf(GetEngine(), _SoundObjName)) {
            // A source already playing is left to go on, so repeated calls do not restart it.
            if (!source->IsPlaying()) source->Play();
        } else {
            Log::Info("Sound Not Found: {}", _SoundObjName);
        }
    });
}

void SoundHalper::PlaySoundOnce(std::string _SoundObjName) {
    GeneralScript::CatchAll([&] {
        // No IsPlaying check here: each call plays the source's own clip.
        if (auto* source = SourceOf(GetEngine(), _SoundObjName))
            source->PlayOneShot(source->clip);
        else
            Log::Info("Sound Not Found: {}", _SoundObjName);
    });
}

void SoundHalper::StopSound(std::string _SoundObjName) {
    GeneralScript::CatchAll([&] {
        if (auto* source = SourceOf(GetEngine(), _SoundObjName))
            source->Stop();
        else
            Log::Info("Sound Not Found: {}", _SoundObjName);
    });
}

// Runs outside CatchAll, so a missing object or source throws to the caller.
void SoundHalper::PlayBabyLaugh() {
    std::string name = "laugh" + std::to_string(Rand().Range(1, 21));
    AudioSource* source = SourceOf(GetEngine(), name);
    if (source == nullptr) throw MissingReference("'" + name + "' has no AudioSource");
    source->Play();
}

void SoundHalper::ClosePopUpWatchVideo() {
    _WatchVideoPopUp->SetActive(false);
}

}  // namespace lullwick
