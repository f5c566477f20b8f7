/*
 * Enters the bedtime activity's two behaviours, the manager and the pillow trigger, in the
 * registry it is given.
 */
#include "activities/sleeping/Register.h"

#include "engine/content/Operations.h"
#include "activities/sleeping/SleepingManager.h"

namespace lullwick::sleeping {

void RegisterTypes(TypeRegistry& r) {
    r.Register<SleepingManager>();
    r.Register<SleepCollider>();
}

}  // namespace lullwick::sleeping
