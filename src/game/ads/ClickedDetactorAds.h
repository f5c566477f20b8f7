// The tap detector of ad prompts and in-scene buttons: a new lone touch landing on this
// object's 2D box collider (topmost there) sends a named message to a target object, for
// example the pause button telling the pause menu "Paused_Fun". Switched off, it hears nothing.
#pragma once

#include <string>

#include "engine/object/Behaviour.h"

namespace lullwick {

class ClickedDetactorAds : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "ClickedDetactorAds";
    static void Describe(TypeBuilder<ClickedDetactorAds>& t);

    ObjectRef TragetObject;
    std::string SendMessageToTraget;

    void OnEnable() override;
    void Update() override;
};

}  // namespace lullwick
