// The splash scene's timer: sound on at every launch, the MREC while the logo plays, and the
// main menu (build index 1) after `time` seconds, whatever the animation is doing.
#pragma once

#include "engine/object/Behaviour.h"

namespace lullwick {

class SceneSwitch : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "SceneSwitch";
    static void Describe(TypeBuilder<SceneSwitch>& t);

    int time = 0;   // seconds before the main menu opens
    int scene = 0;  // kept for the scene files; the splash always opens build index 1

    void Start() override;
    void OnDisable() override;

  private:
    Sequence<> OpenMainMenu();
};

}  // namespace lullwick
