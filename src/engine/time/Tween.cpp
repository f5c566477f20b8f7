#include "engine/time/Tween.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"

namespace lullwick {

namespace {
constexpr uint32_t kNoSlot = UINT32_MAX;

uint64_t IdOf(uint32_t slot, uint32_t generation) {
    return (uint64_t(generation) << 32) | slot;
}
}  // namespace

// What the frame reads of a running tween, kept to one cache line and together (the lists are
// dense); what it reads only when it starts or ends a leg is in its Slot.
struct TweenEngine::Running {
    SlotId target;     // the object
    double clock = 0;  // seconds waited before it starts, then seconds into the current leg
    Vec3 start, end;
    float duration = 1;
    float delay = 0;
    uint32_t madeInFrame = 0;  // low bits of the frame count: see `aged`
    uint32_t slot = 0;
    Ease ease = Ease::OutQuad;
    TweenKind kind = TweenKind::Move;
    LoopType loop = LoopType::None;
    Space space = Space::World;
    uint8_t axes = 7;  // bit i: axis i is named
    bool fluent : 1 = false;
    bool from : 1 = false;
    bool unscaled : 1 = false;
    bool forward : 1 = true;
    bool started : 1 = false;
    bool paused : 1 = false;
    bool dead : 1 = false;
    bool aged : 1 = false;  // a frame after the one it was asked for has come
    bool Axis(int i) const { return (axes >> i) & 1; }
};
// What is read when a tween is asked for, starts or completes, and the handle's generation.
struct TweenEngine::Slot {
    uint32_t generation = 1;
    uint32_t index = 0;  // in lists_[list], or in pending_[list]
    uint8_t list = 0;
    bool pending = false;
    bool live = false;
    uint32_t object = 0;                      // the object's slot index
    uint32_t prev = kNoSlot, next = kNoSlot;  // the object's other tweens
    Vec3 to;
    int32_t legsLeft = 0;  // after the current one; -1 endless
    float power = 0;       // jumps
    int32_t jumps = 1;
    TweenParams params;  // the request, for the replace rule and the completion message
    TweenGetter get;
    TweenSetter set;
    TweenCallback onComplete;
};

namespace {

// Short way to the target angle, plus the whole turns the target names beyond one circle.
float RotateDelta(float current, float target) {
    return math::DeltaAngle(current, target) + 360.0f * std::trunc(target / 360.0f);
}

Vec3 Current(const GameObject& o, TweenKind kind, Space space) {
    switch (kind) {
        case TweenKind::Scale:
            return o.LocalScale();
        case TweenKind::Rotate:
            return space == Space::World ? o.EulerAngles() : o.LocalEulerAngles();
        default:
            return space == Space::World ? o.Position() : o.LocalPosition();
    }
}

}  // namespace

TweenEngine::TweenEngine(Engine& engine) : engine_(engine) {
    static_assert(sizeof(Running) <= 64, "a running tween should fit one cache line");
}
TweenEngine::~TweenEngine() = default;

// Fluent controls

TweenControl& TweenControl::SetEase(Ease ease) {
    if (auto* s = engine_ ? engine_->Lookup(id_) : nullptr) engine_->RunningOf(*s).ease = ease;
    return *this;
}

TweenControl& TweenControl::SetDelay(float seconds) {
    if (auto* s = engine_ ? engine_->Lookup(id_) : nullptr) engine_->RunningOf(*s).delay = seconds;
    return *this;
}

TweenControl& TweenControl::SetLoops(int count, LoopType type) {
    if (auto* s = engine_ ? engine_->Lookup(id_) : nullptr) {
        engine_->RunningOf(*s).loop = count == 1 ? LoopType::None : type;
        s->legsLeft = count < 0 ? -1 : std::max(count - 1, 0);
    }
    return *this;
}

TweenControl& TweenControl::SetUnscaled(bool unscaled) {
    if (auto* s = engine_ ? engine_->Lookup(id_) : nullptr)
        engine_->RunningOf(*s).unscaled = unscaled;
    return *this;
}

TweenControl& TweenControl::OnComplete(TweenCallback callback) {
    if (auto* s = engine_ ? engine_->Lookup(id_) : nullptr) s->onComplete = std::move(callback);
    return *this;
}

void TweenControl::Kill() {
    if (engine_) engine_->Kill(id_);
}

bool TweenControl::Active() const {
    return engine_ && engine_->Active(id_);
}

// The pool

TweenEngine::Running& TweenEngine::RunningOf(const Slot& s) {
    return (s.pending ? pending_ : lists_)[s.list][s.index];
}

const TweenEngine::Running& TweenEngine::RunningOf(const Slot& s) const {
    return (s.pending ? pending_ : lists_)[s.list][s.index];
}

uint32_t& TweenEngine::HeadOn(uint32_t objectIndex) {
    if (objectIndex >= heads_.size()) heads_.resize(objectIndex + 1, kNoSlot);
    return heads_[objectIndex];
}

TweenEngine::Slot* TweenEngine::Lookup(uint64_t id) {
    return const_cast<Slot*>(std::as_const(*this).Lookup(id));
}

const TweenEngine::Slot* TweenEngine::Lookup(uint64_t id) const {
    auto index = static_cast<uint32_t>(id);
    if (index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    if (!s.live || s.generation != static_cast<uint32_t>(id >> 32) || RunningOf(s).dead)
        return nullptr;
    return &s;
}

void TweenEngine::MarkDead(Running& t) {
    if (t.dead) return;
    t.dead = true;
    ++dead_;
}

TweenEngine::Slot& TweenEngine::Make(GameObject& object, TweenKind kind, bool fluent) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    s.live = true;
    s.to = {};
    s.legsLeft = 0;
    s.power = 0;
    s.jumps = 1;
    s.list = fluent ? 0 : 1;
    s.object = object.Ref().Id().index;
    uint32_t& head = HeadOn(s.object);
    s.prev = kNoSlot;
    s.next = head;
    if (head != kNoSlot) slots_[head].prev = index;
    head = index;

    Running t;
    t.target = object.Ref().Id();
    t.kind = kind;
    t.fluent = fluent;
    t.madeInFrame = static_cast<uint32_t>(engine_.GetClock().FrameCount());
    t.slot = index;
    auto& list = (stepping_ ? pending_ : lists_)[s.list];
    s.pending = stepping_;
    s.index = static_cast<uint32_t>(list.size());
    list.push_back(t);
    return s;
}

void TweenEngine::Free(uint32_t index) {
    Slot& s = slots_[index];
    if (s.prev != kNoSlot)
        slots_[s.prev].next = s.next;
    else
        heads_[s.object] = s.next;
    if (s.next != kNoSlot) slots_[s.next].prev = s.prev;
    s.prev = s.next = kNoSlot;
    s.live = false;
    if (++s.generation == 0) s.generation = 1;  // ids are never 0
    // The completion name keeps its buffer for the slot's next tween; the rest is let go now
    // (captures of callbacks included).
    std::string name = std::move(s.params.onComplete);
    name.clear();
    s.params = TweenParams{};
    s.params.onComplete = std::move(name);
    s.get = nullptr;
    s.set = nullptr;
    s.onComplete = nullptr;
    freeSlots_.push_back(index);
}

// Requests

uint64_t TweenEngine::Request(GameObject& object, TweenKind kind, bool from,
                              const TweenParams& params) {
    Slot& s = Make(object, kind, false);
    Running& t = RunningOf(s);
    t.from = from;
    t.space = kind == TweenKind::Scale ? Space::Local : params.space;
    t.axes = (params.x ? 1 : 0) | (params.y ? 2 : 0) | (params.z ? 4 : 0);
    s.to = {params.x.value_or(0), params.y.value_or(0), params.z.value_or(0)};
    t.duration = params.time;
    t.delay = params.delay;
    t.ease = params.ease;
    t.loop = params.loop;
    s.legsLeft = params.loop == LoopType::None ? 0 : -1;
    t.unscaled = params.ignoreTimeScale;
    s.params = params;
    return IdOf(t.slot, s.generation);
}

uint64_t TweenEngine::MoveTo(GameObject& o, const TweenParams& p) {
    return Request(o, TweenKind::Move, false, p);
}
uint64_t TweenEngine::MoveFrom(GameObject& o, const TweenParams& p) {
    return Request(o, TweenKind::Move, true, p);
}
uint64_t TweenEngine::ScaleTo(GameObject& o, const TweenParams& p) {
    return Request(o, TweenKind::Scale, false, p);
}
uint64_t TweenEngine::ScaleFrom(GameObject& o, const TweenParams& p) {
    return Request(o, TweenKind::Scale, true, p);
}
uint64_t TweenEngine::RotateTo(GameObject& o, const TweenParams& p) {
    return Request(o, TweenKind::Rotate, false, p);
}
uint64_t TweenEngine::RotateFrom(GameObject& o, const TweenParams& p) {
    return Request(o, TweenKind::Rotate, true, p);
}

uint64_t TweenEngine::ValueTo(GameObject& o, TweenKind kind, TweenGetter get, TweenSetter set,
                              TweenParams p) {
    p.y.reset();
    p.z.reset();
    uint64_t id = Request(o, kind, false, p);
    Slot& s = *Lookup(id);
    s.get = std::move(get);
    s.set = std::move(set);
    return id;
}

TweenControl TweenEngine::Fluent(GameObject& o, TweenKind kind, Space space, Vec3 target,
                                 float duration) {
    Slot& s = Make(o, kind, true);
    Running& t = RunningOf(s);
    t.space = space;
    s.to = target;
    t.duration = duration;
    return {this, IdOf(t.slot, s.generation)};
}

TweenControl TweenEngine::Scale(GameObject& o, Vec3 target, float duration) {
    return Fluent(o, TweenKind::Scale, Space::Local, target, duration);
}

TweenControl TweenEngine::LocalMove(GameObject& o, Vec3 target, float duration) {
    return Fluent(o, TweenKind::Move, Space::Local, target, duration);
}

TweenControl TweenEngine::Move(GameObject& o, Vec3 target, float duration) {
    return Fluent(o, TweenKind::Move, Space::World, target, duration);
}

TweenControl TweenEngine::Jump(GameObject& o, Vec3 target, float power, int count, float duration,
                               Space space) {
    TweenControl control = Fluent(o, TweenKind::Jump, space, target, duration);
    Slot& s = *Lookup(control.Id());
    s.power = power;
    s.jumps = std::max(count, 1);
    return control;
}

TweenControl TweenEngine::Float(GameObject& o, TweenKind kind, TweenGetter get, TweenSetter set,
                                float target, float duration) {
    TweenControl control = Fluent(o, kind, Space::Local, {target, 0, 0}, duration);
    Slot& s = *Lookup(control.Id());
    s.get = std::move(get);
    s.set = std::move(set);
    RunningOf(s).axes = 1;
    return control;
}

// Control per object. The object's list may still hold tweens of an earlier object of the same
// slot index (they end at their next step): the target decides.

void TweenEngine::Pause(const GameObject& object) {
    SlotId id = object.Ref().Id();
    if (id.index >= heads_.size()) return;
    for (uint32_t i = heads_[id.index]; i != kNoSlot; i = slots_[i].next) {
        Running& t = RunningOf(slots_[i]);
        if (!t.dead && t.target == id) t.paused = true;
    }
}

void TweenEngine::Resume(const GameObject& object) {
    SlotId id = object.Ref().Id();
    if (id.index >= heads_.size()) return;
    for (uint32_t i = heads_[id.index]; i != kNoSlot; i = slots_[i].next) {
        Running& t = RunningOf(slots_[i]);
        if (t.target == id) t.paused = false;
    }
}

void TweenEngine::Stop(const GameObject& object) {
    SlotId id = object.Ref().Id();
    if (id.index >= heads_.size()) return;
    for (uint32_t i = heads_[id.index]; i != kNoSlot; i = slots_[i].next) {
        Running& t = RunningOf(slots_[i]);
        if (t.target == id) MarkDead(t);
    }
}

void TweenEngine::Kill(uint64_t id) {
    if (Slot* s = Lookup(id)) MarkDead(RunningOf(*s));
}

bool TweenEngine::Active(uint64_t id) const {
    return Lookup(id) != nullptr;
}

size_t TweenEngine::CountOn(const GameObject& object) const {
    SlotId id = object.Ref().Id();
    if (id.index >= heads_.size()) return 0;
    size_t n = 0;
    for (uint32_t i = heads_[id.index]; i != kNoSlot; i = slots_[i].next) {
        const Running& t = RunningOf(slots_[i]);
        n += !t.dead && t.target == id;
    }
    return n;
}

size_t TweenEngine::Count() const {
    return lists_[0].size() + lists_[1].size() + pending_[0].size() + pending_[1].size() - dead_;
}

// The frame phase

void TweenEngine::Step() {
    stepping_ = true;
    try {
        Pass(0);  // fluent tweens first
        Pass(1);
    } catch (...) {
        stepping_ = false;
        throw;
    }
    stepping_ = false;
    // Tweens asked for during the step join their lists: they move from the next frame.
    for (int list = 0; list < 2; ++list) {
        for (const Running& t : pending_[list]) {
            Slot& s = slots_[t.slot];
            s.pending = false;
            s.index = static_cast<uint32_t>(lists_[list].size());
            lists_[list].push_back(t);
        }
        pending_[list].clear();
    }
    // Tweens killed after their pass went by (or asked for and killed during it).
    if (dead_ > 0) {
        Sweep(0);
        Sweep(1);
    }
}

void TweenEngine::Pass(int list) {
    std::vector<Running>& v = lists_[list];
    const size_t n = v.size();  // nothing joins a list while it is stepped (pending_)
    size_t kept = 0, i = 0;
    // Survivors move down over the ended ones as the pass goes, so the list stays in request
    // order without a second walk; a tween is stepped where it stands, then moved.
    auto keep = [&](size_t from) {
        if (kept != from) {
            v[kept] = v[from];
            slots_[v[kept].slot].index = static_cast<uint32_t>(kept);
        }
        ++kept;
    };
    // The objects are where the time goes: each lies somewhere on the heap, and a pass over
    // thousands would wait on memory for every one. The object a few tweens ahead is asked
    // for early, so it has arrived when its turn comes.
    constexpr size_t kAhead = 8;
    auto prefetch = [&](size_t at) {
        if (at < n) engine_.PrefetchObject(v[at].target);
    };
    for (size_t k = 0; k < kAhead; ++k) prefetch(k);
    const Clock& clock = engine_.GetClock();
    const StepTimes times{static_cast<uint32_t>(clock.FrameCount()), clock.DeltaPrecise(),
                          clock.UnscaledDeltaPrecise()};
    try {
        for (; i < n; ++i) {
            prefetch(i + kAhead);
            if (!v[i].dead) StepOne(v[i], times);
            if (v[i].dead) {
                Free(v[i].slot);
                --dead_;
                continue;
            }
            keep(i);
        }
    } catch (...) {
        // A getter or setter that threw: the rest of the list stays as it was, in order.
        for (; i < n; ++i) keep(i);
        v.resize(kept);
        throw;
    }
    v.resize(kept);
}

void TweenEngine::Sweep(int list) {
    std::vector<Running>& v = lists_[list];
    size_t kept = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i].dead) {
            Free(v[i].slot);
            --dead_;
            continue;
        }
        if (kept != i) {
            v[kept] = v[i];
            slots_[v[kept].slot].index = static_cast<uint32_t>(kept);
        }
        ++kept;
    }
    v.resize(kept);
}

