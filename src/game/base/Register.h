#pragma once

namespace lullwick {

class TypeRegistry;

// Registers this folder's behaviour types, so that scene files can name them.
void RegisterBaseTypes(TypeRegistry& r);

}  // namespace lullwick
