// A placed sticker that the finger moves: held, it follows the finger by the offset it was held
// at, but only to places inside the page's bounds (a step that would take it out is left
// undone, so it waits at the edge while the finger is outside). While it is held the sticker
// tool places no new sticker.
#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"

namespace lullwick::coloring::logic {

class PaintDrag : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "PaintDrag";
    static void Describe(TypeBuilder<PaintDrag>& t);

    // Where a sticker may stand (world, bounds excluded).
    static constexpr float kMinX = -1.56f, kMaxX = 1.95f, kMinY = -1.54f, kMaxY = 2.26f;
    static bool Inside(Vec3 p) { return p.x > kMinX && p.x < kMaxX && p.y > kMinY && p.y < kMaxY; }

    Vec3 offset;
    Vec3 screenPoint;
    // Nothing in the book listens; they are there for whoever wants to.
    std::function<void()> ActionDownEvent, ActionMoveEvent, ActionUpEvent;

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
};

}  // namespace lullwick::coloring::logic
