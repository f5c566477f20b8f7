#pragma once

namespace lullwick {
class TypeRegistry;
}

namespace lullwick::teeth {

// The teeth cleaning activity's behaviours.
void RegisterTypes(TypeRegistry& r);

}  // namespace lullwick::teeth
