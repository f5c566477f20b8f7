/*
 * The drag rules go into the one global rule table, while the three behaviour types go only into
 * the registry the caller passes in.
 */
#include "activities/hair/Register.h"

#include "activities/hair/HairCollider.h"
#include "activities/hair/HairDragRules.h"
#include "activities/hair/HairStyleManager.h"
#include "activities/hair/StylingFace.h"
#include "engine/content/Operations.h"
#include "game/base/DragRules.h"

namespace lullwick::hair {

void RegisterTypes(TypeRegistry& r) {
    AddHairDragRules(DragRuleTable::Global());
    r.Register<HairStyleManager>();
    r.Register<HairCollider>();
    r.Register<StylingFace>();
}

}  // namespace lullwick::hair
