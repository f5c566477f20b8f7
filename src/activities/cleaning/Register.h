#pragma once

namespace lullwick {
class TypeRegistry;
}

namespace lullwick::cleaning {

// Registers this folder's behaviour types and drag rules, so that scene files can name them.
void RegisterTypes(TypeRegistry& r);

}  // namespace lullwick::cleaning
