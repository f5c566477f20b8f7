// Holds the two celebration particle systems that animation and button events play. The first
// one keeps itself, its task-complete particles and the scene object "MyPart" alive across
// loads; later copies stay idle in their scenes.
#pragma once

#include "engine/object/Behaviour.h"
#include "game/base/SceneService.h"

namespace lullwick {

class ParticleSystem;

class SoundManager : public Behaviour, public SceneService<SoundManager> {
  public:
    static constexpr std::string_view kTypeName = "SoundManager";
    static void Describe(TypeBuilder<SoundManager>& t);

    ComponentRef<ParticleSystem> _TaskCompletePart;
    ComponentRef<ParticleSystem> _LevelCompletePart;

    void Start() override;
    void TaskCompleteParticel();
    void LevelCompleteParticel();
};

// Keeps the music player alive across loads. Coming back to the scene that holds it (the
// splash) would bring a second player and the music twice over, so a later copy removes itself
// before its audio source starts: list this component first on the music object.
class BgSoundScript : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "BgSoundScript";
    void Awake() override;
};

}  // namespace lullwick
