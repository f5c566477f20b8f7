#pragma once

namespace lullwick {

class TypeRegistry;

// The feeding scenes' behaviours, and the mother's row of the eating rules.
void RegisterFeedingTypes(TypeRegistry& r);

}  // namespace lullwick
