// The rules the generic drag applies to particular tools: a hint that lights while a piece is
// carried, a bin that shows, a bottle that tilts, a sound that hums. Which names, tags and
// scenes they are keyed on is each activity's business, so each activity adds its own rules
// to the table when it registers its types, and the drag asks the table at each step.
//
// A drag runs its rules at four points:
//   PickUp   on the touch, before ActionDownEvent and before the tool's tweens are held
//   Lifted   after the pick-up position is stored
//   Drop     after the tool flew back (or stayed), before the cursor shows again
//   Dropped  after ActionUpEvent
// At each point the rules that match run in the order of their `order`. A rule whose object or
// manager the scene lacks throws MissingReference, which stops that pointer handler.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace lullwick {

class Drag;
class Engine;
class GameObject;

struct DragRule {
    std::string name;  // unique in the table: one activity's, see DragRuleTable::Activity
    int order = 0;
    // Whether the rule is about this tool; the scene is the engine's active one.
    std::function<bool(const GameObject& tool, const Engine& engine)> matches{};

    std::function<void(Drag&)> pickUp{}, lifted{}, drop{}, dropped{};
    // Where a carried tool may go: a target the function refuses leaves the tool where it is
    // this frame. The first matching rule that has one decides.
    std::function<bool(const Drag&, Vec3 target)> allows{};
    // Things that are placed rather than used: they keep no pick-up position (the shared
    // one is left to the last tool that flies back) ...
    bool keepsPickUpPosition = true;
    // ... and stay where they are dropped.
    bool staysWhereDropped = false;
};

class DragRuleTable {
  public:
    static DragRuleTable& Global();

    // The rules one activity adds, under its folder's name.
    class Activity {
      public:
        // Adds `rule`. The activity's own rule of that name is replaced (registering the game
        // twice, as every test does, must not double a rule); a name another activity holds is
        // refused, with an error naming both, and the holder's rule stays. False when refused.
        bool Add(DragRule rule);

      private:
        friend class DragRuleTable;
        Activity(DragRuleTable& table, std::string name) : table_(table), name_(std::move(name)) {}
        DragRuleTable& table_;
        std::string name_;
    };
    Activity From(std::string activity) { return Activity(*this, std::move(activity)); }

    // The rules that match the tool, in order.
    std::vector<const DragRule*> For(const GameObject& tool, const Engine& engine) const;

  private:
    struct Entry {
        std::string activity;
        DragRule rule;
    };
    std::vector<Entry> rules_;
};

// Helpers the rules share.
namespace drag {

inline constexpr Color kHintOn{1, 1, 1, 0.4f};
inline constexpr Color kHintOff{1, 1, 1, 0};
inline constexpr Color kHandOn{1, 1, 1, 1};

// The loaded object of that name, or MissingReference.
GameObject& Named(const Engine& engine, const std::string& name);
// Sets the sprite colour of the object of that name.
void Tint(const Engine& engine, const std::string& name, Color color);
// "Piece3" -> 3 for prefix "Piece", within 1..last; 0 when it is no such name.
int Numbered(const std::string& name, std::string_view prefix, int last,
             std::string_view suffix = {});
bool InScene(const Engine& engine, std::string_view scene);
// Whether p lies strictly inside the box that three named corner objects span: left's x,
// rightTop's x and y, bottom's y.
bool InsideBounds(const Engine& engine, Vec3 p, const char* left, const char* rightTop,
                  const char* bottom);
// The first active object's behaviour of type Host, or MissingReference naming `what`.
template <class Host>
Host& Manager(const Engine& engine, const char* what);

}  // namespace drag

}  // namespace lullwick

#include "engine/Engine.h"
#include "engine/base/Errors.h"

namespace lullwick::drag {
template <class Host>
Host& Manager(const Engine& engine, const char* what) {
    if (Host* h = engine.FindObjectOfType<Host>()) return *h;
    throw MissingReference(std::string("this scene has no ") + what);
}
}  // namespace lullwick::drag
