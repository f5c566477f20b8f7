#pragma once

namespace lullwick {

class TypeRegistry;

// The feeding scenes' behaviours, and the mother's and the baby's rows of the eating rules.
void RegisterFeedingTypes(TypeRegistry& r);

}  // namespace lullwick
