/*
 * Turns a tool tip's trigger contacts into cleaning work. OnTriggerEnter picks a handler from the
 * tip's own name and the name or tag of what it touched; the handler changes that object, and the
 * candy, foam and germ handlers also keep a count. When a count is full, the handler takes Drag
 * off the tool and tells the TeathCleaningManager, whose step chain brings on what follows. Paste
 * and Bottle keep no count: one contact hands over to a manager sequence.
 */
#include "activities/teeth/MouthCollider.h"

#include "activities/teeth/TeathCleaningManager.h"
#include "engine/Engine.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/physics/Bodies.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Tween.h"
#include "game/base/Drag.h"
#include "game/base/GeneralScript.h"
#include "game/controls/ActivityKit.h"

namespace lullwick::teeth {

void MouthCollider::Describe(TypeBuilder<MouthCollider>& t) {
    using M = MouthCollider;
    // The task counters stop one short of their totals because they are raised first and then
    // tested with ==: a candy count loaded as 6 would go to 7 and never finish. _bubblesoud is
    // tested before it is raised, so 3 itself is allowed.
    t.Field("_CountCandy", &M::_CountCandy, Within{0, kCandies - 1})
        .Field("_CountBrush", &M::_CountBrush, Within{0, kBrushContacts - 1})
        .Field("_CountGerms", &M::_CountGerms, Within{0, kGerms - 1})
        .Field("_GivenCoin", &M::_GivenCoin, Within{0, kContactsPerPair - 1})
        .Field("_bubblesoud", &M::_bubblesoud, Within{0, kPopEvery})
        .Op("GiveCoin", &M::GiveCoin);
}

namespace {
// Throws rather than returning null, so callers can use the result untested.
GameObject& Named(const Engine& engine, const std::string& name) {
    GameObject* o = engine.Find(name);
    if (o == nullptr) throw MissingReference("no object named '" + name + "'");
    return *o;
}
}  // namespace

TeathCleaningManager& MouthCollider::Controller() const {
    return RequireCurrent<TeathCleaningManager>(GetEngine());
}

GameObject& MouthCollider::Tool() const {
    GameObject* tool = Object().Parent();
    if (tool == nullptr) throw MissingReference("'" + Object().Path() + "' is not on a tool");
    return *tool;
}

// A handler that throws leaves before Progress, so the hint's wait is not restarted by that
// contact.
void MouthCollider::OnTriggerEnter(Collider2D& collider) {
    GeneralScript::CatchAll([&] {
        GameObject& other = collider.Object();
        const std::string& role = Object().Name();
        if (role == "CandyRevomerTrigger" && other.CompareTag("Candy")) {
            Candy(other);
        } else if (role == "paste on brush") {
            if (other.Name() == "PastTrigger")
                Paste(other);
            else if (other.CompareTag("SoapBubble"))
                Foam(other);
        } else if (role == "TongueCleanerTriger" && other.CompareTag("T3")) {
            Germ(other);
        } else if (role == "BottleTrigger" && other.Name() == "mouth-water") {
            Bottle(other);
        }
        // A tool at work in the mouth: its hand waits a whole while again before it comes back.
        Controller().StepHints().Progress();
    });
}

void MouthCollider::Candy(GameObject& candy) {
    // Off before anything is counted, so the same candy cannot count twice while it falls.
    BoxOf(candy).SetEnabled(false);
    candy.AddComponent<Rigidbody2D>();
    GetEngine().Destroy(candy, kCandyLife);
    if (++_CountCandy == kCandies) {
        Log::Info("Candy complete");
        // Finished with: a picker still held would otherwise fly back on screen, draggable.
        Tool().RemoveComponent<Drag>();
        // Ends the picker's row, whose own end action sends the tool off the screen; no move is
        // started here.
        Controller().MoveOutCandyRemover();
    }
    StarPair(GetEngine(), candy.Ref());
    Controller().Play("Candy/remover");
}

void MouthCollider::Paste(GameObject& trigger) {
    // The paste pays once: its own box goes off with the tube's, so a second contact (a brush
    // still over the tube) finds nothing.
    Collider2D& own = BoxOf(trigger);
    if (!own.Enabled()) return;
    own.SetEnabled(false);
    // StartPasting is waiting on this flag and moves the tube itself once it is set, which is why
    // the tube also loses its Drag below.
    Controller()._StartPasting = true;
    GameObject* tube = trigger.Parent();
    if (tube == nullptr) throw MissingReference("'PastTrigger' is not on the paste tube");
    BoxOf(*tube).SetEnabled(false);
    tube->RemoveComponent<Drag>();
    StarPair(GetEngine(), trigger.Ref());
}

void MouthCollider::Foam(GameObject& spot) {
    Log::Info("Trigger");
    spot.Require<SpriteRenderer>().SetEnabled(true);
    Vec3 s = spot.LocalScale();
    TweenEngine& tweens = GetEngine().Tweens();
    // An exact match, so only a spot resting at full size shrinks; one met in the middle of a
    // tween is sent to full size again and counts as a growth.
    if (s.x == kFoamX && s.y == kFoamY) {
        tweens.ScaleTo(spot, TweenParams::Scale(kFoamSmall, kFoamTime, Ease::Linear));
    } else {
        tweens.ScaleTo(spot, TweenParams::To2D({kFoamX, kFoamY}, kFoamTime).WithEase(Ease::Linear));
        // Every fourth growth pops.
        if (_bubblesoud == kPopEvery) {
            _bubblesoud = 0;
            Controller().Play("bubble_pop_01");
        } else {
            ++_bubblesoud;
        }
    }
    if (++_CountBrush == kBrushContacts) {
        Engine& engine = GetEngine();
        GameObject& brush = Tool();
        brush.RemoveComponent<Drag>();
        Log::Info("Brush Complete");
        // The brush's row has no end action in the chain, so its way out is started here.
        tweens.MoveTo(brush, TweenParams::X(TeathCleaningManager::kToolOutX, 0.3f, Ease::Linear));
        Named(engine, "teeth durt").Require<SpriteRenderer>().SetEnabled(false);
        for (GameObject* foam : engine.FindAllWithTag("SoapBubble")) foam->SetActive(false);
        TeathCleaningManager& controller = Controller();
        controller.MoveOutTeathBrush();  // the scraper comes next
        controller.Play("BrushComplete");
    }
    // Runs on the last contact too: from zero, contact 90 also completes the ninth group of ten.
    GiveCoin(spot.Ref());
}

void MouthCollider::Germ(GameObject& germ) {
    SpriteRenderer& sprite = germ.Require<SpriteRenderer>();
    // A contact either fades or counts, not both. From alpha 0.25, three contacts give 0.15, 0.05
    // and -0.05, and the fourth counts the germ.
    if (sprite.color.a > 0) {
        sprite.color = Color::White(sprite.color.a - kGermFade);
        return;
    }
    BoxOf(germ).SetEnabled(false);
    if (++_CountGerms == kGerms) {
        Log::Info("Tongue Clean");
        GameObject& scraper = Tool();
        scraper.RemoveComponent<Drag>();
        GetEngine().Tweens().MoveTo(
            scraper, TweenParams::X(TeathCleaningManager::kToolOutX, 0.3f, Ease::Linear));
        Named(GetEngine(), "Tongue").Require<SpriteRenderer>().SetEnabled(false);
        Controller().MoveOutTongueCleaner();
    }
    StarPair(GetEngine(), germ.Ref());
    Controller().Play("GermsRemover");
}

void MouthCollider::Bottle(GameObject& target) {
    Tool().RemoveComponent<Drag>();
    // Without its box the tip cannot start the rinse a second time.
    GetEngine().Destroy(BoxOf(Object()));
    // Started by the name registered in the manager's Describe, so the two must stay the same.
    Controller().StartSequence("RotateWaterBottle");
    StarPair(GetEngine(), target.Ref());
}

void MouthCollider::GiveCoin(ObjectRef _pos) {
    if (++_GivenCoin != kContactsPerPair) return;
    _GivenCoin = 0;
    // If the object is gone, the ten contacts are used up without stars.
    if (GameObject* at = _pos.Get()) StarPair(GetEngine(), at->Ref());
}

}  // namespace lullwick::teeth
