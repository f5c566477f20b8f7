/*
 * Fills the global type registry and prepares an engine for a run, registering the types first so
 * that they are known before the engine is handed any content.
 */
#include "Modules.h"

#include "engine/Engine.h"
#include "engine/EngineTypes.h"
#include "engine/audio/Audio.h"
#include "engine/content/Content.h"
#include "engine/content/Operations.h"
#include "engine/content/SceneManager.h"
#include "game/ads/Register.h"
#include "game/base/Register.h"
#include "game/controls/Register.h"
#include "game/effects/Register.h"
#include "game/frame/Register.h"
#include "game/rewards/Register.h"

namespace lullwick {

void RegisterAllTypes() {
    RegisterEngineTypes();
    TypeRegistry& r = TypeRegistry::Global();
    // Layer by layer, from the bottom; the activities last.
    RegisterBaseTypes(r);
    RegisterEffectsTypes(r);
    RegisterAdsTypes(r);
    RegisterRewardsTypes(r);
    RegisterControlsTypes(r);
    RegisterFrameTypes(r);
    RegisterActivityTypes(r);
}

void SetUpEngine(Engine& engine, StoredSettings* settings, Content* content, uint64_t seed) {
    RegisterAllTypes();
    engine.SetSettings(settings);
    engine.GetRandom().Seed(seed);
    if (content != nullptr) {
        engine.GetSceneManager().SetContent(content);
        // Sounds are looked up in the audio folder under the content root. With null content,
        // neither the scene manager nor the audio is touched here.
        engine.GetAudio().SetClipFolder(content->Root() / "audio");
    }
}

}  // namespace lullwick
