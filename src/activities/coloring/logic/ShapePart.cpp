/*
 * Fades a picture part's sprite towards its target colour and restores its drawing order. Awake
 * stores the sprite that Update and the order reset then use; without one, both do nothing.
 * Setting a colour changes the target alone, and Update does the rest.
 */
#include "activities/coloring/logic/ShapePart.h"

#include "activities/coloring/logic/DrawingContents.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"

namespace lullwick::coloring::logic {

void ShapePart::Describe(TypeBuilder<ShapePart>& t) {
    t.Field("targetColor", &ShapePart::targetColor);
}

void ShapePart::Awake() {
    SpriteRenderer* sprite = Object().GetComponent<SpriteRenderer>();
    if (sprite == nullptr) return;
    spriteRenderer = sprite->RefAs<SpriteRenderer>();
    // Read before the saved order replaces it, so ApplyInitialSortingOrder can return to the
    // sprite's own value.
    initialSortingOrder = sprite->sortingOrder;
    // A picture seen before keeps the order its last fill gave this part.
    if (DrawingContents* contents = Area::Current(GetEngine())) {
        auto it = contents->shapePartsSortingOrder.find(Object().Name());
        if (it != contents->shapePartsSortingOrder.end()) sprite->sortingOrder = it->second;
    }
}

void ShapePart::Update() {
    SpriteRenderer* sprite = spriteRenderer.Get();
    if (sprite == nullptr || sprite->color == targetColor) return;
    // Each frame closes a share of what remains: at 60 frames a second t is about 7 / 60 = 0.117,
    // so the fade slows as it nears the target.
    float t = colorLerpSpeed * Time().SmoothDelta();
    Color c = sprite->color;
    c = {math::Lerp(c.r, targetColor.r, t), math::Lerp(c.g, targetColor.g, t),
         math::Lerp(c.b, targetColor.b, t), math::Lerp(c.a, targetColor.a, t)};
    // The last steps of a fade would creep on for ever below what a screen shows.
    auto near = [](float a, float b) { return std::abs(a - b) < 1.0f / 512; };
    if (near(c.r, targetColor.r) && near(c.g, targetColor.g) && near(c.b, targetColor.b) &&
        near(c.a, targetColor.a))
        c = targetColor;
    sprite->color = c;
}

void ShapePart::ApplyInitialSortingOrder() {
    if (SpriteRenderer* sprite = spriteRenderer.Get()) sprite->sortingOrder = initialSortingOrder;
}

}  // namespace lullwick::coloring::logic
