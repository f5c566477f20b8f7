/*
 * Builds its tweens with a short chain: Of() takes the behaviour, Time() or Speed() sets the pace,
 * and Rotate(), Scale() or Bob() hands the finished parameters to the engine's tweens. The tweened
 * motions do this once, in Start. For a two-sided swing, Turn() first puts the object at one end
 * and the tween runs to the other. AutoRotate instead turns its object a little in each Update.
 */
#include "game/effects/LoopingMotions.h"

#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/time/Tween.h"

namespace lullwick {

namespace {

void Turn(GameObject& o, float degrees) {
    o.SetLocalRotation(o.LocalRotation() * Quat::FromZ(degrees));
}

// Meant for a single statement: the setters return a reference to the temporary made by Of(), so
// that reference must not be kept after the full expression ends.
struct Motion {
    Behaviour& b;
    TweenParams p;

    Motion& Time(float seconds) {
        p.time = seconds;
        return *this;
    }
    Motion& Speed(float perSecond) {
        p.speed = perSecond;
        return *this;
    }
    void Rotate(float z, Ease ease, LoopType loop) {
        p.z = z;
        b.GetEngine().Tweens().RotateTo(b.Object(), p.WithEase(ease).WithLoop(loop));
    }
    // An axis passed as nullopt stays unset; ArrowEffect uses this to give a width only.
    void Scale(std::optional<float> x, std::optional<float> y, Ease ease) {
        p.x = x, p.y = y;
        b.GetEngine().Tweens().ScaleTo(b.Object(),
                                       p.WithEase(ease).WithLoop(LoopType::PingPong));
    }
    // A bob from the start position by (dx, dy), to the world depth z.
    void Bob(float dx, float dy, float z) {
        // dx and dy are offsets from the position at this moment, while z is absolute: an arrow at
        // (3, 1) with dx = -0.2 heads for (2.8, 1).
        Vec3 at = b.Object().Position();
        p.x = at.x + dx, p.y = at.y + dy, p.z = z;
        b.GetEngine().Tweens().MoveTo(b.Object(),
                                      p.WithEase(Ease::OutSine).WithLoop(LoopType::PingPong));
    }
};

Motion Of(Behaviour& b) {
    return Motion{b, {}};
}

}  // namespace

void LoopRotate::Start() {
    // 1080 degrees is three whole turns, so from z = 0 a pass takes 24 s and ends at the angle
    // where the next begins.
    Of(*this).Speed(45).Rotate(-1080, Ease::Linear, LoopType::Loop);
}

void FlowerRotate::Describe(TypeBuilder<FlowerRotate>& t) {
    t.Field("IsRightRotate", &FlowerRotate::IsRightRotate);
}

void FlowerRotate::Start() {
    Turn(Object(), 5);
    Of(*this).Time(5).Rotate(IsRightRotate ? -1600.0f : 1600.0f, Ease::Linear, LoopType::Loop);
}

void Rotation::Start() {
    Turn(Object(), 5);
    Of(*this).Speed(20).Rotate(-15000, Ease::Linear, LoopType::None);
}

void rotateMyOBj::Start() {
    Of(*this).Time(0.7f).Rotate(-4, Ease::Linear, LoopType::PingPong);
}

void niddle::Start() {
    Turn(Object(), -5);
    Of(*this).Time(0.7f).Rotate(5, Ease::Linear, LoopType::PingPong);
}

void niddleNew::Start() {
    Turn(Object(), -3);
    Of(*this).Time(0.7f).Rotate(3, Ease::Linear, LoopType::PingPong);
}

void CranEffect::Start() {
    Turn(Object(), -3);
    Of(*this).Time(1).Rotate(3, Ease::Linear, LoopType::PingPong);
}

void hearteffect::Start() {
    Of(*this).Time(0.5f).Scale(0.8f, 0.8f, Ease::OutElastic);
}

void rightarrow::Start() {
    Of(*this).Time(0.5f).Bob(-0.2f, 0, -1);
}

void arrowneweffect::Start() {
    Of(*this).Time(0.5f).Bob(-0.2f, -0.2f, 0);
}

void LeftArrowEffect::Start() {
    Of(*this).Time(0.5f).Bob(0.2f, 0, -1);
}

void DownArrowEffect::Start() {
    Of(*this).Time(0.5f).Bob(0, -0.2f, -1);
}

void ButtonEffect::Start() {
    Turn(Object(), 5);
    Of(*this).Speed(45).Rotate(-5, Ease::Linear, LoopType::PingPong);
}

void ArrowEffect::Start() {
    // From a width of 1, the 0.02 change at 0.1 a second takes 0.2 s a way.
    Of(*this).Speed(0.1f).Scale(0.98f, std::nullopt, Ease::Linear);
}

void ScaleBtnEffect::Start() {
    Of(*this).Time(0.5f).Scale(1.1f, 1.1f, Ease::OutElastic);
}

void AutoRotate::Describe(TypeBuilder<AutoRotate>& t) {
    t.Field("m_Speed", &AutoRotate::m_Speed);
}

void AutoRotate::Update() {
    // Scaling by the frame time keeps the speed independent of the frame rate: 30 degrees a second
    // is 0.5 a frame at 60 frames a second.
    float d = m_Speed * Time().Delta();
    Object().SetLocalRotation(Object().LocalRotation() * Quat::Euler({d, d, 0}));
}

}  // namespace lullwick
