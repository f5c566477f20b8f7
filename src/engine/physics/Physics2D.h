// Colliders and the queries on them. A collider's footprint follows its object's world
// position, rotation and scale (a scale of 0 is legal and hits nothing; z is ignored). A 3D box
// is its footprint in the scene plane. The broad phase is Box2D's dynamic tree; the exact tests
// are ours, so concave polygons work by the even-odd rule.
//
// Footprints are synced into the tree at the first query of a frame: a query later in the same
// frame sees the places objects had when the frame's input was handled.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <tuple>
#include <vector>

#include "engine/object/Component.h"
#include "engine/base/Math.h"
#include "engine/content/Operations.h"

class b2DynamicTree;

namespace lullwick {

class Engine;
class Physics2D;

class Collider2D : public Component {
  public:
    bool isTrigger = false;
    Vec2 offset;

    // The footprint in world space: a polygon (boxes and polygons) or a circle.
    struct Shape {
        std::vector<Vec2> points;  // empty for a circle
        // Where each outline of `points` ends (one past its last point); empty when all of
        // `points` is one outline. Inside is the even-odd rule over every outline.
        std::vector<size_t> ends;
        Vec2 center;
        float radius = 0;
        Vec2 min, max;  // bounds
    };
    Shape WorldShape() const;
    // The footprint written into `out`, reusing its storage (the physics step keeps one per
    // collider, so a moving collider costs no allocation).
    virtual void ComputeWorldShape(Shape& out) const = 0;
    bool Contains(Vec2 world) const;
    // Whether the two footprints share any point; shapes with no area meet nothing.
    static bool Overlap(const Shape& a, const Shape& b);
    // Where the ray from `origin` along the unit `direction` first meets the footprint, as a
    // distance (0 when the origin is inside); nothing within `distance`, nullopt.
    std::optional<float> RayDistance(Vec2 origin, Vec2 direction, float distance) const;
    Vec2 Center() const;
    // 3D boxes meet only 3D boxes in contacts; for input they are like any collider.
    virtual bool Is3D() const { return false; }
    // Whether the collider's own shape fields (size, radius, points, offset) changed since the
    // last call; the physics world then recomputes its footprint.
    virtual bool ShapeFieldsChanged() = 0;

  protected:
    template <class T>
    static void DescribeCommon(TypeBuilder<T>& t) {
        t.Field("isTrigger", &T::isTrigger).Field("offset", &T::offset);
    }
    // The footprint of one outline, or of several (even-odd over all of them), in `out`.
    void Polygon(std::span<const Vec2> localPoints, Shape& out) const;
    void Polygon(const std::vector<std::vector<Vec2>>& localOutlines, Shape& out) const;
    void AddOutline(std::span<const Vec2> localPoints, Shape& out) const;
    // True (and remembered) when `now` differs from what was seen last.
    template <class T>
    static bool Remember(const T& now, std::optional<T>& seen) {
        if (seen && *seen == now) return false;
        seen = now;
        return true;
    }
    void OnAttached() override;
    void OnRemoved() override;

  private:
    friend class Physics2D;
    int proxy_ = -1;
    Shape shape_;       // as of the last sync
    int contacts_ = 0;  // entries in Physics2D's contact list
    bool usable_ = false;  // as of the last sync: a collider that becomes usable looks for neighbours
    // The footprint is recomputed only when the object's transform version or the collider's
    // shape fields moved on; `moved_` says whether it may have changed since the last step.
    uint64_t syncedVersion_ = 0;
    bool movedSinceStep_ = true;
};

class BoxCollider2D : public Collider2D {
  public:
    static constexpr std::string_view kTypeName = "BoxCollider2D";
    static void Describe(TypeBuilder<BoxCollider2D>& t);
    Vec2 size{1, 1};
    void ComputeWorldShape(Shape& out) const override;
    bool ShapeFieldsChanged() override { return Remember(std::pair{size, offset}, seen_); }

  private:
    std::optional<std::pair<Vec2, Vec2>> seen_;
};

class CircleCollider2D : public Collider2D {
  public:
    static constexpr std::string_view kTypeName = "CircleCollider2D";
    static void Describe(TypeBuilder<CircleCollider2D>& t);
    float radius = 0.5f;
    void ComputeWorldShape(Shape& out) const override;
    bool ShapeFieldsChanged() override { return Remember(std::pair{radius, offset}, seen_); }

  private:
    std::optional<std::pair<float, Vec2>> seen_;
};

// Any simple polygon, convex or not, in local units. A region with holes or several islands
// (a picture part with the parts above it cut away) gives `paths`, its outlines; then
// `points` is ignored. A point is inside when it lies inside an odd number of outlines.
class PolygonCollider2D : public Collider2D {
  public:
    static constexpr std::string_view kTypeName = "PolygonCollider2D";
    static void Describe(TypeBuilder<PolygonCollider2D>& t);
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    std::vector<std::vector<Vec2>> paths;
    void ComputeWorldShape(Shape& out) const override;
    bool ShapeFieldsChanged() override {
        return Remember(std::tuple{points, paths, offset}, seen_);
    }

