// A button made of a world sprite and its 2D collider, as the 2D sprite toolkit has them: it
// calls its bindings when a press that began on it is released over its collider. Switching
// the component off (SetEnabled(false)) makes the button ignore presses; the sprite stays.
#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/content/Operations.h"

namespace lullwick {

class SpriteButton : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "SpriteButton";
    static void Describe(TypeBuilder<SpriteButton>& t);

    std::vector<Binding> onClick;

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    // Calls the bindings now, as a release over the button would.
    void Press();

  private:
    bool pressed_ = false;
};

}  // namespace lullwick
