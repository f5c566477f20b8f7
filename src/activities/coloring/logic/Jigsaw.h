// The jigsaw: each piece of the panel is dragged onto its slot in the picture (the part of the
// same name). A piece let go anywhere else flies back; the last one placed plays the picture's
// happy bounce, whose end brings the tools in.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"

namespace lullwick::coloring::logic {

class OnDragShapePart : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "OnDragShapePart";
    static void Describe(TypeBuilder<OnDragShapePart>& t);

    static constexpr float kGrow = 0.3f;

    // The part's own picture, which the piece shows, and the pale ghost its slot shows until
    // the piece is placed.
    std::string _PartSprite;
    std::string _GhostSprite;

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

  private:
    // Places the piece when the first collider straight below `from` is its own slot.
    bool TryPlace(Vec3 from);
    bool held_ = false;
    bool placed_ = false;
    Vec3 oldPosition_, oldScale_;
};

// On a picture's "Parts": the end of its completion bounce.
class ShapeAnimationController : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "ShapeAnimationController";
    static void Describe(TypeBuilder<ShapeAnimationController>& t);

    void AnimationComplete();
};

}  // namespace lullwick::coloring::logic
