/*
 * Carries a piece through press, moves and release, and leads on to the colouring once the last
 * one is placed. The press stores the position and scale that a failed release restores. Moves and
 * release both go through TryPlace, which changes the slot's sprite, counts down the shared
 * _TotalChild and destroys the piece. When the count runs out the manager plays the animation, and
 * AnimationComplete later has it move the tools in.
 */
#include "activities/coloring/logic/Jigsaw.h"

#include "activities/coloring/logic/ColoringState.h"
#include "activities/coloring/logic/GameManager.h"
#include "activities/coloring/logic/Tools.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"
#include "game/base/GeneralScript.h"
#include "game/controls/ActivityKit.h"

namespace lullwick::coloring::logic {

void OnDragShapePart::Describe(TypeBuilder<OnDragShapePart>& t) {
    t.Field("_PartSprite", &OnDragShapePart::_PartSprite)
        .Field("_GhostSprite", &OnDragShapePart::_GhostSprite)
        .Names("art", &OnDragShapePart::_PartSprite)
        .Names("art", &OnDragShapePart::_GhostSprite);
}

void OnDragShapePart::OnPointerDown(const PointerEvent&) {
    Engine& engine = GetEngine();
    if (engine.Find("BtnClick") != nullptr) {
        PlayParticlesAt(engine, "BtnClick", Object().Position());
        PlaySoundObject(engine, "pickerSnd");
    }
    oldScale_ = Object().LocalScale();
    oldPosition_ = Object().Position();
    // kGrow is added, not multiplied: a scale of 0.5 becomes 0.8, and 1 becomes 1.3.
    Object().SetLocalScale({oldScale_.x + kGrow, oldScale_.y + kGrow, 1});
    held_ = true;
}

void OnDragShapePart::OnPointerDrag(const PointerEvent& e) {
    if (!held_ || placed_) return;
    Engine& engine = GetEngine();
    GeneralScript::CatchAll([&] {
        // Straight down from where the piece is before this move: a piece held anywhere above
        // its slot lands on it.
        Vec3 from = Object().Position();
        Vec3 pointer = Camera::ScreenToWorld(engine, {e.position.x, e.position.y, 10});
        Object().SetPosition({pointer.x, pointer.y, 0});
        // Comes last, since a hit destroys the piece. The position just set is tested by the next
        // move, or by the release if there is none.
        TryPlace(from);
    });
}

void OnDragShapePart::OnPointerUp(const PointerEvent&) {
    if (!held_ || placed_) return;
    held_ = false;
    // A piece let go on its slot is placed even when no move came after it got there (a quick
    // hand): it flies back only from anywhere else.
    bool placed = false;
    GeneralScript::CatchAll([&] { placed = TryPlace(Object().Position()); });
    // A placed piece has been handed to Destroy, so it must not be sent back.
    if (placed) return;
    Object().SetPosition(oldPosition_);
    Object().SetLocalScale(oldScale_);
}

bool OnDragShapePart::TryPlace(Vec3 from) {
    Engine& engine = GetEngine();
    std::optional<RayHit> hit = engine.Physics().Raycast({from.x, from.y}, {0, -1}, 1e6f);
    if (!hit || hit->collider == nullptr || hit->collider->Object().Name() != Object().Name())
        return false;
    GameObject& slot = hit->collider->Object();
    ColoringState& state = Coloring(engine);
    if (auto* sprite = slot.GetComponent<SpriteRenderer>()) sprite->SetSprite(_PartSprite);
    // Set before the piece is destroyed, so a move or release that still reaches it returns early.
    placed_ = true;
    --state._TotalChild;
    // The end is at -1, not 0, so for the animation to come with the last piece the count has to
    // start one below the number of pieces: four pieces give 3, 2, 1, 0, -1.
    if (state._TotalChild == -1) {
        if (GameManager* manager = GameManager::Current(engine)) manager->PlayShapeAnimation();
        if (engine.Find("Good2") != nullptr) {
            PlayParticlesAt(engine, "Good2", slot.Position());
            PlaySoundObject(engine, "level_complete");
        }
    }
    engine.Destroy(Object());
    if (engine.Find("ButtonClicks") != nullptr) {
        PlayParticlesAt(engine, "ButtonClicks", slot.Position());
        PlaySoundObject(engine, "particle2");
    }
    StarPair(engine, slot.Ref(), StarOrder::SkillThenRainCoin);
    return true;
}

void ShapeAnimationController::Describe(TypeBuilder<ShapeAnimationController>& t) {
    t.Op("AnimationComplete", &ShapeAnimationController::AnimationComplete);
}

void ShapeAnimationController::AnimationComplete() {
    if (GameManager* manager = GameManager::Current(GetEngine())) manager->MoveInDrawTool();
    if (auto* animator = Object().GetComponent<Animator>()) animator->SetEnabled(false);
}

}  // namespace lullwick::coloring::logic
