// The mouth (and, in the baby's meal, the spoon, the bowl and the chair) of a feeding scene:
// one trigger behaviour whose rule comes from the name of the object that carries it. The
// rules are rows of a table keyed by that name, so each feeding scene adds its own rows when
// this module registers its types; a carrier with no row does nothing.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/object/Behaviour.h"

namespace lullwick {

class EatingSceneCollider : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "EatingSceneCollider";
    static void Describe(TypeBuilder<EatingSceneCollider>& t);

    int CountForCoin = 0;  // kept for the rules that pay every so many spoonfuls

    // The whole handling runs under the catch-all: a failure ends this contact's handling.
    void OnTriggerEnter(Collider2D& other) override;
};

// What a contact that begins on the carrier does; `other` is the other side.
using EatingRule = std::function<void(EatingSceneCollider& carrier, Collider2D& other)>;

class EatingRuleTable {
  public:
    static EatingRuleTable& Global();

    // The row for objects of that name; a second row for the same name replaces the first.
    void Add(std::string carrier, EatingRule rule);
    // The row for that carrier's name, or null.
    const EatingRule* For(std::string_view carrier) const;

  private:
    std::map<std::string, EatingRule, std::less<>> rules_;
};

// The mother's row: on "MomFaceTrigger", another object tagged "T2" (a landed food) is eaten.
inline constexpr std::string_view kMomMouth = "MomFaceTrigger";
inline constexpr std::string_view kFoodTag = "T2";
void AddMomEatingRules(EatingRuleTable& table);

}  // namespace lullwick
