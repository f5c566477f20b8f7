// The developer test panel (the scene "AdTestPanel", opened with `lullwick --ad-test-panel`):
// one button per ad request, a score that a reward raises, and a screenshot to share.
#pragma once

#include "engine/object/Behaviour.h"

namespace lullwick {

class Text;

class TestAdCalls : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "TestAdCalls";
    static void Describe(TypeBuilder<TestAdCalls>& t);
    static constexpr std::string_view kShareName = "shared img.png";

    ComponentRef<Text> RewardedText;
    ObjectRef CrossPromotion;  // the scene's cross-promotion window, when it has one

    void Start() override;
    void ShowBanner();
    void HideBanner();
    void ShowPromotion();
    void InterStitial();
    void GamePause();
    void GameEnd();
    void Selection();
    void VideoAd();
    void VideoAdLovin() {}
    void AddReward();
    Sequence<> TakeScreenShotAndShare();

  private:
    void Refresh();
};

}  // namespace lullwick
