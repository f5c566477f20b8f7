#include "engine/physics/Physics2D.h"

#include <box2d/b2_dynamic_tree.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace lullwick {

namespace {

// Calls f(begin, end) for every outline of the shape's points (`ends` empty: all one outline).
template <class F>
void ForEachOutline(size_t count, const std::vector<size_t>& ends, F&& f) {
    if (ends.empty()) {
        f(size_t{0}, count);
        return;
    }
    size_t begin = 0;
    for (size_t end : ends) {
        end = std::min(end, count);
        if (end > begin) f(begin, end);
        begin = std::max(begin, end);
    }
}

// Calls f(a, b) for every edge of every outline of the shape's points.
template <class F>
void ForEachEdge(const std::vector<Vec2>& p, const std::vector<size_t>& ends, F&& f) {
    ForEachOutline(p.size(), ends, [&](size_t begin, size_t end) {
        if (end - begin < 2) return;
        for (size_t i = begin, j = end - 1; i < end; j = i++) f(p[j], p[i]);
    });
}

// Even-odd rule over every outline: works for convex and concave outlines, holes and islands.
bool InsidePolygon(const std::vector<Vec2>& p, const std::vector<size_t>& ends, Vec2 q) {
    bool inside = false;
    ForEachEdge(p, ends, [&](Vec2 a, Vec2 b) {
        if ((b.y > q.y) != (a.y > q.y) && q.x < (a.x - b.x) * (q.y - b.y) / (a.y - b.y) + b.x)
            inside = !inside;
    });
    return inside;
}

bool InsidePolygon(const Collider2D::Shape& s, Vec2 q) {
    return InsidePolygon(s.points, s.ends, q);
}

// Whether the first point of any outline of `s` lies inside `other`.
bool AnyOutlineInside(const Collider2D::Shape& s, const Collider2D::Shape& other) {
    bool inside = false;
    ForEachOutline(s.points.size(), s.ends, [&](size_t begin, size_t) {
        inside = inside || InsidePolygon(other, s.points[begin]);
    });
    return inside;
}

float Cross(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool OnSegment(Vec2 a, Vec2 b, Vec2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

bool SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    return (d1 == 0 && OnSegment(c, d, a)) || (d2 == 0 && OnSegment(c, d, b)) ||
           (d3 == 0 && OnSegment(a, b, c)) || (d4 == 0 && OnSegment(a, b, d));
}

// The area of one outline.
float Area(const std::vector<Vec2>& p, size_t begin, size_t end) {
    float twice = 0;
    for (size_t i = begin, j = end - 1; i < end; j = i++)
        twice += p[j].x * p[i].y - p[i].x * p[j].y;
    return std::fabs(twice) / 2;
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    float t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0f, 1.0f) : 0;
    float ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

// A shape with no area meets nothing: a circle of radius 0, or outlines each of fewer than
// three points or of no area (a scale of 0).
bool Empty(const Collider2D::Shape& s) {
    if (s.points.empty()) return !(s.radius > 0);
    bool empty = true;
    ForEachOutline(s.points.size(), s.ends, [&](size_t begin, size_t end) {
        empty = empty && !(end >= begin + 3 && Area(s.points, begin, end) > 1e-9f);
    });
    return empty;
}

}  // namespace

// Collider2D

void Collider2D::Polygon(std::span<const Vec2> localPoints, Shape& s) const {
    s.points.clear();
    s.ends.clear();
    s.radius = 0;
    s.min = {INFINITY, INFINITY};
    s.max = {-INFINITY, -INFINITY};
    AddOutline(localPoints, s);
    s.center = {(s.min.x + s.max.x) / 2, (s.min.y + s.max.y) / 2};
}

void Collider2D::Polygon(const std::vector<std::vector<Vec2>>& localOutlines, Shape& s) const {
    s.points.clear();
    s.ends.clear();
    s.radius = 0;
    s.min = {INFINITY, INFINITY};
    s.max = {-INFINITY, -INFINITY};
    for (const auto& outline : localOutlines) {
        AddOutline(outline, s);
        s.ends.push_back(s.points.size());
    }
    s.center = {(s.min.x + s.max.x) / 2, (s.min.y + s.max.y) / 2};
}

void Collider2D::AddOutline(std::span<const Vec2> localPoints, Shape& s) const {
    const GameObject& o = Object();
    for (Vec2 lp : localPoints) {
        Vec3 w = o.TransformPoint({lp.x + offset.x, lp.y + offset.y, 0});
        Vec2 p{w.x, w.y};
        s.points.push_back(p);
        s.min = {std::min(s.min.x, p.x), std::min(s.min.y, p.y)};
        s.max = {std::max(s.max.x, p.x), std::max(s.max.y, p.y)};
    }
}

Collider2D::Shape Collider2D::WorldShape() const {
    Shape s;
    ComputeWorldShape(s);
    return s;
}

bool Collider2D::Contains(Vec2 q) const {
    Shape s = WorldShape();
    if (q.x < s.min.x || q.x > s.max.x || q.y < s.min.y || q.y > s.max.y) return false;
    if (s.points.empty()) {
        float dx = q.x - s.center.x, dy = q.y - s.center.y;
        return s.radius > 0 && dx * dx + dy * dy <= s.radius * s.radius;
    }
    return !Empty(s) && InsidePolygon(s, q);
}

std::optional<float> Collider2D::RayDistance(Vec2 o, Vec2 d, float distance) const {
    if (Contains(o)) return 0.0f;
    Shape s = WorldShape();
    std::optional<float> best;
    auto keep = [&](float t) {
        if (t >= 0 && t <= distance && (!best || t < *best)) best = t;
    };
    if (s.points.empty()) {
        // |o + d t - c| = r with |d| = 1: t = -b - sqrt(b^2 - k), the nearer root.
        float ox = o.x - s.center.x, oy = o.y - s.center.y;
        float b = ox * d.x + oy * d.y, k = ox * ox + oy * oy - s.radius * s.radius;
        float disc = b * b - k;
        if (s.radius > 0 && disc >= 0) keep(-b - std::sqrt(disc));
        return best;
    }
    // The nearest crossing of any outline's edge.
    ForEachEdge(s.points, s.ends, [&](Vec2 a, Vec2 b) {
        Vec2 e{b.x - a.x, b.y - a.y};
        float denom = d.x * e.y - d.y * e.x;
        if (std::fabs(denom) < 1e-12f) return;  // parallel
        float ax = a.x - o.x, ay = a.y - o.y;
        float t = (ax * e.y - ay * e.x) / denom;  // along the ray
        float u = (ax * d.y - ay * d.x) / denom;  // along the edge
        if (u >= 0 && u <= 1) keep(t);
    });
    return best;
}

bool Collider2D::Overlap(const Shape& a, const Shape& b) {
    if (Empty(a) || Empty(b)) return false;
    if (a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y)
        return false;
    bool ca = a.points.empty(), cb = b.points.empty();
    if (ca && cb) {
        float dx = a.center.x - b.center.x, dy = a.center.y - b.center.y, r = a.radius + b.radius;
        return dx * dx + dy * dy <= r * r;
    }
    if (ca || cb) {
        const Shape& circle = ca ? a : b;
        const Shape& poly = ca ? b : a;
        if (InsidePolygon(poly, circle.center)) return true;
        bool near = false;
        ForEachEdge(poly.points, poly.ends, [&](Vec2 p, Vec2 q) {
            near = near || DistanceToSegment(circle.center, p, q) <= circle.radius;
        });
        return near;
    }
    // Any two shapes, concave, holed or in islands too: their edges cross, or an outline of
    // one lies inside the other (with no crossing, each outline is wholly in or out).
    bool cross = false;
    ForEachEdge(a.points, a.ends, [&](Vec2 p, Vec2 q) {
        if (cross) return;
        ForEachEdge(b.points, b.ends,
                    [&](Vec2 r, Vec2 t) { cross = cross || SegmentsMeet(p, q, r, t); });
    });
    if (cross) return true;
    return AnyOutlineInside(b, a) || AnyOutlineInside(a, b);
}

Vec2 Collider2D::Center() const {
    return WorldShape().center;
}

void Collider2D::OnAttached() {
    GetEngine().Physics().Add(*this);
}

void Collider2D::OnRemoved() {
    GetEngine().Physics().Remove(*this);
}

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& t) {
    DescribeCommon(t);
    t.Field("size", &BoxCollider2D::size);
}

