// Tweens: one engine, two front ends.
//
// The parameter front end (MoveTo, ScaleTo, RotateTo and their From forms) takes a target per
// named axis, a time or a speed, a delay, an easing, a loop type and a completion operation
// sent by name to an object. When such a tween starts (after its delay) it replaces every
// running, unpaused tween of the same kind on the object that was asked for with other
// arguments; if one with the very same arguments is already running, the new one is dropped.
// Looping ones send their completion at the end of every leg.
//
// The fluent front end (Scale, LocalMove, Move, Jump, Float) returns a TweenControl to set the
// easing, delay, loops and a completion callback on; it has no replace rule and completes once,
// after its last loop.
//
// Both default to ease-out-quad. A tween requested during a frame starts moving on the next
// one, captures its start values when it starts, and ends exactly on its target. Tweens of an
// inactive object hold until it is active again; tweens of a destroyed object vanish. Each
// frame the fluent tweens are applied first, then the parameter ones, so a move of named world
// axes wins on its axes over a fluent local move of the same object.
//
// The tweens live in a pool: what a running tween reads each frame sits in two dense lists (the
// fluent ones and the parameter ones, each in request order, compacted as tweens end), the
// request, the callbacks and the per-object links in slots that are reused. An id names a slot
// and its generation, so the id of an ended tween never reaches the one that took its slot.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/InlineFunction.h"
#include "engine/time/Easing.h"
#include "engine/object/Handle.h"
#include "engine/base/Math.h"
#include "engine/content/Operations.h"

namespace lullwick {

class Engine;
class GameObject;

// Fade, Fill and Value are for display components (a sprite's alpha, an image's fill); the
// replace rule groups tweens by kind.
enum class TweenKind : uint8_t { Move, Scale, Rotate, Jump, Fade, Fill, Value };
enum class LoopType : uint8_t { None, Loop, PingPong };
enum class Space : uint8_t { World, Local };

struct TweenParams {
    // Targets of the named axes; axes left empty are not touched.
    std::optional<float> x, y, z;
    float time = 1;
    // When set (> 0), the time is distance / speed (degrees per second for rotations).
    std::optional<float> speed;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    LoopType loop = LoopType::None;
    // Moves and rotations are world values unless local; scales are always local.
    Space space = Space::World;
    // Sent as a message (no receiver needed) to `onCompleteTarget`, or to the tweened object.
    std::string onComplete;
    ObjectRef onCompleteTarget;
    Arg onCompleteArg;
    bool ignoreTimeScale = false;

    static TweenParams To(Vec3 v, float time) {
        TweenParams p;
        p.x = v.x, p.y = v.y, p.z = v.z, p.time = time;
        return p;
    }
    static TweenParams To2D(Vec2 v, float time) {
        TweenParams p;
        p.x = v.x, p.y = v.y, p.time = time;
        return p;
    }
    // One axis, or a scale's x and y alike: the tweens the activities make most.
    static TweenParams X(float x, float time, lullwick::Ease e = Ease::OutQuad) {
        TweenParams p;
        p.x = x, p.time = time, p.ease = e;
        return p;
    }
    static TweenParams Y(float y, float time, lullwick::Ease e = Ease::OutQuad) {
        TweenParams p;
        p.y = y, p.time = time, p.ease = e;
        return p;
    }
    static TweenParams Scale(float s, float time, lullwick::Ease e = Ease::OutQuad) {
        TweenParams p;
        p.x = s, p.y = s, p.time = time, p.ease = e;
        return p;
    }
    static TweenParams RotZ(float z, float time, lullwick::Ease e = Ease::OutQuad) {
        TweenParams p;
        p.z = z, p.time = time, p.ease = e;
        return p;
    }
    TweenParams& WithEase(lullwick::Ease e) {
        ease = e;
        return *this;
    }
    TweenParams& WithDelay(float d) {
        delay = d;
        return *this;
    }
    TweenParams& WithLoop(LoopType l) {
        loop = l;
        return *this;
    }
    TweenParams& InLocalSpace() {
        space = Space::Local;
        return *this;
    }
    TweenParams& WithCompletion(std::string op, ObjectRef target = {}, Arg arg = {}) {
        onComplete = std::move(op), onCompleteTarget = target, onCompleteArg = std::move(arg);
        return *this;
    }
    // By member, so a misspelt completion does not compile: WithCompletion(&Duck::Land).
    template <class R, class C, class... A>
    TweenParams& WithCompletion(R (C::*fn)(A...), ObjectRef target = {}, Arg arg = {}) {
        return WithCompletion(OperationName(fn), target, std::move(arg));
    }
    friend bool operator==(const TweenParams&, const TweenParams&) = default;
};

// In scene files an easing is a name ("linear", "easeOutBounce", "ease-out-sine") and a loop
// type "none", "loop" or "pingPong".
template <>
struct FieldCodec<Ease> {
    static std::string Name() { return "easing name"; }
    static void Read(Ease& v, const Json& j, FieldContext&);
};
template <>
struct FieldCodec<LoopType> {
    static std::string Name() { return "loop type (none, loop, pingPong)"; }
    static void Read(LoopType& v, const Json& j, FieldContext&);
};

class TweenEngine;

// Callbacks of tweens; a lambda with up to 48 bytes of captures is kept without allocating.
using TweenGetter = InlineFunction<float()>;
using TweenSetter = InlineFunction<void(float)>;
using TweenCallback = InlineFunction<void()>;

// A fluent tween, configured right after it is made (before it starts on the next frame).
class TweenControl {
  public:
    TweenControl() = default;
    TweenControl(TweenEngine* engine, uint64_t id) : engine_(engine), id_(id) {}

