/*
 * Hands the crib scene's behaviour type to the registry the caller passes in.
 */
#include "activities/crib/Register.h"

#include "activities/crib/CribDecorationManage.h"
#include "engine/content/Operations.h"

namespace lullwick::crib {

void RegisterTypes(TypeRegistry& r) {
    r.Register<CribDecorationManage>();
}

}  // namespace lullwick::crib
