/*
 * Holds one process-wide instance, separate from the per-engine object Of returns.
 */
#include "game/base/GameManager.h"

namespace lullwick {

GameManager& GameManager::Instance() {
    static GameManager instance;
    return instance;
}

}  // namespace lullwick
