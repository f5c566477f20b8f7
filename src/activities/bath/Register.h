#pragma once

namespace lullwick {
class TypeRegistry;
}

namespace lullwick::bath {

// Registers this folder's behaviour types and drag rules, so that scene files can name them.
void RegisterTypes(TypeRegistry& r);

}  // namespace lullwick::bath
