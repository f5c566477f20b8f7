// The small behaviours between the scenes and the ad service.
//
//   SplashPopup        the privacy gate: the policy panel until the policy is accepted
//                      ("PrivacyPolicy" = 1), then the ad networks start, at once on every
//                      later launch
//   RewardedAdAdapter  a button that plays a rewarded video; its bindings run only when the
//                      network reports the reward
//   AdDialogHandler    a dialog that freezes the screen's buttons while it is up
//   NoInternetPopup    on a scene change while offline (3 s after launch at the earliest), a
//                      pop-up that can hold the game still until the connection is back; only
//                      when the remote settings turn it on, and never before the privacy
//                      policy is accepted
//   AppOpenAdapter     lets app-open ads show by themselves from the second launch on
//   AdConstants        the stored first-launch answer behind it
//   LoadScreenWithNativeAd_CB  a native-ad placeholder that hides itself
#pragma once

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"

namespace lullwick {

class SplashPopup : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "SplashPopup";
    static void Describe(TypeBuilder<SplashPopup>& t);

    ObjectRef PolicyPanel;
    std::vector<Binding> OnPolicyAccept;

    void Start() override;
    void Accept();
    void VisitWebsite();

  private:
    void OnPolicyAccepted();
};

class RewardedAdAdapter : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "RewardedAdAdapter";
    static void Describe(TypeBuilder<RewardedAdAdapter>& t);

    std::string PlacementName = "Rewarded";
    std::vector<Binding> OnRewardComplete;

    void CallRewardedAd();
};

class AdDialogHandler : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "AdDialogHandler";
    static void Describe(TypeBuilder<AdDialogHandler>& t);

    std::vector<ObjectRef> Buttons;
    ObjectRef mainBanner;
    ObjectRef adDialog;

    Sequence<> ShowAdDialogHelper();
    Sequence<> HideAdDialogHelper();

  private:
    void Freeze(bool frozen);
};

class NoInternetPopup : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "NoInternetPopup";
    static void Describe(TypeBuilder<NoInternetPopup>& t);
    static constexpr double kQuietSeconds = 3;

    ObjectRef Popup;
    bool PauseTimeScale = true;
    bool MuteAudioListner = true;

    void OnEnable() override;
    void OnDisable() override;
    // The check a scene change runs.
    void CheckConnection();
    void ShowPopup(bool show);
    void Retry();
    void ShowToast();
    bool OpenWifiSettings();

  private:
    int listener_ = 0;
};

class AdConstants {
  public:
    // False the very first time it is ever asked (when it stores "ShowAppOpen" = 1), true after.
    static bool ShowAppOpenAfterwards(Engine& engine);
};

class AppOpenAdapter : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "AppOpenAdapter";
    void Start() override;
    void OnDisable() override;
};

class LoadScreenWithNativeAd_CB : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "LoadScreenWithNativeAd_CB";
    void Start() override;
};

}  // namespace lullwick
