/*
 * Enters the reward components in the registry the caller passes in; LevelCompleteHost and
 * ToastMessage stay out, being an interface and a holder of one static function.
 */
#include "game/rewards/Register.h"

#include "engine/content/Operations.h"
#include "game/rewards/CoinHandler.h"
#include "game/rewards/CoinMethod.h"
#include "game/rewards/JellyEffect.h"
#include "game/rewards/LevelCompleteManager.h"
#include "game/rewards/Locks.h"

namespace lullwick {

void RegisterRewardsTypes(TypeRegistry& r) {
    r.Register<CoinHandler>();
    r.Register<CoinMethod>();
    r.Register<jellyeffect>();
    r.Register<ShopItemEffect>();
    r.Register<LevelCompleteManager>();
    r.Register<LockedItem>();
    r.Register<LevelLock>();
    r.Register<Unlocking>();
}

}  // namespace lullwick
