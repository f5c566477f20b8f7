// Registers every behaviour type of the game with the type registry, so that scene files can
// name them. The runner calls it once at start.
#pragma once

namespace lullwick {

void RegisterGameBehaviours();

}  // namespace lullwick
