#pragma once

namespace lullwick {
class TypeRegistry;
}

namespace lullwick::decoration {

// Registers this folder's behaviour types and drag rules, so that scene files can name them.
void RegisterTypes(TypeRegistry& r);

}  // namespace lullwick::decoration
