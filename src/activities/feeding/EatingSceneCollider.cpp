/*
 * Turns trigger contacts into actions through one table shared by the whole program. A contact
 * asks the table for the rows that fit its two objects and runs them in the order they were added,
 * and after each one it resets the hint wait of the baby's meal if that is the scene being played.
 * Rows have to be added before the contacts they are meant for.
 */
#include "activities/feeding/EatingSceneCollider.h"

#include "activities/feeding/BabyEatingManager.h"
#include "activities/feeding/MomEatingManager.h"
#include "engine/Engine.h"
#include "engine/base/Errors.h"
#include "engine/physics/Physics2D.h"
#include "game/base/GeneralScript.h"
#include "game/base/SoundHalper.h"

namespace lullwick::feeding {

void EatingSceneCollider::Describe(TypeBuilder<EatingSceneCollider>& t) {
    t.Field("CountForCoin", &EatingSceneCollider::CountForCoin);
}

void EatingSceneCollider::OnTriggerEnter(Collider2D& other) {
    GeneralScript::CatchAll([&] {
        // Destroying and removing wait for the frame's end, so a row that takes the food or
        // this collider away leaves the later rows their objects.
        for (const EatingRule* rule : EatingRuleTable::Global().For(Object(), other.Object())) {
            rule->apply(*this, other);
            if (auto* feeding = GetEngine().FindObjectOfType<BabyEatingManager>()) feeding->Progress();
        }
    });
}

bool EatingMatch::Matches(const GameObject& other) const {
    return by == By::Tag ? other.Tag() == value : other.Name() == value;
}

EatingRuleTable& EatingRuleTable::Global() {
    static EatingRuleTable table;
    return table;
}

void EatingRuleTable::Add(EatingRule rule) {
    for (EatingRule& r : rules_) {
        if (r.carrier == rule.carrier && r.other == rule.other) {
            // The new row takes over the old one's place, so the running order does not change.
            r = std::move(rule);
            return;
        }
    }
    rules_.push_back(std::move(rule));
}

// The pointers lead into the table's own vector, so they hold only until the next Add; a row must
// not add rows while it runs.
std::vector<const EatingRule*> EatingRuleTable::For(const GameObject& carrier,
                                                    const GameObject& other) const {
    std::vector<const EatingRule*> out;
    if (&carrier == &other) return out;
    for (const EatingRule& r : rules_) {
        if (r.carrier == carrier.Name() && r.other.Matches(other)) out.push_back(&r);
    }
    return out;
}

void AddMomEatingRules(EatingRuleTable& table) {
    table.Add({std::string(kMomMouth), EatingMatch::Tagged(std::string(kFoodTag)),
               [](EatingSceneCollider& mouth, Collider2D& other) {
                   Engine& engine = mouth.GetEngine();
                   auto* manager = engine.FindObjectOfType<MomEatingManager>();
                   if (manager == nullptr)
                       throw MissingReference("this scene has no MomEatingManager");
                   // The manager is checked first, so a scene without one fails before the food is
                   // gone.
                   engine.Destroy(other.Object());
                   manager->StartEatingAnim();
                   PlayNamedSound(engine, "eating");
               }});
}

}  // namespace lullwick::feeding
