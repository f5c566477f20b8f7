/*
 * Both components act by writing local positions. The grid compares a snapshot of its inputs with
 * the one from its last layout and stops when they are equal, so calling it every frame costs
 * little. The scroll view is split by dragging_: during a drag the pointer events go through
 * Follow, which sets the content's place and measures velocity, and afterwards LateUpdate moves
 * the content by that velocity while it decays. Scroll times come from the unscaled clock.
 */
#include "engine/ui/Layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace lullwick {

void FieldCodec<RectOffset>::Read(RectOffset& v, const Json& j, FieldContext&) {
    if (fieldio::ArrayLength(j) != 4)
        throw FieldError("padding is [left, right, top, bottom], not " + fieldio::Describe(j));
    // The array order is the member order of RectOffset, so the two have to change together.
    v = {fieldio::ReadFloat(fieldio::ArrayItem(j, 0)), fieldio::ReadFloat(fieldio::ArrayItem(j, 1)),
         fieldio::ReadFloat(fieldio::ArrayItem(j, 2)), fieldio::ReadFloat(fieldio::ArrayItem(j, 3))};
}

// GridLayoutGroup

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& t) {
    t.Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("padding", &GridLayoutGroup::padding)
        .Field("constraint", &GridLayoutGroup::constraint,
               {{"Flexible", GridConstraint::Flexible},
                {"FixedColumnCount", GridConstraint::FixedColumnCount},
                {"FixedRowCount", GridConstraint::FixedRowCount}})
        .Field("constraintCount", &GridLayoutGroup::constraintCount)
        .Op("LayOutIfChanged", &GridLayoutGroup::LayOutIfChanged);
}

void GridLayoutGroup::OnEnable() {
    seen_.reset();  // what moved while it was off is placed again
    LayOutIfChanged();
}

void GridLayoutGroup::LayOutIfChanged() {
    auto* rect = Object().GetComponent<RectTransform>();
    if (rect == nullptr) return;
    // The values follow the member order of Seen; the empty ones, children and size, are filled in
    // below. A new field that affects placement must join Seen, or changing it would not lay out
    // again.
    Seen now{{}, cellSize, spacing, {}, padding, constraint, constraintCount};
    std::vector<RectTransform*> cells;
    for (GameObject* child : Object().Children()) {
        auto* r = child->GetComponent<RectTransform>();
        if (r == nullptr || !child->ActiveSelf() || child->MarkedForDestroy()) continue;
        cells.push_back(r);
        // Ids are kept in sibling order, so a reorder counts as a change. A child's position and
        // pivot are not recorded: one moved by other code stays there until something else
        // changes.
        now.children.push_back(child->Ref().Id());
    }
    RectTransform::Placement place = rect->Place();
    // Its size in the reference pixels its children are laid out in.
    now.size = {place.unit.x != 0 ? (place.rect.max.x - place.rect.min.x) / std::fabs(place.unit.x) : 0,
                place.unit.y != 0 ? (place.rect.max.y - place.rect.min.y) / std::fabs(place.unit.y) : 0};
    if (seen_ && *seen_ == now) return;
    seen_ = now;

    int n = static_cast<int>(cells.size());
    if (n == 0) return;
    int columns = 1;
    Vec2 stride{cellSize.x + spacing.x, cellSize.y + spacing.y};
    switch (constraint) {
        case GridConstraint::FixedColumnCount:
            columns = std::max(1, constraintCount);
            break;
        case GridConstraint::FixedRowCount: {
            int rows = std::max(1, constraintCount);
            // Rounds up: 7 cells in 3 rows take (7 + 2) / 3 = 3 columns.
            columns = (n + rows - 1) / rows;
            break;
        }
        case GridConstraint::Flexible: {
            // The last column needs no spacing after it, so one spacing is added to the room:
            // width 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The small
            // addition keeps rounding from losing a column that fits exactly.
            float room = now.size.x - padding.left - padding.right + spacing.x;
            columns = stride.x > 0 ? std::max(1, static_cast<int>(std::floor(room / stride.x + 1e-4f)))
                                   : n;
            break;
        }
    }
    for (int i = 0; i < n; ++i) {
        RectTransform& r = *cells[size_t(i)];
        int column = i % columns, row = i / columns;
        r.anchorMin = r.anchorMax = {0, 1};
        r.sizeDelta = cellSize;
        Vec3 at = r.Object().LocalPosition();
        // This places the pivot, not the corner: with cells of 100, spacing 10, no padding and a
        // centred pivot, column 1 of row 0 lands at (160, -50).
        r.Object().SetLocalPosition(
            {padding.left + column * stride.x + r.pivot.x * cellSize.x,
             -(padding.top + row * stride.y + (1 - r.pivot.y) * cellSize.y), at.z});
    }
}

