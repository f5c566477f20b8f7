#include "engine/ui/SpriteButton.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Physics2D.h"

namespace lullwick {

void SpriteButton::Describe(TypeBuilder<SpriteButton>& t) {
    t.Field("onClick", &SpriteButton::onClick)
        .Presses(&SpriteButton::onClick)
        .Op("Press", &SpriteButton::Press);
}

void SpriteButton::OnPointerDown(const PointerEvent&) {
    // The engine tells disabled behaviours about presses too; a switched-off button is dead.
    pressed_ = IsActiveAndEnabled();
}

void SpriteButton::OnPointerUp(const PointerEvent& e) {
    if (!std::exchange(pressed_, false)) return;
    auto* collider = Object().GetComponent<Collider2D>();
    if (collider == nullptr || !collider->Enabled() || !collider->Contains({e.world.x, e.world.y}))
        return;
    Press();
}

void SpriteButton::Press() {
    if (!IsActiveAndEnabled()) return;
    auto calls = onClick;  // a listener may rebind the button
    for (const Binding& b : calls) b.Invoke();
}

}  // namespace lullwick
