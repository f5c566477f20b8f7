#include "activities/feeding/EatingSceneCollider.h"

#include "activities/feeding/MomEatingManager.h"
#include "engine/Engine.h"
#include "engine/base/Errors.h"
#include "engine/physics/Physics2D.h"
#include "game/base/GeneralScript.h"
#include "game/base/SoundHalper.h"

namespace lullwick {

void EatingSceneCollider::Describe(TypeBuilder<EatingSceneCollider>& t) {
    t.Field("CountForCoin", &EatingSceneCollider::CountForCoin);
}

void EatingSceneCollider::OnTriggerEnter(Collider2D& other) {
    GeneralScript::CatchAll([&] {
        if (const EatingRule* rule = EatingRuleTable::Global().For(Object().Name())) (*rule)(*this, other);
    });
}

EatingRuleTable& EatingRuleTable::Global() {
    static EatingRuleTable table;
    return table;
}

void EatingRuleTable::Add(std::string carrier, EatingRule rule) {
    rules_[std::move(carrier)] = std::move(rule);
}

const EatingRule* EatingRuleTable::For(std::string_view carrier) const {
    auto it = rules_.find(carrier);
    return it == rules_.end() ? nullptr : &it->second;
}

void AddMomEatingRules(EatingRuleTable& table) {
    table.Add(std::string(kMomMouth), [](EatingSceneCollider& mouth, Collider2D& other) {
        GameObject& food = other.Object();
        if (&food == &mouth.Object() || food.Tag() != kFoodTag) return;
        Engine& engine = mouth.GetEngine();
        auto* manager = engine.FindObjectOfType<MomEatingManager>();
        if (manager == nullptr) throw MissingReference("this scene has no MomEatingManager");
        engine.Destroy(food);
        manager->StartEatingAnim();
        SoundHalper::In(engine).PlaySound("eating");
    });
}

}  // namespace lullwick
