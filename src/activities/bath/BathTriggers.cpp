/*
 * Turns trigger contacts into progress of the bath. A contact comes in through OnTriggerEnter,
 * which picks a handler by the name of the object the behaviour sits on. A counting handler
 * changes the target's look, switches its box off and raises a count, and the contact that
 * completes the count tells the bath controller to go on. Counts belong to the instance, so the
 * soap and the sponge use the same field without mixing. FogRemover feeds the same path: it moves
 * the wiper under the finger, and the wiper's contacts arrive here as fog cells.
 */
#include "activities/bath/BathTriggers.h"

#include "activities/bath/BabyBathSceneManager.h"
#include "activities/bath/GermsController.h"
#include "game/base/Drag.h"
#include "game/base/GeneralScript.h"
#include "engine/render/Camera.h"
#include "engine/content/Content.h"
#include "engine/Engine.h"
#include "engine/base/Errors.h"
#include "engine/input/Input.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Tween.h"
#include "game/controls/ActivityKit.h"

namespace lullwick::bath {

void BathCollider::Describe(TypeBuilder<BathCollider>& t) {
    t.Field("_CountBathFog", &BathCollider::_CountBathFog)
        .Field("_CountWaterDrop", &BathCollider::_CountWaterDrop)
        .Field("_CountSoapBubble", &BathCollider::_CountSoapBubble)
        .Field("_CountShampooDrop", &BathCollider::_CountShampooDrop)
        .Field("_countZoomerTrigger", &BathCollider::_countZoomerTrigger)
        .Field("_SoupSoundControler", &BathCollider::_SoupSoundControler);
}

namespace {

// Scales the target's first child (its foam) to (s, s), after `delay`.
void ScaleFoam(GameObject& target, float s, float time, float delay = 0) {
    // The foam is a child of the spot, so scaling it leaves the spot itself at its size.
    target.GetEngine().Tweens().ScaleTo(target.RequireChild(0),
                                        TweenParams::Scale(s, time, Ease::Linear).WithDelay(delay));
}

void ScaleEveryFoam(Engine& engine, float s, float time) {
    for (GameObject* spot : engine.FindAllWithTag("soapBubble")) ScaleFoam(*spot, s, time);
}

// Scene objects hold the sprites that get swapped in. A missing holder throws and ends the
// contact; both callers ask for the sprite before they switch a box off or count, so such a
// contact leaves the count as it was.
SpriteRenderer& SpriteOfNamed(const Engine& engine, const char* name) {
    GameObject* o = engine.Find(name);
    if (o == nullptr) throw MissingReference(std::string("no object named '") + name + "'");
    return o->Require<SpriteRenderer>();
}
}  // namespace

void BathCollider::OnTriggerEnter(Collider2D& collider) {
    // A handler that throws ends the whole contact here, so the hint's idle time is not restarted
    // for it.
    GeneralScript::CatchAll([&] {
        GameObject& other = collider.Object();
        const std::string& role = Object().Name();
        if (role == "SoapHandler" && other.CompareTag("soapBubble")) Soap(other);
        if (role == "SpongeHandler" && other.CompareTag("soapBubble")) Sponge(other);
        if (role == "FogTrigger" && other.Name() == "fogTrigger") Fog(other);
        if (role == "ShowerTrigger") Shower(other);
        if (role == "ShampooTrigger" && other.CompareTag("WaterDrop")) Shampoo(other);
        if (role == "ZoomerTrigger") Zoomer(other);
        // A tool at work on the baby: its step's hand waits a whole while again before it comes back.
        if (auto* bath = BabyBathSceneManager::Current(GetEngine())) bath->StepHints().Progress();
    });
}

void BathCollider::CountRub(bool sponge) {
    // Rubs 1 to 7 only raise the counter; the 8th plays the sound and sets it back to 0.
    if (++_SoupSoundControler < kRubSound) return;
    BabyBathSceneManager& bath = RequireCurrent<BabyBathSceneManager>(GetEngine());
    sponge ? bath.PlaySound("sop rubbing") : bath.PlaySoundOnce("soap_bubbles");
    _SoupSoundControler = 0;
}

void BathCollider::Soap(GameObject& spot) {
    ScaleFoam(spot, 0.4f, 0.5f);
    BoxOf(spot).SetEnabled(false);
    ++_CountSoapBubble;
    Log::Info("CountSopButt={}", _CountSoapBubble);
    if (_CountSoapBubble == kSoapSpots) {
        BabyBathSceneManager& bath = RequireCurrent<BabyBathSceneManager>(GetEngine());
        bath.MoveOutSoap();
        _CountSoapBubble = 0;
        bath.PlaySound("wel done");
        ScaleEveryFoam(GetEngine(), 0.4f, 0.5f);
    }
    CountRub(false);
}

void BathCollider::Sponge(GameObject& spot) {
    Engine& engine = GetEngine();
    BabyBathSceneManager& bath = RequireCurrent<BabyBathSceneManager>(engine);
    // True only in the second sponge round, where the foam takes the shampoo's picture.
    if (bath.Rinsing()) {
        auto* foam = spot.GetComponentInChildren<SpriteRenderer>(true);
        if (foam == nullptr) throw MissingReference("'" + spot.Path() + "' has no sprite");
        foam->SetSprite(SpriteOfNamed(engine, "ShampooBubble").sprite);
    }
    // The two tweens follow each other: the foam is gone at 0.2 s, then the delayed one brings it
    // to 0.4 at 0.4 s. Without the delay both would scale the same foam at once.
    ScaleFoam(spot, 0, 0.2f);
    ScaleFoam(spot, 0.4f, 0.2f, 0.2f);
    BoxOf(spot).SetEnabled(false);
    ++_CountSoapBubble;
    if (_CountSoapBubble == kSpongePraise) bath.PlaySound("wel done");
    if (_CountSoapBubble == kSoapSpots) {
        bath.MoveOutSpung();
        _CountSoapBubble = 0;
        BoxOf(Object()).SetEnabled(false);
        // Prepares the drops for the next shower, which reads their alpha: a drop left visible
        // would count one touch too early in a washing pass and need one touch more in the rinse.
        for (GameObject* drop : engine.FindAllWithTag("WaterDrop")) {
            drop->Require<SpriteRenderer>().color = Color::White(0);
            BoxOf(*drop).SetEnabled(true);
        }
        bath.PlaySound("very nice");
        bath.StopSound("sop rubbing");
    }
    CountRub(true);
}

void BathCollider::Fog(GameObject& cell) {
    Log::Info("Flog Clear");
    BoxOf(cell).SetEnabled(false);
    BabyBathSceneManager& bath = RequireCurrent<BabyBathSceneManager>(GetEngine());
    if (++_CountBathFog == kFogCells) {
        // Started on the bath and not on this trigger, so the bath runs the sequence.
        bath.StartSequence(bath.ClearFogFromScreen(), "ClearFogFromScreen");
        _CountBathFog = 0;
    }
    bath.PlaySound("FodSound");
}

void BathCollider::Shower(GameObject& target) {
    Engine& engine = GetEngine();
    // Washed foam is not counted and its box stays on; only water drops bring the shower step to
    // its end.
    if (target.CompareTag("soapBubble")) {
        ScaleFoam(target, 0, 0.2f);  // the water washes the foam away
        return;
    }
    if (!target.CompareTag("WaterDrop")) return;
    BabyBathSceneManager& bath = RequireCurrent<BabyBathSceneManager>(engine);
    SpriteRenderer& drop = target.Require<SpriteRenderer>();
    if (bath.Rinsing()) {
        // The rinse: drops the sponge left clear complete at the first touch.
        if (drop.color.a > 0) {
            drop.color = Color::White(0);
            return;
        }
        BoxOf(target).SetEnabled(false);
        Log::Info("water complete2");
        // One counter serves all the showers, so it must be back at 0 when a pass ends. The rinse
        // completes at 11 drops, the earlier passes at 10.
        if (++_CountWaterDrop == kSecondPassDrops) {
            bath.MoveBackShower();
            _CountWaterDrop = 0;
            ScaleEveryFoam(engine, 0, 0.2f);
            bath.PlayBabyLaugh();
        }
        bath.PlaySound("BubbleClick");
        return;
    }
    // The first showers: a drop shows at the first touch and counts at the second.
    if (drop.color.a < 0.5f) {
        // A clear drop goes from 0 to 0.6 and keeps its box on. At the next touch 0.6 is no longer
        // below 0.5, so the drop counts.
        drop.color = Color::White(drop.color.a + 0.6f);
        return;
    }
    BoxOf(target).SetEnabled(false);
    Log::Info("water complete1");
    if (++_CountWaterDrop == kFirstPassDrops) {
        bath.MoveBackShower();
        _CountWaterDrop = 0;
        ScaleEveryFoam(engine, 0, 0.2f);
        bath.StopSound("shower");
        bath.PlaySound("you soap the clean");
        bath.PlayBabyLaugh();
    }
}

void BathCollider::Shampoo(GameObject& drop) {
    Engine& engine = GetEngine();
    drop.Require<SpriteRenderer>().SetSprite(SpriteOfNamed(engine, "ShampooDrop").sprite);
    // The drop has its new sprite before it shrinks; it is gone at 0.2 s and back at its size at
    // 0.4 s.
    engine.Tweens().ScaleTo(drop, TweenParams::Scale(0, 0.2f, Ease::Linear));
    engine.Tweens().ScaleTo(drop, TweenParams::Scale(0.7146609f, 0.2f, Ease::Linear).WithDelay(0.2f));
    BoxOf(drop).SetEnabled(false);
    BabyBathSceneManager& bath = RequireCurrent<BabyBathSceneManager>(engine);
    if (++_CountShampooDrop == kShampooDrops) {
        Log::Info("Shampoo Complete");
        bath.MoveOutShampoo();
        BoxOf(Object()).SetEnabled(false);
        bath.PlayBabyLaugh();
    }
    bath.PlaySound("ShampoBubbleSound");
}

void BathCollider::Zoomer(GameObject& spot) {
    Log::Info("ZOMMER TRIGGER");
    if (spot.Name() != "ZoomerPos") return;
    Log::Info("ZOOMER POSITION");
    BoxOf(spot).SetEnabled(false);
    if (++_countZoomerTrigger != kZoomerSpots) return;
    Log::Info("_count zoomer Trigger");
    // DidFindGerms catches its own errors, so the drag below is removed even if it fails.
    if (GermsController* germs = GermsController::Current(GetEngine())) germs->DidFindGerms();
    // The drag may sit on this object or on a parent; the nearest one goes. Only the component is
    // destroyed, so the controller can still slide the magnifier out.
    for (GameObject* o = &Object(); o != nullptr; o = o->Parent()) {
        if (auto* drag = o->GetComponent<Drag>()) {
            GetEngine().Destroy(*drag);
            break;
        }
    }
}

void BathCollider::OnTriggerExit(Collider2D& collider) {
    GeneralScript::CatchAll([&] {
        GameObject& other = collider.Object();
        if (Object().Name() == "SpongeHandler" && other.CompareTag("soapBubble"))
            ScaleFoam(other, 0.5f, 0.5f);
        // Runs for every tool, whatever it leaves, not just for the sponge.
        RequireCurrent<BabyBathSceneManager>(GetEngine()).StopSound("sop rubbing");
    });
}

void FogRemover::Describe(TypeBuilder<FogRemover>& t) {
    t.Field("_Prefeb", &FogRemover::_Prefeb).Field("_triggger", &FogRemover::_triggger);
}

void FogRemover::Start() {
    // If no such object is found, the reference keeps what it held before.
    if (GameObject* wiper = GetEngine().Find("FogTrigger")) _triggger = wiper->Ref();
}

void FogRemover::Update() {
    Engine& engine = GetEngine();
    Input& input = engine.GetInput();
    if (!input.GetMouseButton(0)) return;
    Vec2 screen = input.PointerPosition();
    curScreenPoint = Camera::ScreenToWorld(engine, {screen.x, screen.y, 10});
    Collider2D* hit = engine.Physics().OverlapPoint(curScreenPoint.XY());
    // Over a wipe mark neither a new mark nor the wiper is placed, so a resting finger does not
    // pile up marks once its point hits one.
    if (hit == nullptr || hit->Object().CompareTag("T3")) return;
    Vec3 at{curScreenPoint.x, curScreenPoint.y, 0};
    GameObject& mark = engine.Instantiate(_Prefeb);
    mark.SetPosition(at);
    // This move is what brings the wiper onto the cells; BathCollider::Fog then counts them.
    _triggger->SetPosition(at);
}

}  // namespace lullwick::bath
