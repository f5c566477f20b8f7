#include "activities/cleaning/Register.h"

#include "activities/cleaning/CleaningDragRules.h"
#include "game/base/DragRules.h"

namespace lullwick::cleaning {

// The activity itself is still to come; its drag rules are already in the drag's table.
void RegisterTypes(TypeRegistry&) {
    AddCleaningDragRules(DragRuleTable::Global());
}

}  // namespace lullwick::cleaning