    TweenControl& SetEase(Ease ease);
    TweenControl& SetDelay(float seconds);
    // count < 0: endless. Restart (LoopType::Loop) or yoyo (LoopType::PingPong).
    TweenControl& SetLoops(int count, LoopType type = LoopType::Loop);
    TweenControl& SetUnscaled(bool unscaled = true);
    TweenControl& OnComplete(TweenCallback callback);
    void Kill();
    bool Active() const;
    uint64_t Id() const { return id_; }

  private:
    TweenEngine* engine_ = nullptr;
    uint64_t id_ = 0;
};

class TweenEngine {
  public:
    explicit TweenEngine(Engine& engine);
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // The parameter front end. The returned id identifies the request.
    uint64_t MoveTo(GameObject& object, const TweenParams& params);
    uint64_t MoveFrom(GameObject& object, const TweenParams& params);
    uint64_t ScaleTo(GameObject& object, const TweenParams& params);
    uint64_t ScaleFrom(GameObject& object, const TweenParams& params);
    // Turns each named axis the short way to the target angle, plus the whole turns the target
    // names beyond one circle: to z = -1080 spins three times, to z = -96 from 182 turns +82.
    uint64_t RotateTo(GameObject& object, const TweenParams& params);
    uint64_t RotateFrom(GameObject& object, const TweenParams& params);
    // A float property of a display component under the replace rule of `kind`; the target is
    // params.x.
    uint64_t ValueTo(GameObject& object, TweenKind kind, TweenGetter get, TweenSetter set,
                     TweenParams params);

    // The fluent front end.
    TweenControl Scale(GameObject& object, Vec3 target, float duration);
    TweenControl LocalMove(GameObject& object, Vec3 target, float duration);
    TweenControl Move(GameObject& object, Vec3 target, float duration);
    // Jumps `count` times of height `power` on the way to `target` (world or local).
    TweenControl Jump(GameObject& object, Vec3 target, float power, int count, float duration,
                      Space space = Space::World);
    TweenControl Float(GameObject& object, TweenKind kind, TweenGetter get, TweenSetter set,
                       float target, float duration);

    // Holds the tweens the object has now (delayed ones included); tweens made later run.
    void Pause(const GameObject& object);
    void Resume(const GameObject& object);
    // Ends every tween of the object where it is, without completion.
    void Stop(const GameObject& object);
    void Kill(uint64_t id);
    bool Active(uint64_t id) const;
    size_t CountOn(const GameObject& object) const;
    size_t Count() const;

    // The frame phase.
    void Step();

  private:
    friend class TweenControl;
    struct Running;
    struct Slot;

    Slot& Make(GameObject& object, TweenKind kind, bool fluent);
    TweenControl Fluent(GameObject& object, TweenKind kind, Space space, Vec3 target,
                        float duration);
    uint64_t Request(GameObject& object, TweenKind kind, bool from, const TweenParams& params);
    // The live slot an id names, or null for an ended or unknown tween.
    Slot* Lookup(uint64_t id);
    const Slot* Lookup(uint64_t id) const;
    Running& RunningOf(const Slot& slot);
    const Running& RunningOf(const Slot& slot) const;
    uint32_t& HeadOn(uint32_t objectIndex);
    void MarkDead(Running& t);
    // Steps the tweens of one list that were there when the pass began, dropping ended ones
    // (their slots go back to the pool) and keeping the others in order.
    void Pass(int list);
    // What every tween of a pass reads of the clock, read once for the pass.
    struct StepTimes {
        uint32_t frame;
        double delta, unscaledDelta;
    };
    void StepOne(Running& t, const StepTimes& times);
    void Begin(Running& t, GameObject& object);
    void Apply(const Running& t, GameObject& object, float progress);
    void EndLeg(Running& t, GameObject& object);
    void Complete(Running& t, GameObject& object);
    void Free(uint32_t slotIndex);
    void Sweep(int list);

    Engine& engine_;
    // [0]: fluent tweens, [1]: parameter tweens; each in request order.
    std::vector<Running> lists_[2];
    // Tweens asked for while a pass runs wait here (a pass holds a reference into its list),
    // and join the end of their list when the step is over.
    std::vector<Running> pending_[2];
    bool stepping_ = false;
    size_t dead_ = 0;  // ended tweens still in a list
    // Stable addresses: a completion callback runs from its slot while others are made.
    std::deque<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    // The first slot of each object's tweens, by object slot index (kNoSlot: none).
    std::vector<uint32_t> heads_;
};

}  // namespace lullwick
