/*
 * Lists the bath's behaviour types in the caller's TypeRegistry and adds the bath's drag rules to
 * the global table that the room cleaning also fills. It keeps no state of its own. A new
 * behaviour of this folder needs its own line in RegisterTypes.
 */
#include "activities/bath/Register.h"

#include "activities/bath/BathDragRules.h"
#include "engine/content/Operations.h"
#include "game/base/DragRules.h"
#include "activities/bath/BabyBathSceneManager.h"
#include "activities/bath/BathTriggers.h"
#include "activities/bath/Bubbles.h"
#include "activities/bath/GermsController.h"
#include "activities/bath/WaterEffects.h"
#include "activities/bath/WaterHose.h"

namespace lullwick::bath {

void RegisterTypes(TypeRegistry& r) {
    AddBathDragRules(DragRuleTable::Global());
    r.Register<BabyBathSceneManager>();
    r.Register<BathCollider>();
    r.Register<FogRemover>();
    r.Register<BubbleEffect>();
    r.Register<BubbleBtn>();
    r.Register<GermsController>();
    r.Register<StreamTrigger>();
    r.Register<ScreenWaterDistortion>();
    r.Register<WaterHose>();
    r.Register<LimitRotation>();
    r.Register<SegmentDistanceScale>();
}

}  // namespace lullwick::bath
