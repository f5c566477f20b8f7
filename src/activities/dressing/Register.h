#pragma once

namespace lullwick {
class TypeRegistry;
}

namespace lullwick::dressing {

// Registers this folder's behaviour types, so that scene files can name them.
void RegisterTypes(TypeRegistry& r);

}  // namespace lullwick::dressing
