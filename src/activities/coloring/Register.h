#pragma once

namespace lullwick {

class TypeRegistry;

// The colouring book's behaviours.
void RegisterColoringTypes(TypeRegistry& r);

}  // namespace lullwick
