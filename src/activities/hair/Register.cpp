#include "activities/hair/Register.h"

#include "activities/hair/HairDragRules.h"
#include "game/base/DragRules.h"

namespace lullwick::hair {

// The activity itself is still to come; its drag rules are already in the drag's table.
void RegisterTypes(TypeRegistry&) {
    AddHairDragRules(DragRuleTable::Global());
}

}  // namespace lullwick::hair
