/*
 * Runs the eyes and mouth from two kinds of sequence that share reacting_ and reaction_. A blink
 * loop starts with the object; a reaction goes through Show, which sets both pictures at once and
 * starts a Hold to bring the resting face back. The flag keeps blinks off a reaction's eyes, and
 * the number keeps an older Hold from ending a newer reaction.
 */
#include "activities/hair/StylingFace.h"

#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/SoundHalper.h"

namespace lullwick::hair {

void StylingFace::Describe(TypeBuilder<StylingFace>& t) {
    using F = StylingFace;
    t.Field("_Eyes", &F::_Eyes)
        .Field("_Mouth", &F::_Mouth)
        .Field("_EyesOpen", &F::_EyesOpen)
        .Names("art", &F::_EyesOpen)
        .Field("_EyesClosed", &F::_EyesClosed)
        .Names("art", &F::_EyesClosed)
        .Field("_EyesHappy", &F::_EyesHappy)
        .Names("art", &F::_EyesHappy)
        .Field("_MouthSmile", &F::_MouthSmile)
        .Names("art", &F::_MouthSmile)
        .Field("_MouthWow", &F::_MouthWow)
        .Names("art", &F::_MouthWow)
        .Field("_MouthLaugh", &F::_MouthLaugh)
        .Names("art", &F::_MouthLaugh)
        .Op("Giggle", &F::Giggle)
        .Op("Wow", &F::Wow)
        .Op("Delight", &F::Delight);
}

void StylingFace::Start() {
    StartSequence(Blink(), "blink");
}

void StylingFace::Set(const ObjectRef& part, const std::string& picture) {
    if (GameObject* o = part.Get()) {
        if (auto* sprite = o->GetComponent<SpriteRenderer>()) sprite->SetSprite(picture);
    }
}

const std::string& StylingFace::EyesShown() const {
    // The result is a reference, so the empty answer has to outlive the call.
    static const std::string none;
    GameObject* o = _Eyes.Get();
    auto* sprite = o != nullptr ? o->GetComponent<SpriteRenderer>() : nullptr;
    return sprite != nullptr ? sprite->sprite : none;
}

const std::string& StylingFace::MouthShown() const {
    static const std::string none;
    GameObject* o = _Mouth.Get();
    auto* sprite = o != nullptr ? o->GetComponent<SpriteRenderer>() : nullptr;
    return sprite != nullptr ? sprite->sprite : none;
}

Sequence<> StylingFace::Blink() {
    for (;;) {
        co_await Wait(Rand().Range(kBlinkEveryMin, kBlinkEveryMax));
        if (reacting_) continue;  // a reaction's eyes stay as they are
        Set(_Eyes, _EyesClosed);
        co_await Wait(kBlinkTime);
        // Tested again because a reaction can begin during the 0.15 s the eyes are shut, and
        // opening them now would overwrite its picture.
        if (!reacting_) Set(_Eyes, _EyesOpen);
    }
}

Sequence<> StylingFace::Hold(unsigned reaction, float seconds) {
    co_await Wait(seconds);
    // A giggle at 0 s is reaction 1, a wow at 1 s is reaction 2. If the first Hold wakes at 1.2 s
    // it compares 1 with 2 and leaves, so the wow keeps its full second.
    if (reaction != reaction_) co_return;
    reacting_ = false;
    Set(_Eyes, _EyesOpen);
    Set(_Mouth, _MouthSmile);
}

void StylingFace::Show(const std::string& eyes, const std::string& mouth, float seconds) {
    reacting_ = true;
    Set(_Eyes, eyes);
    Set(_Mouth, mouth);
    StartSequence(Hold(++reaction_, seconds), "face");
}

void StylingFace::Giggle() {
    Show(_EyesHappy, _MouthLaugh, kGiggleTime);
    PlayNamedSound(GetEngine(), "laugh" + std::to_string(Rand().Range(1, 21)));
}

void StylingFace::Wow() {
    Show(_EyesOpen, _MouthWow, kWowTime);
}

void StylingFace::Delight() {
    Show(_EyesHappy, _MouthLaugh, kDelightTime);
}

}  // namespace lullwick::hair
