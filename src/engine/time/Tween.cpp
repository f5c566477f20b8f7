#include "engine/time/Tween.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/base/Log.h"

namespace lullwick {

struct TweenEngine::Tween {
    uint64_t id = 0;
    ObjectRef target;
    uint32_t objectIndex = 0;
    TweenKind kind = TweenKind::Move;
    bool fluent = false;
    bool from = false;
    TweenParams params;  // the request, for the replace rule and the completion message

    Space space = Space::World;
    bool axis[3] = {true, true, true};
    Vec3 to;
    Vec3 start, end;
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    LoopType loop = LoopType::None;
    int legsLeft = 0;  // after the current one; -1 endless
    bool unscaled = false;
    float power = 0;
    int jumps = 1;
    std::function<float()> get;
    std::function<void(float)> set;
    std::function<void()> onComplete;

    uint64_t madeInFrame = 0;
    double waited = 0;
    double leg = 0;
    bool forward = true;
    bool started = false;
    bool paused = false;
    bool dead = false;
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

TweenEngine::TweenEngine(Engine& engine) : engine_(engine) {}
TweenEngine::~TweenEngine() = default;

// Fluent controls

TweenControl& TweenControl::SetEase(Ease ease) {
    if (auto* t = engine_ ? engine_->Lookup(id_) : nullptr) t->ease = ease;
    return *this;
}

TweenControl& TweenControl::SetDelay(float seconds) {
    if (auto* t = engine_ ? engine_->Lookup(id_) : nullptr) t->delay = seconds;
    return *this;
}

TweenControl& TweenControl::SetLoops(int count, LoopType type) {
    if (auto* t = engine_ ? engine_->Lookup(id_) : nullptr) {
        t->loop = count == 1 ? LoopType::None : type;
        t->legsLeft = count < 0 ? -1 : std::max(count - 1, 0);
    }
    return *this;
}

TweenControl& TweenControl::SetUnscaled(bool unscaled) {
    if (auto* t = engine_ ? engine_->Lookup(id_) : nullptr) t->unscaled = unscaled;
    return *this;
}

TweenControl& TweenControl::OnComplete(std::function<void()> callback) {
    if (auto* t = engine_ ? engine_->Lookup(id_) : nullptr) t->onComplete = std::move(callback);
    return *this;
}

void TweenControl::Kill() {
    if (engine_) engine_->Kill(id_);
}

bool TweenControl::Active() const {
    return engine_ && engine_->Active(id_);
}

// Requests

TweenEngine::Tween& TweenEngine::Make(GameObject& object, TweenKind kind, bool fluent) {
    auto t = std::make_unique<Tween>();
    t->id = nextId_++;
    t->target = object.Ref();
    t->objectIndex = object.Ref().Id().index;
    t->kind = kind;
    t->fluent = fluent;
    t->madeInFrame = engine_.GetClock().FrameCount();
    Tween& ref = *t;
    byId_[ref.id] = &ref;
    byObject_[ref.objectIndex].push_back(&ref);
    tweens_.push_back(std::move(t));
    return ref;
}

uint64_t TweenEngine::Request(GameObject& object, TweenKind kind, bool from, TweenParams params) {
    Tween& t = Make(object, kind, false);
    t.from = from;
    t.space = kind == TweenKind::Scale ? Space::Local : params.space;
    t.axis[0] = params.x.has_value();
    t.axis[1] = params.y.has_value();
    t.axis[2] = params.z.has_value();
    t.to = {params.x.value_or(0), params.y.value_or(0), params.z.value_or(0)};
    t.duration = params.time;
    t.delay = params.delay;
    t.ease = params.ease;
    t.loop = params.loop;
    t.legsLeft = params.loop == LoopType::None ? 0 : -1;
    t.unscaled = params.ignoreTimeScale;
    t.params = std::move(params);
    return t.id;
}

uint64_t TweenEngine::MoveTo(GameObject& o, TweenParams p) {
    return Request(o, TweenKind::Move, false, std::move(p));
}
uint64_t TweenEngine::MoveFrom(GameObject& o, TweenParams p) {
    return Request(o, TweenKind::Move, true, std::move(p));
}
uint64_t TweenEngine::ScaleTo(GameObject& o, TweenParams p) {
    return Request(o, TweenKind::Scale, false, std::move(p));
}
uint64_t TweenEngine::ScaleFrom(GameObject& o, TweenParams p) {
    return Request(o, TweenKind::Scale, true, std::move(p));
}
uint64_t TweenEngine::RotateTo(GameObject& o, TweenParams p) {
    return Request(o, TweenKind::Rotate, false, std::move(p));
}
uint64_t TweenEngine::RotateFrom(GameObject& o, TweenParams p) {
    return Request(o, TweenKind::Rotate, true, std::move(p));
}

uint64_t TweenEngine::ValueTo(GameObject& o, TweenKind kind, std::function<float()> get,
                              std::function<void(float)> set, TweenParams p) {
    p.y.reset();
    p.z.reset();
    uint64_t id = Request(o, kind, false, std::move(p));
    Tween& t = *byId_[id];
    t.get = std::move(get);
    t.set = std::move(set);
    return id;
}

TweenControl TweenEngine::Fluent(GameObject& o, TweenKind kind, Space space, Vec3 target,
                                 float duration) {
    Tween& t = Make(o, kind, true);
    t.space = space;
    t.to = target;
    t.duration = duration;
    return {this, t.id};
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
    Tween& t = *byId_[control.Id()];
    t.power = power;
    t.jumps = std::max(count, 1);
    return control;
}

TweenControl TweenEngine::Float(GameObject& o, TweenKind kind, std::function<float()> get,
                                std::function<void(float)> set, float target, float duration) {
    TweenControl control = Fluent(o, kind, Space::Local, {target, 0, 0}, duration);
    Tween& t = *byId_[control.Id()];
    t.get = std::move(get);
    t.set = std::move(set);
    t.axis[1] = t.axis[2] = false;
    return control;
}

// Control per object

void TweenEngine::Pause(const GameObject& object) {
    auto it = byObject_.find(object.Ref().Id().index);
    if (it == byObject_.end()) return;
    for (Tween* t : it->second) {
        if (!t->dead && t->target == object.Ref()) t->paused = true;
    }
}

void TweenEngine::Resume(const GameObject& object) {
    auto it = byObject_.find(object.Ref().Id().index);
    if (it == byObject_.end()) return;
    for (Tween* t : it->second) {
        if (t->target == object.Ref()) t->paused = false;
    }
}

void TweenEngine::Stop(const GameObject& object) {
    auto it = byObject_.find(object.Ref().Id().index);
    if (it == byObject_.end()) return;
    for (Tween* t : it->second) {
        if (t->target == object.Ref()) t->dead = true;
    }
}

void TweenEngine::Kill(uint64_t id) {
    if (Tween* t = Lookup(id)) t->dead = true;
}

bool TweenEngine::Active(uint64_t id) const {
    return Lookup(id) != nullptr;
}

TweenEngine::Tween* TweenEngine::Lookup(uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() || it->second->dead ? nullptr : it->second;
}

size_t TweenEngine::CountOn(const GameObject& object) const {
    auto it = byObject_.find(object.Ref().Id().index);
    if (it == byObject_.end()) return 0;
    return std::count_if(it->second.begin(), it->second.end(),
                         [&](Tween* t) { return !t->dead && t->target == object.Ref(); });
}

size_t TweenEngine::Count() const {
    return std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->dead; });
}

