/*
 * Runs the baby's meal as a chain in which each finished step brings in the next. The contact rows
 * at the end react to drops and call the manager: the seated baby brings the tray, the fixed tray
 * brings the bowl, the landed bowl brings the food grid, and a chosen food brings the spoon. From
 * then on EnableMask (a scoop) and EnableNextCollider (a feed) take turns until _CountMask reaches
 * the number of portions and the level ends. That turn-taking rests on box colliders being
 * switched on and off, so the boxes are state as much as the counters and flags are.
 */
#include "activities/feeding/BabyEatingManager.h"

#include <functional>
#include <string>

#include "activities/feeding/EatingSceneCollider.h"
#include "activities/feeding/FruitShuffle.h"
#include "engine/Engine.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Tween.h"
#include "engine/ui/SpriteButton.h"
#include "game/base/Drag.h"
#include "game/base/GeneralScript.h"
#include "game/base/SoundHalper.h"
#include "game/controls/ActivityKit.h"

namespace lullwick::feeding {

namespace {

// Throws instead of returning null, so inside a CatchAll a childless object ends the step there
// and its path is in the message.
GameObject& FirstChild(GameObject& o) {
    if (o.ChildCount() == 0) throw MissingReference("'" + o.Path() + "' has no child 0");
    return *o.Child(0);
}

// The manager is looked up at each contact, because the rows live in a global table that outlasts
// a scene and so must not hold on to one scene's manager.
BabyEatingManager& ManagerOf(const Behaviour& rule) {
    auto* manager = rule.GetEngine().FindObjectOfType<BabyEatingManager>();
    if (manager == nullptr) throw MissingReference("this scene has no BabyEatingManager");
    return *manager;
}

}  // namespace

// _CountMask, _Fruits_pos and _Array_index are not bound here: they are run state, which Start
// sizes or the scoops count up.
void BabyEatingManager::Describe(TypeBuilder<BabyEatingManager>& t) {
    using M = BabyEatingManager;
    t.Field("_BowlMask", &M::_BowlMask)
        .Field("_BowlSprt", &M::_BowlSprt)
        .Names("art", &M::_BowlSprt)
        .Field("_Bowl", &M::_Bowl)
        .Field("_Spoone", &M::_Spoone)
        .Field("_Grid", &M::_Grid)
        .Field("_Chair_Front", &M::_Chair_Front)
        .Field("_BowlObj", &M::_BowlObj)
        .Field("_Indicators", &M::_Indicators)
        .Field("_MealHint", &M::_MealHint)
        .Field("_BabyMouth", &M::_BabyMouth)
        .Field("_GridHint", &M::_GridHint)
        .Field("_Fruits", &M::_Fruits)
        .Field("_ChairFrontInX", &M::_ChairFrontInX)
        .Field("_BowlInX", &M::_BowlInX)
        .Field("_GridInX", &M::_GridInX)
        .Field("_GridOutX", &M::_GridOutX)
        .Field("_SpoonInX", &M::_SpoonInX)
        .Field("_SpoonOutX", &M::_SpoonOutX)
        .Field("_ChairFrontSeat", &M::_ChairFrontSeat)
        .Op("StartVOverSnd", &M::StartVOverSnd)
        .Op("SpoonVoice", &M::SpoonVoice)
        .Op("BabyLaugh", &M::BabyLaugh)
        .Op("MoveInChairFront", &M::MoveInChairFront)
        .Op("MoveInBowl", &M::MoveInBowl)
        .Op("MoveInGrid", &M::MoveInGrid)
        .Op("OnClickFoodGrid", &M::OnClickFoodGrid)
        .Op("EnableMask", &M::EnableMask)
        .Op("EnableNextCollider", &M::EnableNextCollider)
        .Op("GiveCoin", &M::GiveCoin)
        .Op("ActiveSpoonIndicatore", &M::ActiveSpoonIndicatore)
        .Op("ActiveChiarIndicator", &M::ActiveChiarIndicator)
        .Op("ActiveBowlTrigger", &M::ActiveBowlTrigger)
        .Op("StopBabyExcit", &M::StopBabyExcit)
        .Op("ShowMealHint", &M::ShowMealHint)
        .Op("OnClickFruit", &M::OnClickFruit)
        .Op("CreateFruitPos", &M::CreateFruitPos)
        .Op("ShuffleFruit", &M::ShuffleFruit);
}

void BabyEatingManager::Start() {
    indicators_.Attach(*this);
    indicators_.SpeakWith([this](const std::string& line) { PlayNamedSound(GetEngine(), line); });
    // The spoon's hand says what to do with it, again each time it comes back.
    for (size_t i = 0; i < _Indicators.size(); ++i)
        indicators_.Add({.object = _Indicators[i], .voice = i == 2 ? "use spoon to help me feed" : ""});
    indicators_.RepeatAfter(kHintIdle);
    // Of the hands only the baby's shows at first; the later ones are brought in by the timers
    // that the steps set.
    ShowIndicator(0, true);
    ShowBannerAfterTime(*this);
    // Both arrays must have one entry per fruit before OnClickFruit hands them to the shuffle.
    _Fruits_pos.assign(_Fruits.size(), Vec3{});
    _Array_index.assign(_Fruits.size(), 0);
    OnClickFruit();
    Invoke(&BabyEatingManager::StartVOverSnd, kVoiceAfter);
    // The laughs come at 3 s, 9 s, 15 s and so on, whatever step the meal is at.
    InvokeRepeating(&BabyEatingManager::BabyLaugh, kLaughFrom, kLaughEvery);
    // Broken content is said once, here; the presses and scoops it would break then do nothing.
    const int buttons = FoodButtons();
    // Only the two totals are compared. With five buttons and four pictures this logs once, and a
    // press of food 5 is later turned away by the range check in OnClickFoodGrid.
    if (static_cast<int>(_BowlSprt.size()) != buttons)
        Log::Error("BabyEatingManager: {} bowl pictures (_BowlSprt) for {} food buttons",
                   _BowlSprt.size(), buttons);
    if (_BowlMask.empty()) Log::Error("BabyEatingManager: the bowl has no portions (_BowlMask)");
}

// Counts the buttons at any depth below the grid, the grid object itself included; without a grid
// the count is 0.
int BabyEatingManager::FoodButtons() const {
    if (!_Grid) return 0;
    int n = 0;
    // A std::function, because the lambda has to call itself by name for the children.
    std::function<void(const GameObject&)> count = [&](const GameObject& o) {
        if (o.GetComponent<SpriteButton>() != nullptr) ++n;
        for (size_t i = 0; i < o.ChildCount(); ++i) count(*o.Child(i));
    };
    count(*_Grid);
    return n;
}

void BabyEatingManager::StartVOverSnd() {
    PlayNamedSound(GetEngine(), "help me feed the aby");
}

void BabyEatingManager::SpoonVoice() {
    PlayNamedSound(GetEngine(), "use spoon to help me feed");
}

void BabyEatingManager::BabyLaugh() {
    SoundHalper::In(GetEngine()).PlayBabyLaugh();
}

void BabyEatingManager::MoveInChairFront() {
    GeneralScript::CatchAll([&] {
        // The 1.3 s delay lets the baby's 0.6 s move onto the chair finish first; the tray then
        // slides for 1 s and arrives 2.3 s after the drop.
        GetEngine().Tweens().MoveTo(
            *_Chair_Front,
            TweenParams::X(_ChairFrontInX, kSlideTime, Ease::OutBack).WithDelay(kChairFrontAfter));
        PlayNamedSound(GetEngine(), "MoveChairFront");
        Invoke(&BabyEatingManager::ActiveChiarIndicator, kHintAfter);
    });
}

void BabyEatingManager::MoveInBowl() {
    GeneralScript::CatchAll([&] {
        // The bowl waits 1 s, as long as the tray takes to settle on the chair, and arrives after
        // 2 s.
        GetEngine().Tweens().MoveTo(
            *_BowlObj, TweenParams::X(_BowlInX, kSlideTime, Ease::OutBack).WithDelay(kBowlAfter));
        PlayNamedSound(GetEngine(), "MoveMowl");
        Invoke(&BabyEatingManager::ActiveBowlTrigger, kHintAfter);
    });
}

// The bowl's row calls this through a 1 s timer, so the grid sets out when the bowl has come to
// rest on the tray.
void BabyEatingManager::MoveInGrid() {
    GetEngine().Tweens().MoveTo(*_Grid, TweenParams::X(_GridInX, kSlideTime, Ease::OutBounce));
    PlayNamedSound(GetEngine(), "MovePanel");
    PlayNamedSound(GetEngine(), "pick a food");
}

// Foods are numbered from 1: food 1 takes _BowlSprt[0], and with four pictures 0 and 5 are
// refused. A refused press leaves the grid in place, so the child can still choose.
void BabyEatingManager::OnClickFoodGrid(int index) {
    GeneralScript::CatchAll([&] {
        // One food per meal: a second press while the grid slides away changes nothing.
        if (foodChosen_) return;
        if (index < 1 || index > static_cast<int>(_BowlSprt.size())) {
            Log::Warning("BabyEatingManager: no bowl picture for food {}", index);
            return;
        }
        GameObject& food = FirstChild(*_Bowl);
        food.Require<SpriteRenderer>().SetSprite(_BowlSprt[static_cast<size_t>(index - 1)]);
        // Set only once the bowl has its picture: a press that failed before this line does not
        // use up the meal's one choice.
        foodChosen_ = true;
        if (_GridHint) _GridHint->SetActive(false);
        TweenEngine& tweens = GetEngine().Tweens();
        tweens.MoveTo(*_Grid, TweenParams::X(_GridOutX, kSlideTime, Ease::OutBounce));
        tweens.MoveTo(*_Spoone, TweenParams::X(_SpoonInX, kSlideTime, Ease::InBack));
        GiveCoin(_Bowl);
        PlayNamedSound(GetEngine(), "MovePanel");
        Invoke(&BabyEatingManager::ActiveSpoonIndicatore, kHintAfter);
    });
}

// Takes portion _CountMask out of the bowl and readies the mouth for it. With three portions the
// scoops use entries 0, 1 and 2; a call after that only logs.
void BabyEatingManager::EnableMask() {
    GeneralScript::CatchAll([&] {
        if (_CountMask >= static_cast<int>(_BowlMask.size())) {
            Log::Info("Bowl complete");
            return;
        }
        GameObject& portion = *_BowlMask[static_cast<size_t>(_CountMask)];
        portion.Require<SpriteMask>().SetEnabled(true);
        // The scooped portion's box goes off and the next one stays off until the feed, so a full
        // spoon cannot scoop again on its way to the mouth.
        portion.Require<BoxCollider2D>().SetEnabled(false);
        // The spoon copies whatever the bowl shows now, so it matches the chosen food without
        // remembering its number.
        FirstChild(*_Spoone).Require<SpriteRenderer>().SetSprite(
            FirstChild(*_Bowl).Require<SpriteRenderer>().sprite);
        ++_CountMask;
        GameObject* mouth = GetEngine().Find(kBabyMouthName);
        if (mouth == nullptr) throw MissingReference("no object named BabyFaceTrigger");
        // The mouth takes contacts only while a spoonful is under way; the feed row switches this
        // box off again.
        mouth->Require<BoxCollider2D>().SetEnabled(true);
        SetMouthOpen(true);
        HideMealHint();
        Invoke(&BabyEatingManager::ShowMealHint, kMealHintAfter);
    });
}

// Called after a feed. EnableMask has already moved _CountMask on, so it names the next portion:
// with three portions the first feed opens entry 1, the second entry 2, and the third finds the
// count at 3 and ends the meal.
void BabyEatingManager::EnableNextCollider() {
    GeneralScript::CatchAll([&] {
        if (_CountMask < static_cast<int>(_BowlMask.size())) {
            _BowlMask[static_cast<size_t>(_CountMask)]->Require<BoxCollider2D>().SetEnabled(true);
            HideMealHint();
            Invoke(&BabyEatingManager::ShowMealHint, kMealHintAfter);
            return;
        }
        FirstChild(*_Bowl).SetActive(false);
        HideMealHint();
        Log::Info("Bowl complete");
        // The Drag goes before the slide, so a finger still on the spoon does not pull against the
        // tween.
        _Spoone->RemoveComponent<Drag>();
        GetEngine().Tweens().MoveTo(
            *_Spoone,
            TweenParams::X(_SpoonOutX, kSlideTime, Ease::OutBounce).WithDelay(kSpoonOutAfter));
        EndLevel(GetEngine());
    });
}

void BabyEatingManager::GiveCoin(ObjectRef position) {
    StarPair(GetEngine(), position);
}

void BabyEatingManager::ActiveSpoonIndicatore() {
    // Only while no spoonful has been taken: a quick child needs no hand.
    if (_CountMask == 0)
        ShowIndicator(2, true);  // with its line
    else
        SpoonVoice();
}

void BabyEatingManager::ActiveChiarIndicator() {
    ShowIndicator(1, true);
}

// The tray and the bowl share hand 1. This runs 1 s after the tray was dropped, and a bowl that
// landed within that second must not bring the hand back.
void BabyEatingManager::ActiveBowlTrigger() {
    if (!bowlOnTray_) ShowIndicator(1, true);
}

// An index outside the list does nothing: negative ones stop here, too large ones in
// ShowIndicator.
void BabyEatingManager::HideIndicator(int index) {
    if (index >= 0) ShowIndicator(static_cast<size_t>(index), false);
}

// Ends the cheer that the feed row started half a second earlier; a scene without the arms is left
// alone.
void BabyEatingManager::StopBabyExcit() {
    if (GameObject* arms = GetEngine().Find("BabyArms"))
        arms->Require<Animator>().SetBool("babyExcit", false);
}

void BabyEatingManager::ShowMealHint() {
    if (!_MealHint) return;
    // Over the mouth while it is open for a spoonful, else over the portion to scoop next.
    GameObject* mouth = GetEngine().Find(kBabyMouthName);
    GameObject* to = nullptr;
    if (mouth != nullptr && mouth->Require<BoxCollider2D>().Enabled())
        to = mouth;
    else if (_CountMask < static_cast<int>(_BowlMask.size()))
        to = _BowlMask[static_cast<size_t>(_CountMask)].Get();
    // With the mouth closed and the last portion scooped there is nothing left to point at.
    if (to == nullptr) return;
    auto* box = to->GetComponent<Collider2D>();
    // The box's centre is preferred because a collider may sit away from its object's origin. The
    // hand keeps its own z and so its depth.
    const Vec2 at = box != nullptr ? box->Center() : to->Position().XY();
    _MealHint->SetPosition({at.x, at.y, _MealHint->Position().z});
    _MealHint->SetActive(true);
}

void BabyEatingManager::SetMouthOpen(bool open) {
    if (_BabyMouth) _BabyMouth->Require<Animator>().SetBool("open", open);
}

// The pending timer has to go too, or a hint from the step before would still pop up. A scoop at 0
// s plans the hand for 1.5 s; a feed at 1 s cancels that and plans it for 2.5 s.
void BabyEatingManager::HideMealHint() {
    CancelInvoke(&BabyEatingManager::ShowMealHint);
    if (_MealHint) _MealHint->SetActive(false);
}

bool BabyEatingManager::LandBowl() {
    if (bowlOnTray_) return false;
    bowlOnTray_ = true;
    return true;
}

void BabyEatingManager::OnClickFruit() {
    // A tap while the fruits still jump would take their places in mid-air as their spots.
    if (Shuffling()) return;
    // The order matters: the fruits' present spots are taken first, then the index order is mixed,
    // and the jumps read both.
    GeneralScript::CatchAll([&] {
        CreateFruitPos();
        FruitShuffle::ShuffleArray(_Array_index, Rand());
        ShuffleFruit();
    });
}

void BabyEatingManager::CreateFruitPos() {
    GeneralScript::CatchAll(
        [&] { FruitShuffle::CreateFruitPos(_Fruits, _Fruits_pos, _Array_index); });
}

void BabyEatingManager::ShuffleFruit() {
    // The kept handle is what Shuffling() asks, and so what holds back further taps until the
    // jumps end.
    shuffle_ = StartSequence(FruitShuffle::ShuffleFruit(_Fruits, _Fruits_pos, _Array_index),
                             "ShuffleFruit");
}

void BabyEatingManager::ShowIndicator(size_t index, bool shown) {
    // A scene may list fewer hands than there are steps: with two entries, step 2 simply shows
    // none.
    if (index >= indicators_.Size()) return;
    shown ? indicators_.Show(index) : indicators_.Hide(index);
}

// The rows

void AddBabyEatingRules(EatingRuleTable& table) {
    // The baby dropped on the chair sits down in it, once: without its Drag and box it gets no
    // up, so it stays where its move takes it.
    table.Add({std::string(kBabyName), EatingMatch::Named(std::string(kChairName)),
               [](EatingSceneCollider& self, Collider2D& other) {
                   BabyEatingManager& m = ManagerOf(self);
                   GameObject& baby = self.Object();
                   GameObject& chair = other.Object();
                   baby.RemoveComponent<Drag>();
                   baby.RemoveComponent<BoxCollider2D>();
                   TweenEngine& tweens = self.GetEngine().Tweens();
                   tweens.MoveTo(
                       baby, TweenParams::To2D(chair.Position().XY(), 0.6f).WithEase(Ease::Linear));
                   // The scaling waits the 0.6 s that the move takes, so the baby changes size
                   // only once on the chair.
                   tweens.ScaleTo(baby, TweenParams::Scale(1, 1, Ease::Linear).WithDelay(0.6f));
                   m.MoveInChairFront();
                   m.HideIndicator(0);
                   m.GiveCoin(chair.Ref());
               }});
    // The tray dropped on the chair is fixed in front of the baby for good.
    table.Add({std::string(kTrayName), EatingMatch::Named(std::string(kChairName)),
               [](EatingSceneCollider& self, Collider2D& other) {
                   BabyEatingManager& m = ManagerOf(self);
                   GameObject& tray = self.Object();
                   // The target is in local space, so the seat is right only while the tray is a
                   // child of the chair.
                   self.GetEngine().Tweens().MoveTo(
                       tray, TweenParams::To(m._ChairFrontSeat, 1).InLocalSpace());
                   tray.RemoveComponent<Drag>();
                   // Only the tray's own rule goes, so touching the chair again pays nothing. Its
                   // box stays, because the bowl still has to meet it.
                   tray.RemoveComponent(self);
                   tray.Require<BoxCollider2D>().isTrigger = false;
                   m.MoveInBowl();
                   m.HideIndicator(1);
                   m.GiveCoin(other.Object().Ref());
               }});
    // The bowl dropped on the tray lands once, as the tray does: it loses its Drag and this
    // rule, so neither a lift nor a later touch of the tray moves it or pays again.
    table.Add({std::string(kBowlName), EatingMatch::Named(std::string(kTrayName)),
               [](EatingSceneCollider& self, Collider2D& other) {
                   BabyEatingManager& m = ManagerOf(self);
                   // Components are removed only at the frame's end, so a second contact in the
                   // same frame can still get here; the flag turns it away.
                   if (!m.LandBowl()) return;
                   GameObject& bowl = self.Object();
                   // The target is the local zero, so the bowl's parent decides where it settles.
                   self.GetEngine().Tweens().MoveTo(bowl,
                                                    TweenParams::To(Vec3{}, 1).InLocalSpace());
                   bowl.RemoveComponent<Drag>();
                   bowl.RemoveComponent(self);
                   m.Invoke(&BabyEatingManager::MoveInGrid, 1);
                   m.HideIndicator(1);
                   m.GiveCoin(other.Object().Ref());
               }});
    // A scoop: the next portion comes out of the bowl onto the spoon, and the mouth opens.
    // Every third scoop from the first pays a star pair.
    table.Add({std::string(kSpoonTriggerName), EatingMatch::Tagged(std::string(kPortionTag)),
               [](EatingSceneCollider& self, Collider2D& other) {
                   BabyEatingManager& m = ManagerOf(self);
                   m.EnableMask();
                   m.HideIndicator(2);
                   // The count runs 0, 1, 2 and back to 0, so scoops 1, 4 and 7 pay. It is kept on
                   // the spoon's collider, not in the shared row.
                   if (self.CountForCoin == 0) m.GiveCoin(other.Object().Ref());
                   self.CountForCoin = (self.CountForCoin + 1) % 3;
                   PlayNamedSound(self.GetEngine(), "spoon");
               }});
    // A feed: the spoon comes back empty, the next portion can be scooped, and the baby
    // throws her arms up.
    table.Add({std::string(kSpoonTriggerName), EatingMatch::Named(std::string(kBabyMouthName)),
               [](EatingSceneCollider& self, Collider2D& other) {
                   BabyEatingManager& m = ManagerOf(self);
                   FirstChild(*m._Spoone).Require<SpriteRenderer>().SetSprite("");
                   // `other` is the mouth's box. Off, it lets one spoonful count only once, and it
                   // tells ShowMealHint to point at the bowl instead of the mouth.
                   other.SetEnabled(false);
                   m.SetMouthOpen(false);
                   m.EnableNextCollider();
                   if (GameObject* arms = self.GetEngine().Find("BabyArms")) {
                       arms->Require<Animator>().SetBool("babyExcit", true);
                       m.Invoke(&BabyEatingManager::StopBabyExcit, BabyEatingManager::kCheerTime);
                   }
                   PlayNamedSound(self.GetEngine(), "spoon");
               }});
}

}  // namespace lullwick::feeding
