// A glint that returns to its anchor every two seconds and fades out there (0.5 s).
#pragma once

#include "engine/object/Behaviour.h"
#include "game/base/SceneService.h"

namespace lullwick {

class StartParticle : public Behaviour, public SceneService<StartParticle> {
  public:
    static constexpr std::string_view kTypeName = "StartParticle";
    static void Describe(TypeBuilder<StartParticle>& t);
    ObjectRef PatPos;  // the anchor; it moves to where the glint starts

    void Start() override;
    void PlayParticle();
};

}  // namespace lullwick
