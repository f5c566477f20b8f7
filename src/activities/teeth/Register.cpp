/*
 * Hands both teeth cleaning behaviours to the caller's registry, each described by its own static
 * Describe.
 */
#include "activities/teeth/Register.h"

#include "activities/teeth/MouthCollider.h"
#include "activities/teeth/TeathCleaningManager.h"
#include "engine/content/Operations.h"

namespace lullwick::teeth {

void RegisterTypes(TypeRegistry& r) {
    r.Register<TeathCleaningManager>();
    r.Register<MouthCollider>();
}

}  // namespace lullwick::teeth
