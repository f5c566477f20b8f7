/*
 * Steps hanging bodies and their joints by moving positions directly and deriving speed from the
 * result. Attached components register with the engine, and the solver walks those tracked lists,
 * first to see whether everything is at rest, then to copy active bodies into nodes and joints
 * into links. Bodies must be gathered before joints, because a link refers to its ends by the node
 * index stored in each body's state. The links are relaxed on the copies, and only the finished
 * positions and rotations go back to the objects.
 */
#include "engine/physics/Bodies.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"

namespace lullwick {

void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& t) {
    t.Field("mass", &Rigidbody2D::mass)
        .Field("gravityScale", &Rigidbody2D::gravityScale)
        .Field("linearDrag", &Rigidbody2D::linearDrag)
        .Field("isKinematic", &Rigidbody2D::isKinematic)
        .Field("freezeRotation", &Rigidbody2D::freezeRotation);
}

Vec2 Rigidbody2D::Position() const {
    return Object().Position().XY();
}

void Rigidbody2D::OnAttached() {
    GetEngine().Track(*this);
}

void Rigidbody2D::OnRemoved() {
    GetEngine().Untrack(*this);
}

void HingeJoint2D::Describe(TypeBuilder<HingeJoint2D>& t) {
    t.Field("connectedBody", &HingeJoint2D::connectedBody)
        .Field("anchor", &HingeJoint2D::anchor)
        .Field("connectedAnchor", &HingeJoint2D::connectedAnchor)
        .Field("autoConfigureConnectedAnchor", &HingeJoint2D::autoConfigureConnectedAnchor);
}

void HingeJoint2D::Connect(ComponentRef<Rigidbody2D> body) {
    connectedBody = body;
    // A negative length means not measured yet: the next step sets it anew, and until then an
    // active hinge counts as not at rest, so the world wakes.
    length_.value = -1;
}

void HingeJoint2D::OnAttached() {
    GetEngine().Track(*this);
}

void HingeJoint2D::OnRemoved() {
    GetEngine().Untrack(*this);
}

void DistanceJoint2D::Describe(TypeBuilder<DistanceJoint2D>& t) {
    t.Field("connectedBody", &DistanceJoint2D::connectedBody)
        .Field("distance", &DistanceJoint2D::distance)
        .Field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly)
        .Field("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance);
}

void DistanceJoint2D::Connect(ComponentRef<Rigidbody2D> body) {
    connectedBody = body;
    // With autoConfigureDistance on, the next step overwrites `distance` with the measured gap;
    // with it off, the value already set stands.
    configured_.value = false;
}

void DistanceJoint2D::OnAttached() {
    GetEngine().Track(*this);
}

void DistanceJoint2D::OnRemoved() {
    GetEngine().Untrack(*this);
}

namespace {

struct Node {
    Rigidbody2D* body;
    // Predicted world position, corrected in place by the links; the object itself is not moved
    // until all rounds are done.
    Vec2 p;
    float w;  // inverse mass; 0 holds its place
};

struct Link {
    int a, b;  // node indexes: a is the joint's own body
    Vec2 anchor;
    float length;
    bool maxOnly;
};

// Moves both ends so that the link has its length again, each by its share of the error.
void Satisfy(std::vector<Node>& nodes, const Link& l) {
    Node& a = nodes[l.a];
    Node& b = nodes[l.b];
    float w = a.w + b.w;
    // Two fixed ends have nothing to give, and the shares below would divide by zero.
    if (w <= 0) return;
    Vec2 pa = a.p + l.anchor;
    Vec2 d = pa - b.p;
    float len = d.Length();
    // Ends that coincide give no direction to push along.
    if (len < 1e-6f) return;
    // Positive when stretched. With masses 1 and 3, length 1 and a gap of 1.4, the error is 0.4
    // and w is 4/3, so a moves 0.3 towards b and b moves 0.1 towards a.
    float error = len - l.length;
    if (l.maxOnly && error <= 0) return;
    Vec2 n = d * (1 / len);
    a.p = a.p - n * (error * a.w / w);
    b.p = b.p + n * (error * b.w / w);
}

// The body on the joint's own object, kept by handle: looked up again only when the kept one
// went (or is going), so the answer is always what GetComponent would give.
Rigidbody2D* OwnBody(Component& joint, ComponentRef<Rigidbody2D>& kept) {
    Rigidbody2D* body = kept.Get();
    if (body != nullptr && !body->MarkedForDestroy()) return body;
    body = joint.Object().GetComponent<Rigidbody2D>();
    kept = body ? body->RefAs<Rigidbody2D>() : ComponentRef<Rigidbody2D>{};
    return body;
}

// The solver's working lists, cleared each step rather than made anew.
struct Scratch {
    std::vector<Node> nodes;
    std::vector<Link> links;
    // For each node, the node its hinge connects to, or -1 without one; hingeLength means
    // something only where this is set.
    std::vector<int> hangsOn;
    std::vector<float> hingeLength;
};

}  // namespace

