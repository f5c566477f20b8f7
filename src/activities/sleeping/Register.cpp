#include "activities/sleeping/Register.h"

#include "engine/content/Operations.h"
#include "activities/sleeping/SleepingManager.h"

namespace lullwick {

void RegisterSleepingTypes(TypeRegistry& r) {
    r.Register<SleepingManager>();
    r.Register<SleepCollider>();
}

}  // namespace lullwick
