/*
 * Refills an image from empty on each enable; at 0.05 a frame that takes about 20 frames, then
 * Update changes nothing.
 */
#include "effects/FillUpFast.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Ui.h"

namespace lullwick {

void FillUpFast::OnEnable() {
    Object().Require<Image>().fillAmount = 0;
}

void FillUpFast::Update() {
    auto& image = Object().Require<Image>();
    if (image.fillAmount < 1) image.fillAmount = std::min(1.0f, image.fillAmount + kStep);
}

}  // namespace lullwick
