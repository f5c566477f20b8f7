// One colourable part of a picture (a white sprite with a dark line, so a tint colours the white
// and keeps the line). A fill sets its target colour and the part fades to it over a few frames.
#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"

namespace lullwick {
class SpriteRenderer;
}

namespace lullwick::coloring::logic {

class ShapePart : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "ShapePart";
    static void Describe(TypeBuilder<ShapePart>& t);

    static constexpr float colorLerpSpeed = 7;

    int initialSortingOrder = 0;
    ComponentRef<SpriteRenderer> spriteRenderer;
    Color targetColor = Color::White();

    void Awake() override;
    void Update() override;

    void SetColor(Color target) { targetColor = target; }
    void ApplyInitialColor() { targetColor = Color::White(); }
    void ApplyInitialSortingOrder();
};

}  // namespace lullwick::coloring::logic