// ScrollRect

void ScrollRect::Describe(TypeBuilder<ScrollRect>& t) {
    t.Field("content", &ScrollRect::content)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("velocity", &ScrollRect::velocity)
        .Op("StopMovement", &ScrollRect::StopMovement);
}

Vec2 ScrollRect::ContentUnit() const {
    RectTransform* c = content.Get();
    if (c != nullptr) {
        // The search starts at the parent because the content's position is measured in its
        // parent's units; the content's own scale must not count.
        for (GameObject* up = c->Object().Parent(); up != nullptr; up = up->Parent()) {
            if (auto* r = up->GetComponent<RectTransform>()) return r->Place().unit;
        }
    }
    float k = Canvas::ScaleFactor(GetEngine());
    return {k, k};
}

void ScrollRect::Follow(Vec2 screen) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    Vec2 unit = ContentUnit();
    Vec3 at = c->Object().LocalPosition();
    // Computed from the start of the drag, not added up per event, so rounding does not build up.
    // At 2 screen pixels per unit, 60 pixels of finger travel move the content by 30.
    if (horizontal && unit.x != 0) at.x = contentStart_.x + (screen.x - pressScreen_.x) / unit.x;
    if (vertical && unit.y != 0) at.y = contentStart_.y + (screen.y - pressScreen_.y) / unit.y;
    c->Object().SetLocalPosition(at);

    // The speed over the last window of the drag: from the newest sample at least a window
    // old (or the oldest one) to now.
    double now = GetEngine().GetClock().UnscaledTime();
    samples_.push_back({now, {at.x, at.y}});
    // With samples at 0, 0.04, 0.08, 0.12 and now 0.16, the one at 0.04 becomes the first and the
    // span is 0.12. The sample just added always survives, so front() is valid.
    size_t from = 0;
    for (size_t i = 0; i < samples_.size(); ++i) {
        if (samples_[i].time <= now - kVelocityWindow) from = i;
    }
    samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(from));
    const Sample& first = samples_.front();
    double span = now - first.time;
    // Samples with the same time give no speed, so velocity keeps its previous value.
    if (span > 0)
        velocity = {static_cast<float>((at.x - first.position.x) / span),
                    static_cast<float>((at.y - first.position.y) / span)};
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
    RectTransform* c = content.Get();
    dragging_ = true;
    velocity = {};
    samples_.clear();
    // The drag begins once the finger is past the threshold: the content catches up with
    // the whole way it has come since it landed.
    pressScreen_ = {e.position.x - e.delta.x, e.position.y - e.delta.y};
    Vec3 at = c ? c->Object().LocalPosition() : Vec3{};
    contentStart_ = {at.x, at.y};
    samples_.push_back({GetEngine().GetClock().UnscaledTime(), contentStart_});
    Follow(e.position);
}

void ScrollRect::OnPointerDrag(const PointerEvent& e) {
    if (dragging_) Follow(e.position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    if (!dragging_) return;
    dragging_ = false;
    double now = GetEngine().GetClock().UnscaledTime();
    // A finger that rested before it lifted lets the content stop where it is.
    if (!inertia || samples_.empty() || now - samples_.back().time > kVelocityWindow)
        velocity = {};
    samples_.clear();
}

void ScrollRect::OnDisable() {
    // Later move and end events of the same gesture now fail their dragging_ check.
    dragging_ = false;
    samples_.clear();
}

void ScrollRect::LateUpdate() {
    if (dragging_) return;
    if (!inertia) velocity = {};
    if (velocity.x == 0 && velocity.y == 0) return;
    float dt = GetEngine().GetClock().UnscaledDelta();
    // Raising the rate to the frame time makes the decay independent of frame rate: 0.135 keeps
    // about 0.967 per frame at 60 frames a second, and 0.135 over the whole second.
    float keep = std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    velocity = {velocity.x * keep, velocity.y * keep};
    // Exponential decay alone would never reach zero, so a crawl below one unit a second is cut
    // off.
    if (std::fabs(velocity.x) < 1) velocity.x = 0;
    if (std::fabs(velocity.y) < 1) velocity.y = 0;
    if (!horizontal) velocity.x = 0;
    if (!vertical) velocity.y = 0;
    if (RectTransform* c = content.Get()) {
        Vec3 at = c->Object().LocalPosition();
        c->Object().SetLocalPosition({at.x + velocity.x * dt, at.y + velocity.y * dt, at.z});
    }
}

}  // namespace lullwick
