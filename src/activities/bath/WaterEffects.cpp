/*
 * Keeps three water pictures in step with their inputs. Two of them do it by polling: a stream's
 * collider is matched to its emitter on physics steps, and a lens material is refilled from its
 * parameters on frames. The third is a plain static call that places the wash water from a given
 * fraction. They share no state.
 */
#include "activities/bath/WaterEffects.h"

#include "engine/Engine.h"
#include "engine/render/Particles.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Ui.h"

namespace lullwick::bath {

void StreamTrigger::FixedUpdate() {
    GameObject& self = Object();
    auto* stream = self.GetComponent<ParticleSystem>();
    auto* box = self.GetComponent<Collider2D>();
    if (stream == nullptr || box == nullptr) return;
    // Compared first, so the collider is touched only on the step where the stream starts or
    // stops.
    if (box->Enabled() != stream->IsPlaying()) box->SetEnabled(stream->IsPlaying());
}

void ScreenWaterDistortion::Describe(TypeBuilder<ScreenWaterDistortion>& t) {
    t.Field("m_CornerNormal", &ScreenWaterDistortion::m_CornerNormal)
        .Names("art", &ScreenWaterDistortion::m_CornerNormal)
        .Field("m_CornerRelief", &ScreenWaterDistortion::m_CornerRelief)
        .Names("art", &ScreenWaterDistortion::m_CornerRelief)
        .Field("m_SplatterNormal", &ScreenWaterDistortion::m_SplatterNormal)
        .Names("art", &ScreenWaterDistortion::m_SplatterNormal)
        .Field("m_SplatterRelief", &ScreenWaterDistortion::m_SplatterRelief)
        .Names("art", &ScreenWaterDistortion::m_SplatterRelief);
}

void ScreenWaterDistortion::Update() {
    m_Mat.floats["_Strength"] = m_Parameters.Strength;
    m_Mat.floats["_Relief"] = m_Parameters.Relief;
    m_Mat.floats["_Darkness"] = m_Parameters.Darkness;
    m_Mat.colors["_Color"] = m_Parameters.Color;
    // Anything but EWT_Corner gets the splatter pair, so a new water type needs its own branch
    // here.
    bool corner = m_Parameters.Type == EWaterType::EWT_Corner;
    m_Mat.textures["_NormalTex"] = corner ? m_CornerNormal : m_SplatterNormal;
    m_Mat.textures["_ReliefTex"] = corner ? m_CornerRelief : m_SplatterRelief;
}

void WashWater::WashWithWater(Engine& engine, float washedPercent) {
    GameObject* water = engine.Find("Car/MaskWater/Water");
    // Written as a negated range, so a NaN also leaves the picture as it is.
    if (water == nullptr || !(washedPercent > 0 && washedPercent < 1)) return;
    water->SetLocalPosition({0, 380 - 0.8f * washedPercent, 0});
    if (auto* rect = water->GetComponent<RectTransform>()) rect->sizeDelta = {600, 180 + 3.2f * washedPercent};
}

}  // namespace lullwick::bath
