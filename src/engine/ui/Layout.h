// Layouts of UI rectangles: a grid that places its children in cells, and a scroll view whose
// content follows a finger and glides on after it lifts (an album of pages swiped sideways).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/Ui.h"

namespace lullwick {

// Inner margins of a rectangle in its reference pixels; in files [left, right, top, bottom].
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

template <>
struct FieldCodec<RectOffset> {
    static std::string Name() { return "[left, right, top, bottom]"; }
    static void Read(RectOffset& v, const Json& j, FieldContext&);
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Places the rectangles of its active children in sibling order from the upper left, row by
// row: each gets `cellSize`, anchors and place in the upper left corner of its cell. The
// number of columns is `constraintCount` (FixedColumnCount), what the rows of
// `constraintCount` need (FixedRowCount), or as many as fit the width (Flexible). It lays out
// again in a frame in which a child came or went, a field changed or its own size changed
// (after the updates); switched off it leaves every position alone.
class GridLayoutGroup : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "GridLayoutGroup";
    static void Describe(TypeBuilder<GridLayoutGroup>& t);
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    RectOffset padding;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    // Lays out now when anything it depends on changed since the last time.
    void LayOutIfChanged();

  protected:
    void OnEnable() override;
    void LateUpdate() override { LayOutIfChanged(); }

  private:
    struct Seen {
        std::vector<SlotId> children;
        Vec2 cellSize, spacing, size;
        RectOffset padding;
        GridConstraint constraint;
        int constraintCount;
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    std::optional<Seen> seen_;
};

// A scroll view: a drag that starts inside it moves its `content` rectangle with the finger on
// its axes, freely (no edges, no spring back). `velocity` is the content's speed in reference
// pixels a second, measured over the last tenth of a second of the drag; after the lift it
// decays with `inertia` so that `decelerationRate` of it is left after one second (none left
// without inertia; a finger that rested before lifting leaves none either).
class ScrollRect : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "ScrollRect";
    static void Describe(TypeBuilder<ScrollRect>& t);
    // How far, in reference pixels, a press inside a scroll view moves before it drags the view
    // (and its button no longer clicks).
    static constexpr float kDragThreshold = 10;
    static constexpr double kVelocityWindow = 0.1;

    ComponentRef<RectTransform> content;
    bool horizontal = true;
    bool vertical = false;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Vec2 velocity;

    void StopMovement() { velocity = {}; }
    bool Dragging() const { return dragging_; }

    void OnBeginDrag(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

  protected:
    void OnDisable() override;
    void LateUpdate() override;

  private:
    // Screen pixels per reference pixel of the content's position.
    Vec2 ContentUnit() const;
    void Follow(Vec2 screen);
    struct Sample {
        double time;
        Vec2 position;
    };
    bool dragging_ = false;
    Vec2 pressScreen_;
    Vec2 contentStart_;
    std::vector<Sample> samples_;
};

}  // namespace lullwick
