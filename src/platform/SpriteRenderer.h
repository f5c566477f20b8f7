// Draws a sprite at its object. Sorting layer, then order, decide what is on top, for drawing
// and for the topmost-collider query alike; equal keys go by hierarchy (later is on top).
#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Operations.h"

namespace lullwick {

class SpriteRenderer : public Component {
  public:
    static constexpr std::string_view kTypeName = "SpriteRenderer";
    static void Describe(TypeBuilder<SpriteRenderer>& t);

    std::string sprite;  // a picture under content/art, "duck.png"
    Color color = Color::White();
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
};

}  // namespace lullwick