void TweenEngine::StepOne(Running& t, const StepTimes& times) {
    GameObject* o = engine_.Resolve(t.target);
    if (o == nullptr || o->MarkedForDestroy()) [[unlikely]] {
        MarkDead(t);
        return;
    }
    if (!t.aged) [[unlikely]] {
        // Asked for during this frame: it moves from the next one.
        if (times.frame == t.madeInFrame) return;
        t.aged = true;
    }
    if (t.paused || !o->ActiveInHierarchy()) return;
    double dt = t.unscaled ? times.unscaledDelta : times.delta;
    if (!t.started) {
        t.clock += dt;
        if (t.clock < t.delay - Clock::kEpsilon) return;
        double carry = std::max(t.clock - t.delay, 0.0);
        Begin(t, *o);
        if (t.dead) return;
        t.clock = carry;
    } else {
        t.clock += dt;
    }
    if (t.duration <= 0 || t.clock >= t.duration - Clock::kEpsilon) {
        EndLeg(t, *o);
    } else {
        Apply(t, *o, static_cast<float>(t.clock / t.duration));
    }
}

void TweenEngine::Begin(Running& t, GameObject& o) {
    t.started = true;
    Slot& mine = slots_[t.slot];
    if (!t.fluent) {
        // The replace rule, applied now that the tween starts rather than when it was asked for.
        auto rival = [&](const Running& other) {
            return &other != &t && !other.dead && !other.fluent && other.started && !other.paused &&
                   other.kind == t.kind && other.target == t.target;
        };
        for (uint32_t i = heads_[mine.object]; i != kNoSlot; i = slots_[i].next) {
            const Running& other = RunningOf(slots_[i]);
            if (rival(other) && other.from == t.from && slots_[i].params == mine.params) {
                MarkDead(t);  // the very same tween already runs: keep that one
                return;
            }
        }
        for (uint32_t i = heads_[mine.object]; i != kNoSlot; i = slots_[i].next) {
            Running& other = RunningOf(slots_[i]);
            if (rival(other)) MarkDead(other);
        }
    }
    const Vec3 to = mine.to;
    switch (t.kind) {
        case TweenKind::Fade:
        case TweenKind::Fill:
        case TweenKind::Value: {
            float now = mine.get ? mine.get() : 0;
            t.start = {t.from ? to.x : now, 0, 0};
            t.end = {t.from ? now : to.x, 0, 0};
            break;
        }
        case TweenKind::Jump:
            t.start = Current(o, TweenKind::Move, t.space);
            t.end = to;
            break;
        case TweenKind::Rotate: {
            Vec3 cur = Current(o, t.kind, t.space);
            t.start = t.end = cur;
            for (int i = 0; i < 3; ++i) {
                if (!t.Axis(i)) continue;
                // The far end is the target itself (give or take whole turns), not the
                // current angle plus a difference: a gear turned back to 0 must read 0.
                float far = cur[i] + RotateDelta(cur[i], to[i]);
                far = to[i] + 360.0f * std::round((far - to[i]) / 360.0f);
                (t.from ? t.start : t.end)[i] = far;
            }
            break;
        }
        case TweenKind::Move:
        case TweenKind::Scale: {
            Vec3 cur = Current(o, t.kind, t.space);
            t.start = t.end = cur;
            for (int i = 0; i < 3; ++i) {
                if (!t.Axis(i)) continue;
                (t.from ? t.start : t.end)[i] = to[i];
            }
            break;
        }
    }
    if (!t.fluent && mine.params.speed && *mine.params.speed > 0) {
        t.duration = Distance(t.start, t.end) / *mine.params.speed;
    }
}

