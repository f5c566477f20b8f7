// Engine::Find remembers its answers by checked reference. A remembered answer must be the one
// a walk of the hierarchy gives at that moment, whatever changed since it was found, and it
// must never hand out an object that is gone.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace lullwick {
namespace {

// What a lookup must answer, worked out from the public hierarchy alone: scenes in load order
// and the kept-alive scene last, each tree depth first, objects being destroyed (and so their
// trees) left out; the first active object of the name, or for "head/rest" (a leading "/"
// anchors the head at a root) the first head whose "rest" below is active.
GameObject* Walk(Engine& engine, std::string_view name) {
    bool path = name.find('/') != std::string_view::npos;
    bool anchored = path && name.front() == '/';
    if (anchored) name.remove_prefix(1);
    size_t slash = name.find('/');
    std::string_view head = path ? name.substr(0, slash) : name;
    std::string_view rest = path ? name.substr(slash + 1) : std::string_view{};
    GameObject* found = nullptr;
    std::function<bool(GameObject&)> visit = [&](GameObject& o) {
        if (o.MarkedForDestroy()) return false;
        if (!path && o.ActiveInHierarchy() && o.Name() == head) found = &o;
        if (path && o.Name() == head && (!anchored || o.Parent() == nullptr)) {
            GameObject* hit = o.FindChild(rest);
            if (hit != nullptr && hit->ActiveInHierarchy()) found = hit;
        }
        if (found != nullptr) return true;
        for (GameObject* c : o.Children())
            if (visit(*c)) return true;
        return false;
    };
    std::vector<Scene*> scenes = engine.Scenes();
    scenes.push_back(&engine.PersistentScene());
    for (Scene* s : scenes)
        for (GameObject* root : s->Roots())
            if (visit(*root)) return found;
    return nullptr;
}

const std::vector<std::string> kAsked = {
    "Soap",          "Duck",      "Tub",   "sop rubbing", "Tub/Soap",
    "Duck/Tub/Soap", "/Tub/Soap", "/Duck", "Nothing",     "a/b"};

// A long seeded run of every change a lookup reads (renames, (de)activation, new parents,
// sibling moves, objects made, copied and destroyed, scenes made, kept alive and unloaded,
// frames that free the destroyed), asking every name after each: the remembered answers must
// follow each change. Under the address sanitizer a stale remembered object would also be
// caught being read.
TEST(Finding, RememberedAnswersFollowEveryChangeOfTheHierarchy) {
    Log::SetStderr(false);
    Engine engine;
    std::mt19937 rng(24);
    auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    const char* names[] = {"Soap", "Duck", "Tub", "sop rubbing", "b", "a"};
    auto name = [&] { return std::string(names[pick(std::size(names))]); };
    std::vector<ObjectRef> made;
    auto live = [&]() -> GameObject* {
        std::erase_if(made, [](const ObjectRef& r) { return !r; });
        return made.empty() ? nullptr : made[pick(made.size())].Get();
    };
    for (int i = 0; i < 12; ++i) made.push_back(engine.CreateObject(name(), live()).Ref());

    for (int step = 0; step < 1500; ++step) {
        int change = static_cast<int>(pick(12));
        GameObject* o = live();
        if (o == nullptr) {
            made.push_back(engine.CreateObject(name()).Ref());
            continue;
        }
        switch (change) {
            case 0:
                o->SetName(name());
                break;
            case 1:
                o->SetActive(!o->ActiveSelf());
                break;
            case 2: {
                GameObject* parent = pick(4) == 0 ? nullptr : live();
                try {
                    o->SetParent(parent, pick(2) == 0);
                } catch (const OperationError&) {  // under its own descendant: refused
                }
                break;
            }
            case 3:
                o->SetSiblingIndex(static_cast<int>(pick(4)));
                break;
            case 4:
                made.push_back(engine.CreateObject(name(), pick(2) ? o : nullptr).Ref());
                break;
            case 5:
                if (!o->MarkedForDestroy())
                    made.push_back(engine.Instantiate(*o, pick(2) ? live() : nullptr).Ref());
                break;
            case 6:
                engine.Destroy(*o);
                break;
            case 7:
                engine.Frame();
                break;
            case 8:
                engine.DontDestroyOnLoad(*o);
                break;
            case 9:
                if (pick(3) == 0) engine.SetActiveScene(engine.CreateScene("Room"));
                break;
            case 10:
                if (pick(4) == 0 && engine.Scenes().size() > 1) {
                    engine.UnloadScene(*engine.Scenes()[pick(engine.Scenes().size())]);
                    if (engine.ActiveScene() == nullptr)
                        engine.SetActiveScene(engine.CreateScene("Room"));
                }
                break;
            default:
                break;  // asks again with nothing changed
        }
        for (const std::string& asked : kAsked)
            ASSERT_EQ(engine.Find(asked), Walk(engine, asked))
                << "'" << asked << "' after change " << change << " at step " << step;
    }
}

// A behaviour that looks a name up from its hooks, which run in the middle of a change.
class Looker : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Looker";
    std::string name;
    std::vector<GameObject*> seen;
    void OnEnable() override { seen.push_back(GetEngine().Find(name)); }
    void OnDisable() override { seen.push_back(GetEngine().Find(name)); }
};

