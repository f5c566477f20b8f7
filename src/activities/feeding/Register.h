#pragma once

namespace lullwick {
class TypeRegistry;
}

namespace lullwick::feeding {

// The feeding scenes' behaviours, and the mother's and the baby's rows of the eating rules.
void RegisterTypes(TypeRegistry& r);

}  // namespace lullwick::feeding
