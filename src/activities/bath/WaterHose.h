// The hand shower of the bath: the child grabs the nozzle and it glides after the finger at a
// bounded speed (5 to 9 units a second) while water flows, and a hose of jointed segments
// hangs between the fixed anchor and the nozzle. The hose is built when the nozzle starts: the
// first segment is copied `segmentCount` times, each copy hinged to the one before, so the
// scene only lays out the two ends.
#pragma once

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "game/base/SceneService.h"

namespace lullwick {
class Animator;
class HingeJoint2D;
class SpriteRenderer;
}  // namespace lullwick

namespace lullwick::bath {

class WaterHose : public Behaviour, public SceneService<WaterHose> {
  public:
    static constexpr std::string_view kTypeName = "WaterHose";
    static void Describe(TypeBuilder<WaterHose>& t);

    ObjectRef StartSegment;  // at the fixed end; the template of the others
    ObjectRef EndSegment;    // at the nozzle; hinged to the last segment
    int startSegmentNo = 3;  // the number before the first made segment
    int segmentCount = 30;
    Vec3 offset{0.08f, 0, 0};
    bool bEnableDrag = true;
    bool bDrag = false;
    float x = 0, y = 0;  // the pointer on screen
    Vec3 diffPos;        // nozzle minus the pointer's world point at the grab
    ObjectRef testPos;
    Vec3 destinationPos;
    Vec3 difVelocity;    // the step made this frame
    float maxSpeed = 9;
    float minSpeed = 5;
    std::vector<SpriteRenderer*> spritesCompressor;  // the "T2" sprites
    Animator* anim = nullptr;

    // The finger may head higher than this, but then the nozzle aims for kHighAim instead.
    static constexpr float kTop = 3.2f, kHighAim = 2, kBottom = -1;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

    // Where a held finger sends the nozzle (already offset by the grab).
    static Vec3 ClampDestination(Vec3 destination);
    // This frame's step towards the destination: nothing when slower than 0.1 units a
    // second, else between the minimum and maximum speed.
    Vec3 FollowStep(Vec3 position, float dt) const;

  private:
    void BuildHose();
    void SetWater(bool on);
};

// On the segments near the anchor: they keep within 160 to 200 degrees and close to the body
// they hang on, so the hose leaves its fitting smoothly.
class LimitRotation : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "LimitRotation";
    static void Describe(TypeBuilder<LimitRotation>&) {}
    HingeJoint2D* hj = nullptr;
    void Start() override;
    void FixedUpdate() override;
};

// Stretches a segment's picture over the gap to the body it hangs on when the hose is pulled.
class SegmentDistanceScale : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "SegmentDistanceScale";
    static void Describe(TypeBuilder<SegmentDistanceScale>&) {}
    HingeJoint2D* hj = nullptr;
    void Start() override;
    void Update() override;
    static float StretchFor(float distance);

  private:
    uint64_t seen_ = 0;  // the transform versions it last measured at
};

}  // namespace lullwick::bath
