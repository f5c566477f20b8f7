#pragma once

namespace lullwick {
class TypeRegistry;
}

namespace lullwick::hair {

// Registers this folder's behaviour types and drag rules, so that scene files can name them.
void RegisterTypes(TypeRegistry& r);

}  // namespace lullwick::hair