// The curves most tweens use, here where the pass can inline them; the same arithmetic as
// Evaluate, so a tween lands on the very same values either way.
namespace {
inline float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t <= 0 ? 0 : t >= 1 ? 1 : t;
        case Ease::InQuad: return t <= 0 ? 0 : t >= 1 ? 1 : t * t;
        case Ease::OutQuad: return t <= 0 ? 0 : t >= 1 ? 1 : 1 - (1 - t) * (1 - t);
        case Ease::InCubic: return t <= 0 ? 0 : t >= 1 ? 1 : t * t * t;
        default: return Evaluate(ease, t);
    }
}
}  // namespace

void TweenEngine::Apply(const Running& t, GameObject& o, float progress) {
    float p = t.forward ? progress : 1 - progress;
    float e = Eased(t.ease, p);
    // The ends are exact, not start + (end - start) * 1. The axes are named one by one rather
    // than indexed, so the values stay in registers.
    auto mix = [e](float start, float end) {
        return e == 1 ? end : e == 0 ? start : math::LerpUnclamped(start, end, e);
    };
    auto mixNamed = [&](Vec3 v) {
        if (t.Axis(0)) v.x = mix(t.start.x, t.end.x);
        if (t.Axis(1)) v.y = mix(t.start.y, t.end.y);
        if (t.Axis(2)) v.z = mix(t.start.z, t.end.z);
        return v;
    };
    switch (t.kind) {
        case TweenKind::Fade:
        case TweenKind::Fill:
        case TweenKind::Value: {
            const Slot& s = slots_[t.slot];
            if (s.set) s.set(mix(t.start.x, t.end.x));
            return;
        }
        case TweenKind::Jump: {
            const Slot& s = slots_[t.slot];
            Vec3 v{mix(t.start.x, t.end.x), mix(t.start.y, t.end.y), mix(t.start.z, t.end.z)};
            float q = p * s.jumps - std::floor(p * s.jumps);
            if (p >= 1) q = 0;
            v.y += s.power * 4 * q * (1 - q);
            if (t.space == Space::World)
                o.SetPosition(v);
            else
                o.SetLocalPosition(v);
            return;
        }
        case TweenKind::Rotate: {
            Vec3 v = mixNamed(t.start);
            if (t.space == Space::World)
                o.SetEulerAngles(v);
            else
                o.SetLocalEulerAngles(v);
            return;
        }
        case TweenKind::Scale:
            o.SetLocalScale(mixNamed(o.LocalScale()));
            return;
        case TweenKind::Move:
            if (t.space == Space::World)
                o.SetPosition(mixNamed(o.Position()));
            else
                o.SetLocalPosition(mixNamed(o.LocalPosition()));
            return;
    }
}

