/*
 * Plays the splash logo as a chain of short steps, from the arrows to the pulsing name. A step
 * starts its tweens and names the following method as the completion of one of them;
 * FillAngularLines uses a timed Invoke instead. Where two parts move together they share one
 * duration, and just one of them carries the completion, so the pair does not trigger the next
 * step twice. Parts are found by object name when a step needs them.
 */
#include "game/frame/SplashAnimation.h"

#include "game/effects/LoopingMotions.h"
#include "game/effects/FillEffects.h"
#include "engine/Engine.h"
#include "engine/ui/Ui.h"

namespace lullwick {

void SplashAnimation::Describe(TypeBuilder<SplashAnimation>& t) {
    t.Field("FacialParent", &SplashAnimation::FacialParent)
        .Op("MoveArrows", &SplashAnimation::MoveArrows)
        .Op("ShowAngularLines", &SplashAnimation::ShowAngularLines)
        .Op("SettleAngularLines", &SplashAnimation::SettleAngularLines)
        .Op("FillAngularLines", &SplashAnimation::FillAngularLines)
        .Op("GrowStraightLines", &SplashAnimation::GrowStraightLines)
        .Op("SettleStraightLines", &SplashAnimation::SettleStraightLines)
        .Op("DropFace", &SplashAnimation::DropFace)
        .Op("OpenEye", &SplashAnimation::OpenEye)
        .Op("PulseName", &SplashAnimation::PulseName);
}

// Looks the object up afresh on each call and throws when it is missing, so renaming a logo part
// in the scene stops the chain at the step that uses it.
GameObject& SplashAnimation::Part(std::string_view name) const {
    GameObject* o = GetEngine().Find(name);
    if (o == nullptr) throw MissingReference("the splash logo has no part '" + std::string(name) + "'");
    return *o;
}

namespace {
TweenParams Step(Vec2 target, float time, Ease ease) {
    return TweenParams::To2D(target, time).WithEase(ease);
}
// A linear stretch of the y scale alone.
TweenParams StretchY(float y, float time) {
    return TweenParams::Y(y, time, Ease::Linear);
}
}  // namespace

void SplashAnimation::Start() {
    MoveArrows();
}

void SplashAnimation::MoveArrows() {
    auto& tweens = GetEngine().Tweens();
    // Both arrows take 2 seconds, so the pink one's completion stands for the pair.
    tweens.MoveTo(Part("Pink-Arrow"), Step({-1.55f, 0.01f}, 2, Ease::InOutBounce)
                                          .WithCompletion(&SplashAnimation::ShowAngularLines, ObjectHandle()));
    tweens.MoveTo(Part("Blue-Arrow"), Step({1.549f, -0.016f}, 2, Ease::InOutBounce));
}

void SplashAnimation::ShowAngularLines() {
    auto& tweens = GetEngine().Tweens();
    GameObject& pink = Part("Pink-Angular-Line");
    GameObject& blue = Part("Blue-Angular-Line");
    // The images are switched on before their tweens start, so the lines are visible for the whole
    // 0.2 second move.
    pink.Require<Image>().SetEnabled(true);
    blue.Require<Image>().SetEnabled(true);
    tweens.MoveTo(pink, Step({-1.73f, 0.57f}, 0.2f, Ease::Linear)
                            .WithCompletion(&SplashAnimation::SettleAngularLines, ObjectHandle()));
    tweens.MoveTo(blue, Step({1.7f, 0.5f}, 0.2f, Ease::Linear));
}

void SplashAnimation::SettleAngularLines() {
    auto& tweens = GetEngine().Tweens();
    // Starts from where the previous move ended: pink goes from x -1.73 back to -1.2 while blue
    // mirrors it from 1.7 to 1.2.
    tweens.MoveTo(Part("Pink-Angular-Line"), Step({-1.2f, 0}, 0.5f, Ease::Linear)
                                                 .WithCompletion(&SplashAnimation::FillAngularLines, ObjectHandle()));
    tweens.MoveTo(Part("Blue-Angular-Line"), Step({1.2f, 0}, 0.5f, Ease::Linear));
}

void SplashAnimation::FillAngularLines() {
    // Enabling the fill restarts it from empty.
    for (auto name : {"Pink-Angular-Line", "Blue-Angular-Line"}) {
        auto& fill = Part(name).Require<FillUpFast>();
        // Switching off first makes the next line a real change even when the fill was already
        // enabled.
        fill.SetEnabled(false);
        fill.SetEnabled(true);
    }
    // The fill is no tween started here and offers this code no completion, so a fixed 0.25
    // seconds stands in. By the delays so far, the straight lines start about 2 + 0.2 + 0.5 + 0.25
    // = 2.95 seconds in.
    Invoke(&SplashAnimation::GrowStraightLines, 0.25f);
}

void SplashAnimation::GrowStraightLines() {
    auto& tweens = GetEngine().Tweens();
    // Overshoots to a y scale of 1.5; SettleStraightLines brings it back to 1.
    tweens.ScaleTo(Part("Blue-Straight-Line"), StretchY(1.5f, 1));
    tweens.ScaleTo(Part("Pink-Straight-Line"),
                   StretchY(1.5f, 1).WithCompletion(&SplashAnimation::SettleStraightLines, ObjectHandle()));
}

void SplashAnimation::SettleStraightLines() {
    auto& tweens = GetEngine().Tweens();
    // Unlike StretchY this targets both axes, so x ends at 1 as well.
    TweenParams settle = TweenParams::To2D({1, 1}, 0.5f).WithEase(Ease::Linear);
    tweens.ScaleTo(Part("Blue-Straight-Line"), settle);
    tweens.ScaleTo(Part("Pink-Straight-Line"), settle.WithCompletion(&SplashAnimation::DropFace, ObjectHandle()));
    DropFace();
}

void SplashAnimation::DropFace() {
    // Activated before its move, so the face is seen dropping. It is a field and not found through
    // Part, so the scene has to set it.
    FacialParent->SetActive(true);
    GetEngine().Tweens().MoveTo(
        *FacialParent,
        Step({0, -1}, 1, Ease::OutBounce).WithCompletion(&SplashAnimation::OpenEye, ObjectHandle()));
}

void SplashAnimation::OpenEye() {
    // Added at run time, so the effect cannot begin before this step.
    Part("Open-Eye").AddComponent<DownArrowEffect>();
    auto& tweens = GetEngine().Tweens();
    tweens.ScaleTo(Part("Zumbo"), StretchY(1, 1));
    tweens.ScaleTo(Part("Tully"), StretchY(1, 1).WithCompletion(&SplashAnimation::PulseName, ObjectHandle()));
}

void SplashAnimation::PulseName() {
    // Loops back and forth and names no completion, so the chain ends here; SceneSwitch's own
    // timer decides when the splash is left.
    GetEngine().Tweens().ScaleTo(Part("NameParent"), TweenParams::To2D({0.9f, 0.9f}, 0.5f)
                                                         .WithEase(Ease::Linear)
                                                         .WithLoop(LoopType::PingPong));
}

}  // namespace lullwick
