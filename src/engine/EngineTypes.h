// Registers every component type the engine itself provides, so that scene files can name
// them. The game registers its own behaviours the same way before content is loaded.
#pragma once

namespace lullwick {

void RegisterEngineTypes();

}  // namespace lullwick
