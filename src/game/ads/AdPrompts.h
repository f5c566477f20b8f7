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
#include "engine/ui/Ui.h"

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

// A video button rests, greyed with a clock on it, while no video may come: every one while
// the game is offline, and a coin video (`CoinVideo`) once the hour's coin videos are used up
// (VideoBudget.h). A tap on a resting button plays a voice line that says why, and no video;
// it comes back by itself when the network or the hour does.
class RewardedAdAdapter : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "RewardedAdAdapter";
    static void Describe(TypeBuilder<RewardedAdAdapter>& t);

    enum class Rest { Live, Offline, Spent };
    static constexpr double kCheckSeconds = 0.5;  // real seconds between looks at the network
    static constexpr std::string_view kOfflineVoice = "videos need internet.ogg";
    static constexpr std::string_view kSpentVoice = "videos resting.ogg";

    std::string PlacementName = "Rewarded";
    // Pays coins: counted against the hourly budget. Videos that open a lock do not.
    bool CoinVideo = false;
    std::vector<Binding> OnRewardComplete;

    // Looks again each time it shows, so a pop-up never opens on a live look that is stale.
    void OnEnable() override;
    void Update() override;
    void CallRewardedAd();
    // Whether (and why) the button rests now, and the look it shows.
    Rest Resting();
    Rest Shown() const { return shown_; }

  private:
    void Show(Rest rest);
    struct Tint {
        ComponentRef<Image> image;
        ComponentRef<Text> text;
        Color color;
    };
    std::vector<Tint> tints_;
    bool tintsTaken_ = false;
    ObjectRef clock_;
    Rest shown_ = Rest::Live;
    double nextCheck_ = 0;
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
