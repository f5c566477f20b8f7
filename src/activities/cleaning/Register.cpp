/*
 * Puts the room cleaning's two behaviour types into the caller's registry and its drag rules into
 * the global table that the bath's rules share.
 */
#include "activities/cleaning/Register.h"

#include "activities/cleaning/CleaningDragRules.h"
#include "activities/cleaning/RoomCleanCollider.h"
#include "activities/cleaning/RoomCleaningManager.h"
#include "engine/content/Operations.h"
#include "game/base/DragRules.h"

namespace lullwick::cleaning {

void RegisterTypes(TypeRegistry& r) {
    r.Register<RoomCleaningManager>();
    r.Register<RoomCleanCollider>();
    AddCleaningDragRules(DragRuleTable::Global());
}

}  // namespace lullwick::cleaning