// The frame phase

void TweenEngine::Step() {
    size_t n = tweens_.size();  // tweens asked for during this pass start next frame anyway
    for (bool fluentPass : {true, false}) {
        for (size_t i = 0; i < n; ++i) {
            Tween& t = *tweens_[i];
            if (t.fluent == fluentPass) StepOne(t);
        }
    }
    Sweep();
}

void TweenEngine::StepOne(Tween& t) {
    if (t.dead) return;
    GameObject* o = t.target.Get();
    if (o == nullptr || o->MarkedForDestroy()) {
        t.dead = true;
        return;
    }
    const Clock& clock = engine_.GetClock();
    if (t.paused || !o->ActiveInHierarchy() || clock.FrameCount() <= t.madeInFrame) return;
    double dt = t.unscaled ? clock.UnscaledDeltaPrecise() : clock.DeltaPrecise();
    if (!t.started) {
        t.waited += dt;
        if (t.waited < t.delay - Clock::kEpsilon) return;
        double carry = std::max(t.waited - t.delay, 0.0);
        Begin(t, *o);
        if (t.dead) return;
        t.leg = carry;
    } else {
        t.leg += dt;
    }
    if (t.duration <= 0 || t.leg >= t.duration - Clock::kEpsilon) {
        EndLeg(t, *o);
    } else {
        Apply(t, *o, static_cast<float>(t.leg / t.duration));
    }
}

void TweenEngine::Begin(Tween& t, GameObject& o) {
    t.started = true;
    if (!t.fluent) {
        // The replace rule, applied now that the tween starts rather than when it was asked for.
        auto& mine = byObject_[t.objectIndex];
        auto rival = [&](Tween* other) {
            return other != &t && !other->dead && !other->fluent && other->started &&
                   !other->paused && other->kind == t.kind && other->target == t.target;
        };
        for (Tween* other : mine) {
            if (rival(other) && other->from == t.from && other->params == t.params) {
                t.dead = true;  // the very same tween already runs: keep that one
                return;
            }
        }
        for (Tween* other : mine) {
            if (rival(other)) other->dead = true;
        }
    }
    switch (t.kind) {
        case TweenKind::Fade:
        case TweenKind::Fill:
        case TweenKind::Value: {
            float now = t.get ? t.get() : 0;
            t.start = {t.from ? t.to.x : now, 0, 0};
            t.end = {t.from ? now : t.to.x, 0, 0};
            break;
        }
        case TweenKind::Jump:
            t.start = Current(o, TweenKind::Move, t.space);
            t.end = t.to;
            break;
        case TweenKind::Rotate: {
            Vec3 cur = Current(o, t.kind, t.space);
            t.start = t.end = cur;
            for (int i = 0; i < 3; ++i) {
                if (!t.axis[i]) continue;
                // The far end is the target itself (give or take whole turns), not the
                // current angle plus a difference: a gear turned back to 0 must read 0.
                float far = cur[i] + RotateDelta(cur[i], t.to[i]);
                far = t.to[i] + 360.0f * std::round((far - t.to[i]) / 360.0f);
                (t.from ? t.start : t.end)[i] = far;
            }
            break;
        }
        case TweenKind::Move:
        case TweenKind::Scale: {
            Vec3 cur = Current(o, t.kind, t.space);
            t.start = t.end = cur;
            for (int i = 0; i < 3; ++i) {
                if (!t.axis[i]) continue;
                (t.from ? t.start : t.end)[i] = t.to[i];
            }
            break;
        }
    }
    if (!t.fluent && t.params.speed && *t.params.speed > 0) {
        t.duration = Distance(t.start, t.end) / *t.params.speed;
    }
}