bool Rigidbody2D::Moves() const {
    // The mass test also guards the division when the inverse mass is taken.
    return !isKinematic && mass > 0;
}

void BodySolver::Step(Engine& engine, float dt) {
    // Velocity is divided by dt at the end, so a step without time leaves all state as it was.
    if (dt <= 0) return;
    const auto& tracked = engine.Tracked<Rigidbody2D>();
    if (tracked.empty()) return;
    // A hose at rest sleeps: nothing moved by itself for a while (a swing stops for an instant
    // at each end, which is not rest), nothing holding it (a kinematic body) was moved since
    // (a nozzle in a finger), and no joint is new. Anything else wakes the whole world.
    bool resting = true;
    for (Component* c : tracked) {
        auto* body = static_cast<Rigidbody2D*>(c);
        if (!body->IsActiveAndEnabled()) continue;
        const auto& m = body->state_.value;
        bool stirred = body->Moves() ? m.quietSteps < kRestingSteps
                                     : body->Object().TransformVersion() != m.leftVersion;
        if (!m.primed || stirred) {
            resting = false;
            break;
        }
    }
    for (Component* c : engine.Tracked<HingeJoint2D>())
        resting = resting &&
                  (!c->IsActiveAndEnabled() || static_cast<HingeJoint2D*>(c)->length_.value >= 0);
    for (Component* c : engine.Tracked<DistanceJoint2D>())
        resting = resting &&
                  (!c->IsActiveAndEnabled() || static_cast<DistanceJoint2D*>(c)->configured_.value);
    if (resting) return;

    // One thread steps the engine; each step starts from empty lists.
    static thread_local Scratch scratch;
    std::vector<Node>& nodes = scratch.nodes;
    nodes.clear();
    auto indexOf = [](const Rigidbody2D* body) { return body ? body->state_.value.node : -1; };
    // Gravity enters as a displacement, hence dt squared: a dt of 0.02 gives about -0.0039 units
    // in y.
    Vec2 fall = Rigidbody2D::kGravity * (dt * dt);
    for (Component* c : tracked) {
        auto* body = static_cast<Rigidbody2D*>(c);
        auto& m = body->state_.value;
        // Cleared before the active test, so a joint to an inactive body finds no node and is
        // skipped.
        m.node = -1;
        if (!body->IsActiveAndEnabled()) continue;
        m.node = static_cast<int>(nodes.size());
        Vec2 p = body->Position();
        // Without an earlier position the body starts with no speed, instead of a leap from the
        // origin.
        if (!m.primed) m.previous = p, m.primed = true;
        // Travel since the last step began, including the joints' corrections, which is how those
        // turn into speed.
        Vec2 step = p - m.previous;
        m.previous = p;
        bool moves = body->Moves();
        if (moves)
            p = p + step * (1 - std::clamp(body->linearDrag, 0.0f, 1.0f)) +
                fall * body->gravityScale;
        nodes.push_back({body, p, moves ? 1 / body->mass : 0});
    }

    std::vector<Link>& links = scratch.links;
    links.clear();
    std::vector<int>& hangsOn = scratch.hangsOn;
    hangsOn.assign(nodes.size(), -1);
    std::vector<float>& hingeLength = scratch.hingeLength;
    hingeLength.assign(nodes.size(), 0);
    auto ends = [&](Component& joint, ComponentRef<Rigidbody2D>& own,
                    const ComponentRef<Rigidbody2D>& other, int& a, int& b) {
        if (!joint.IsActiveAndEnabled()) return false;
        // Both ends need a node in this step, and a joint from a body to itself is refused.
        a = indexOf(OwnBody(joint, own));
        b = indexOf(other.Get());
        return a >= 0 && b >= 0 && a != b;
    };
    for (Component* c : engine.Tracked<HingeJoint2D>()) {
        auto& hinge = *static_cast<HingeJoint2D*>(c);
        int a, b;
        if (!ends(hinge, hinge.body_.value, hinge.connectedBody, a, b)) continue;
        Vec2 anchor;
        // The anchor becomes a world offset from the object's position, with its rotation and
        // scale applied, and stays fixed through all rounds.
        if (hinge.anchor.x != 0 || hinge.anchor.y != 0)
            anchor = (hinge.Object().TransformPoint({hinge.anchor.x, hinge.anchor.y, 0}) -
                      hinge.Object().Position())
                         .XY();
        float& length = hinge.length_.value;
        if (length < 0) {
            // Measured from the objects' positions, not the predicted ones, so this step's fall
            // does not lengthen the link.
            length = hinge.autoConfigureConnectedAnchor
                         ? (nodes[a].body->Position() + anchor - nodes[b].body->Position()).Length()
                         : hinge.connectedAnchor.Length();
        }
        links.push_back({a, b, anchor, length, false});
        // With several hinges on one body, the last one decides which way it faces.
        hangsOn[a] = b;
        hingeLength[a] = length;
    }
    for (Component* c : engine.Tracked<DistanceJoint2D>()) {
        auto& joint = *static_cast<DistanceJoint2D*>(c);
        int a, b;
        if (!ends(joint, joint.body_.value, joint.connectedBody, a, b)) continue;
        if (joint.autoConfigureDistance && !joint.configured_.value)
            joint.distance = (nodes[a].body->Position() - nodes[b].body->Position()).Length();
        // Set even when nothing was measured, since the rest test waits for it.
        joint.configured_.value = true;
        // A hinge on the same two bodies that is no longer already keeps this one.
        if (joint.maxDistanceOnly && hangsOn[a] == b && hingeLength[a] <= joint.distance) continue;
        links.push_back({a, b, {}, joint.distance, joint.maxDistanceOnly});
    }
    for (int round = 0; round < kIterations; ++round) {
        // Each link sees the corrections of those before it, so one round can undo part of another
        // link's work; repeating shrinks what is left.
        for (const Link& l : links) Satisfy(nodes, l);
    }

    for (size_t i = 0; i < nodes.size(); ++i) {
        Node& n = nodes[i];
        GameObject& o = n.body->Object();
        auto& m = n.body->state_.value;
        m.velocity = (n.p - m.previous) * (1 / dt);
        // At a dt of 0.02 the limit is 0.001 units a step; one faster step starts the count again.
        m.quietSteps = m.velocity.Length() < kRestingSpeed ? m.quietSteps + 1 : 0;
        // Fixed bodies are not written back; their version is noted so that a later move from
        // outside wakes the world.
        if (n.w <= 0) {
            m.leftVersion = o.TransformVersion();
            continue;
        }
        o.SetPosition({n.p.x, n.p.y, o.Position().z});
        if (!n.body->freezeRotation && hangsOn[i] >= 0) {
            // All node positions are final here, so the order of writing back does not matter.
            Vec2 d = nodes[hangsOn[i]].p - n.p;
            if (d.Length() > 1e-6f) o.SetRotation(Quat::FacingZ(d));
        }
        // Read after both writes, so the solver's own changes do not look like a move from outside
        // if the body turns kinematic.
        m.leftVersion = o.TransformVersion();
    }
}

}  // namespace lullwick
