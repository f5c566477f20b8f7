// CPU particle systems: a burst or a steady rate of small sprites that fly out, fall under
// gravity, grow or shrink and fade over their life. The simulation runs in the engine on game
// time, so a headless run has the same particles a window shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/content/Fields.h"
#include "engine/base/Math.h"

namespace lullwick {

// `count` particles at `time` seconds into each cycle. In JSON: [time, count].
struct ParticleBurst {
    float time = 0;
    int count = 10;
};

template <>
struct FieldCodec<ParticleBurst> {
    static std::string Name() { return "burst [time, count]"; }
    static void Read(ParticleBurst& v, const Json& j, FieldContext&);
};

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.2f;
    float rotation = 0;
};

class ParticleSystem : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "ParticleSystem";
    static void Describe(TypeBuilder<ParticleSystem>& t);

    bool playOnAwake = true;
    bool looping = true;
    float duration = 5;         // seconds of one emission cycle
    float rateOverTime = 10;    // particles per second
    std::vector<ParticleBurst> bursts;
    Vec2 lifetime{1, 1};        // each particle's, between the two
    Vec2 speed{1, 2};
    Vec2 startSize{0.2f, 0.3f};  // world units
    float endSizeScale = 1;     // size at the end of life, as a share of the start size
    Color startColor = Color::White();
    Color endColor = Color::White(0);
    float gravity = 0;          // world units per second squared, pulling down
    float angle = 90;           // direction of flight in degrees, 90 is up
    float spread = 360;         // the cone around it
    float radius = 0;           // particles start within this circle
    float spin = 0;             // degrees per second
    bool worldSpace = true;     // false: particles move with the emitter
    int maxParticles = 500;
    // A scene may ask for at most this many (2e9 took 2.6 GB).
    static constexpr int kMaxParticles = 10000;
    std::string sprite;         // empty: a soft round dot
    int sortingLayer = 0;
    int sortingOrder = 0;

    void Play();
    // Ends emission; the living particles finish their lives.
    void Stop();
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // The particle's colour and size now.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;
    // Where a particle is drawn: in world space, or offset with the emitter.
    Vec3 WorldPosition(const Particle& p) const;

  protected:
    void OnEnable() override;
    void OnDisable() override { playing_ = false; }
    void Update() override;

  private:
    bool playing_ = false;
    float cycleTime_ = 0;
    float rateCarry_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace lullwick
