/*
 * Simulates particles on the CPU and works out how each one looks. Play starts an emission cycle;
 * Update first ages and moves the living particles, then adds new ones from the bursts and the
 * steady rate. Both go through Emit, which applies the cap. The colour, size and position methods
 * derive what to draw from a particle's age and the settings, without changing the particle.
 */
#include "engine/render/Particles.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/time/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/base/Random.h"

namespace lullwick {

void FieldCodec<ParticleBurst>::Read(ParticleBurst& v, const Json& j, FieldContext&) {
    // Checked before the items are read. [0.5, 20] means 20 particles half a second into the
    // cycle.
    if (fieldio::ArrayLength(j) != 2)
        throw FieldError("a burst is [time, count], not " + fieldio::Describe(j));
    v.time = fieldio::ReadFloat(fieldio::ArrayItem(j, 0));
    v.count = fieldio::ReadInt(fieldio::ArrayItem(j, 1));
    if (v.count < 0 || v.time < 0) throw FieldError("a burst needs a time and count of 0 or more");
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
    t.Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("looping", &ParticleSystem::looping)
        .Field("duration", &ParticleSystem::duration)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("endSizeScale", &ParticleSystem::endSizeScale)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("angle", &ParticleSystem::angle)
        .Field("spread", &ParticleSystem::spread)
        .Field("radius", &ParticleSystem::radius)
        .Field("spin", &ParticleSystem::spin)
        .Field("worldSpace", &ParticleSystem::worldSpace)
        .Field("maxParticles", &ParticleSystem::maxParticles, AtMost{ParticleSystem::kMaxParticles})
        .Field("sprite", &ParticleSystem::sprite)
        .Names("art", &ParticleSystem::sprite)
        .Field("sortingLayer", &ParticleSystem::sortingLayer)
        .Field("sortingOrder", &ParticleSystem::sortingOrder)
        .Op("Play", &ParticleSystem::Play)
        .Op("Stop", &ParticleSystem::Stop)
        .Op("Clear", &ParticleSystem::Clear)
        .Op("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // A system that is still emitting goes on; a stopped one starts a new cycle.
    if (playing_) return;
    playing_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
    // Bursts at time 0 fire here, since Update takes only those later than the cycle time it
    // started from.
    for (const auto& b : bursts)
        if (b.time <= 0) Emit(b.count);
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Emit(int count) {
    Random& rng = Rand();
    Vec3 origin = worldSpace ? Object().Position() : Vec3{};
    // A negative maxParticles would turn into a huge size_t, so it counts as 0. At the cap the
    // rest of the request is dropped, not queued.
    for (int i = 0; i < count && particles_.size() < size_t(std::max(0, maxParticles)); ++i) {
        Particle p;
        float dir = (angle + rng.Range(-spread / 2, spread / 2)) * kDegToRad;
        float s = rng.Range(speed.x, speed.y);
        // The square root spreads the starting points evenly over the disc: a draw of 0.25 gives
        // half the radius, and that inner circle holds a quarter of the area.
        float r = radius > 0 ? radius * std::sqrt(rng.Range(0.0f, 1.0f)) : 0;
        float at = rng.Range(0.0f, 2 * kPi);
        p.position = origin + Vec3{r * std::cos(at), r * std::sin(at), 0};
        p.velocity = {s * std::cos(dir), s * std::sin(dir), 0};
        // The floor keeps the divisions by lifetime in ColorOf and SizeOf away from zero.
        p.lifetime = std::max(0.01f, rng.Range(lifetime.x, lifetime.y));
        p.size = rng.Range(startSize.x, startSize.y);
        p.rotation = spin != 0 ? rng.Range(0.0f, 360.0f) : 0;
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() {
    float dt = Time().Delta();
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.rotation += spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // Living particles have moved by now even in a stopped system; those added below first move at
    // the next update.
    if (!playing_) return;

    float before = cycleTime_;
    cycleTime_ += dt;
    for (const auto& b : bursts)
        if (b.time > before && b.time <= cycleTime_) Emit(b.count);
    // The fraction carries over between frames: at 10 a second and steps of 0.016 s each step adds
    // 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
    rateCarry_ += rateOverTime * dt;
    int n = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(n);
    Emit(n);
    if (cycleTime_ >= duration) {
        if (!looping) {
            playing_ = false;
            return;
        }
        // The overshoot is kept so that cycles do not drift: 5.01 with a duration of 5 goes on
        // from 0.01, and the bursts up to there, those at 0 included, fire now.
        cycleTime_ -= duration;
        for (const auto& b : bursts)
            if (b.time <= cycleTime_) Emit(b.count);
    }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    float t = math::Clamp01(p.age / p.lifetime);
    return {math::LerpUnclamped(startColor.r, endColor.r, t),
            math::LerpUnclamped(startColor.g, endColor.g, t),
            math::LerpUnclamped(startColor.b, endColor.b, t),
            math::LerpUnclamped(startColor.a, endColor.a, t)};
}

float ParticleSystem::SizeOf(const Particle& p) const {
    float t = math::Clamp01(p.age / p.lifetime);
    return p.size * math::LerpUnclamped(1, endSizeScale, t);
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    // Emit stores positions around zero when worldSpace is false, so they follow the emitter's
    // present transform.
    return worldSpace ? p.position : Object().TransformPoint(p.position);
}

}  // namespace lullwick