void BoxCollider2D::ComputeWorldShape(Shape& out) const {
    float hx = size.x / 2, hy = size.y / 2;
    const Vec2 corners[] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    Polygon(corners, out);
}

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& t) {
    DescribeCommon(t);
    t.Field("radius", &CircleCollider2D::radius);
}

// The radius scales with the larger of the x and y scales, as a circle cannot become an ellipse.
void CircleCollider2D::ComputeWorldShape(Shape& s) const {
    const GameObject& o = Object();
    Vec3 c = o.TransformPoint({offset.x, offset.y, 0});
    Vec3 scale = o.LossyScale();
    s.points.clear();
    s.center = {c.x, c.y};
    s.radius = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    s.min = {c.x - s.radius, c.y - s.radius};
    s.max = {c.x + s.radius, c.y + s.radius};
}

void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& t) {
    DescribeCommon(t);
    t.Field("points", &PolygonCollider2D::points)
        .Field(
            "paths", &PolygonCollider2D::paths,
            +[](const std::vector<std::vector<Vec2>>& outlines) {
                for (size_t i = 0; i < outlines.size(); ++i) {
                    if (outlines[i].size() < 3)
                        throw FieldError(
                            fmt::format("outline {} has {} points; an outline needs at least 3", i,
                                        outlines[i].size()));
                }
            });
}

