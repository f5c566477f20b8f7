// Draws the image on its object in: the fill restarts from empty whenever the effect is
// enabled and grows by 0.05 a frame up to full.
#pragma once

#include "platform/Behaviour.h"

namespace lullwick {

class FillUpFast : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "FillUpFast";
    static constexpr float kStep = 0.05f;

    void OnEnable() override;
    void Update() override;
};

}  // namespace lullwick
