#pragma once

namespace lullwick {

class TypeRegistry;

// The teeth cleaning activity's behaviours.
void RegisterTeethTypes(TypeRegistry& r);

}  // namespace lullwick
