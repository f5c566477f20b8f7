/*
 * Plays the feeding turns as a chain of timed steps. StartScene opens a wish or ends the level, a
 * right press in OnClickItem sends a copy to the plate through _JumpObject, and StartEatingAnim,
 * which nothing in this class calls, leads through StopEatingAnim back to StartScene. _RanItem
 * ties the steps of a turn together, as it indexes all four food lists. _LockItem and the blocker
 * let one right press through per turn.
 */
#include "activities/feeding/MomEatingManager.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Tween.h"
#include "game/base/GeneralScript.h"
#include "game/base/SoundHalper.h"
#include "game/controls/ActivityKit.h"

namespace lullwick::feeding {

// The turn count, the wanted food and the press lock are not listed as fields, because Start and
// the turns set them while playing.
void MomEatingManager::Describe(TypeBuilder<MomEatingManager>& t) {
    using M = MomEatingManager;
    t.Field("_IdeaItemsSprt", &M::_IdeaItemsSprt)
        .Names("art", &M::_IdeaItemsSprt)
        .Field("_PlateItemsSprt", &M::_PlateItemsSprt)
        .Names("art", &M::_PlateItemsSprt)
        .Field("_Idea", &M::_Idea)
        .Field("_PlateObject", &M::_PlateObject)
        .Field("_MomLipAnim", &M::_MomLipAnim)
        .Field("_MomDisAgreeAnim", &M::_MomDisAgreeAnim)
        .Field("_Clip", &M::_Clip)
        .Names("audio", &M::_Clip)
        .Field("_GridItem", &M::_GridItem)
        .Field("_ObjectStoper", &M::_ObjectStoper)
        .Field("_i", &M::_i)
        .Field("_DragHint", &M::_DragHint)
        .Field("_WishHint", &M::_WishHint)
        .Op("StartVoice", &M::StartVoice)
        .Op("StartScene", &M::StartScene)
        .Op("OpenIdea", &M::OpenIdea)
        .Op("OnClickItem", &M::OnClickItem)
        .Op("StartDisAgree", &M::StartDisAgree)
        .Op("StartEatingAnim", &M::StartEatingAnim)
        .Op("StopEatingAnim", &M::StopEatingAnim)
        .Op("YummySound", &M::YummySound)
        .Op("DisableIdea", &M::DisableIdea)
        .Op("OpenLevelComplete", &M::OpenLevelComplete)
        .Op("ShowWishHint", &M::ShowWishHint);
}

void MomEatingManager::Start() {
    // The upper bound of Range is excluded, so the + 1 is what makes seven turns possible.
    _TotalItemToEat = Rand().Range(kMinTurns, kMaxTurns + 1);
    // A list shorter than the others would stop a press halfway (a copy made, never flown):
    // play with the foods all four lists have.
    foods_ =
        std::min({_IdeaItemsSprt.size(), _PlateItemsSprt.size(), _Clip.size(), _GridItem.size()});
    // Lists of 6, 6, 5 and 6 are reported here and played with 5 foods. One empty list gives 0,
    // which OpenIdea refuses.
    if (foods_ != _IdeaItemsSprt.size() || foods_ != _PlateItemsSprt.size() ||
        foods_ != _Clip.size() || foods_ != _GridItem.size())
        Log::Error(
            "MomEatingManager: _IdeaItemsSprt ({}), _PlateItemsSprt ({}), _Clip ({}) and _GridItem "
            "({}) "
            "differ in length; playing with the first {} foods",
            _IdeaItemsSprt.size(), _PlateItemsSprt.size(), _Clip.size(), _GridItem.size(), foods_);
    // Until the first wish is shown, a press on the grid would count as the right one for
    // food 1 and start a second run of turns beside the first.
    if (_ObjectStoper) _ObjectStoper->SetActive(true);
    ShowDragHint(false);
    HideWishHint();
    ShowBannerAfterTime(*this);
    Invoke(&MomEatingManager::StartVoice, 1);
}

void MomEatingManager::StartVoice() {
    PlayNamedSound(GetEngine(), "help me feed the mom");
    StartSequence(StartScene(), "StartScene");
}

// One pass per turn, plus a last one that finds no turns left and ends the level. With five turns,
// the sixth pass does that.
Sequence<> MomEatingManager::StartScene() {
    co_await Wait(0.4f);
    // Presses are accepted again from here, but the blocker still covers the grid until OpenIdea
    // lifts it.
    _LockItem = true;
    // Praise on every even count of turns left, so with six it comes before the first wish.
    if (_TotalItemToEat % 2 == 0) {
        // Picks goodJob1 to goodJob5. Zero is even too, so the final pass also praises before the
        // level ends.
        PlayNamedSound(GetEngine(), "goodJob" + std::to_string(Rand().Range(1, 6)));
        Invoke(&MomEatingManager::YummySound, 0.7f);
    }
    co_await Wait(0.5f);
    if (_TotalItemToEat <= 0) {
        Log::Info("Scene Complete");
        Invoke(&MomEatingManager::OpenLevelComplete, 1);
        co_return;
    }
    co_await Wait(0.1f);
    OpenIdea();
    // Counts the turns not yet opened, so it reaches 0 while the last wish is still on show; the
    // level ends only on the pass after that meal.
    --_TotalItemToEat;
}

// Checks the food count, the bubble and its child before changing anything, so a failure there
// leaves the grid blocked and the bubble as it was.
void MomEatingManager::OpenIdea() {
    GeneralScript::CatchAll([&] {
        if (foods_ == 0) throw MissingReference("MomEatingManager has no foods");
        GameObject& bubble = *_Idea;
        GameObject* wish = bubble.ChildCount() > 0 ? bubble.Child(0) : nullptr;
        if (wish == nullptr)
            throw MissingReference("'" + bubble.Path() + "' has no child to show the wish");
        _ObjectStoper->SetActive(false);
        // Scaled to nothing before it is activated, so the bubble does not flash at its old size
        // before the tween grows it.
        bubble.SetLocalScale({0, 0, 1});
        bubble.SetActive(true);
        // Drawn afresh each turn, so the same food can be wished for twice in a row.
        _RanItem = Rand().Range(0, static_cast<int>(foods_));
        wish->Require<SpriteRenderer>().SetSprite(_IdeaItemsSprt[static_cast<size_t>(_RanItem)]);
        GetEngine().Tweens().ScaleTo(bubble, TweenParams::Scale(1, kBubbleTime, Ease::OutBounce));
        _i->PlayOneShot(_Clip[static_cast<size_t>(_RanItem)]);
        // Drops a hint still pending, so the six seconds count from this opening.
        CancelInvoke(&MomEatingManager::ShowWishHint);
        Invoke(&MomEatingManager::ShowWishHint, kWishHintAfter);
    });
}

// The buttons count from 1 and _RanItem from 0: with _RanItem = 2 the right index is 3. A wrong
// index is answered before the lock is looked at, so it shakes her head even when right presses
// are closed.
void MomEatingManager::OnClickItem(int index) {
    GeneralScript::CatchAll([&] {
        if (index != _RanItem + 1) {
            Log::Info("Sound wrong Item");
            // A shake still under way would end the new one early.
            if (shake_.Running()) StopSequence(shake_);
            shake_ = StartSequence(StartDisAgree(), "StartDisAgree");
            PlayNamedSound(GetEngine(), "WrongItemSnd");
            return;
        }
        if (!_LockItem) return;
        // Everything the copy needs is looked up before it is made, so a broken scene leaves
        // no stray copy on the table.
        const auto wanted = static_cast<size_t>(_RanItem);
        if (wanted >= foods_) throw MissingReference("no food " + std::to_string(index));
        GameObject& from = *_GridItem[wanted];
        GameObject& plate = *_PlateObject;
        GameObject& copy = GetEngine().Instantiate(plate, plate.Parent());
        copy.SetActive(true);
        copy.Require<SpriteRenderer>().SetSprite(_PlateItemsSprt[wanted]);
        Vec3 start = from.Position();
        // Starts over the button but at the plate's depth, which the 2D flight leaves alone.
        copy.SetPosition({start.x, start.y, plate.Position().z});
        StartSequence(_JumpObject(copy.Ref()), "_JumpObject");
        PlayNamedSound(GetEngine(), "JUmpItemSnd");
        // Closed only after the copy is on its way: if a lookup above throws, the turn stays open
        // for another press.
        _LockItem = false;
        _ObjectStoper->SetActive(true);
        HideWishHint();
    });
}

// Stopping this midway leaves the bool set; the shake that replaces it clears it after its own
// full time. Presses at 0 and 0.5 s end the shake at 1.3 s.
Sequence<> MomEatingManager::StartDisAgree() {
    Animator& head = _MomDisAgreeAnim->Require<Animator>();
    head.SetBool("Disagree", true);
    co_await Wait(kShakeTime);
    head.SetBool("Disagree", false);
}

Sequence<> MomEatingManager::_JumpObject(ObjectRef copy) {
    TweenEngine& tweens = GetEngine().Tweens();
    tweens.MoveTo(*copy, TweenParams::To2D(_PlateObject->Position().XY(), kFlyTime));
    tweens.RotateTo(*copy, TweenParams::RotZ(kRockAngle, kRockTime, Ease::Linear)
                               .InLocalSpace()
                               .WithLoop(LoopType::PingPong));
    // Longer than the 0.7 s flight, so the food rocks on the plate for another half second before
    // it can be dragged.
    co_await Wait(kLandAfter);
    // Landed: now it can be taken to the mouth.
    copy->Require<BoxCollider2D>().SetEnabled(true);
    // The rocking loops without an end, so it has to stop before the turn back to upright, or both
    // would drive the same angle.
    tweens.Stop(*copy);
    tweens.RotateTo(*copy, TweenParams::RotZ(0, kRockTime, Ease::Linear).InLocalSpace());
    StarPair(GetEngine(), _PlateObject, StarOrder::SkillThenSimple);
    // The next step, shown and said: the hand goes from the plate to her mouth.
    ShowDragHint(true);
    PlayNamedSound(GetEngine(), "give it to mummy");
}

void MomEatingManager::StartEatingAnim() {
    DisableIdea();
    ShowDragHint(false);
    _MomLipAnim->Require<Animator>().SetBool("StartEating", true);
    // This delayed call carries the game on: StopEatingAnim closes the mouth and starts the next
    // pass of StartScene.
    Invoke(&MomEatingManager::StopEatingAnim, kEatTime);
}

void MomEatingManager::StopEatingAnim() {
    _MomLipAnim->Require<Animator>().SetBool("StartEating", false);
    StartSequence(StartScene(), "StartScene");
}

void MomEatingManager::YummySound() {
    // Picks hmmm1 or hmmm2, as 3 is excluded.
    PlayNamedSound(GetEngine(), "hmmm" + std::to_string(Rand().Range(1, 3)));
}

void MomEatingManager::DisableIdea() {
    _Idea->SetActive(false);
}

void MomEatingManager::OpenLevelComplete() {
    EndLevel(GetEngine());
}

void MomEatingManager::ShowWishHint() {
    // The scene may have changed during the wait: after a right press or with the bubble closed
    // there is no wish left to point at.
    if (!_WishHint || !_LockItem || !_Idea->ActiveSelf()) return;
    const auto wanted = static_cast<size_t>(_RanItem);
    if (wanted >= foods_ || !_GridItem[wanted]) return;
    Vec3 food = _GridItem[wanted]->Position();
    // Takes the food's x and y but keeps the hand's own z, so its depth stays as the scene set it.
    _WishHint->SetPosition({food.x, food.y, _WishHint->Position().z});
    _WishHint->SetActive(true);
}

void MomEatingManager::HideWishHint() {
    // The timer is cancelled along with the hand, so a hint set for this wish cannot fire in a
    // later turn.
    CancelInvoke(&MomEatingManager::ShowWishHint);
    if (_WishHint) _WishHint->SetActive(false);
}

void MomEatingManager::ShowDragHint(bool shown) {
    if (_DragHint) _DragHint->SetActive(shown);
}

}  // namespace lullwick::feeding
