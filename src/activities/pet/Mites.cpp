/*
 * Moves the mites about with tweens and turns the nozzle's contacts into sprayed mites. Each
 * wandering mite runs an endless sequence that starts one move per step, until StopWandering ends
 * both. A contact is matched by name, switched off and handed to BathroomManager::DestroyMite,
 * which stops that mite's wandering in turn, so a BathroomManager must be current by then.
 */
#include "activities/pet/Mites.h"

#include <string>

#include "activities/pet/BathroomManager.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Particles.h"
#include "engine/time/Tween.h"
#include "game/base/GeneralScript.h"

namespace lullwick::pet {

void MiteMovement::Describe(TypeBuilder<MiteMovement>& t) {
    t.Field("_Postions", &MiteMovement::_Postions)
        .Field("_CurrentPostions", &MiteMovement::_CurrentPostions);
}

void MiteMovement::Start() {
    _CurrentPostions = _Postions;
    // The draw in Wander leaves out index 0, so a single point would give it nothing to choose
    // from.
    if (_CurrentPostions.size() < 2) {
        Log::Error(
            "MiteMovement: '{}' has {} wander points and needs 2 or more; it stays where it is",
            Object().Path(), _CurrentPostions.size());
        return;
    }
    StartSequence(Wander(), "Wander");
}

Sequence<> MiteMovement::Wander() {
    for (;;) {
        int i = Rand().Range(1, int(_CurrentPostions.size()));
        if (GameObject* point = _CurrentPostions[size_t(i)].Get()) {
            Vec3 to = point->Position();
            GetEngine().Tweens().MoveTo(
                Object(), TweenParams::To2D({to.x, to.y}, kStepTime).WithEase(Ease::Linear));
        }
        // Outside the test above on purpose: an empty point costs the mite a second's rest,
        // whereas skipping the wait would let the loop spin without ever yielding.
        co_await Wait(kStepTime);
    }
}

void MiteMovement::StopWandering() {
    // Both are needed. Stopping only the move would last until the sequence's next step, at most a
    // second later, which would start another.
    StopAllSequences();
    GetEngine().Tweens().Stop(Object());
}

void MiteColliderHandler::Describe(TypeBuilder<MiteColliderHandler>& t) {
    t.Op("StopSpraySound", &MiteColliderHandler::StopSpraySound);
}

void MiteColliderHandler::OnTriggerEnter(Collider2D& other) {
    // A failure stops the look at further names.
    GeneralScript::CatchAll([&] {
        const std::string& name = other.Object().Name();
        for (int n = 1; n <= kMites; ++n) {
            if (name != "mite" + std::to_string(n)) continue;
            // The mite stays in the scene for its 0.3 s hop, and with its box still on it could be
            // touched and counted again.
            other.SetEnabled(false);
            Object().Require<ParticleSystem>().Play();
            RequireCurrent<BathroomManager>(GetEngine()).DestroyMite(name);
            if (GameObject* hiss = GetEngine().Find("SpraySound")) {
                hiss->Require<AudioSource>().Play();
                Invoke(&MiteColliderHandler::StopSpraySound, kHissTime);
            }
        }
    });
}

void MiteColliderHandler::StopSpraySound() {
    GameObject* hiss = GetEngine().Find("SpraySound");
    if (hiss == nullptr) return;
    auto* source = hiss->GetComponent<AudioSource>();
    // Two mites hit close together leave two of these calls waiting, so the later one may find the
    // hiss already silent.
    if (source != nullptr && source->IsPlaying()) source->Stop();
}

}  // namespace lullwick::pet