void PolygonCollider2D::ComputeWorldShape(Shape& out) const {
    if (paths.empty())
        Polygon(points, out);
    else
        Polygon(paths, out);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
    t.Field("isTrigger", &BoxCollider::isTrigger)
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
}

void BoxCollider::ComputeWorldShape(Shape& out) const {
    float hx = size.x / 2, hy = size.y / 2, cx = center.x, cy = center.y;
    const Vec2 corners[] = {
        {cx - hx, cy - hy}, {cx + hx, cy - hy}, {cx + hx, cy + hy}, {cx - hx, cy + hy}};
    Polygon(corners, out);
}

// Physics2D

Physics2D::Physics2D(Engine& engine) : engine_(engine), tree_(std::make_unique<b2DynamicTree>()) {}
Physics2D::~Physics2D() = default;

namespace {
b2AABB Bounds(const Collider2D::Shape& s) {
    b2AABB box;
    // NaN positions (a broken tween) would corrupt the tree: such a collider sits nowhere.
    if (!std::isfinite(s.min.x) || !std::isfinite(s.min.y) || !std::isfinite(s.max.x) ||
        !std::isfinite(s.max.y)) {
        box.lowerBound.Set(1e30f, 1e30f);
        box.upperBound.Set(1e30f, 1e30f);
        return box;
    }
    box.lowerBound.Set(s.min.x, s.min.y);
    box.upperBound.Set(s.max.x, s.max.y);
    return box;
}
}  // namespace

void Physics2D::Add(Collider2D& c) {
    c.contacts_ = 0;  // a copy (Instantiate) starts with none of the original's contacts
    c.usable_ = false;
    c.syncedVersion_ = 0;
    c.movedSinceStep_ = true;
    c.proxy_ = tree_->CreateProxy(Bounds(c.WorldShape()), &c);
    moved_.push_back(c.Id());
    colliders_.push_back(&c);
}

void Physics2D::Remove(Collider2D& c) {
    EndContactsOf(c);
    if (c.proxy_ >= 0) tree_->DestroyProxy(c.proxy_);
    c.proxy_ = -1;
    std::erase(colliders_, &c);
}

// Box2D keeps a tree box up to five margins wider than its collider (it expects movers); a
// collider made at its default size and then shrunk by its scene fields would keep a box many
// neighbours wide for ever. Ours is re-inserted when it leaves its box or the box is more than
// two margins too wide, so still targets packed close stay few neighbours.
bool Physics2D::Refit(Collider2D& c) {
    b2AABB want = Bounds(c.shape_);
    const b2AABB& have = tree_->GetFatAABB(c.proxy_);
    const float slack = 2 * b2_aabbExtension;
    bool inside = have.Contains(want);
    bool tooWide = have.lowerBound.x < want.lowerBound.x - slack ||
                   have.lowerBound.y < want.lowerBound.y - slack ||
                   have.upperBound.x > want.upperBound.x + slack ||
                   have.upperBound.y > want.upperBound.y + slack;
    if (inside && !tooWide) return false;
    tree_->DestroyProxy(c.proxy_);
    c.proxy_ = tree_->CreateProxy(want, &c);
    return true;
}

