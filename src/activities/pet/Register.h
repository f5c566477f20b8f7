#pragma once

namespace lullwick {
class TypeRegistry;
}

namespace lullwick::pet {

// The pet bathroom's behaviours and the pet tools' drag.
void RegisterTypes(TypeRegistry& r);

}  // namespace lullwick::pet
