/*
 * Runs the bath as a chain of tool steps, moved on by taps, timers and reports from the tools. A
 * tap enters at OnClick_Items, which retires that button and brings in its tool. When the work is
 * done, DestroyMite, AvtiveTub, MoveOutShower or MoveOutSoap finishes the step by name in steps_,
 * and the chain runs the step's end. ActiveNextItem, which opens the following row, reads
 * _CurrentItem to tick the finished button and light the next. Hints are addressed by index, so
 * the order in which Awake adds them matters everywhere else.
 */
#include "activities/pet/BathroomManager.h"

#include <string>

#include "activities/pet/Mites.h"
#include "activities/pet/PetTriggers.h"
#include "activities/pet/PuppyDrag.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/content/SceneManager.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Tween.h"
#include "engine/ui/SpriteButton.h"
#include "engine/ui/Ui.h"
#include "game/base/AdService.h"
#include "game/base/GeneralScript.h"
#include "game/base/SoundHalper.h"
#include "game/controls/PopUpHandler.h"
#include "game/controls/TaskBarHandler.h"
#include "game/controls/Hints.h"
#include "game/effects/LoopingMotions.h"
#include "game/rewards/CoinHandler.h"
#include "game/controls/ActivityKit.h"

namespace lullwick::pet {

void BathroomManager::Describe(TypeBuilder<BathroomManager>& t) {
    using M = BathroomManager;
    // The range of _CountMite stops at 5 because DestroyMite adds one and then tests for exactly
    // 6. A start at 6 would step to 7, and the mites would never be finished.
    t.Field("_GridItem", &M::_GridItem)
        .Field("_MovingItem", &M::_MovingItem)
        .Field("_MitePanel", &M::_MitePanel)
        .Field("_MiteKillerBottle", &M::_MiteKillerBottle)
        .Field("_Shower", &M::_Shower)
        .Field("_Soup", &M::_Soup)
        .Field("_CurrentItem", &M::_CurrentItem)
        .Field("_CountMite", &M::_CountMite, Within{0, kMites - 1})
        .Field("_SoapBubble", &M::_SoapBubble)
        .Field("_WaterDrop", &M::_WaterDrop)
        .Field("_Puppy", &M::_Puppy)
        .Field("_SelectedPuppy", &M::_SelectedPuppy)
        .Field("_TaskBar", &M::_TaskBar)
        .Op("OnClick_Items", &M::OnClick_Items)
        .Op("MoveInItem", &M::MoveInItem)
        .Op("ActiveNextItem", &M::ActiveNextItem)
        .Op("MoveInMiteKillerBottle", &M::MoveInMiteKillerBottle)
        .Op("ShowMitePanel", &M::ShowMitePanel)
        .Op("HideMitePanel", &M::HideMitePanel)
        .Op("DestroyMite", &M::DestroyMite)
        .Op("AvtiveTub", &M::AvtiveTub)
        .Op("MoveInShower", &M::MoveInShower)
        .Op("ActiveShowerHand", &M::ActiveShowerHand)
        .Op("MoveOutShower", &M::MoveOutShower)
        .Op("MoveInSoap", &M::MoveInSoap)
        .Op("Soap_Indicatore", &M::Soap_Indicatore)
        .Op("MoveOutSoap", &M::MoveOutSoap)
        .Op("ActiveTaskBar", &M::ActiveTaskBar)
        .Op("OnClickHomeBtn", &M::OnClickHomeBtn)
        .Op("DonateCoin", &M::DonateCoin);
}


namespace {

// A tap part without a SpriteButton gives null, so callers test the result before they enable or
// disable it.
SpriteButton* TapOf(const GameObject& button) {
    return button.RequireChild(1).GetComponentInChildren<SpriteButton>(true);
}

AudioSource& ShowerSound(const Engine& engine) {
    GameObject* o = engine.Find("ShowerSound");
    if (o == nullptr) throw MissingReference("no object named 'ShowerSound'");
    return o->Require<AudioSource>();
}

}  // namespace

// Numbers are those of the buttons, one above the index: 1 is _GridItem[0] and 4 is _GridItem[3].
// The limit is the list's real size, not kTasks, so a short list ends in an exception and not in a
// read past its end.
GameObject& BathroomManager::Button(int number) const {
    if (number < 1 || number > int(_GridItem.size()))
        throw MissingReference("no task button " + std::to_string(number));
    return *_GridItem[size_t(number - 1)];
}

void BathroomManager::Awake() {
    // The spray's nozzle reaches this object through RequireCurrent, so it has to be made current
    // before a mite can be touched.
    MakeCurrent(*this);
    hints_.Attach(*this);
    // A tool's line is said by its button's tap; its hand repeats it, but never over itself.
    hints_.SpeakWith([this](const std::string& line) {
        AudioSource* voice = SoundHalper::SourceOf(GetEngine(), line);
        if (voice == nullptr)
            Log::Warning("pet bathroom: no voice line '{}'", line);
        else if (!voice->IsPlaying())
            voice->Play();
    });
    // The task buttons' hands first, one a button in order, then the tools'.
    if (_GridItem.size() != size_t(kTasks))
        Log::Error("BathroomManager: {} task buttons where the bath has {}", _GridItem.size(), kTasks);
    // Runs to kTasks whatever the list holds, adding an empty hint where a hand is missing. That
    // keeps the numbering fixed: 0 to 3 for the buttons, then kSprayHand 4, kShowerHand 5 and
    // kSoapHand 6. Skipping one entry would make Show(kSprayHand) bring up the shower's hand.
    for (size_t i = 0; i < size_t(kTasks); ++i) {
        GameObject* hand = i < _GridItem.size() && _GridItem[i] ? _GridItem[i]->Child(3) : nullptr;
        hints_.Add({.object = hand != nullptr ? hand->Ref() : ObjectRef{}, .look = Hints::Look::Flag,
                    .flag = "StartHand"});
    }
    // The spray's hints are two: its swaying sparkle and the hand that points at it (the drag
    // hides the hand while the spray is held).
    GameObject* holder = _MovingItem.empty() || !_MovingItem[0] ? nullptr : _MovingItem[0]->Parent();
    GameObject* sparkle = holder != nullptr ? holder->Child(0) : nullptr;
    GameObject* sprayHand = holder != nullptr ? holder->Child(3) : nullptr;
    hints_.Add({.object = sprayHand != nullptr ? sprayHand->Ref() : ObjectRef{}, .look = Hints::Look::Sprite,
                .voice = "spray the bugs away",
                .onShow = [sparkle = sparkle != nullptr ? sparkle->Ref() : ObjectRef{}](GameObject&) {
                    // Looked up each time the hint shows, through a reference and not a kept
                    // pointer, so a sparkle that no longer exists is passed over.
                    if (GameObject* s = sparkle.Get()) {
                        if (auto* sprite = s->GetComponent<SpriteRenderer>()) sprite->SetEnabled(true);
                    }
                }});
    auto arrow = [](GameObject& hand) { hand.AddComponent<DownArrowEffect>(); };
    hints_.Add({.name = "Newhand_Shower", .look = Hints::Look::Sprite,
                .voice = "hold the shower over the puppy", .onShow = arrow});
    hints_.Add({.name = "Newhand_Soap", .look = Hints::Look::Sprite, .voice = "rub the soap on the puppy",
                .onShow = arrow});

    // Each step is begun by its button's tap; its end lights the next button (ActiveNextItem).
    hints_.RepeatAfter(kHintIdle);
    // The rows have to stay in the order of the Row enum. Two of them carry the tool name "shower"
    // and MoveOutShower finishes both, so whether the soap or the finale follows depends on the
    // chain's position, not on the name.
    steps_.Attach(*this, &hints_);
    // The spray's hints leave with it, half a second after the last mite (HideMitePanel).
    steps_.Add({.tool = "mites", .end = [this] { MitesGone(); }})
        .Add({.tool = "tub", .begin = "ActiveNextItem", .after = 0.5f})
        .Add({.tool = "shower", .begin = "ActiveNextItem", .after = 0.3f, .hint = kShowerHand,
              .end = [this] { ShowerOut(); }})
        .Add({.tool = "soap", .begin = "ActiveNextItem", .hint = kSoapHand, .end = [this] { SoapOut(); }})
        .Add({.tool = "shower", .begin = "ActiveNextItem", .hint = kShowerHand,
              .end = [this] { ShowerOut(); }})
        .Then([this] { Finale(); });
}

void BathroomManager::Start() {
    ShowBannerAfterTime(*this);
    // The value loaded for _SelectedPuppy is overwritten, so v is 0 and the first variant is used.
    // A short list makes at() throw, and the catch-all then skips the rest, including the first
    // button's hand.
    GeneralScript::CatchAll([&] {
        _SelectedPuppy = 1;
        size_t v = size_t(_SelectedPuppy - 1);
        _Puppy.at(0)->SetActive(true);
        _SoapBubble.at(v)->SetActive(true);
        _WaterDrop.at(v)->SetActive(true);
        hints_.Show(0);  // the first button's
    });
}

// The task buttons ---------------------------------------------------------------------------

void BathroomManager::OnClick_Items(int index) {
    if (index < 1 || index > kTasks) {
        Log::Error("BathroomManager: there is no task button {}; nothing changes", index);
        return;
    }
    GeneralScript::CatchAll([&] {
        // Set before the steps that can fail, because ActiveNextItem later goes by it. For the
        // rinse it returns from 4 to 3.
        _CurrentItem = index;
        GameObject& button = Button(index);
        // The button goes dead before its tool arrives, so a second tap cannot bring the tool in
        // twice. ActiveNextItem is what enables it again, which button 3 needs for the rinse.
        if (SpriteButton* tap = TapOf(button)) tap->SetEnabled(false);
        button.RequireChild(3);  // a button without its hand is broken content: nothing comes
        hints_.Hide(size_t(index - 1));
        GameObject& picture = button.RequireChild(0);
        picture.RemoveComponent<niddle>();
        TweenEngine& tweens = GetEngine().Tweens();
        tweens.Pause(picture);
        tweens.Pause(button.RequireChild(1));
        // Case 1 sets two things moving: the spray arrives in 0.7 s, the bottle in 1 s, and it is
        // the bottle's arrival that opens the panel. Case 3 serves both the wash and the rinse,
        // with nothing here to tell them apart.
        switch (index) {
            case 1:
                tweens.MoveTo(*_MovingItem.at(0), TweenParams::X(kSprayInX, 0.7f, Ease::InOutBounce));
                MoveInMiteKillerBottle();
                break;
            case 2:
                AvtiveTub();
                break;
            case 3:
                MoveInShower();
                break;
            case 4:
                MoveInSoap();
                break;
        }
        StarPair(GetEngine(), button.Ref());
    });
}

// No catch-all: a button that fails stops the ones after it.
void BathroomManager::MoveInItem() {
    for (size_t i = 0; i < _GridItem.size(); ++i) {
        // The first button swings towards the left side and the others towards the right, 0.7 s
        // each way.
        float x = i == 0 ? kFirstButtonX : kOtherButtonsX;
        GetEngine().Tweens().MoveTo(*_GridItem[i],
                                    TweenParams::X(x, kSwayTime, Ease::Linear).WithLoop(LoopType::PingPong));
    }
}

void BathroomManager::ShowTick(GameObject& button) {
    GameObject& tick = button.RequireChild(2);
    tick.SetActive(true);
    GetEngine().Tweens().ScaleTo(tick, TweenParams::Scale(1, 0.7f, Ease::OutBounce));
}

// Needs _CurrentItem to be the button whose task has just ended. Before the first tap it is 0, so
// Button(0) throws and the catch-all ends the call with nothing lit.
void BathroomManager::ActiveNextItem() {
    GeneralScript::CatchAll([&] {
        Log::Info("current item: {}", _CurrentItem);
        if (_CurrentItem > kTasks) return;
        ShowTick(Button(_CurrentItem));
        bool following = _CurrentItem < kTasks;
        // After the mites _CurrentItem is 1: button 1 gets its tick, button 2 lights up and hint
        // 1, counted from 0, is its hand. After the soap it is 4 and there is no button 5, so
        // button 3 lights up again, with hint 2.
        GameObject& next = following ? Button(_CurrentItem + 1) : Button(3);
        PlayParticle("BtnActiveParticel", &next);
        hints_.Show(size_t(following ? _CurrentItem : 2));  // the hand of button _CurrentItem + 1, or of 3
        next.RequireChild(0).AddComponent<niddle>();
        // On its second turn button 3 still has this component on its tap part, since
        // OnClick_Items removes it from the picture alone. Adding it again would put two there.
        if (following) next.RequireChild(1).AddComponent<niddle>();
        if (SpriteButton* tap = TapOf(next)) tap->SetEnabled(true);
    });
}

// A missing emitter is passed over in silence, but an object found without a ParticleSystem is an
// error for the caller's catch-all.
void BathroomManager::PlayParticle(const std::string& ObjName, GameObject* _Pos) {
    GameObject* o = GetEngine().Find(ObjName);
    if (o == nullptr) return;
    // Placed before it plays, so that the burst starts at the new spot.
    if (_Pos != nullptr) o->SetPosition(_Pos->Position());
    o->Require<ParticleSystem>().Play();
}

// Mites --------------------------------------------------------------------------------------

void BathroomManager::MoveInMiteKillerBottle() {
    // The panel waits for the bottle: ShowMitePanel runs as this move completes, 1 s on, and
    // brings the spray's hints with it.
    GetEngine().Tweens().MoveTo(
        *_MiteKillerBottle, TweenParams::X(kBottleInX, 1, Ease::OutBounce)
                                .WithCompletion(&BathroomManager::ShowMitePanel, Object().Ref()));
}

void BathroomManager::ShowMitePanel() {
    GetEngine().Tweens().ScaleTo(*_MitePanel, TweenParams::Scale(1, 0.7f, Ease::OutBounce));
    // The spray's own hints come on with the panel.
    hints_.Show(kSprayHand);
}

void BathroomManager::HideMitePanel() {
    GeneralScript::CatchAll([&] {
        Engine& engine = GetEngine();
        StarPair(engine, _MitePanel);
        engine.Tweens().ScaleTo(*_MitePanel, TweenParams::Scale(0, 0.7f, Ease::InBounce));
        engine.Tweens().MoveTo(*_MiteKillerBottle, TweenParams::X(kBottleOutX, 1, Ease::InBounce));
        // The spray's job is done: it leaves with the bottle, its hints with it.
        GameObject& spray = *_MovingItem.at(0);
        engine.Tweens().MoveTo(spray, TweenParams::X(kSprayOutX, 1, Ease::InBounce));
        if (GameObject* holder = spray.Parent()) {
            // The hint's own object is the hand. The sparkle was switched on separately, by the
            // hint's onShow, so it has to be switched off separately too.
            if (GameObject* sparkle = holder->Child(0)) {
                if (auto* sprite = sparkle->GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
            }
        }
        hints_.Hide(kSprayHand);
    });
}

void BathroomManager::DestroyMite(std::string MiteName) {
    GeneralScript::CatchAll([&] {
        Engine& engine = GetEngine();
        // Counted even when no object of that name is found, so a lost mite cannot hold up the
        // bath. Each mite must therefore be reported once; MiteColliderHandler sees to it by
        // switching off the mite's box before it calls.
        ++_CountMite;
        if (GameObject* mite = engine.Find(MiteName)) {
            // Its legs and its wandering stop, or the wandering move would win over the hop.
            if (auto* legs = mite->GetComponent<Animator>()) legs->SetEnabled(false);
            if (auto* wander = mite->GetComponent<MiteMovement>()) wander->StopWandering();
            // Read after the wandering has stopped, so the hop starts from where the mite really
            // is. One halted at x = 1 lands at x = 1.2.
            Vec3 p = mite->Position();
            engine.Tweens().Jump(*mite, {p.x + 0.2f, p.y, 0}, 0.2f, 1, 0.3f);
            StarPair(engine, mite->Ref());
            // The delay equals the hop's 0.3 s, so the mite is removed as it lands.
            engine.Destroy(*mite, 0.3f);
        }
        // An exact match finishes the step once; a call beyond the sixth would raise the count and
        // not finish it again.
        if (_CountMite == kMites) {
            Log::Info("Do Next..");
            steps_.Finish("mites");
        }
    });
}

void BathroomManager::MitesGone() {
    // Half a second lets the last mite end its 0.3 s hop before the panel shrinks. The drag goes
    // at once, so the child cannot pull the spray about while it waits to slide out.
    Invoke(&BathroomManager::HideMitePanel, 0.5f);
    _MovingItem.at(0)->RemoveComponent<PuppyDrag>();
}

// The tub ------------------------------------------------------------------------------------

void BathroomManager::AvtiveTub() {
    GeneralScript::CatchAll([&] {
        GameObject& tub = *_MovingItem.at(1);
        tub.SetActive(true);
        // There is nothing to rub or hold here, so the step finishes inside the tap's own call.
        // OnClick_Items has already set _CurrentItem to 2, which is what makes button 3 the next
        // one.
        steps_.Finish("tub");  // it is in: the shower's button lights up
        StarPair(GetEngine(), tub.Ref());
    });
}

// The shower ---------------------------------------------------------------------------------

void BathroomManager::ResetTaskBar() {
    TaskBarHandler* bar = TaskBarHandler::Current(GetEngine());
    if (bar == nullptr) throw MissingReference("this scene has no TaskBarHandler");
    bar->_isFirstTime = true;
    Image& fill = bar->_LoadingBar->Require<Image>();
    fill.fillAmount = 0;
    fill.SetEnabled(false);
}

void BathroomManager::ActiveTaskBar() {
    GeneralScript::CatchAll([&] {
        StarPair(GetEngine(), _TaskBar);
        _TaskBar->SetActive(true);
    });
}

void BathroomManager::MoveInShower() {
    GeneralScript::CatchAll([&] {
        Log::Info("current item: {}", _CurrentItem);
        GameObject& shower = *_Shower;
        GetEngine().Tweens().MoveTo(
            shower, TweenParams::To2D({kShowerInX, kShowerInY}, 1).WithEase(Ease::OutBounce));
        // ShowerOut switches this box off after the wash, so it has to come back on for the rinse.
        BoxOf(shower).SetEnabled(true);
        // The wash ends with the drag removed, so the rinse needs a new one. The test keeps a
        // shower that still has its drag from getting a second.
        if (shower.GetComponent<PuppyDrag>() == nullptr) shower.AddComponent<PuppyDrag>();
        // A fresh bar now, not when it shows: drops filled in the first second count on it.
        ResetTaskBar();
        // Both delays match the 1 s slide, so the bar and the hand appear when the shower is in
        // place.
        Invoke(&BathroomManager::ActiveTaskBar, 1);
        Invoke(&BathroomManager::ActiveShowerHand, 1);
    });
}

void BathroomManager::ActiveShowerHand() {
    GeneralScript::CatchAll([&] { hints_.Show(kShowerHand); });
}

// Only reports that the water's work is done. Putting the shower away is left to ShowerOut, which
// the chain runs as the end of both shower rows.
void BathroomManager::MoveOutShower() { steps_.Finish("shower"); }

void BathroomManager::ShowerOut() {
    GeneralScript::CatchAll([&] {
        GameObject& shower = *_Shower;
        GetEngine().Tweens().MoveTo(shower, TweenParams::X(kShowerOutX, 1, Ease::OutBounce));
        BoxOf(shower).SetEnabled(false);
        // The last drop took the shower's drag away mid-hold, so no release stops the water:
        // it stops here, with its sound.
        shower.RequireChild(0).Require<ParticleSystem>().Stop();
        // Comes after the water has stopped, so if the sound's object is missing the pouring has
        // ended all the same; the exception then skips the line below.
        ShowerSound(GetEngine()).Stop();
        _TaskBar->SetActive(false);
    });
}

void BathroomManager::Finale() {
    GeneralScript::CatchAll([&] {
        // No row follows the rinse, so no ActiveNextItem call will tick its button. The tick from
        // the wash was taken off in SoapOut, and this puts it back.
        ShowTick(Button(3));
        Log::Info("Level complete");
        EndLevel(GetEngine());
    });
}

// The soap -----------------------------------------------------------------------------------

void BathroomManager::MoveInSoap() {
    GeneralScript::CatchAll([&] {
        Engine& engine = GetEngine();
        GameObject& soap = *_Soup;
        // The spots are counted now, while they are all there and before their boxes go on.
        soap.Require<SoapCollider>().CountSoapSpots();
        engine.Tweens().MoveTo(soap, TweenParams::X(kSoapX, 1, Ease::OutBounce));
        engine.Tweens().LocalMove(soap, {kSoapX, kSoapY, 0}, 1);
        ResetTaskBar();
        Invoke(&BathroomManager::ActiveTaskBar, 1);
        SetBoxesWithTag(engine, "SoapBubble");
        // The timed call also gives the soap its drag, if it has none, once the 1 s slide is over.
        // Added now, the drag would let the child pull against the moves still running.
        Invoke(&BathroomManager::Soap_Indicatore, 1);
    });
}

// No catch-all.
void BathroomManager::Soap_Indicatore() {
    GameObject& soap = *_Soup;
    if (soap.GetComponent<PuppyDrag>() == nullptr) soap.AddComponent<PuppyDrag>();
    hints_.Show(kSoapHand);
}

void BathroomManager::MoveOutSoap() { steps_.Finish("soap"); }

void BathroomManager::SoapOut() {
    GeneralScript::CatchAll([&] {
        Engine& engine = GetEngine();
        GameObject& soap = *_Soup;
        engine.Tweens().LocalMove(soap, {kSoapOutX, kSoapY, 0}, 1);
        // With its box off the soap touches no more spots on its way out.
        BoxOf(soap).SetEnabled(false);
        // _CurrentItem is still 4 here, so the ActiveNextItem call that opens the rinse ticks
        // button 4 and lights button 3, whose old tick must be gone by then.
        Button(3).RequireChild(2).SetActive(false);  // the shower is due again
        _TaskBar->SetActive(false);
        SetBoxesWithTag(engine, "SoapBubble");
    });
}

// Other --------------------------------------------------------------------------------------

void BathroomManager::OnClickHomeBtn() {
    GetEngine().GetSceneManager().LoadScene("SplashScene");
}

void BathroomManager::DonateCoin(ObjectRef _Pos) {
    GeneralScript::CatchAll([&] { StarPair(GetEngine(), _Pos); });
}

}  // namespace lullwick::pet
