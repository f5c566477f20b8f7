#include "Runner.h"
#include "core/GameTypes.h"
#include "platform/EngineTypes.h"

namespace lullwick {

// Each game folder adds its behaviours here as they are written.
void RegisterGameTypes() {
    RegisterEngineTypes();
    RegisterGameBehaviours();
}

}  // namespace lullwick