void TweenEngine::EndLeg(Running& t, GameObject& o) {
    Apply(t, o, 1);  // exactly on the leg's end
    int32_t& legsLeft = slots_[t.slot].legsLeft;
    bool more = legsLeft != 0;
    if (legsLeft > 0) --legsLeft;
    if (!more) MarkDead(t);
    // Parameter tweens report every leg; fluent ones only their end.
    if (!t.fluent || !more) Complete(t, o);
    if (!more || t.dead) return;
    double over = t.duration > 0 ? std::min<double>(t.clock - t.duration, t.duration) : 0;
    t.clock = std::max(over, 0.0);
    if (t.loop == LoopType::PingPong) t.forward = !t.forward;
    if (t.clock > 0 && t.duration > 0) Apply(t, o, static_cast<float>(t.clock / t.duration));
}

void TweenEngine::Complete(Running& t, GameObject& o) {
    // The slot stays where it is while the receiver runs (slots_ never moves its slots, and a
    // slot is only freed between steps of tweens), so its request is read in place.
    Slot& s = slots_[t.slot];
    if (t.fluent) {
        if (s.onComplete) {
            // Taken out first: the callback may give this tween a new completion, or kill it.
            TweenCallback callback = std::move(s.onComplete);
            s.onComplete = nullptr;
            Engine::Guard(callback, [&] { return o.Path() + " tween completion"; });
        }
        return;
    }
    if (s.params.onComplete.empty()) return;
    GameObject* receiver = s.params.onCompleteTarget.Empty() ? &o : s.params.onCompleteTarget.Get();
    if (receiver == nullptr) {
        Log::Warning("tween on {}: completion {} has no receiver any more", o.Path(),
                     s.params.onComplete);
        return;
    }
    // A receiver is required (SendMessageRequired), with the sender's name made only for the
    // error line: a completion costs no string.
    if (receiver->MarkedForDestroy()) return;
    if (!receiver->SendMessage(s.params.onComplete, s.params.onCompleteArg))
        Log::Error("tween on {}: message {} to {} has no receiver", o.Path(), s.params.onComplete,
                   receiver->Path());
}

void FieldCodec<Ease>::Read(Ease& v, const Json& j, FieldContext&) {
    std::string name = fieldio::ReadText(j);
    auto ease = ParseEase(name);
    if (!ease) throw FieldError("unknown easing '" + name + "'");
    v = *ease;
}

void FieldCodec<LoopType>::Read(LoopType& v, const Json& j, FieldContext&) {
    std::string name = fieldio::ReadText(j);
    std::string key;
    for (char c : name) {
        if (c != '-' && c != '_' && c != ' ')
            key += char(std::tolower(static_cast<unsigned char>(c)));
    }
    if (key == "none")
        v = LoopType::None;
    else if (key == "loop")
        v = LoopType::Loop;
    else if (key == "pingpong")
        v = LoopType::PingPong;
    else
        throw FieldError("unknown loop type '" + name + "' (none, loop, pingPong)");
}

}  // namespace lullwick
