/*
 * Runs a baby bath as a fixed chain of tool steps, with side play around it from hot and cold
 * water, fog and a duck. Awake lists the steps; for each one the chain starts an operation that
 * brings a tool in, and a matching "out" operation reports the tool's name to Finish, whose end
 * callback puts the tool away. Pointing hands and a spoken line guide the child through the same
 * steps. The water and duck handlers stay outside the chain, though the fog covers the chain's
 * hands while it is up.
 */
#include "activities/bath/BabyBathSceneManager.h"

#include "activities/bath/Bubbles.h"
#include "activities/bath/GermsController.h"
#include "activities/bath/WaterHose.h"
#include "game/base/Drag.h"
#include "game/controls/ActivityKit.h"
#include "game/base/GeneralScript.h"
#include "game/controls/PopUpHandler.h"
#include "game/base/SoundHalper.h"
#include "engine/render/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/Engine.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/render/Particles.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/SpriteButton.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Tween.h"

namespace lullwick::bath {

// The begin strings in Awake repeat operation names registered here, so renaming an operation
// means changing both places.
void BabyBathSceneManager::Describe(TypeBuilder<BabyBathSceneManager>& t) {
    t.Field("_Fog", &BabyBathSceneManager::_Fog)
        .Field("_DuckObject", &BabyBathSceneManager::_DuckObject)
        .Field("_Shower", &BabyBathSceneManager::_Shower)
        .Field("_Soap", &BabyBathSceneManager::_Soap)
        .Field("_Spung", &BabyBathSceneManager::_Spung)
        .Field("_Shampoo", &BabyBathSceneManager::_Shampoo)
        .Field("_Zoomer", &BabyBathSceneManager::_Zoomer)
        .Field("_Nozel", &BabyBathSceneManager::_Nozel)
        .Field("_Showerindicatore", &BabyBathSceneManager::_Showerindicatore)
        .Field("_ShampoIndicatore", &BabyBathSceneManager::_ShampoIndicatore)
        .Field("_SoapIndicatore", &BabyBathSceneManager::_SoapIndicatore)
        .Field("_SpongIndicatore", &BabyBathSceneManager::_SpongIndicatore)
        .Field("_Baby", &BabyBathSceneManager::_Baby)
        .Field("_BabyShine", &BabyBathSceneManager::_BabyShine)
        .Field("GermsHolder", &BabyBathSceneManager::GermsHolder)
        .Field("_GermsPopUp", &BabyBathSceneManager::_GermsPopUp)
        .Field("_HotWaterBtn", &BabyBathSceneManager::_HotWaterBtn)
        .Field("_ColdWaterBtn", &BabyBathSceneManager::_ColdWaterBtn)
        .Field("_ShowerHome", &BabyBathSceneManager::_ShowerHome)
        .Field("_ZoomerInX", &BabyBathSceneManager::_ZoomerInX)
        .Field("_ZoomerOutX", &BabyBathSceneManager::_ZoomerOutX)
        .Op("PlaySound", &BabyBathSceneManager::PlaySound)
        .Op("PlaySoundOnce", &BabyBathSceneManager::PlaySoundOnce)
        .Op("StopSound", &BabyBathSceneManager::StopSound)
        .Op("PlayBabyLaugh", &BabyBathSceneManager::PlayBabyLaugh)
        .Op("ActiveShower", &BabyBathSceneManager::ActiveShower)
        .Op("MoveBackShower", &BabyBathSceneManager::MoveBackShower)
        .Op("MoveInSoap", &BabyBathSceneManager::MoveInSoap)
        .Op("MoveOutSoap", &BabyBathSceneManager::MoveOutSoap)
        .Op("MoveInSpung", &BabyBathSceneManager::MoveInSpung)
        .Op("PlaySpungMove", &BabyBathSceneManager::PlaySpungMove)
        .Op("MoveOutSpung", &BabyBathSceneManager::MoveOutSpung)
        .Op("ActiveShampoBottle", &BabyBathSceneManager::ActiveShampoBottle)
        .Op("ActiveWaterDrop", &BabyBathSceneManager::ActiveWaterDrop)
        .Op("MoveOutShampoo", &BabyBathSceneManager::MoveOutShampoo)
        .Op("StartBabyShine", &BabyBathSceneManager::StartBabyShine)
        .Op("StopBabyShine", &BabyBathSceneManager::StopBabyShine)
        .Op("ShowLevelCompletePopUp", &BabyBathSceneManager::ShowLevelCompletePopUp)
        .Op("MoveInZoomer", &BabyBathSceneManager::MoveInZoomer)
        .Op("MoveOutZoomer", &BabyBathSceneManager::MoveOutZoomer)
        .Op("ActivePopUp", &BabyBathSceneManager::ActivePopUp)
        .Op("OnClickPopUpYesBtn", &BabyBathSceneManager::OnClickPopUpYesBtn)
        .Op("OnClickPopUpNoBtn", &BabyBathSceneManager::OnClickPopUpNoBtn)
        .Op("OnClickColdWater", &BabyBathSceneManager::OnClickColdWater)
        .Op("OnClickHotWater", &BabyBathSceneManager::OnClickHotWater)
        .Op("SetBabyDefault", &BabyBathSceneManager::SetBabyDefault)
        .Op("ClearFogFromScreen", &BabyBathSceneManager::ClearFogFromScreen)
        .Op("OnClickDuck", &BabyBathSceneManager::OnClickDuck);
}

namespace {
// Builds a move without InLocalSpace, used for the shower and the shampoo. The soap and sponge go
// through SlideLocal instead, so their coordinates are not interchangeable with these.
TweenParams MoveWorld(Vec2 to, float time, Ease ease) {
    return TweenParams::To2D(to, time).WithEase(ease);
}

// The emitter is found by child position, 2 on the shower and 0 on the shampoo, so reordering
// those children in the scene breaks the lookup.
ParticleSystem& EmitterOn(const GameObject& object, size_t child) {
    return object.RequireChild(child).Require<ParticleSystem>();
}
}  // namespace

void BabyBathSceneManager::Awake() {
    MakeCurrent(*this);
    hints_.Attach(*this);
    hints_.SpeakWith([this](const std::string& line) { PlaySound(line); });
    hints_.Add({.object = _Showerindicatore, .voice = "take shower"});
    // Adding soap, sponge and shampoo after the shower gives the hand order 0 to 3 that ToolTaken
    // counts on. The shampoo hand is last although the member list names it earlier.
    for (const ObjectRef* hand : {&_SoapIndicatore, &_SpongIndicatore, &_ShampoIndicatore})
        hints_.Add({.object = *hand});
    hints_.RepeatAfter(kHintIdle);
    steps_.Attach(*this, &hints_);
    // The wash: each row's tool comes in by its operation, `after` seconds after the row before
    // it ended; where a tool's row is says what follows it.
    using S = StepChain::Step;
    // The shower appears three times and the sponge twice, differing only in the wait, so small
    // builders make their rows. Rows of one tool share its name and its end callback.
    auto shower = [this](float after) {
        return S{.tool = "shower", .begin = "ActiveShower", .after = after, .hint = kShowerHand,
                 .end = [this] { ShowerBack(); }};
    };
    auto sponge = [this](float after) {
        return S{.tool = "sponge", .begin = "MoveInSpung", .after = after, .hint = kSpongeHand,
                 .end = [this] { SpongeOut(); }};
    };
    // The waits here differ per row: the sponge follows the soap after 5 seconds but the shampoo
    // after 1.5, and the second and third showers follow the sponge with no wait.
    steps_.Add(shower(2))
        .Add({.tool = "soap", .begin = "MoveInSoap", .hint = kSoapHand, .end = [this] { SoapOut(); }})
        .Add(sponge(5))
        .Add(shower(0))
        .Add({.tool = "shampoo", .begin = "ActiveShampoBottle", .hint = kShampooHand,
              .end = [this] { ShampooOut(); }})
        .Add(sponge(1.5f))
        .Add(shower(0))
        // The germ hunt is the bath's last step, and its end (germs tapped away, or none
        // found) starts the shine and the finale. The magnifier comes only now, so no hunt
        // can end a foamy, unrinsed bath.
        .Add({.tool = "germ hunt", .begin = "MoveInZoomer", .end = [this] { Shine(); }});
}

void BabyBathSceneManager::Start() {
    ShowBannerAfterTime(*this);
    // The greeting below plays at once, this laugh comes 1 second in, and the first shower row
    // carries a 2 second wait.
    Invoke(&BabyBathSceneManager::PlayBabyLaugh, 1);
    steps_.Start();
    PlaySound("lets give baby a bath");
}

void BabyBathSceneManager::PlaySound(std::string _SoundObjName) {
    SoundHalper::WithSource(GetEngine(), _SoundObjName, [](AudioSource& source) { source.Play(); });
}

void BabyBathSceneManager::PlaySoundOnce(std::string _SoundObjName) {
    // Hands the source's own clip to PlayOneShot instead of starting the source itself, as
    // PlaySound does.
    SoundHalper::WithSource(GetEngine(), _SoundObjName, [](AudioSource& source) { source.PlayOneShot(source.clip); });
}

void BabyBathSceneManager::StopSound(std::string _SoundObjName) {
    SoundHalper::WithSource(GetEngine(), _SoundObjName, [](AudioSource& source) { source.Stop(); });
}

void BabyBathSceneManager::PlayBabyLaugh() {
    std::string name = "laugh" + std::to_string(Rand().Range(1, 21));
    AudioSource* source = SoundHalper::SourceOf(GetEngine(), name);
    // A missing laugh source is an error here, so a caller inside CatchAll loses whatever it had
    // placed after this call.
    if (source == nullptr) throw MissingReference("'" + name + "' has no AudioSource");
    source->Play();
}

// The slide lasts 1 second. MoveInSoap and MoveInSpung time their follow-up to that figure, so
// change them together.
void BabyBathSceneManager::SlideLocal(const ObjectRef& object, Vec3 to) {
    GetEngine().Tweens().MoveTo(*object, TweenParams::To(to, 1).InLocalSpace());
}

// Hints ---------------------------------------------------------------------------------------

void BabyBathSceneManager::ToolTaken(const GameObject& tool) {
    // The index of the matching tool is the hand number: _Spung sits at 2, so taking the sponge
    // reports hand 2. Objects are compared by address, and one that is none of these four changes
    // nothing.
    const ObjectRef* tools[] = {&_Shower, &_Soap, &_Spung, &_Shampoo};  // in the order of the hands
    for (size_t hand = 0; hand < std::size(tools); ++hand) {
        if (tools[hand]->Get() == &tool) hints_.Taken(hand);
    }
}

// The chain ---------------------------------------------------------------------------------

void BabyBathSceneManager::ActiveShower() {
    GeneralScript::CatchAll([&] {
        hints_.Show(kShowerHand);  // "take shower"
        // The shower's box is on only while its step runs; ShowerBack turns it off again, and this
        // line must turn it back on for each of the three showers.
        BoxOf(*_Shower).SetEnabled(true);
    });
}

// Only reports that the step is over. The tidying is in ShowerBack, which the row in Awake names
// as its end; the other tools' "out" operations are split the same way.
void BabyBathSceneManager::MoveBackShower() { steps_.Finish("shower"); }

void BabyBathSceneManager::ShowerBack() {
    GeneralScript::CatchAll([&] {
        if (WaterHose* hose = WaterHose::Current(GetEngine())) hose->bDrag = false;
        EmitterOn(*_Shower, 2).Stop();
        BoxOf(*_Shower).SetEnabled(false);
        GetEngine().Tweens().MoveTo(*_Shower, MoveWorld(_ShowerHome, 1, Ease::Linear));
        Log::Info("spng counter: {}", Rinsing() ? 1 : 0);
        // The next row only picks a log line, and may be null. By the order in Awake, soap follows
        // the first shower and the germ hunt the third, while the second is followed by shampoo
        // and logs neither.
        const StepChain::Step* next = steps_.Next();
        if (next != nullptr && next->tool == "soap") Log::Info("Sope Moving");
        if (next != nullptr && next->tool == "germ hunt") Log::Info("Move in Zoomer");
    });
}

Sequence<> BabyBathSceneManager::MoveInSoap() {
    co_await Wait(0.8f);
    SlideLocal(_Soap, {kToolParkX, kToolParkY, 0});
    // Waits out the 1 second slide, so the soap becomes draggable and its hand appears only once
    // it is parked, 1.8 seconds after the step began. The waits sit outside CatchAll because a
    // co_await inside the lambda would make the lambda itself a coroutine.
    co_await Wait(1.0f);
    GeneralScript::CatchAll([&] {
        _Soap->AddComponent<Drag>();
        SetBoxesWithTag(GetEngine(), "soapBubble");
        hints_.Show(kSoapHand);
    });
}

void BabyBathSceneManager::MoveOutSoap() { steps_.Finish("soap"); }

void BabyBathSceneManager::SoapOut() {
    GeneralScript::CatchAll([&] {
        // Undoes the AddComponent from the step's start. The sponge needs the same pairing even
        // more, since its step runs twice and adds a Drag each time.
        _Soap->RemoveComponent<Drag>();
        SlideLocal(_Soap, {15, 0, 0});
        if (BubbleEffect* bubbles = BubbleEffect::Current(GetEngine())) bubbles->StartBubbleForBathScene();
    });
}

void BabyBathSceneManager::MoveInSpung() {
    GeneralScript::CatchAll([&] {
        _Spung->AddComponent<Drag>();
        BoxOf(*_Spung).SetEnabled(true);
        Log::Info("_spung");
        SlideLocal(_Spung, {kToolParkX, kToolParkY, 0});
        SetBoxesWithTag(GetEngine(), "soapBubble");
        hints_.Show(kSpongeHand);
        // The spoken line is held back for the 1 second the sponge takes to slide in.
        Invoke(&BabyBathSceneManager::PlaySpungMove, 1);
    });
}

void BabyBathSceneManager::PlaySpungMove() {
    PlaySound("use sponge to clean my baby");
}

void BabyBathSceneManager::MoveOutSpung() { steps_.Finish("sponge"); }

void BabyBathSceneManager::SpongeOut() {
    GeneralScript::CatchAll([&] {
        _Spung->RemoveComponent<Drag>();
        SlideLocal(_Spung, {12.5f, 0, 0});
        SetBoxesWithTag(GetEngine(), "soapBubble");
    });
}

void BabyBathSceneManager::ActiveShampoBottle() {
    GeneralScript::CatchAll([&] {
        hints_.Show(kShampooHand);
        _Shampoo->AddComponent<Drag>();
        GetEngine().Tweens().MoveTo(*_Shampoo, MoveWorld({kToolParkX, kToolParkY}, 1, Ease::InBounce));
        // Timed to the bottle's 1 second move, so the WaterDrop boxes are handled once it has
        // arrived.
        Invoke(&BabyBathSceneManager::ActiveWaterDrop, 1);
        Log::Info("Shampoo Done");
    });
}

void BabyBathSceneManager::ActiveWaterDrop() {
    GeneralScript::CatchAll([&] { SetBoxesWithTag(GetEngine(), "WaterDrop"); });
}

void BabyBathSceneManager::MoveOutShampoo() { steps_.Finish("shampoo"); }

void BabyBathSceneManager::ShampooOut() {
    GeneralScript::CatchAll([&] {
        _Shampoo->RemoveComponent<Drag>();
        EmitterOn(*_Shampoo, 0).Stop();
        TweenEngine& tweens = GetEngine().Tweens();
        tweens.RotateTo(*_Shampoo, TweenParams::RotZ(0, 0.5f, Ease::InBounce));
        // The delay equals the 0.5 second rotation, so the bottle turns back to 0 before it
        // travels. It arrives at 0.5 + 1 = 1.5 seconds, which is also the wait of the sponge row
        // that follows.
        tweens.MoveTo(*_Shampoo, MoveWorld({9.16f, 0.5f}, 1, Ease::InBounce).WithDelay(0.5f));
        SetBoxesWithTag(GetEngine(), "WaterDrop");
        if (BubbleEffect* bubbles = BubbleEffect::Current(GetEngine())) bubbles->StartBubbleForBathScene();
    });
}

// This is where the germ hunt is reported as finished; sliding the magnifier out or closing the
// pop-up does not do it.
void BabyBathSceneManager::StartBabyShine() { steps_.Finish("germ hunt"); }

void BabyBathSceneManager::Shine() {
    GeneralScript::CatchAll([&] {
        hints_.Hide();  // nothing is left to point at through the coin rain and the counter
        _BabyShine->Require<Animator>().SetEnabled(true);
        Invoke(&BabyBathSceneManager::StopBabyShine, 8);
        Log::Info("Game Complete");
        // The level ends 0.8 seconds in, while the shine is still running: its own stop is set for
        // 8 seconds.
        Invoke(&BabyBathSceneManager::ShowLevelCompletePopUp, 0.8f);
    });
}

void BabyBathSceneManager::StopBabyShine() {
    _BabyShine->Require<Animator>().SetEnabled(false);
}

void BabyBathSceneManager::ShowLevelCompletePopUp() {
    EndLevel(GetEngine());
}

// The magnifier ----------------------------------------------------------------------------

void BabyBathSceneManager::MoveInZoomer() {
    GeneralScript::CatchAll([&] {
        Log::Info("Games holder");
        GermsHolder->SetActive(true);
        // Only x is tweened, so the magnifier keeps its height on the way in and out.
        GetEngine().Tweens().MoveTo(*_Zoomer, TweenParams::X(_ZoomerInX, 1, Ease::InBounce).InLocalSpace());
        PlaySound("please remove germs from my baby");
    });
}

void BabyBathSceneManager::MoveOutZoomer() {
    GeneralScript::CatchAll([&] {
        GetEngine().Tweens().MoveTo(*_Zoomer, TweenParams::X(_ZoomerOutX, 1, Ease::InBounce).InLocalSpace());
    });
}

void BabyBathSceneManager::ActivePopUp() {
    _GermsPopUp->SetActive(true);
}

void BabyBathSceneManager::OnClickPopUpNoBtn() {
    _GermsPopUp->SetActive(false);
    MoveOutZoomer();
}

void BabyBathSceneManager::OnClickPopUpYesBtn() {
    GeneralScript::CatchAll([&] {
        // Reuses the No handler to close the pop-up before the germs react. If there is no current
        // GermsController, the answer just closes the pop-up and sends the magnifier away.
        OnClickPopUpNoBtn();
        if (GermsController* germs = GermsController::Current(GetEngine())) germs->StartDumpingEffect();
        MoveOutZoomer();
    });
}

// Water, fog and duck -----------------------------------------------------------------------

void BabyBathSceneManager::SetBabyFlags(bool cool, bool hot) {
    // Both flags are written on every call, so switching from one temperature to another cannot
    // leave the previous one set. Callers pass at most one true; two falses mean neutral.
    Animator& baby = _Baby->Require<Animator>();
    baby.SetBool("babycool", cool);
    baby.SetBool("babyhot", hot);
}

void BabyBathSceneManager::EnableWaterButtons(bool on) {
    // The two buttons switch as a pair, so neither temperature can be chosen while the other is in
    // effect. SetBabyDefault is what turns them on again.
    for (const ObjectRef* b : {&_HotWaterBtn, &_ColdWaterBtn}) (*b)->Require<SpriteButton>().SetEnabled(on);
}

void BabyBathSceneManager::TurnNozzle(float z) {
    // The resting angle is -177.82; cold turns to -96 and hot to -260, about 82 to either side of
    // it.
    GetEngine().Tweens().RotateTo(*_Nozel, TweenParams::RotZ(z, 0.5f, Ease::Spring));
}

void BabyBathSceneManager::OnClickColdWater() {
    GeneralScript::CatchAll([&] {
        SetBabyFlags(true, false);
        PlaySound("too cold");
        TurnNozzle(-96);
        EnableWaterButtons(false);
        // Cold water ends by itself after 8 seconds. Hot water has no such timer and lasts until
        // ClearFogFromScreen calls the same reset.
        Invoke(&BabyBathSceneManager::SetBabyDefault, 8);
    });
}

Sequence<> BabyBathSceneManager::OnClickHotWater() {
    bool ok = GeneralScript::CatchAll([&] {
        SetBabyFlags(false, true);
        PlaySound("too hot");
        EnableWaterButtons(false);
        _Fog->SetActive(true);
        hints_.Cover(true);  // the fog's wiping hand is the only one while it is up
    });
    // A failed setup ends the sequence here, before the fade touches the fog's sprite or the
    // nozzle turns.
    if (!ok) co_return;
    co_await Wait(0.5f);
    auto& fog = _Fog->Require<SpriteRenderer>();
    // Up to 0.4 in tenths, as the float sum runs (0.1 added four times stays below 0.5).
    for (float alpha = 0; alpha < 0.5f; alpha += 0.1f) {
        fog.color = Color::White(alpha);
        co_await Wait(0.1f);
    }
    // The nozzle turns after the fade, about 0.5 + 5 × 0.1 = 1 second after the click, whereas
    // cold water turns it at once.
    TurnNozzle(-260);
}

void BabyBathSceneManager::SetBabyDefault() {
    GeneralScript::CatchAll([&] {
        SetBabyFlags(false, false);
        PlaySound("just right");  // the water is back to warm
        EnableWaterButtons(true);
        TurnNozzle(-177.82f);
    });
}

Sequence<> BabyBathSceneManager::ClearFogFromScreen() {
    GeneralScript::CatchAll([&] {
        SetBabyDefault();
        Engine& engine = GetEngine();
        for (GameObject* mark : engine.FindAllWithTag("T3")) engine.Destroy(*mark);
        SetBoxesWithTag(engine, "fogTrigger");
        _Fog->SetActive(false);
        // Pairs with the Cover(true) in OnClickHotWater; without it the step's hand would stay
        // covered.
        hints_.Cover(false);  // the step's hand comes back
        // Kept last because it throws when the chosen laugh has no source; by then the fog is gone
        // and the hand is back.
        PlayBabyLaugh();
    });
    // There is nothing to wait for, but this statement is what makes the function a coroutine and
    // so supplies its Sequence result.
    co_return;
}

Sequence<> BabyBathSceneManager::OnClickDuck() {
    TweenEngine& tweens = GetEngine().Tweens();
    // Capturing by reference holds across the waits below because tweens lives in the coroutine's
    // frame, as does the lambda.
    auto hop = [&](float y) {
        tweens.MoveTo(*_DuckObject, TweenParams::Y(y, 0.2f, Ease::Linear));
    };
    bool ok = GeneralScript::CatchAll([&] {
        // With the box off the duck should not take another tap mid-hop, and with the Animator off
        // the tween alone moves it. Both return at the end, about 0.7 seconds later.
        BoxOf(_DuckObject->RequireChild(0)).SetEnabled(false);
        _DuckObject->Require<Animator>().SetEnabled(false);
        hop(-0.38f);
    });
    if (!ok) co_return;
    co_await Wait(0.2f);
    PlaySound("DuckJump");
    // Each hop lasts 0.2 seconds and the next starts as it ends: up to -0.38, down past rest to
    // -0.63, then back to -0.537. The last wait is 0.3, so the final tween is over before the
    // Animator resumes.
    hop(-0.63f);
    co_await Wait(0.2f);
    hop(-0.537f);
    co_await Wait(0.3f);
    _DuckObject->Require<Animator>().SetEnabled(true);
    BoxOf(_DuckObject->RequireChild(0)).SetEnabled(true);
}

}  // namespace lullwick::bath
