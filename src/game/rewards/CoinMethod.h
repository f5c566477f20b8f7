// A level-complete coin of the coin rain: it idles in one of five ways once it has landed, and
// a tap breaks it into a coin and a skill star that fly to their bars.
#pragma once

#include "engine/object/Behaviour.h"

namespace lullwick {

class CoinMethod : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "CoinMethod";
    static void Describe(TypeBuilder<CoinMethod>& t);

    void AssignEffect();
    void DestroyCoin();

  private:
    Sequence<> Break();
    bool broken_ = false;
};

}  // namespace lullwick
