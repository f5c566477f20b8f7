// Tweens set up per object in the scene: a target, a duration, an easing, a delay and a loop
// type, towards the target ("To") or from it back to where the object is ("From").
//
//   TweenScaleHelper         on every enable scales x and y to (or from) 0.7; on disable the
//                            object shrinks to nothing
//   TweenScaleHelperSplash   at start, to (or from) EndPoint's x and y
//   TweenRotateHelper(Splash) at start, to (or from) EndingRotation
//   TweenMoveHelper(Splash)  at start, unless playOnce, to (or from) EndPoint's x and y
//
// The move helpers share the run-wide playTweenForOnce: the first frame of the first move
// helper clears it. An instance with playOnce stays put until PlayTweenForOnce() is called: it
// makes the configured move, waits `time`, and moves back.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/time/Easing.h"
#include "engine/base/Math.h"
#include "engine/time/Tween.h"

namespace lullwick {

enum class TweenDirection { To = 0, From = 1 };

class TweenHelperBase : public Behaviour {
  public:
    Ease EaseType = Ease::Linear;
    LoopType loopType = LoopType::None;
    TweenDirection toTransform = TweenDirection::To;
    float time = 1;
    float delay = 0;

  protected:
    TweenParams Params() const;
};

class TweenScaleHelper : public TweenHelperBase {
  public:
    static constexpr std::string_view kTypeName = "TweenScaleHelper";
    static void Describe(TypeBuilder<TweenScaleHelper>& t);
    void OnEnable() override;
    void OnDisable() override;
    void PlayTween();
};

class TweenScaleHelperSplash : public TweenHelperBase {
  public:
    static constexpr std::string_view kTypeName = "TweenScaleHelperSplash";
    static void Describe(TypeBuilder<TweenScaleHelperSplash>& t);
    Vec3 EndPoint{1, 1, 1};
    void Start() override;
    void PlayTween();
};

class TweenRotateHelper : public TweenHelperBase {
  public:
    static constexpr std::string_view kTypeName = "TweenRotateHelper";
    template <class T>
    static void DescribeRotate(TypeBuilder<T>& t);
    static void Describe(TypeBuilder<TweenRotateHelper>& t) { DescribeRotate(t); }
    Vec3 EndingRotation;
    void Start() override;
    void PlayTween();
};

class TweenRotateHelperSplash : public TweenRotateHelper {
  public:
    static constexpr std::string_view kTypeName = "TweenRotateHelperSplash";
    static void Describe(TypeBuilder<TweenRotateHelperSplash>& t) { DescribeRotate(t); }
};

class TweenMoveHelper : public TweenHelperBase {
  public:
    static constexpr std::string_view kTypeName = "TweenMoveHelper";
    template <class T>
    static void DescribeMove(TypeBuilder<T>& t);
    static void Describe(TypeBuilder<TweenMoveHelper>& t) { DescribeMove(t); }

    // Shared by every move helper of the run: true until the first frame of the first one.
    static bool& playTweenForOnce(const Engine& engine);

    Vec3 EndPoint;
    bool playOnce = false;

    void Start() override;
    void Update() override;
    void PlayTween();
    Sequence<> PlayTweenForOnce();
};

class TweenMoveHelperSplash : public TweenMoveHelper {
  public:
    static constexpr std::string_view kTypeName = "TweenMoveHelperSplash";
    static void Describe(TypeBuilder<TweenMoveHelperSplash>& t) { DescribeMove(t); }
};

}  // namespace lullwick
