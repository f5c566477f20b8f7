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
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/time/Easing.h"
#include "engine/object/Handle.h"
#include "engine/base/Math.h"
#include "engine/content/Operations.h"

namespace lullwick {

class Engine;
class GameObject;

// Fade, Fill and Value are for display components (a sprite's alpha, an image's fill); the
// replace rule groups tweens by kind.
enum class TweenKind { Move, Scale, Rotate, Jump, Fade, Fill, Value };
enum class LoopType { None, Loop, PingPong };
enum class Space { World, Local };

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
    TweenControl& OnComplete(std::function<void()> callback);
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
    uint64_t MoveTo(GameObject& object, TweenParams params);
    uint64_t MoveFrom(GameObject& object, TweenParams params);
    uint64_t ScaleTo(GameObject& object, TweenParams params);
    uint64_t ScaleFrom(GameObject& object, TweenParams params);
    // Turns each named axis the short way to the target angle, plus the whole turns the target
    // names beyond one circle: to z = -1080 spins three times, to z = -96 from 182 turns +82.
    uint64_t RotateTo(GameObject& object, TweenParams params);
    uint64_t RotateFrom(GameObject& object, TweenParams params);
    // A float property of a display component under the replace rule of `kind`; the target is
    // params.x.
    uint64_t ValueTo(GameObject& object, TweenKind kind, std::function<float()> get,
                     std::function<void(float)> set, TweenParams params);

    // The fluent front end.
    TweenControl Scale(GameObject& object, Vec3 target, float duration);
    TweenControl LocalMove(GameObject& object, Vec3 target, float duration);
    TweenControl Move(GameObject& object, Vec3 target, float duration);
    // Jumps `count` times of height `power` on the way to `target` (world or local).
    TweenControl Jump(GameObject& object, Vec3 target, float power, int count, float duration,
                      Space space = Space::World);
    TweenControl Float(GameObject& object, TweenKind kind, std::function<float()> get,
                       std::function<void(float)> set, float target, float duration);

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
    struct Tween;

    Tween& Make(GameObject& object, TweenKind kind, bool fluent);
    TweenControl Fluent(GameObject& object, TweenKind kind, Space space, Vec3 target,
                        float duration);
    uint64_t Request(GameObject& object, TweenKind kind, bool from, TweenParams params);
    Tween* Lookup(uint64_t id) const;
    void StepOne(Tween& t);
    void Begin(Tween& t, GameObject& object);
    void Apply(Tween& t, GameObject& object, float progress);
    void EndLeg(Tween& t, GameObject& object);
    void Complete(Tween& t, GameObject& object);
    void Sweep();

    Engine& engine_;
    uint64_t nextId_ = 1;
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::unordered_map<uint64_t, Tween*> byId_;
    std::unordered_map<uint32_t, std::vector<Tween*>> byObject_;  // by object slot index
};

}  // namespace lullwick
