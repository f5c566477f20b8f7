/*
 * Keeps one set of celebration particles and one music player alive over scene loads. Start claims
 * the current slot, hands the objects to the engine to keep and fills both particle references;
 * the two play methods only read those references and do nothing while one is empty. BgSoundScript
 * uses no such slot: it searches for another copy that already lives in the persistent scene.
 */
#include "game/base/SoundManager.h"

#include "engine/Engine.h"
#include "engine/render/Particles.h"

namespace lullwick {

void SoundManager::Describe(TypeBuilder<SoundManager>& t) {
    t.Field("_TaskCompletePart", &SoundManager::_TaskCompletePart)
        .Field("_LevelCompletePart", &SoundManager::_LevelCompletePart)
        .Op("TaskCompleteParticel", &SoundManager::TaskCompleteParticel)
        .Op("LevelCompleteParticel", &SoundManager::LevelCompleteParticel);
}

void SoundManager::Start() {
    Engine& engine = GetEngine();
    if (Current(engine) != nullptr) return;
    MakeCurrent(*this);
    engine.DontDestroyOnLoad(Object());
    // Both must be set up in the first scene; without them the start stops here.
    engine.DontDestroyOnLoad(_TaskCompletePart->Object());
    GameObject* myPart = engine.Find("MyPart");
    if (myPart == nullptr) throw MissingReference("the scene has no 'MyPart'");
    engine.DontDestroyOnLoad(*myPart);
    if (GameObject* task = engine.Find("TaskComplete"))
        _TaskCompletePart = task->Require<ParticleSystem>().RefAs<ParticleSystem>();
    _LevelCompletePart = myPart->Require<ParticleSystem>().RefAs<ParticleSystem>();
}

void SoundManager::TaskCompleteParticel() {
    if (auto* p = _TaskCompletePart.Get()) p->Play();
}

void SoundManager::LevelCompleteParticel() {
    if (auto* p = _LevelCompletePart.Get()) p->Play();
}

void BgSoundScript::Awake() {
    Engine& engine = GetEngine();
    for (BgSoundScript* other : engine.FindObjectsOfType<BgSoundScript>()) {
        // Living in the persistent scene is what marks the kept player; the check against this
        // stops a player from removing itself over its own entry in the list.
        if (other != this && other->Object().GetScene() == &engine.PersistentScene()) {
            engine.Destroy(Object());
            return;
        }
    }
    engine.DontDestroyOnLoad(Object());
}

}  // namespace lullwick
