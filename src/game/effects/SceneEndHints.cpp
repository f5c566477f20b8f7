/*
 * Runs the end of a scene in two steps joined by a named completion: endscene() tweens "next" to
 * its landing point, and the end of that tween calls "nexteffect", which adds the bob. Indi1 goes
 * through BounceInNext, NewClass through the MoveTo it adds to its own object. The cheer starts
 * together with the bounce and does not wait for it. Scene objects are found by name, and a
 * missing one is skipped.
 */
#include "game/effects/SceneEndHints.h"

#include "game/effects/LoopingMotions.h"
#include "engine/Engine.h"
#include "game/base/SoundHalper.h"
#include "engine/base/Log.h"
#include "engine/render/Particles.h"
#include "engine/time/Tween.h"

namespace lullwick {

void MoveTo::Moveto(std::string_view gameobjectname, float X, float Y, float time,
                    float delaytime, Ease easingEffect, std::string oncompltefunction,
                    ObjectRef obj) {
    GameObject* target = GetEngine().Find(gameobjectname);
    // With no target there is no tween, so the completion operation is not called either.
    if (target == nullptr) {
        Log::Warning("MoveTo: no object named '{}'", gameobjectname);
        return;
    }
    TweenParams p = TweenParams::To2D({X, Y}, time);
    p.WithDelay(delaytime).WithEase(easingEffect);
    if (!oncompltefunction.empty()) p.WithCompletion(std::move(oncompltefunction), obj);
    GetEngine().Tweens().MoveTo(*target, p);
}

void BounceInNext(Behaviour& caller, std::string whenDone) {
    Engine& engine = caller.GetEngine();
    // If "next" is missing, `whenDone` is dropped, but the cheer still plays.
    if (GameObject* next = engine.Find("next")) {
        TweenParams p = TweenParams::To2D(kNextLanding, 1);
        p.WithEase(Ease::OutBounce);
        // The completion is addressed by operation name to the caller's object, so the name has to
        // be one listed with Op in Describe.
        if (!whenDone.empty()) p.WithCompletion(std::move(whenDone), caller.Object().Ref());
        engine.Tweens().MoveTo(*next, p);
    }
    CheerSceneEnd(engine);
}

void CheerSceneEnd(const Engine& engine) {
    for (const char* sparkle : {"subpar1", "subpar2"}) {
        if (GameObject* o = engine.Find(sparkle)) {
            if (auto* particles = o->GetComponent<ParticleSystem>()) particles->Play();
        }
    }
    PlaySoundIfPresent(engine, "task5");
    PlaySoundIfPresent(engine, "task4");
}

void BobNext(const Engine& engine) {
    // Only after the landing: the bob takes its start from the position it finds, here x = 8.91,
    // and swings to 9.11. Added in mid-flight it would bob around the wrong place.
    if (GameObject* next = engine.Find("next")) next->AddComponent<LeftArrowEffect>();
}

void Indi1::Describe(TypeBuilder<Indi1>& t) {
    t.Op("endscene", &Indi1::endscene)
        .Op("nexteffect", &Indi1::nexteffect)
        .Op("next", &Indi1::next);
}

void Indi1::Start() {
    TweenParams p = TweenParams::To2D({1.41f, -2.06f}, 1);
    GetEngine().Tweens().MoveTo(Object(), p.WithEase(Ease::Linear).WithLoop(LoopType::Loop));
}

void Indi1::endscene() {
    BounceInNext(*this, "nexteffect");
}

void Indi1::nexteffect() {
    BobNext(GetEngine());
}

void NewClass::Describe(TypeBuilder<NewClass>& t) {
    t.Field("moveobj", &NewClass::moveobj)
        .Op("endscene", &NewClass::endscene)
        .Op("nexteffect", &NewClass::nexteffect)
        .Op("next", &NewClass::next);
}

void NewClass::Start() {
    // Replaces any `moveobj` set in the scene. endscene() needs this reference; while it is empty
    // there is no bounce, only the cheer.
    moveobj = Object().AddComponent<MoveTo>().RefAs<MoveTo>();
    // The upper bound is left out of the draw, so 15 gives "random14" as the last name.
    PlaySoundIfPresent(GetEngine(), "random" + std::to_string(Rand().Range(1, 15)));
}

void NewClass::endscene() {
    if (moveobj) {
        moveobj->Moveto("next", kNextLanding.x, kNextLanding.y, 1, 0, Ease::OutBounce,
                        "nexteffect", Object().Ref());
    }
    CheerSceneEnd(GetEngine());
}

void NewClass::nexteffect() {
    BobNext(GetEngine());
}

}  // namespace lullwick
