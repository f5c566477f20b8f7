#pragma once

namespace lullwick {
class TypeRegistry;
}

namespace lullwick::crib {

// Registers this folder's behaviour types, so that scene files can name them.
void RegisterTypes(TypeRegistry& r);

}  // namespace lullwick::crib
