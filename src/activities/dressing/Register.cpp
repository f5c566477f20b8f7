/*
 * Hands the dressing activity's three behaviour types to the registry, one call for each type.
 */
#include "activities/dressing/Register.h"

#include "engine/content/Operations.h"
#include "activities/dressing/MomDressingHandler.h"

namespace lullwick::dressing {

void RegisterTypes(TypeRegistry& r) {
    r.Register<MomDressingHandler>();
    r.Register<DressingManager>();
    r.Register<Draging>();
}

}  // namespace lullwick::dressing
