#include "activities/decoration/Register.h"

#include "activities/decoration/DecorationDragRules.h"
#include "game/base/DragRules.h"

namespace lullwick::decoration {

// The activity itself is still to come; its drag rules are already in the drag's table.
void RegisterTypes(TypeRegistry&) {
    AddDecorationDragRules(DragRuleTable::Global());
}

}  // namespace lullwick::decoration
