#pragma once

namespace lullwick {

class TypeRegistry;

// Registers this folder's behaviour types and drag rules, so that scene files can name them.
void RegisterBathTypes(TypeRegistry& r);

}  // namespace lullwick
