/*
 * Adds the room's four behaviour types to the given registry, and its drag rules to the global
 * DragRuleTable, so the rules are shared by the whole program whichever registry is passed in.
 */
#include "activities/decoration/Register.h"

#include "activities/decoration/DecorationDragRules.h"
#include "activities/decoration/DustBinCollider.h"
#include "activities/decoration/RDecorationManager.h"
#include "activities/decoration/RoomBaby.h"
#include "activities/decoration/SpawnGiftManager.h"
#include "engine/content/Operations.h"
#include "game/base/DragRules.h"

namespace lullwick::decoration {

void RegisterTypes(TypeRegistry& r) {
    r.Register<RDecorationManager>();
    r.Register<SpawnGiftManager>();
    r.Register<DustBinCollider>();
    r.Register<RoomBaby>();
    AddDecorationDragRules(DragRuleTable::Global());
}

}  // namespace lullwick::decoration