  private:
    std::optional<std::tuple<std::vector<Vec2>, std::vector<std::vector<Vec2>>, Vec2>> seen_;
};

// A 3D box collider; its footprint is the box's x-y rectangle.
class BoxCollider : public Collider2D {
  public:
    static constexpr std::string_view kTypeName = "BoxCollider";
    static void Describe(TypeBuilder<BoxCollider>& t);
    Vec3 center;
    Vec3 size{1, 1, 1};
    void ComputeWorldShape(Shape& out) const override;
    bool Is3D() const override { return true; }
    bool ShapeFieldsChanged() override { return Remember(std::tuple{center, size, offset}, seen_); }

  private:
    std::optional<std::tuple<Vec3, Vec3, Vec2>> seen_;
};

struct RayHit {
    Collider2D* collider = nullptr;
    Vec2 point;
    float distance = 0;
};

class Physics2D {
  public:
    explicit Physics2D(Engine& engine);
    ~Physics2D();

    // The topmost enabled collider at the point (sorting layer and order of the object's
    // sprite, then hierarchy: later is on top), or null. `layerMask` has a bit per object
    // layer: only colliders whose object's layer bit is set are hit (a camera's culling mask).
    Collider2D* OverlapPoint(Vec2 world, int layerMask = -1);
    // Every enabled collider at the point, topmost first.
    std::vector<Collider2D*> OverlapPointAll(Vec2 world, int layerMask = -1);
    // The first enabled collider along the ray within `distance`; one containing the origin
    // is hit at distance 0. A zero direction hits nothing.
    std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance);
    size_t ColliderCount() const { return colliders_.size(); }

    // One physics step, run by the frame's physics phase: trigger contacts are computed from
    // the overlaps of this moment and delivered (Behaviour's trigger hooks).
    void Step();
    size_t ContactCount() const { return contacts_.size(); }

  private:
    friend class Collider2D;
    void Add(Collider2D& c);
    void Remove(Collider2D& c);
    // Brings the tree and each collider's footprint up to date once a frame, or now when forced.
    void Sync(bool force = false);
    // Brings the collider's tree box up to its footprint; true when it was re-inserted.
    bool Refit(Collider2D& c);
    // Colliders whose (fattened) boxes meet the box; the exact tests come after.
    std::vector<Collider2D*> Candidates(Vec2 min, Vec2 max);
    void CandidatesInto(Vec2 min, Vec2 max, std::vector<Collider2D*>& out);
    bool Usable(const Collider2D& c) const;

    Engine& engine_;
    std::unique_ptr<b2DynamicTree> tree_;
    // Colliders whose box the tree re-inserted since the last step (by slot: one may be gone).
    std::vector<SlotId> moved_;
    std::vector<Collider2D*> colliders_;
    int64_t syncedFrame_ = -1;

    enum class ContactKind { Exit, Enter, Stay, Collide };
    void Deliver(Collider2D& self, Collider2D& other, ContactKind kind);
    void EndContactsOf(Collider2D& gone);

    // Pairs of colliders in contact, by component slot (so a destroyed one is still known),
    // the lower slot first.
    struct Contact {
        SlotId a, b;
        bool trigger;  // false: two solid colliders, which hear only the beginning
    };
    using PairKey = std::pair<uint64_t, uint64_t>;
    struct Entry {
        PairKey key;
        Contact contact;
        uint32_t rank = 0;  // its place in the order the contacts began: 0 .. count - 1
    };
    // The contacts, sorted by pair; their ranks give the order they began in.
    std::vector<Entry> contacts_;
    void Forget(const PairKey& key);
    // Keeps each collider's count of contacts (Collider2D::contacts_) as contacts come and go.
    void CountChange(const Contact& c, int by);
    // Pairs whose fattened boxes meet: each step adds those a moved box now meets and drops
    // those that moved apart. Only these get the exact test.
    std::vector<PairKey> nearPairs_;  // sorted, without repeats

    // The step's working lists, kept from step to step so that a step allocates nothing once
    // they have grown.
    struct Event {
        ContactKind kind;
        Contact contact;
        PairKey key;
    };
    std::vector<SlotId> movedNow_;
    std::vector<Collider2D*> candidates_;
    std::vector<PairKey> found_, merged_;
    std::vector<Entry> now_, nextContacts_;
    std::vector<uint32_t> byRank_, newRank_;
    std::vector<uint8_t> stillMeets_;
    // One step's news in the order it is delivered: exits, then beginnings, then stays.
    std::vector<Event> exits_, begins_, stays_;
};

}  // namespace lullwick