void TweenEngine::Apply(Tween& t, GameObject& o, float progress) {
    float p = t.forward ? progress : 1 - progress;
    float e = Evaluate(t.ease, p);
    // The ends are exact, not start + (end - start) * 1.
    auto mix = [&](int i) {
        return e == 1   ? t.end[i]
               : e == 0 ? t.start[i]
                        : math::LerpUnclamped(t.start[i], t.end[i], e);
    };
    switch (t.kind) {
        case TweenKind::Fade:
        case TweenKind::Fill:
        case TweenKind::Value:
            if (t.set) t.set(mix(0));
            return;
        case TweenKind::Jump: {
            Vec3 v{mix(0), mix(1), mix(2)};
            float q = p * t.jumps - std::floor(p * t.jumps);
            if (p >= 1) q = 0;
            v.y += t.power * 4 * q * (1 - q);
            if (t.space == Space::World)
                o.SetPosition(v);
            else
                o.SetLocalPosition(v);
            return;
        }
        case TweenKind::Rotate: {
            Vec3 v = t.start;
            for (int i = 0; i < 3; ++i) {
                if (t.axis[i]) v[i] = mix(i);
            }
            if (t.space == Space::World)
                o.SetEulerAngles(v);
            else
                o.SetLocalEulerAngles(v);
            return;
        }
        case TweenKind::Move:
        case TweenKind::Scale: {
            Vec3 v = Current(o, t.kind, t.space);
            for (int i = 0; i < 3; ++i) {
                if (t.axis[i]) v[i] = mix(i);
            }
            if (t.kind == TweenKind::Scale)
                o.SetLocalScale(v);
            else if (t.space == Space::World)
                o.SetPosition(v);
            else
                o.SetLocalPosition(v);
            return;
        }
    }
}

void TweenEngine::EndLeg(Tween& t, GameObject& o) {
    Apply(t, o, 1);  // exactly on the leg's end
    bool more = t.legsLeft != 0;
    if (t.legsLeft > 0) --t.legsLeft;
    if (!more) t.dead = true;
    // Parameter tweens report every leg; fluent ones only their end.
    if (!t.fluent || !more) Complete(t, o);
    if (!more || t.dead) return;
    double over = t.duration > 0 ? std::min<double>(t.leg - t.duration, t.duration) : 0;
    t.leg = std::max(over, 0.0);
    if (t.loop == LoopType::PingPong) t.forward = !t.forward;
    if (t.leg > 0 && t.duration > 0) Apply(t, o, static_cast<float>(t.leg / t.duration));
}

void TweenEngine::Complete(Tween& t, GameObject& o) {
    if (t.fluent) {
        if (t.onComplete) {
            auto callback = t.onComplete;  // the callback may kill this tween
            Engine::Guard(callback, [&] { return o.Path() + " tween completion"; });
        }
        return;
    }
    if (t.params.onComplete.empty()) return;
    GameObject* receiver = t.params.onCompleteTarget.Empty() ? &o : t.params.onCompleteTarget.Get();
    if (receiver == nullptr) {
        Log::Warning("tween on {}: completion {} has no receiver any more", o.Path(),
                     t.params.onComplete);
        return;
    }
    std::string op = t.params.onComplete;
    Arg arg = t.params.onCompleteArg;
    receiver->SendMessageRequired(op, "tween on " + o.Path(), arg);
}

void TweenEngine::Sweep() {
    bool any = false;
    for (auto& t : tweens_) {
        if (!t->dead) continue;
        any = true;
        auto it = byObject_.find(t->objectIndex);
        if (it != byObject_.end()) {
            std::erase(it->second, t.get());
            if (it->second.empty()) byObject_.erase(it);
        }
        byId_.erase(t->id);
    }
    if (any) std::erase_if(tweens_, [](auto& t) { return t->dead; });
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
        if (c != '-' && c != '_' && c != ' ') key += char(std::tolower(static_cast<unsigned char>(c)));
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
