/*
 * Plays tweens set up from scene fields. Params() gathers the settings the helpers share, each
 * PlayTween adds its own target, and toTransform decides whether the object runs to that target or
 * from it to where it is now. TweenScaleHelper plays on every enable, the others once from Start,
 * except that a move helper with playOnce set waits for PlayTweenForOnce to be called.
 */
#include "game/effects/TweenHelpers.h"

#include "engine/Engine.h"

namespace lullwick {

namespace {

// `to` and `from` are the names this helper's content uses for the two directions, such as
// "ScaleTo" and "ScaleFrom"; both map to the same enum for all helpers.
template <class T>
void DescribeCommon(TypeBuilder<T>& t, const char* to, const char* from) {
    t.Field("EaseType", &T::EaseType)
        .Field("loopType", &T::loopType)
        .Field("toTransform", &T::toTransform,
               {{to, TweenDirection::To}, {from, TweenDirection::From}})
        .Field("time", &T::time)
        .Field("delay", &T::delay)
        .Op("PlayTween", &T::PlayTween);
}

}  // namespace

// Leaves x, y and z unset for the caller to fill in.
TweenParams TweenHelperBase::Params() const {
    TweenParams p;
    p.time = time;
    return p.WithEase(EaseType).WithDelay(delay).WithLoop(loopType);
}

void TweenScaleHelper::Describe(TypeBuilder<TweenScaleHelper>& t) {
    DescribeCommon(t, "ScaleTo", "ScaleFrom");
}

void TweenScaleHelper::OnEnable() {
    PlayTween();
}

void TweenScaleHelper::OnDisable() {
    // Shrinks the object to nothing so that the next enable, when tweening To, grows it from 0 to
    // 0.7 again.
    Object().SetLocalScale({0, 0, 0});
}

void TweenScaleHelper::PlayTween() {
    TweenParams p = Params();
    p.x = p.y = 0.7f;
    auto& tweens = GetEngine().Tweens();
    toTransform == TweenDirection::To ? tweens.ScaleTo(Object(), p) : tweens.ScaleFrom(Object(), p);
}

void TweenScaleHelperSplash::Describe(TypeBuilder<TweenScaleHelperSplash>& t) {
    DescribeCommon(t, "ScaleTo", "ScaleFrom");
    t.Field("EndPoint", &TweenScaleHelperSplash::EndPoint);
}

void TweenScaleHelperSplash::Start() {
    PlayTween();
}

void TweenScaleHelperSplash::PlayTween() {
    TweenParams p = Params();
    p.x = EndPoint.x, p.y = EndPoint.y;
    auto& tweens = GetEngine().Tweens();
    toTransform == TweenDirection::To ? tweens.ScaleTo(Object(), p) : tweens.ScaleFrom(Object(), p);
}

template <class T>
void TweenRotateHelper::DescribeRotate(TypeBuilder<T>& t) {
    DescribeCommon(t, "RotateTo", "RotateFrom");
    t.Field("EndingRotation", &T::EndingRotation);
}

void TweenRotateHelper::Start() {
    PlayTween();
}

void TweenRotateHelper::PlayTween() {
    TweenParams p = Params();
    p.x = EndingRotation.x, p.y = EndingRotation.y, p.z = EndingRotation.z;
    auto& tweens = GetEngine().Tweens();
    toTransform == TweenDirection::To ? tweens.RotateTo(Object(), p)
                                      : tweens.RotateFrom(Object(), p);
}

template <class T>
void TweenMoveHelper::DescribeMove(TypeBuilder<T>& t) {
    DescribeCommon(t, "MoveTo", "MoveFrom");
    t.Field("EndPoint", &T::EndPoint)
        .Field("playOnce", &T::playOnce)
        .Op("PlayTweenForOnce", &T::PlayTweenForOnce);
}

// The template bodies are visible only in this source, so each class that uses them needs an
// instantiation here, after both definitions; without it, a use elsewhere fails to link.
template void TweenRotateHelper::DescribeRotate(TypeBuilder<TweenRotateHelper>&);
template void TweenRotateHelper::DescribeRotate(TypeBuilder<TweenRotateHelperSplash>&);
template void TweenMoveHelper::DescribeMove(TypeBuilder<TweenMoveHelper>&);
template void TweenMoveHelper::DescribeMove(TypeBuilder<TweenMoveHelperSplash>&);

void TweenMoveHelper::Start() {
    if (!playOnce) PlayTween();
}

// One flag for each engine, not for each helper: it starts true, and the first Update of any move
// helper clears it for all of them. Not to be confused with the PlayTweenForOnce sequence.
bool& TweenMoveHelper::playTweenForOnce(const Engine& engine) {
    struct Once {
        bool value = true;
    };
    return engine.State<Once>().value;
}

void TweenMoveHelper::Update() {
    bool& once = playTweenForOnce(GetEngine());
    if (once) once = false;
}

void TweenMoveHelper::PlayTween() {
    TweenParams p = Params();
    p.x = EndPoint.x, p.y = EndPoint.y;
    auto& tweens = GetEngine().Tweens();
    toTransform == TweenDirection::To ? tweens.MoveTo(Object(), p) : tweens.MoveFrom(Object(), p);
}

Sequence<> TweenMoveHelper::PlayTweenForOnce() {
    // Read before the tween starts, since the object moves from then on.
    Vec3 home = Object().Position();
    TweenParams there = Params();
    // Overrides loopType: a looping tween would not end before the way back.
    there.loop = LoopType::None;
    there.x = EndPoint.x, there.y = EndPoint.y;
    auto& tweens = GetEngine().Tweens();
    toTransform == TweenDirection::To ? tweens.MoveTo(Object(), there)
                                      : tweens.MoveFrom(Object(), there);
    // With delay 0.5 and time 1, the object arrives at 1.5 s, rests for another `time`, sets off
    // back at 2.5 s and is home at 3.5 s.
    co_await Wait(delay + time);
    TweenParams back = there;
    // The delay applies to the way out only.
    back.delay = 0;
    back.x = home.x, back.y = home.y;
    co_await Wait(time);
    tweens.MoveTo(Object(), back);
}

}  // namespace lullwick
