// The corner gear of an activity: a tap folds out the home button and the volume button below
// it (half a second, during which the gear ignores taps), a second tap folds them back. The
// volume button is the scene mute ("VolumeMute"), applied again whenever a scene starts.
#pragma once

#include <string>

#include "engine/object/Behaviour.h"

namespace lullwick {

class HomeButtonHandler : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "HomeButtonHandler";
    static void Describe(TypeBuilder<HomeButtonHandler>& t);

    ObjectRef _ParentBtn;  // kept for the scene files; nothing reads it
    ObjectRef _HomeBtn;
    ObjectRef VolumeBtn;
    ObjectRef SettingBtn;
    // A drawing scene's canvas: SpecialGoBack hides its first child before going back, so the
    // half-made picture does not flash up during the switch. Unset, SpecialGoBack does nothing.
    ObjectRef _DrawCanvas;
    std::string _MuteVolume;    // the volume button's picture while muted
    std::string _UnMuteVolume;  // and while not

    void Start() override;

    Sequence<> OnClickSettingBtn();
    void OnClickHomeBtn();
    void OnClickVolumeBtn();
    void MuteAllVolume();
    void UnMuteAllVolume();
    void LoadMainMenu();
    void SpecialGoBack();

  private:
    void ShowVolumeSprite(const std::string& sprite);
    int settingTaps_ = 0;  // gear taps so far: a fold hides the icons only if none came since
};

}  // namespace lullwick
