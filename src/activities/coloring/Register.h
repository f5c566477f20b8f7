#pragma once

namespace lullwick {
class TypeRegistry;
}

namespace lullwick::coloring {

// The colouring book's behaviours.
void RegisterTypes(TypeRegistry& r);

}  // namespace lullwick::coloring
