/*
 * Makes the feeding scenes known to the engine: their behaviours go into the given registry, their
 * eating rules into one global table.
 */
#include "activities/feeding/Register.h"

#include "activities/feeding/BabyEatingManager.h"
#include "activities/feeding/EatingSceneCollider.h"
#include "activities/feeding/FruitMiniGame.h"
#include "activities/feeding/MomEatingManager.h"
#include "engine/content/Operations.h"

namespace lullwick::feeding {

void RegisterTypes(TypeRegistry& r) {
    AddMomEatingRules(EatingRuleTable::Global());
    AddBabyEatingRules(EatingRuleTable::Global());
    // FruitShuffle has no entry, being a plain struct of static functions.
    r.Register<MomEatingManager>();
    r.Register<BabyEatingManager>();
    r.Register<FruitMiniGame>();
    r.Register<EatingSceneCollider>();
}

}  // namespace lullwick::feeding
