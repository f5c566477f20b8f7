// Small water pictures: a stream's trigger that only counts while its stream flows, the
// ripple values of a water-on-the-lens screen effect, and the water level of a car wash.
#pragma once

#include <map>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/base/Math.h"

namespace lullwick {
class Engine;
}  // namespace lullwick

namespace lullwick::bath {

// On a stream (the shower's water, the shampoo's pour): the collider of its object is live
// only while the object's emitter plays, so a tool put down dry touches nothing.
class StreamTrigger : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "StreamTrigger";
    static void Describe(TypeBuilder<StreamTrigger>&) {}
    void FixedUpdate() override;
};

enum class EWaterType { EWT_Corner = 0, EWT_Splatter = 1 };

struct RippleParameters {
    float Strength = 20;
    float Relief = 0.3f;
    float Darkness = 2.5f;
    lullwick::Color Color = lullwick::Color::White();
    EWaterType Type = EWaterType::EWT_Corner;
};

// The values a screen shader reads, by name.
struct WaterMaterial {
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, std::string> textures;
};

// Water running down the lens: each frame it hands its ripple values and the textures of its
// kind (corner drops or a splatter) to its material. Our renderer has no screen shaders yet,
// so the bath does not put it on its camera; a renderer that has them reads `m_Mat`.
class ScreenWaterDistortion : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "ScreenWaterDistortion";
    static void Describe(TypeBuilder<ScreenWaterDistortion>& t);

    WaterMaterial m_Mat;
    RippleParameters m_Parameters;
    std::string m_CornerNormal, m_CornerRelief, m_SplatterNormal, m_SplatterRelief;

    void Update() override;
};

class WashWater {
  public:
    // The car wash's water level: strictly between 0 and 1 it moves and grows the picture at
    // "Car/MaskWater/Water"; 0, 1 and anything outside change nothing.
    static void WashWithWater(Engine& engine, float washedPercent);
};

}  // namespace lullwick::bath