TEST(Finding, HooksInTheMiddleOfAChangeSeeItMadeAndAGoneObjectIsNeverHandedOut) {
    Log::SetStderr(false);
    Engine engine;
    GameObject& lamp = engine.CreateObject("Lamp");
    lamp.SetActive(false);
    auto& looker = lamp.AddComponent<Looker>();
    looker.name = "Lamp";
    EXPECT_EQ(engine.Find("Lamp"), nullptr);  // remembered: none
    lamp.SetActive(true);                     // OnEnable asks while the change is under way
    lamp.SetActive(false);
    EXPECT_EQ(looker.seen, (std::vector<GameObject*>{&lamp, nullptr}));

    // Destroyed: not found from the call on, and once freed its slot may hold another object;
    // the remembered reference reads as gone instead of reaching either.
    GameObject& soap = engine.CreateObject("Soap");
    EXPECT_EQ(engine.Find("Soap"), &soap);
    engine.Destroy(soap);
    EXPECT_EQ(engine.Find("Soap"), nullptr);
    engine.Frame();
    GameObject& other = engine.CreateObject("Duck");
    EXPECT_EQ(engine.Find("Soap"), nullptr);
    GameObject& fresh = engine.CreateObject("Soap", &other);
    EXPECT_EQ(engine.Find("Soap"), &fresh);
    EXPECT_EQ(engine.Find("Duck/Soap"), &fresh);
    fresh.SetName("Sponge");  // renamed: the old name is free, the new one found
    EXPECT_EQ(engine.Find("Soap"), nullptr);
    EXPECT_EQ(engine.Find("Duck/Sponge"), &fresh);
}

// A copy put under its own original (or under one of the original's children) copies the tree
// as it was: once, not again and again into itself until the stack runs out.
TEST(Instantiate, ACopyPutInsideItsOriginalCopiesTheTreeAsItWas) {
    Engine engine;
    GameObject& tub = engine.CreateObject("Tub");
    GameObject& duck = engine.CreateObject("Duck", &tub);
    GameObject& under = engine.Instantiate(tub, &duck);
    ASSERT_EQ(under.ChildCount(), 1u);
    EXPECT_EQ(under.Child(0)->ChildCount(), 0u);
    GameObject& inside = engine.Instantiate(tub, &tub);
    EXPECT_EQ(tub.ChildCount(), 2u);
    ASSERT_EQ(inside.ChildCount(), 1u);                      // its Duck, with the first copy
    EXPECT_EQ(inside.Child(0)->Child(0)->ChildCount(), 1u);  // as it was, nothing more
    EXPECT_EQ(engine.ObjectCount(), 2u + 2u + 4u);
}

}  // namespace
}  // namespace lullwick
