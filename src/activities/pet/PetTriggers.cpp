/*
 * Turns contacts between the pet-care tools and the puppy into progress: a contact shifts a
 * sprite's alpha, and a sprite that has gone the whole way is taken out of play and counted.
 * Handlers choose a branch by the tool's name, then by what it touched, inside CatchAll, so a
 * failure ends that one contact and keeps the changes already made. The tools share the water
 * drops: soap lowers their alpha and switches their boxes back on, the shower fills them and
 * switches the boxes off. Shower, soap, brush and spray lose their PuppyDrag when their count is
 * reached.
 */
#include "activities/pet/PetTriggers.h"

#include <string>

#include "activities/pet/BathroomManager.h"
#include "activities/pet/PuppyDrag.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Tween.h"
#include "game/base/GeneralScript.h"
#include "game/controls/TaskBarHandler.h"
#include "game/controls/ActivityKit.h"

namespace lullwick::pet {

namespace {
// A tool at work on the puppy: the step's hand waits a whole while again before it comes back.
void AtWork(const Engine& engine) {
    // Without a BathroomManager there are no step hints to hold back, and the tool works on as
    // usual.
    if (auto* bath = BathroomManager::Current(engine)) bath->StepHints().Progress();
}


TaskBarHandler& Bar(const Engine& engine) {
    if (auto* bar = TaskBarHandler::Current(engine)) return *bar;
    throw MissingReference("this scene has no TaskBarHandler");
}

// Both a missing object and an unsuitable name end up in the caller's guard, so call this after
// any state change that must survive a missing sound.
AudioSource& Sound(const Engine& engine, const char* name) {
    GameObject* o = engine.Find(name);
    if (o == nullptr) throw MissingReference(std::string("no sound object named '") + name + "'");
    return o->Require<AudioSource>();
}

void PlayUnlessPlaying(const Engine& engine, const char* name) {
    AudioSource& s = Sound(engine, name);
    // Contacts can arrive on every physics step; a plain Play each time would keep sending the
    // sound back to its start.
    if (!s.IsPlaying()) s.Play();
}

// Hiding a hand is a courtesy, so an absent object or sprite is passed over here, where Sound and
// Bar throw.
void HideSpriteIfFound(const Engine& engine, const char* name) {
    if (GameObject* o = engine.Find(name)) {
        if (auto* sprite = o->GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
    }
}

// Returns a reference into the renderer's own colour, so callers fade the sprite by assigning to
// the result.
float& Alpha(GameObject& o) {
    return o.Require<SpriteRenderer>().color.a;
}

}  // namespace

// WaterDropCollider ---------------------------------------------------------------------------

void WaterDropCollider::Describe(TypeBuilder<WaterDropCollider>& t) {
    t.Field("_countTotalCollide", &WaterDropCollider::_countTotalCollide, Within{0, kDrops - 1})
        .Field("_other", &WaterDropCollider::_other)
        .Field("_StarTime", &WaterDropCollider::_StarTime, Within{0, kDropsPerStarPair - 1})
        .Op("DonateCoin", &WaterDropCollider::DonateCoin)
        .Op("StartHeartBeat", &WaterDropCollider::StartHeartBeat);
}

void WaterDropCollider::OnTriggerEnter(Collider2D& other) {
    Contact(other, true);
}

void WaterDropCollider::OnTriggerStay(Collider2D& other) {
    Contact(other, false);
}

// A contact that fails is swallowed, as the water goes on pouring; the log still names it.
void WaterDropCollider::Contact(Collider2D& collider, bool begins) {
    GeneralScript::CatchAll([&] {
        AtWork(GetEngine());
        GameObject& other = collider.Object();
        const std::string& role = Object().Name();
        if (role == "ShowerWater") {
            if (other.CompareTag("WaterDrop")) {
                Shower(other);
            } else if (begins && other.CompareTag("SoapBubble")) {
                // Done before the check below, because FoamLeft must no longer find this spot when
                // it is the last one.
                other.SetActive(false);  // the rinse washes the soap away
                EndShowerIfClean();
            }
        } else if (role == "towel") {
            if (other.CompareTag("WaterDrop")) Towel(other);
        } else if (role == "Stethoscope") {
            if (other.Name() == "PuppyCollider") Stethoscope(other);
        }
    });
}

void WaterDropCollider::CountOnBar() {
    TaskBarHandler& bar = Bar(GetEngine());
    bar.totalSegment = kDrops;
    bar.StartLoadingBar();
}

// A drop that starts at alpha 0 takes about five contacts of 0.2 to fill; the contact after that
// finds it full and counts it.
void WaterDropCollider::Shower(GameObject& drop) {
    SpriteRenderer& sprite = drop.Require<SpriteRenderer>();
    if (sprite.color.a < 1) {
        sprite.color = Color::White(sprite.color.a + kWetStep);
        return;
    }
    // The box goes off before anything that can throw, so a drop that is full cannot be counted by
    // the next physics step.
    BoxOf(drop).SetEnabled(false);
    Log::Info("Water");
    if (_countTotalCollide < kDrops) ++_countTotalCollide;
    // On the last drop this ends the shower and sets the count back to 0; the bar and the stars
    // below still get that drop.
    EndShowerIfClean();
    CountOnBar();
    DonateCoin(drop.Ref());
}

bool WaterDropCollider::FoamLeft() const {
    for (GameObject* spot : GetEngine().FindAllWithTag("SoapBubble")) {
        const Collider2D* box = spot->GetComponent<Collider2D>();
        // A spot whose box is off, or that has none, does not hold up the end of the rinse.
        if (box != nullptr && box->Enabled()) return true;
    }
    return false;
}

// The rinse ends when the puppy is clean: all its drops wet and every foam spot washed away,
// whichever comes last. Before the soap the spots' boxes are off and the drops alone end it.
void WaterDropCollider::EndShowerIfClean() {
    // Called after a full drop and after a washed spot, so whichever of the two comes last gets
    // past both checks.
    if (_countTotalCollide < kDrops) return;
    if (FoamLeft()) {
        // The wait for foam can be checked many times over; the flag keeps it to one log line per
        // rinse.
        if (!foamLogged_) Log::Info("Rinse: foam left on the puppy");
        foamLogged_ = true;
        return;
    }
    // Cleared first, so that a second shower counts from 0 again.
    _countTotalCollide = 0;
    foamLogged_ = false;
    // The drag sits on the parent, as this object is the water that hangs under the shower.
    if (GameObject* shower = Object().Parent()) shower->RemoveComponent<PuppyDrag>();
    RequireCurrent<BathroomManager>(GetEngine()).MoveOutShower();
    HideSpriteIfFound(GetEngine(), "TaskHand");
}

// The reverse of Shower: alpha falls by 0.2 per contact, and a contact that finds it at or below 0
// removes the drop.
void WaterDropCollider::Towel(GameObject& drop) {
    float& alpha = Alpha(drop);
    if (alpha > 0) {
        alpha -= kDryStep;
        PlayUnlessPlaying(GetEngine(), "TowelSnd");
        return;
    }
    drop.SetActive(false);
    Log::Info("Water");
    // The 28th drop wraps the count, (27 + 1) % 28 = 0, so nothing ends here and the next round
    // starts clean.
    _countTotalCollide = (_countTotalCollide + 1) % kDrops;
    CountOnBar();
    DonateCoin(drop.Ref());
}

void WaterDropCollider::Stethoscope(GameObject& target) {
    // The stay callback comes back on every physics step; without this flag each one would start
    // another heartbeat.
    if (heartStarted_) return;
    heartStarted_ = true;
    _other = target.Ref();
    // The drag has to go before the position is set, or the finger would pull the stethoscope away
    // from its place.
    Object().RemoveComponent<PuppyDrag>();
    Object().SetPosition({0.21f, -2.32f, 0});
    StartSequence(StartHeartBeat(), "StartHeartBeat");
    HideSpriteIfFound(GetEngine(), "HeartHand");
}

// From alpha 1 the fade takes about 100 steps of 0.01 at 0.04 s, some 4 seconds. The wait stands
// outside the guarded lambda, since a co_await cannot suspend this sequence from in there; the
// lambda reports back through beating and ok.
Sequence<> WaterDropCollider::StartHeartBeat() {
    bool ok = true;
    for (;;) {
        bool beating = false;
        ok = GeneralScript::CatchAll([&] {
            float& alpha = Alpha(*_other);
            // Leaves beating false with ok still true, which is how the loop tells a finished fade
            // from a failed one.
            if (alpha <= 0) return;
            alpha -= kHeartStep;
            PlayUnlessPlaying(GetEngine(), "heart_beat");
            beating = true;
        });
        if (!ok || !beating) break;
        co_await Wait(kHeartWait);
    }
    // After a failure the sequence stops without stars and without touching the sound.
    if (!ok) co_return;
    GeneralScript::CatchAll([&] {
        Log::Info("stethoscop Complete");
        Object().RemoveComponent<PuppyDrag>();
        Sound(GetEngine(), "heart_beat").Stop();
        StarPair(GetEngine(), _other);
        _StarTime = 0;
    });
}

// The counter rests between 0 and 3. Drops 4, 8, 12 and so on pay out, so 28 drops give 7 star
// pairs and leave it at 0, and the stars appear at the drop that completed the four.
void WaterDropCollider::DonateCoin(ObjectRef _Pos) {
    if (++_StarTime != kDropsPerStarPair) return;
    _StarTime = 0;
    StarPair(GetEngine(), _Pos);
}

// SoapCollider --------------------------------------------------------------------------------

void SoapCollider::Describe(TypeBuilder<SoapCollider>& t) {
    t.Field("_HowMuchDecressWaterAlpha", &SoapCollider::_HowMuchDecressWaterAlpha)
        .Field("_CountTrigger", &SoapCollider::_CountTrigger, Within{0, kSoapSpots - 1})
        .Field("_CuntHairRemove", &SoapCollider::_CuntHairRemove, Within{0, kHairs - 1})
        .Op("CountSoapSpots", &SoapCollider::CountSoapSpots);
}

void SoapCollider::Start() {
    CountSoapSpots();
}

// With 68 spots the share is 1/68, about 0.0147, so rubbing all of them takes a drop from alpha 1
// to about 0. The share is fixed at the time of the call; spots that appear later do not change
// it.
void SoapCollider::CountSoapSpots() {
    size_t n = GetEngine().FindAllWithTag("SoapBubble").size();
    // No spots: the soap soaks up nothing, rather than a share of 1/0.
    _HowMuchDecressWaterAlpha = n == 0 ? 0.0f : 1.0f / float(n);
    Log::Info("Total found object {}", _HowMuchDecressWaterAlpha);
}

void SoapCollider::OnTriggerEnter(Collider2D& collider) {
    GeneralScript::CatchAll([&] {
        AtWork(GetEngine());
        GameObject& other = collider.Object();
        const std::string& role = Object().Name();
        if (role == "soap_Hand" && other.CompareTag("SoapBubble")) {
            Soap(other);
        } else if (role == "Hair_Brush" && other.CompareTag("Hair")) {
            HairBrush(other);
        } else if (role == "Thermometer" && other.Name() == "ThermometerPos") {
            // With the drag gone the thermometer stays where it touched, and with its own box off
            // it starts no further contacts.
            Object().RemoveComponent<PuppyDrag>();
            BoxOf(Object()).SetEnabled(false);
        } else if (role == "TableInMouth" && other.Name() == "TargetTable_B_Pos") {
            // Here the touched target's collider goes off, not the tool's, and the drag stays on.
            collider.SetEnabled(false);
        }
    });
}

void SoapCollider::Soap(GameObject& spot) {
    Engine& engine = GetEngine();
    // A rubbed spot must not count twice, so its box goes off before anything else happens.
    BoxOf(spot).SetEnabled(false);
    spot.RequireChild(0).AddComponent<SoapBubbleEffect>();
    for (GameObject* drop : engine.FindAllWithTag("WaterDrop"))
        Alpha(*drop) -= _HowMuchDecressWaterAlpha;
    ++_CountTrigger;
    Log::Info("Soap");
    // Reached once, on the 68th spot, as the count is not set back here.
    if (_CountTrigger == kSoapSpots) {
        // Shower switched off the boxes of the drops it filled; they must be on again for the
        // rinse to touch and refill them.
        for (GameObject* drop : engine.FindAllWithTag("WaterDrop")) BoxOf(*drop).SetEnabled(true);
        Object().RemoveComponent<PuppyDrag>();
        RequireCurrent<BathroomManager>(engine).MoveOutSoap();
        HideSpriteIfFound(engine, "TaskHand");
    }
    TaskBarHandler& bar = Bar(engine);
    bar.totalSegment = kSoapSpots;
    bar.StartLoadingBar();
    for (GameObject* dust : engine.FindAllWithTag("dust")) {
        float& alpha = Alpha(*dust);
        // Dirt at alpha 1 loses 68 times 0.014705, about 0.99994, over the whole soaping, so it is
        // all but gone at the end.
        if (alpha >= 0) alpha -= kDustStep;
    }
    PlayUnlessPlaying(engine, "Bubble_Sound");
}

// One stroke is one new contact, as staying on the hair does nothing. From alpha 1 about ten
// strokes of 0.1 fade it, and a later stroke that finds it below 0 removes and counts it.
void SoapCollider::HairBrush(GameObject& hair) {
    float& alpha = Alpha(hair);
    if (alpha >= 0) {
        alpha -= kHairStep;
        Bar(GetEngine()).StartLoadingBarForAll(kHairBar);
        return;
    }
    ++_CuntHairRemove;
    hair.SetActive(false);
    if (_CuntHairRemove == kHairs) {
        Log::Info("hair brush complete: {}", _CuntHairRemove);
        Object().RemoveComponent<PuppyDrag>();
        HideSpriteIfFound(GetEngine(), "HairBrushHand");
    }
}

// SprayCollider -------------------------------------------------------------------------------

void SprayCollider::Describe(TypeBuilder<SprayCollider>& t) {
    t.Field("count_RedBtn", &SprayCollider::count_RedBtn);
}

void SprayCollider::OnTriggerEnter(Collider2D& collider) {
    GeneralScript::CatchAll([&] {
        AtWork(GetEngine());
        GameObject& mark = collider.Object();
        if (Object().Name() != "SprayTrigger" || !mark.CompareTag("RedMark")) return;
        float& alpha = Alpha(mark);
        // From alpha 1 the hits leave 0.667, 0.334, 0.001 and -0.332, so it takes four to fade a
        // mark and a fifth to clear it.
        if (alpha > 0) {
            alpha -= kFadeStep;
            Object().Require<ParticleSystem>().Play();
            Bar(GetEngine()).StartLoadingBarForAll(kBar);
            Sound(GetEngine(), "spray").Play();
            return;
        }
        mark.SetActive(false);
        if (++count_RedBtn == kMarks) {
            // The trigger hangs under the spray, and it is the parent that is dragged.
            if (GameObject* spray = Object().Parent()) spray->RemoveComponent<PuppyDrag>();
            Log::Info("all red dot complete");
        }
    });
}

// SoapBubbleEffect ----------------------------------------------------------------------------

void SoapBubbleEffect::Start() {
    // Runs by itself once Soap has added the behaviour to the spot's first child.
    GetEngine().Tweens().ScaleTo(Object(), TweenParams::Scale(1, 1, Ease::OutBounce));
}

}  // namespace lullwick::pet
