#pragma once

namespace lullwick {
class TypeRegistry;
}

namespace lullwick::gifts {

// The gift shelf's behaviours.
void RegisterTypes(TypeRegistry& r);

}  // namespace lullwick::gifts