void Physics2D::Sync(bool force) {
    auto frame = static_cast<int64_t>(engine_.GetClock().FrameCount());
    if (frame == syncedFrame_ && !force) return;
    syncedFrame_ = frame;
    // The tree keeps fattened boxes and re-inserts only what left its box; the exact tests
    // after a query drop what the fat margin lets through.
    // Colliders that cannot be hit or touched (most of a scene's hidden pop-ups, a fog's cells
    // while there is no fog) keep their last footprint until they can be again.
    for (Collider2D* c : colliders_) {
        bool usable = Usable(*c);
        bool woke = usable && !c->usable_;
        c->usable_ = usable;
        if (!usable) continue;
        uint64_t version = c->Object().TransformVersion();
        bool changed = c->ShapeFieldsChanged() || version != c->syncedVersion_;
        if (!changed && !woke) continue;  // a still collider keeps its footprint
        c->syncedVersion_ = version;
        c->movedSinceStep_ = true;
        c->ComputeWorldShape(c->shape_);
        if (Refit(*c) || woke) moved_.push_back(c->Id());
    }
}

std::vector<Collider2D*> Physics2D::Candidates(Vec2 min, Vec2 max) {
    std::vector<Collider2D*> found;
    CandidatesInto(min, max, found);
    return found;
}

void Physics2D::CandidatesInto(Vec2 min, Vec2 max, std::vector<Collider2D*>& out) {
    Sync();
    struct Query {
        const b2DynamicTree* tree;
        std::vector<Collider2D*>& found;
        bool QueryCallback(int32 id) {
            found.push_back(static_cast<Collider2D*>(tree->GetUserData(id)));
            return true;
        }
    } query{tree_.get(), out};
    out.clear();
    b2AABB box;
    box.lowerBound.Set(min.x, min.y);
    box.upperBound.Set(max.x, max.y);
    tree_->Query(&query, box);
}

bool Physics2D::Usable(const Collider2D& c) const {
    return c.IsActiveAndEnabled();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 p, int layerMask) {
    auto candidates = Candidates(p, p);

    struct Hit {
        Collider2D* collider;
        int layer, order;
        std::vector<int> hierarchy;
    };
    std::vector<Hit> hits;
    for (Collider2D* c : candidates) {
        int layer = c->Object().Layer();
        bool inMask = layer >= 0 && layer < 32 && ((unsigned(layerMask) >> layer) & 1u);
        if (!inMask || !Usable(*c) || !c->Contains(p)) continue;
        auto* r = c->Object().GetComponent<SpriteRenderer>();
        hits.push_back({c, r ? r->sortingLayer : 0, r ? r->sortingOrder : 0,
                        engine_.HierarchyKey(c->Object())});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.layer != b.layer) return a.layer > b.layer;
        if (a.order != b.order) return a.order > b.order;
        return a.hierarchy > b.hierarchy;
    });
    std::vector<Collider2D*> out;
    for (auto& h : hits) out.push_back(h.collider);
    return out;
}

std::optional<RayHit> Physics2D::Raycast(Vec2 o, Vec2 direction, float distance) {
    float len = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    if (!(len > 0) || !(distance >= 0)) return std::nullopt;
    Vec2 d{direction.x / len, direction.y / len};
    Vec2 end{o.x + d.x * distance, o.y + d.y * distance};
    std::optional<RayHit> best;
    for (Collider2D* c : Candidates({std::min(o.x, end.x), std::min(o.y, end.y)},
                                    {std::max(o.x, end.x), std::max(o.y, end.y)})) {
        if (!Usable(*c)) continue;
        auto t = c->RayDistance(o, d, distance);
        if (t && (!best || *t < best->distance))
            best = RayHit{c, {o.x + d.x * *t, o.y + d.y * *t}, *t};
    }
    return best;
}

Collider2D* Physics2D::OverlapPoint(Vec2 p, int layerMask) {
    auto all = OverlapPointAll(p, layerMask);
    return all.empty() ? nullptr : all.front();
}

}  // namespace lullwick
