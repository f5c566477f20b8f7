/*
 * Turns contacts of toys and tool triggers into the room's progress. A toy that meets its own spot
 * goes to Place; a tool trigger is looked up in a fixed table, whose row tells Clean which patch
 * it works on, how fast, which counter it raises and how the tool leaves. Both report to the
 * current RoomCleaningManager, which must exist before the first contact that counts. A patch's
 * progress lives in its own alpha, and toys are counted in GameManager, where the manager's Awake
 * resets them.
 */
#include "activities/cleaning/RoomCleanCollider.h"

#include "activities/cleaning/RoomCleaningManager.h"
#include "engine/Engine.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Tween.h"
#include "game/base/Drag.h"
#include "game/base/DragRules.h"
#include "game/base/GameManager.h"
#include "game/base/GeneralScript.h"
#include "game/controls/ActivityKit.h"

namespace lullwick::cleaning {

void RoomCleanCollider::Describe(TypeBuilder<RoomCleanCollider>& t) {
    using C = RoomCleanCollider;
    t.Field("_FloorDustCoounter", &C::_FloorDustCoounter, Within{0, kPatchesPerTool})
        .Field("_TableDustCoounter", &C::_TableDustCoounter, Within{0, kPatchesPerTool})
        .Field("_SpiderCoounter", &C::_SpiderCoounter, Within{0, kPatchesPerTool})
        .Field("_SoundState", &C::_SoundState);
}

namespace {

using M = RoomCleaningManager;
using C = RoomCleanCollider;

// The names must match the scene's objects letter for letter, odd spellings included. The last two
// columns are member pointers, so Clean serves the three tools without a branch.
constexpr C::Rule kRules[] = {
    {"CleanerTrigger", "FloorDust", "", 0.1f, "_FloorDust Complete", &C::_FloorDustCoounter, &M::MoveOutVacumeCleaner},
    {"DustTrigger", "TabelDust", "DustREmovSound", 0.1f, "_TableDust Complete", &C::_TableDustCoounter, &M::MoveOutTableCleaner},
    {"SpiderTrigger", "SpiderThread", "SpiderCleanerSnd", 0.2f, "_SpiderDust Complete", &C::_SpiderCoounter, &M::MoveOutSpiderCleaner},
};

// The placed toy drops a little and springs back.
constexpr float kDrop = 0.1f, kDropTime = 0.2f, kSpringTime = 0.4f;

}  // namespace

const C::Rule* RoomCleanCollider::RuleFor(std::string_view trigger) {
    for (const Rule& r : kRules)
        if (r.trigger == trigger) return &r;
    return nullptr;
}

RoomCleaningManager& RoomCleanCollider::Controller() const {
    return RequireCurrent<RoomCleaningManager>(GetEngine());
}

void RoomCleanCollider::OnTriggerEnter(Collider2D& collider) {
    GeneralScript::CatchAll([&] {
        GameObject& other = collider.Object();
        if (Object().CompareTag("PicToy")) {
            Place(other);
        } else if (const Rule* rule = RuleFor(Object().Name()); rule != nullptr && other.Name() == rule->patch) {
            Clean(*rule, other);
        }
    });
}

void RoomCleanCollider::OnTriggerExit(Collider2D& collider) {
    const Rule* rule = RuleFor(Object().Name());
    // Leaving lets the next touch sound again; without this a tool would be heard on its first
    // touch only.
    if (rule != nullptr && collider.Object().Name() == rule->patch) _SoundState = true;
}

void RoomCleanCollider::Place(GameObject& spot) {
    const int toy = drag::Numbered(Object().Name(), "ToyPic", RoomCleaningManager::kToys);
    // "ToyPic4" over "toy_Arr5" ends here and the toy stays in play; 0 means that the name carries
    // no toy number.
    if (toy == 0 || drag::Numbered(spot.Name(), "toy_Arr", RoomCleaningManager::kToys) != toy) return;
    RoomCleaningManager& room = Controller();
    Engine& engine = GetEngine();
    // The spot shows the toy in its place; the one in the child's hand goes.
    spot.Require<SpriteRenderer>().color = Color::White(1);
    // Must come before ToyPlaced, whose hand skips toys marked for destruction and so points at
    // the next one.
    engine.Destroy(Object());
    const float y = spot.Position().y;
    // Both tweens use the y read once above: a spot at y 2 goes to 1.9 in 0.2 s, then back to 2
    // over 0.4 s.
    engine.Tweens().MoveTo(spot, TweenParams::Y(y - kDrop, kDropTime, Ease::Linear));
    engine.Tweens().MoveTo(spot, TweenParams::Y(y, kSpringTime, Ease::OutElastic).WithDelay(kDropTime));
    room.Progress();
    const int placed = ++GameManager::Of(engine)._ArrangeToyCounter;
    // The ninth toy has its own branch below, so praise comes at 3, 6 and 9.
    if (placed == 3 || placed == 6) room.Praise();
    if (placed == RoomCleaningManager::kToys) {
        Log::Info("Do Next");
        // The praise first: the door's line waits for it, and never the other way round.
        room.Praise();
        room.ActiveDoorBtn();
    }
    room.GiveCoin(spot.Ref());
    room.ToyPlaced();
}

void RoomCleanCollider::Clean(const Rule& rule, GameObject& patch) {
    RoomCleaningManager& room = Controller();
    if (!rule.sound.empty() && _SoundState) {
        room.Play(std::string(rule.sound));
        _SoundState = false;
    }
    SpriteRenderer& sprite = patch.Require<SpriteRenderer>();
    if (sprite.color.a > 0) {
        sprite.color = Color::White(sprite.color.a - rule.fade);
        room.Progress();
        return;
    }
    // With its box off the patch cannot be touched again, so it is counted once.
    BoxOf(patch).SetEnabled(false);
    Log::Info("{}", rule.finished);
    // Tested for equality, so the tool is sent away on the second patch and not again later.
    if (++(this->*rule.counter) == kPatchesPerTool) {
        GameObject* tool = Object().Parent();
        if (tool == nullptr) throw MissingReference("'" + Object().Path() + "' is not on a tool");
        // Finished with: a tool still held would otherwise fly back into the room, draggable.
        tool->RemoveComponent<Drag>();
        (room.*rule.moveOut)();
    }
    room.GiveCoin(patch.Ref());
    room.Praise();
    room.Cheer();
}

}  // namespace lullwick::cleaning
