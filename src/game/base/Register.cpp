/*
 * Enters the base behaviour types in the registry, one Register call per type.
 */
#include "game/base/Register.h"

#include "engine/content/Operations.h"
#include "game/base/Drag.h"
#include "game/base/GameAppController.h"
#include "game/base/GrownUpGate.h"
#include "game/base/SoundHalper.h"
#include "game/base/SoundManager.h"

namespace lullwick {

void RegisterBaseTypes(TypeRegistry& r) {
    r.Register<Drag>();
    r.Register<GameAppController>();
    r.Register<GrownUpGate>();
    r.Register<SoundHalper>();
    r.Register<SoundManager>();
    // Has no include of its own above; its declaration arrives through another header.
    r.Register<BgSoundScript>();
}

}  // namespace lullwick
