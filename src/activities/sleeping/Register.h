#pragma once

namespace lullwick {

class TypeRegistry;

// The bedtime activity's behaviours.
void RegisterSleepingTypes(TypeRegistry& r);

}  // namespace lullwick
