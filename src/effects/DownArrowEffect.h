// A hint that bobs: from where it starts, down 0.2 and back, half a second each way, for as
// long as it lives. Scenes add it at run time to whatever they point the child at.
#pragma once

#include "platform/Behaviour.h"

namespace lullwick {

class DownArrowEffect : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "DownArrowEffect";
    void Start() override;
};

}  // namespace lullwick
