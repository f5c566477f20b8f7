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
#include "game/rewards/CoinHandler.h"

namespace lullwick {

void MouthCollider::Describe(TypeBuilder<MouthCollider>& t) {
    using M = MouthCollider;
    t.Field("_CountCandy", &M::_CountCandy, Within{0, kCandies - 1})
        .Field("_CountBrush", &M::_CountBrush, Within{0, kBrushContacts - 1})
        .Field("_CountGerms", &M::_CountGerms, Within{0, kGerms - 1})
        .Field("_GivenCoin", &M::_GivenCoin, Within{0, kContactsPerPair - 1})
        .Field("_bubblesoud", &M::_bubblesoud, Within{0, kPopEvery})
        .Op("GiveCoin", &M::GiveCoin);
}

namespace {
Collider2D& BoxOf(const GameObject& object) {
    if (auto* c = object.GetComponent<Collider2D>()) return *c;
    throw MissingReference("'" + object.Path() + "' has no collider");
}

GameObject& Named(const Engine& engine, const std::string& name) {
    GameObject* o = engine.Find(name);
    if (o == nullptr) throw MissingReference("no object named '" + name + "'");
    return *o;
}

TweenParams Scale(float x, float y, float time) {
    TweenParams p;
    p.x = x, p.y = y, p.time = time;
    return p.WithEase(Ease::Linear);
}

TweenParams ToX(float x, float time) {
    TweenParams p;
    p.x = x, p.time = time;
    return p.WithEase(Ease::Linear);
}
}  // namespace

TeathCleaningManager& MouthCollider::Controller() const {
    return TeathCleaningManager::In(GetEngine());
}

GameObject& MouthCollider::Tool() const {
    GameObject* tool = Object().Parent();
    if (tool == nullptr) throw MissingReference("'" + Object().Path() + "' is not on a tool");
    return *tool;
}

void MouthCollider::StarPair(GameObject& at) const {
    if (CoinHandler* coins = CoinHandler::Current(GetEngine())) {
        coins->GenerateSimpleStar(at.Ref());
        coins->GenerateSkillStar(at.Ref());
    }
}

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
    });
}

void MouthCollider::Candy(GameObject& candy) {
    BoxOf(candy).SetEnabled(false);
    candy.AddComponent<Rigidbody2D>();
    GetEngine().Destroy(candy, kCandyLife);
    if (++_CountCandy == kCandies) {
        Log::Info("Candy complete");
        // Finished with: a picker still held would otherwise fly back on screen, draggable.
        Tool().RemoveComponent<Drag>();
        Controller().MoveOutCandyRemover();
    }
    StarPair(candy);
    Controller().Play("Candy/remover");
}

void MouthCollider::Paste(GameObject& trigger) {
    Controller()._StartPasting = true;
    GameObject* tube = trigger.Parent();
    if (tube == nullptr) throw MissingReference("'PastTrigger' is not on the paste tube");
    BoxOf(*tube).SetEnabled(false);
    tube->RemoveComponent<Drag>();
    StarPair(trigger);
}

void MouthCollider::Foam(GameObject& spot) {
    Log::Info("Trigger");
    spot.Require<SpriteRenderer>().SetEnabled(true);
    Vec3 s = spot.LocalScale();
    TweenEngine& tweens = GetEngine().Tweens();
    if (s.x == kFoamX && s.y == kFoamY) {
        tweens.ScaleTo(spot, Scale(kFoamSmall, kFoamSmall, kFoamTime));
    } else {
        tweens.ScaleTo(spot, Scale(kFoamX, kFoamY, kFoamTime));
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
        tweens.MoveTo(brush, ToX(TeathCleaningManager::kToolOutX, 0.3f));
        Named(engine, "teeth durt").Require<SpriteRenderer>().SetEnabled(false);
        for (GameObject* foam : engine.FindAllWithTag("SoapBubble")) foam->SetActive(false);
        TeathCleaningManager& controller = Controller();
        controller.MoveInTongueCleaner();
        controller.Play("BrushComplete");
    }
    GiveCoin(spot.Ref());
}

void MouthCollider::Germ(GameObject& germ) {
    SpriteRenderer& sprite = germ.Require<SpriteRenderer>();
    if (sprite.color.a > 0) {
        sprite.color = Color::White(sprite.color.a - kGermFade);
        return;
    }
    BoxOf(germ).SetEnabled(false);
    if (++_CountGerms == kGerms) {
        Log::Info("Tongue Clean");
        GameObject& scraper = Tool();
        scraper.RemoveComponent<Drag>();
        GetEngine().Tweens().MoveTo(scraper, ToX(TeathCleaningManager::kToolOutX, 0.3f));
        Named(GetEngine(), "Tongue").Require<SpriteRenderer>().SetEnabled(false);
        Controller().MoveOutTongueCleaner();
    }
    StarPair(germ);
    Controller().Play("GermsRemover");
}

void MouthCollider::Bottle(GameObject& target) {
    Tool().RemoveComponent<Drag>();
    GetEngine().Destroy(BoxOf(Object()));
    Controller().StartSequence("RotateWaterBottle");
    StarPair(target);
}

void MouthCollider::GiveCoin(ObjectRef _pos) {
    if (++_GivenCoin != kContactsPerPair) return;
    _GivenCoin = 0;
    if (GameObject* at = _pos.Get()) StarPair(*at);
}

}  // namespace lullwick
