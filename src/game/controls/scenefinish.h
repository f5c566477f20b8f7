// The end of a scene without the rewards: the "next" arrow bounces in from the right edge and
// the two "task" sounds play.
#pragma once

#include "engine/object/Behaviour.h"

namespace lullwick {

class scenefinish : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "scenefinish";
    static void Describe(TypeBuilder<scenefinish>& t);
    void endscene();
};

}  // namespace lullwick
