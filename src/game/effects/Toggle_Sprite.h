// A two-frame flipper: shows the second sprite, then the first again (clicking its sound if the
// object has one), `onOffAfterTime` seconds apart, for as long as it stays enabled. A random
// period is drawn once per enable.
#pragma once

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"

namespace lullwick {

class Toggle_Sprite : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Toggle_Sprite";
    static void Describe(TypeBuilder<Toggle_Sprite>& t);

    std::vector<std::string> spritesToToggle;  // two pictures
    float onOffAfterTime = 1;
    bool onOffRandomly = false;
    float minRange = 1;
    float maxRange = 3;

    void OnEnable() override;

  private:
    Sequence<> Flip();
    void Show(const std::string& sprite);
};

}  // namespace lullwick
