#pragma once

namespace lullwick {

class TypeRegistry;

// The pet bathroom's behaviours and the pet tools' drag.
void RegisterPetTypes(TypeRegistry& r);

}  // namespace lullwick
