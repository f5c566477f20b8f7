// Squash and stretch: a scale to (0.9, 1) that, at the end of its first leg, gives way to an
// endless wobble between (0.9, 1) and (1, 0.9). `jellyeffect` is added to a landed rain coin;
// `ShopItemEffect` sits on shop items and starts each of its two tweens after a random 0.2 to
// 1 s, so a shelf of items never wobbles in step.
#pragma once

#include "engine/object/Behaviour.h"

namespace lullwick {

class jellyeffect : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "jellyeffect";
    static void Describe(TypeBuilder<jellyeffect>& t);

    void Start() override;
    void scaleeffect();
};

class ShopItemEffect : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "ShopItemEffect";
    static void Describe(TypeBuilder<ShopItemEffect>& t);

    void Start() override;
    void scaleeffect();
};

}  // namespace lullwick
