#pragma once

namespace lullwick {
class TypeRegistry;
}

namespace lullwick::sleeping {

// The bedtime activity's behaviours.
void RegisterTypes(TypeRegistry& r);

}  // namespace lullwick::sleeping
