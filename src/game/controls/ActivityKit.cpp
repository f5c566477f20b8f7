/*
 * Gives activity managers free functions to pay stars, end a level, show the banner and switch
 * trigger boxes. StarPair and EndLevel look up the current handler on each call and tell by their
 * result whether there was one, while BoxOf throws when the collider is missing. Nothing is stored
 * here between calls; the one piece of work that outlasts its call is the banner wait, which runs
 * as a sequence of the manager.
 */
#include "game/controls/ActivityKit.h"

#include <string>

#include "engine/Engine.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Scene.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Sequence.h"
#include "game/base/AdService.h"
#include "game/controls/PopUpHandler.h"
#include "game/rewards/CoinHandler.h"

namespace lullwick {

namespace {

std::string SceneName(const Engine& engine) {
    const Scene* scene = engine.ActiveScene();
    return scene != nullptr ? scene->Name() : std::string("(none)");
}

// The engine is held by reference over the wait, so the sequence must end before the engine does.
Sequence<> BannerAfter(const Engine& engine, float seconds) {
    co_await Wait(seconds);
    Ads(engine).ShowBanner();
}

}  // namespace

bool StarPair(const Engine& engine, const ObjectRef& where, StarOrder order) {
    CoinHandler* coins = CoinHandler::Current(engine);
    if (coins == nullptr) {
        Log::Warning("StarPair: scene '{}' has no CoinHandler; no stars paid", SceneName(engine));
        return false;
    }
    // There is no default case: a new StarOrder value without its own case would pay nothing and
    // still return true.
    switch (order) {
        case StarOrder::SimpleThenSkill:
            coins->GenerateSimpleStar(where);
            coins->GenerateSkillStar(where);
            break;
        case StarOrder::SkillThenSimple:
            coins->GenerateSkillStar(where);
            coins->GenerateSimpleStar(where);
            break;
        case StarOrder::SkillThenRainCoin:
            coins->GenerateSkillStar(where);
            coins->GenerateCoin(where);
            break;
    }
    return true;
}

bool EndLevel(const Engine& engine) {
    PopUpHandler* popUps = PopUpHandler::Current(engine);
    if (popUps == nullptr) {
        Log::Warning("EndLevel: scene '{}' has no PopUpHandler; the level-complete pop-up stays shut",
                     SceneName(engine));
        return false;
    }
    popUps->Active_LevelComplete_CoinPopUp();
    return true;
}

void ShowBannerAfterTime(Behaviour& manager, float seconds) {
    manager.StartSequence(BannerAfter(manager.GetEngine(), seconds), "ShowBannerAfterTime");
}

Collider2D& BoxOf(const GameObject& object) {
    if (auto* c = object.GetComponent<Collider2D>()) return *c;
    throw MissingReference("'" + object.Path() + "' has no collider");
}

void SetBoxesWithTag(const Engine& engine, std::string_view tag, bool on) {
    // BoxOf throws at the first tagged object without a collider, and the objects after it then
    // keep their old state.
    for (GameObject* o : engine.FindAllWithTag(tag)) BoxOf(*o).SetEnabled(on);
}

}  // namespace lullwick
