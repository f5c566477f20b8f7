/*
 * Moves a dragged nozzle and keeps the hose behind it looking whole. Start clones the chain of
 * segments once; after that the joints carry the hose, and the code here writes only the nozzle's
 * position and small corrections to single segments. A press records the grab offset and turns the
 * water on, Update turns the pointer into a destination and takes one bounded step towards it, and
 * a release stops both. LimitRotation and SegmentDistanceScale find their neighbour through the
 * hinge that BuildHose connects.
 */
#include "activities/bath/WaterHose.h"

#include <algorithm>
#include <cmath>

#include "activities/bath/BabyBathSceneManager.h"
#include "engine/render/Animator.h"
#include "engine/physics/Bodies.h"
#include "engine/render/Camera.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"

namespace lullwick::bath {

void WaterHose::Describe(TypeBuilder<WaterHose>& t) {
    t.Field("StartSegment", &WaterHose::StartSegment)
        .Field("EndSegment", &WaterHose::EndSegment)
        .Field("startSegmentNo", &WaterHose::startSegmentNo)
        .Field("segmentCount", &WaterHose::segmentCount)
        .Field("offset", &WaterHose::offset)
        .Field("bEnableDrag", &WaterHose::bEnableDrag)
        .Field("bDrag", &WaterHose::bDrag)
        .Field("maxSpeed", &WaterHose::maxSpeed)
        .Field("minSpeed", &WaterHose::minSpeed);
}

void WaterHose::Awake() {
    MakeCurrent(*this);
}

void WaterHose::Start() {
    GameObject& self = Object();
    anim = self.GetComponent<Animator>();
    destinationPos = self.Position();
    if (GameObject* t = self.FindChild("splash/testPos")) testPos = t->Ref();
    BuildHose();
    spritesCompressor.clear();
    for (GameObject* o : GetEngine().FindAllWithTag("T2")) {
        if (auto* sr = o->GetComponent<SpriteRenderer>()) spritesCompressor.push_back(sr);
    }
    destinationPos = self.Position();
}

void WaterHose::BuildHose() {
    Engine& engine = GetEngine();
    GameObject* previous = &*StartSegment;
    auto* body = &previous->Require<Rigidbody2D>();
    // With the defaults this makes Seg4 to Seg33, each copied from the one before it and placed
    // `offset` further on.
    for (int i = startSegmentNo + 1; i <= startSegmentNo + segmentCount; ++i) {
        GameObject& seg = engine.Instantiate(*previous, previous->Parent());
        seg.SetName("Seg" + std::to_string(i));
        seg.Require<HingeJoint2D>().Connect(body->RefAs<Rigidbody2D>());
        seg.SetPosition(previous->Position() + offset);
        auto& distance = seg.Require<DistanceJoint2D>();
        distance.SetEnabled(true);
        distance.Connect(body->RefAs<Rigidbody2D>());
        auto& rb = seg.Require<Rigidbody2D>();
        // Heavy near the anchor and lighter outwards: Seg4 weighs 50, Seg5 37.5, Seg6 25, Seg7
        // 12.5, then 10 up to Seg26. From 0.9 * 30 = 27 on, a segment keeps the mass it was copied
        // with.
        if (i <= 7)
            rb.mass = (8 - i) * 12.5f;
        else if (i < 0.9f * segmentCount)
            rb.mass = 10;
        previous = &seg;
        body = &rb;
    }
    // Done after the loop because each copy is made from the segment before it: switched on
    // earlier, the limit could be passed down the whole hose. The same goes for the anchor's mass
    // of 10000 below.
    if (GameObject* hose = StartSegment->Parent()) {
        for (int n : {4, 5}) {
            GameObject* seg = hose->FindChild("Seg" + std::to_string(n));
            if (auto* limit = seg ? seg->GetComponent<LimitRotation>() : nullptr) limit->SetEnabled(true);
        }
    }
    StartSegment->Require<Rigidbody2D>().mass = 10000;
    if (auto* limit = StartSegment->GetComponent<LimitRotation>()) limit->SetEnabled(true);
    if (auto* stretch = StartSegment->GetComponent<SegmentDistanceScale>()) stretch->SetEnabled(false);
    EndSegment->Require<HingeJoint2D>().Connect(body->RefAs<Rigidbody2D>());
}

void WaterHose::SetWater(bool on) {
    GameObject* water = Object().Child(2);
    if (water == nullptr) return;
    if (auto* emitter = water->GetComponent<ParticleSystem>()) on ? emitter->Play() : emitter->Stop();
}

void WaterHose::OnPointerDown(const PointerEvent& e) {
    if (!bEnableDrag) return;
    StopAllSequences();  // "HideWater", the car wash's, is the only one a nozzle runs
    bDrag = true;
    Vec3 p = Object().Position();
    // Kept so that the nozzle does not jump under the finger: a nozzle at x 2 grabbed at x 1.5
    // stays 0.5 to the right of the pointer.
    diffPos = p - Vec3{e.world.x, e.world.y, p.z};
    diffPos.z = 0;
    SetWater(true);
    auto* bath = BabyBathSceneManager::Current(GetEngine());
    if (Object().Name() == "Nozzle" && bath) {
        bath->ToolTaken(Object());
    }
    if (bath) bath->PlaySound("shower");
}

void WaterHose::OnPointerUp(const PointerEvent&) {
    bDrag = false;
    SetWater(false);
    if (auto* bath = BabyBathSceneManager::Current(GetEngine())) bath->StopSound("shower");
}

Vec3 WaterHose::ClampDestination(Vec3 d) {
    // Not a plain clamp: y 3.0 stays 3.0, but 3.5 becomes 2, and -4 becomes -1.
    if (d.y > kTop)
        d.y = kHighAim;
    else if (d.y < kBottom)
        d.y = kBottom;
    return d;
}

Vec3 WaterHose::FollowStep(Vec3 position, float dt) const {
    if (dt <= 0) return {};
    // The raw speed is 0.8 times the distance per second. At dt 0.02, a nozzle 10 units away steps
    // 0.16 (speed 8, kept), at 20 units it would step 0.32 (speed 16, cut to 0.18), and at 1 unit
    // 0.016 (speed 0.8, raised to 0.1). Within 0.125 units it rests.
    float t = std::clamp(dt * 0.8f, 0.0f, 1.0f);
    Vec3 step = (destinationPos - position) * t;
    float speed = step.Length() / dt;
    if (speed <= 0.1f) return {};
    Vec3 dir = step * (1 / step.Length());
    if (speed > maxSpeed)
        step = dir * (maxSpeed * dt);
    else if (speed < minSpeed)
        step = dir * (minSpeed * dt);
    return step;
}

void WaterHose::Update() {
    Engine& engine = GetEngine();
    Input& input = engine.GetInput();
    if (bEnableDrag && bDrag && input.TouchCount() > 0) {
        Vec2 screen = input.PointerPosition();
        x = screen.x, y = screen.y;
        destinationPos = ClampDestination(Camera::ScreenToWorld(engine, {x, y, 10}) + diffPos);
    }
    if (!bDrag) return;
    float dt = Time().Delta();
    difVelocity = FollowStep(Object().Position(), dt);
    if (difVelocity.Length() > 0) Object().SetPosition(Object().Position() + difVelocity);
}

void LimitRotation::Start() {
    hj = Object().GetComponent<HingeJoint2D>();
}

void LimitRotation::FixedUpdate() {
    GameObject& self = Object();
    float now = self.EulerAngles().z;
    // A reading of 150 is turned to 160 and one of 230 to 200; the x and y angles are zeroed only
    // when z had to change.
    float z = std::clamp(now, 160.0f, 200.0f);
    if (z != now) self.SetEulerAngles({0, 0, z});
    if (hj == nullptr) return;
    if (Rigidbody2D* body = hj->connectedBody.Get()) {
        Vec3 to = body->Object().Position();
        Vec3 p = self.Position();
        if ((to - p).Length() > 0.1f) self.SetPosition(to);
    }
}

void SegmentDistanceScale::Start() {
    hj = Object().GetComponent<HingeJoint2D>();
}

float SegmentDistanceScale::StretchFor(float d) {
    // The pieces meet: 0.1 gives 1, 0.2 gives 2 and 0.3 gives 3, so the picture does not jump at
    // either limit.
    if (d > 0.3f) return 3;
    if (d > 0.1f) return 10 * d;
    return 1;
}

void SegmentDistanceScale::Update() {
    if (hj == nullptr) return;
    Rigidbody2D* body = hj->connectedBody.Get();
    if (body == nullptr) return;
    // A sleeping hose moves nothing: look again only when either end moved.
    uint64_t versions = std::max(body->Object().TransformVersion(), Object().TransformVersion());
    if (versions == seen_) return;
    float d = (body->Object().Position() - Object().Position()).Length();
    Vec3 stretch{StretchFor(d), 1, 1};
    // Set only when it differs: a scale set is a transform change, and would wake the hose.
    if (Object().LocalScale() != stretch) Object().SetLocalScale(stretch);
    // Read again after the scale was set, since that changes the transform too; with the older
    // value, the next frame would take its own change for a movement.
    seen_ = std::max(body->Object().TransformVersion(), Object().TransformVersion());
}

}  // namespace lullwick::bath
