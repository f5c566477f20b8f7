// The mouth (and, in the baby's meal, the spoon, the bowl and the chair) of a feeding scene:
// one trigger behaviour whose rules come from the name of the object that carries it. The
// rules are rows of a table keyed by that name and by the other side's tag or name, so each
// feeding scene adds its own rows when this module registers its types; a carrier with no
// row does nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Behaviour.h"

namespace lullwick::feeding {

class EatingSceneCollider : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "EatingSceneCollider";
    static void Describe(TypeBuilder<EatingSceneCollider>& t);

    int CountForCoin = 0;  // kept for the rules that pay every so many spoonfuls

    // The whole handling runs under the catch-all: a failure ends this contact's handling.
    void OnTriggerEnter(Collider2D& other) override;
};

// Which other side a row is about: an object with that tag, or one of that name.
struct EatingMatch {
    enum class By { Tag, Name };
    By by = By::Tag;
    std::string value;

    static EatingMatch Tagged(std::string tag) { return {By::Tag, std::move(tag)}; }
    static EatingMatch Named(std::string name) { return {By::Name, std::move(name)}; }
    bool Matches(const GameObject& other) const;
    friend bool operator==(const EatingMatch&, const EatingMatch&) = default;
};

// One row: when a contact begins on an object named `carrier` with another object that
// `other` matches, `apply` runs.
struct EatingRule {
    std::string carrier;
    EatingMatch other;
    std::function<void(EatingSceneCollider& carrier, Collider2D& other)> apply;
};

// The rows are kept in the order they were added, and a contact runs every row that fits it
// in that order: one carrier may have several rows (a spoon that scoops a portion and feeds a
// mouth). A row for the same carrier and the same match replaces the earlier one, so a module
// registered twice (every test registers the game) doubles nothing.
class EatingRuleTable {
  public:
    static EatingRuleTable& Global();

    void Add(EatingRule rule);
    // The rows for a contact of `carrier` with `other`, in order; none for a contact of an
    // object with itself.
    std::vector<const EatingRule*> For(const GameObject& carrier, const GameObject& other) const;

  private:
    std::vector<EatingRule> rules_;
};

// The mother's row: on "MomFaceTrigger", another object tagged "T2" (a landed food) is eaten.
inline constexpr std::string_view kMomMouth = "MomFaceTrigger";
inline constexpr std::string_view kFoodTag = "T2";
void AddMomEatingRules(EatingRuleTable& table);

}  // namespace lullwick::feeding
