// Bodies and joints for hanging things: a shower hose, a rope, a garland. A small
// position-based solver, run once per physics step before the contacts: dynamic bodies fall
// under gravity and keep their speed (Verlet), then the joints pull them back into shape, a
// few rounds, each body giving way by its inverse mass. Kinematic bodies (and every body whose
// object code moves, like a nozzle in a finger) hold their place and pull the others along.
//
// Our bodies do not spin by themselves. A hinge holds its body's anchor at a fixed distance
// from the connected body (a link of a chain): the distance it had when the joint first
// stepped, or the length of `connectedAnchor` when that is not configured automatically. A body with free rotation and a hinge turns to face the body it hangs on, so a
// segment's picture lies along the hose. Collisions between bodies are not solved: colliders
// only report contacts (Physics2D.h).
#pragma once

#include <string_view>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/base/Math.h"
#include "engine/content/Operations.h"

namespace lullwick {

class Engine;

// What the solver remembers of a body or joint: a copy (Instantiate) does not take it, so a
// copied segment starts at rest where it is put and measures its links anew.
template <class T>
struct SolverState {
    T value;
    explicit SolverState(T initial = {}) : value(initial), initial_(initial) {}
    SolverState(const SolverState& o) : value(o.initial_), initial_(o.initial_) {}
    SolverState& operator=(const SolverState&) = delete;

  private:
    T initial_;
};

class Rigidbody2D : public Component {
  public:
    static constexpr std::string_view kTypeName = "Rigidbody2D";
    static void Describe(TypeBuilder<Rigidbody2D>& t);

    static constexpr Vec2 kGravity{0, -9.81f};

    float mass = 1;
    float gravityScale = 1;
    float linearDrag = 0.05f;  // share of the speed lost each step
    bool isKinematic = false;
    bool freezeRotation = false;

    Vec2 Position() const;
    // Dynamic and with mass: gravity and the joints move it.
    bool Moves() const;
    // Units per second over the last step it took.
    Vec2 Velocity() const { return state_.value.velocity; }

  private:
    friend class BodySolver;
    void OnAttached() override;
    void OnRemoved() override;
    struct Motion {
        Vec2 previous, velocity;
        uint64_t leftVersion = 0;  // its transform version as the last step left it
        int quietSteps = 0;  // steps in a row below the resting speed
        bool primed = false;
        int node = -1;  // the solver's index during a step
    };
    SolverState<Motion> state_;
};

// Holds the body's anchor (a local point) at the link's length from the connected body.
class HingeJoint2D : public Component {
  public:
    static constexpr std::string_view kTypeName = "HingeJoint2D";
    static void Describe(TypeBuilder<HingeJoint2D>& t);

    ComponentRef<Rigidbody2D> connectedBody;
    Vec2 anchor;
    Vec2 connectedAnchor;
    bool autoConfigureConnectedAnchor = true;

    // Set again (or pointed at another body) the link takes its length anew.
    void Connect(ComponentRef<Rigidbody2D> body);
    float Length() const { return length_.value; }

  private:
    friend class BodySolver;
    void OnAttached() override;
    void OnRemoved() override;
    SolverState<float> length_{-1};  // measured at the first step
    SolverState<ComponentRef<Rigidbody2D>> body_;  // its object's body, found once
};

// Keeps the body within `distance` of the connected body (or at exactly that distance).
class DistanceJoint2D : public Component {
  public:
    static constexpr std::string_view kTypeName = "DistanceJoint2D";
    static void Describe(TypeBuilder<DistanceJoint2D>& t);

    ComponentRef<Rigidbody2D> connectedBody;
    float distance = 0.1f;
    bool maxDistanceOnly = true;
    bool autoConfigureDistance = true;  // the distance it had at its first step

    void Connect(ComponentRef<Rigidbody2D> body);

  private:
    friend class BodySolver;
    void OnAttached() override;
    void OnRemoved() override;
    SolverState<bool> configured_{false};
    SolverState<ComponentRef<Rigidbody2D>> body_;  // its object's body, found once
};

class BodySolver {
  public:
    static constexpr int kIterations = 8;
    // Below this (units per second) a body counts as still.
    static constexpr float kRestingSpeed = 0.05f;
    // Every moving body that slow for this many steps in a row, and the world sleeps.
    static constexpr int kRestingSteps = 30;
    // One step of `dt` seconds over every active body and joint of the engine.
    static void Step(Engine& engine, float dt);
};

}  // namespace lullwick
