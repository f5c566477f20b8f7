/*
 * Holds the drag rules sorted by their order value, each tagged with the activity that added it,
 * and answers which of them apply to a given tool. Activities add rules through Add, and Drag asks
 * For on each pointer event. The helpers in the drag namespace look up objects by name and test
 * names, scenes and positions.
 */
#include "game/base/DragRules.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/render/SpriteRenderer.h"

namespace lullwick {

DragRuleTable& DragRuleTable::Global() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialisation.
    static DragRuleTable table;
    return table;
}

bool DragRuleTable::Activity::Add(DragRule rule) {
    auto& rules = table_.rules_;
    auto same = std::find_if(rules.begin(), rules.end(),
                             [&](const Entry& e) { return e.rule.name == rule.name; });
    if (same != rules.end()) {
        if (same->activity != name_) {
            Log::Error("drag rule '{}' of activity '{}' refused: activity '{}' holds that name",
                       rule.name, name_, same->activity);
            return false;
        }
        // The same activity may add its rule again: the old one goes first, as the new one may
        // have another order and belong elsewhere.
        rules.erase(same);
    }
    // Equal orders keep the sequence in which they were added: a rule of order 10 added to 10, 20
    // lands between them.
    auto at = std::upper_bound(rules.begin(), rules.end(), rule.order,
                               [](int order, const Entry& e) { return order < e.rule.order; });
    rules.insert(at, Entry{name_, std::move(rule)});
    return true;
}

// The pointers lead into the table itself, so they must not be kept across an Add. A rule without
// a matches check applies to every tool.
std::vector<const DragRule*> DragRuleTable::For(const GameObject& tool, const Engine& engine) const {
    std::vector<const DragRule*> out;
    for (const Entry& e : rules_) {
        if (!e.rule.matches || e.rule.matches(tool, engine)) out.push_back(&e.rule);
    }
    return out;
}

namespace drag {

GameObject& Named(const Engine& engine, const std::string& name) {
    GameObject* o = engine.Find(name);
    if (o == nullptr) throw MissingReference("no object named '" + name + "'");
    return *o;
}

void Tint(const Engine& engine, const std::string& name, Color color) {
    Named(engine, name).Require<SpriteRenderer>().color = color;
}

// Gives the number in a name, or 0 if none from 1 to last fits. With prefix "Cup" and last 5,
// "Cup3" gives 3, while "Cup03" and "Cup6" give 0.
int Numbered(const std::string& name, std::string_view prefix, int last, std::string_view suffix) {
    for (int i = 1; i <= last; ++i) {
        if (name == std::string(prefix) + std::to_string(i) + std::string(suffix)) return i;
    }
    return 0;
}

bool InScene(const Engine& engine, std::string_view scene) {
    const Scene* s = engine.ActiveScene();
    return s != nullptr && s->Name() == scene;
}

bool InsideBounds(const Engine& engine, Vec3 p, const char* left, const char* rightTop,
                  const char* bottom) {
    Vec3 a = Named(engine, left).Position();
    Vec3 b = Named(engine, rightTop).Position();
    Vec3 c = Named(engine, bottom).Position();
    // Points on an edge are outside. The rightTop object supplies both the right and the upper
    // limit; the other two supply one coordinate each.
    return a.x < p.x && p.x < b.x && c.y < p.y && p.y < b.y;
}

}  // namespace drag

}  // namespace lullwick
