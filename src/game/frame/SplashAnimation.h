// The maker's animated logo on the splash screen. Each step is a tween, and the next step
// starts when it completes: the arrows fly in, the angular lines slide out of them and draw
// themselves, the straight lines stretch and settle, the face drops in with a bounce, its eye
// starts bobbing, the two mascots pop up and the name breathes.
//
// The face drop is asked for twice, once at once and once when the straight lines settle
// half a second later; the second ask has the same target as the running drop, so the tween
// engine keeps the one already running.
#pragma once

#include "engine/Engine.h"
#include "engine/object/Behaviour.h"

namespace lullwick {

class GameObject;

class SplashAnimation : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "SplashAnimation";
    static void Describe(TypeBuilder<SplashAnimation>& t);

    ObjectRef FacialParent;  // the logo's face group, hidden until it drops in

    void Start() override;

    // The steps, in order; each names the next as its tween's completion.
    void MoveArrows();
    void ShowAngularLines();
    void SettleAngularLines();
    void FillAngularLines();
    void GrowStraightLines();
    void SettleStraightLines();
    void DropFace();
    void OpenEye();
    void PulseName();

  private:
    GameObject& Part(std::string_view name) const;
};

// The consent panel of the ad layer sets this for the run (true when the privacy policy was
// already accepted); the scene flow only carries it.
struct SplashObj {
    bool AppOpenAD_splash = false;
    static SplashObj& Of(const Engine& engine) { return engine.State<SplashObj>(); }
};

}  // namespace lullwick
