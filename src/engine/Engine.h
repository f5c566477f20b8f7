// The engine core of one run: the object world, its scenes, the clock, and the frame loop that
// calls behaviours. Headless by construction; the desktop backend and the runner plug their
// input, physics and drawing into the frame's phases.
//
// One frame, in order (docs/engine.md):
//   1. the clock advances; behaviours created before this frame get Start
//   2. Input phase (pointer and UI events)          5. delayed calls and timed destroys
//   3. Physics phase (bodies, FixedUpdate, contacts) 6. tweens
//   4. Update, then timed sequences                 7. LateUpdate
//   8. the main-thread dispatcher   9. deferred destruction   10. scene loads that are due
//  11. audio voices that ran out end   12. Draw phase
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/time/Clock.h"
#include "engine/time/DelayedCalls.h"
#include "engine/object/Dispatcher.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/base/Random.h"
#include "engine/object/Scene.h"
#include "engine/time/Sequence.h"
#include "engine/time/Tween.h"

namespace lullwick {

class Audio;
class Content;
class Input;
class Physics2D;
class SceneManager;
class Services;
class Http;
class StoredSettings;
struct TemplateRef;

enum class Phase { Input, Physics, Draw };

class Engine {
  public:
    // Headless runs and tests step the clock by this much.
    static constexpr double kFixedStep = 1.0 / 60.0;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Unique to this engine for the life of the process: statics that remember an object of a
    // run (a scene service's Instance) check it, so a later engine never sees a stale one.
    uint64_t Serial() const { return serial_; }

    // What the layers above the engine keep for the length of this run (the game's run state,
    // the scene services' Instance slots, the ad layer's services): one object of each type,
    // made with its defaults on first use and dropped with this engine. Two engines in one
    // process (the tests) never share one.
    template <class T>
    T& State() const {
        std::shared_ptr<void>& slot = states_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    Clock& GetClock() { return clock_; }
    const Clock& GetClock() const { return clock_; }
    Random& GetRandom() { return random_; }
    Dispatcher& GetDispatcher() { return dispatcher_; }
    TweenEngine& Tweens() { return tweens_; }
    SequenceRunner& Sequences() { return sequences_; }
    DelayedCalls& Calls() { return calls_; }
    // The stored settings of this run; throws MissingReference when the run has none.
    StoredSettings& Settings() const;
    void SetSettings(StoredSettings* settings) { settings_ = settings; }

    Input& GetInput() { return *input_; }
    Physics2D& Physics() { return *physics_; }
    SceneManager& GetSceneManager() { return *sceneManager_; }
    Services& GetServices() { return *services_; }
    const Services& GetServices() const { return *services_; }
    Http& GetHttp() { return *http_; }
    Audio& GetAudio() const { return *audio_; }
    // Pixels of the 16:9 game area: the window's backend sets it, headless runs keep 1280 x 720.
    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size) { screenSize_ = size; }

    // Scenes. New objects go into the active scene. GetSceneManager() loads them from content.
    Scene& CreateScene(std::string name, int buildIndex = -1);
    Scene* ActiveScene() const { return activeScene_; }
    void SetActiveScene(Scene& scene) { activeScene_ = &scene; }
    // The scene of objects kept alive across loads; listed after every other scene.
    Scene& PersistentScene() { return *persistent_; }
    const Scene& PersistentScene() const { return *persistent_; }
    void DontDestroyOnLoad(GameObject& root);
    // Destroys every root of the scene (at the end of the frame) and forgets the scene.
    void UnloadScene(Scene& scene);
    std::vector<Scene*> Scenes() const;

    // Objects.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // A copy of a live object with its children and (copyable) components, placed under
    // `parent` or at the root of the active scene. The copies awake together once all exist.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // A new instance of a content template. Throws ContentError (or MissingReference when the
    // run has no content).
    GameObject& Instantiate(const TemplateRef& templateRef, GameObject* parent = nullptr);
    // Deferred to the end of the frame; from now on the object and its children get no events.
    void Destroy(GameObject& object);
    void Destroy(GameObject& object, float delay);
    void Destroy(Component& component);
    GameObject* Resolve(SlotId id) const { return objects_.Get(id); }
    Component* ResolveComponent(SlotId id) const { return components_.Get(id); }
    void PrefetchObject(SlotId id) const { objects_.Prefetch(id); }
    std::string LastObjectName(SlotId id) const { return objects_.LastName(id); }
    std::string LastComponentName(SlotId id) const { return components_.LastName(id); }
    size_t ObjectCount() const { return objects_.Live(); }

    // While a batch is open, new behaviours wait to awake until it closes, then all awake (and
    // are enabled) in creation order: a scene load or an instantiation sees its objects whole.
    void BeginAwakeBatch() { ++batchDepth_; }
    void EndAwakeBatch();

    // Components that must be found fast by type (cameras, canvases) list themselves here
    // from OnAttached and OnRemoved. In attach order.
    template <class T>
    void Track(T& component) {
        tracked_[std::type_index(typeid(T))].push_back(&component);
    }
    template <class T>
    void Untrack(T& component) {
        std::erase(tracked_[std::type_index(typeid(T))], &component);
    }
    template <class T>
    const std::vector<Component*>& Tracked() const {
        static const std::vector<Component*> none;
        auto it = tracked_.find(std::type_index(typeid(T)));
        return it == tracked_.end() ? none : it->second;
    }
    // Where an object sits in the hierarchy, comparable: its scene's place (kept-alive objects
    // last), then the sibling indexes from its root down. Later is greater.
    std::vector<int> HierarchyKey(const GameObject& object) const;

    // Finding. Active objects only, in hierarchy order (scenes in load order, then each tree
    // depth first), except where said.
    // Find remembers each answer (none included) as a checked reference, with the hierarchy
    // version it was found at; while the version stays, the same name costs a hash lookup
    // instead of a walk, and any change that could alter the answer makes the next one walk.
    GameObject* Find(std::string_view nameOrPath) const;
    // Grows with every change a name lookup reads: an object made or destroyed, renamed,
    // activated or deactivated, given another parent, sibling place or scene, a scene unloaded.
    uint64_t HierarchyVersion() const { return hierarchyVersion_; }
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    // Every object, inactive ones included, in hierarchy order.
    void ForEachObject(const std::function<void(GameObject&)>& fn) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachUntil([&](GameObject& o) {
            if (!includeInactive && !o.ActiveInHierarchy()) return false;
            found = o.GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachObject([&](GameObject& o) {
            if (!includeInactive && !o.ActiveInHierarchy()) return;
            for (T* t : o.GetComponents<T>()) out.push_back(t);
        });
        return out;
    }

    // The app was sent to the background (or brought back), or lost (or got) the focus: every
    // active behaviour hears it at once. The desktop backend sends these for a minimised or
    // unfocused window.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    bool ApplicationPaused() const { return appPaused_; }

    // The frame loop.
    void Frame(double realSeconds = kFixedStep);
    // Runs fixed-step frames until `seconds` of real time have passed (at least one frame).
    void Advance(double seconds);
    void AddSystem(Phase phase, std::function<void()> system);

    // Runs `fn`; whatever it throws is logged with what `describe()` names and swallowed.
    // Every hook, sequence step, delayed call and button press goes through here, so a failing
    // handler stops and the game goes on. Returns false when `fn` threw. The description is
    // only built on failure: this sits on the path of every Update.
    template <class Fn, class Describe>
    requires std::invocable<Fn&> && std::invocable<Describe&>
    static bool Guard(Fn&& fn, Describe&& describe) {
        try {
            fn();
            return true;
        } catch (const std::exception& e) {
            ReportFailure(describe(), e.what());
        } catch (...) {
            ReportFailure(describe(), nullptr);
        }
        return false;
    }
    static bool Guard(std::string_view what, const std::function<void()>& fn) {
        return Guard(fn, [what] { return std::string(what); });
    }

  private:
    friend class GameObject;
    friend class Behaviour;
    friend class Component;
    friend class SceneManager;

    struct TimedDestroy {
        ObjectRef object;
        double due;
    };

    static void ReportFailure(const std::string& what, const char* error);
    void ForEachUntil(const std::function<bool(GameObject&)>& fn) const;
    GameObject* FindByWalk(std::string_view nameOrPath) const;
    void HierarchyChanged() { ++hierarchyVersion_; }
    void Register(GameObject& object, GameObject* parent);
    void OnComponentAttached(Component& component);
    void Activate(std::vector<GameObject*>& changed, bool nowActive);
    void AwakeAndEnable(Behaviour& b);
    void EnableBehaviour(Behaviour& b);
    void DisableBehaviour(Behaviour& b);
    void RunStarts();
    enum class UpdateKind { Fixed, Normal, Late };
    void RunUpdates(UpdateKind kind);
    void RunTimedDestroys();
    void FlushDestroys();
    void EndBehaviour(Behaviour& b);
    void DestroyNow(GameObject& object);
    void DetachFromParent(GameObject& object);
    GameObject& CloneTree(const GameObject& original, GameObject* parent);
    GameObject& CloneOne(const GameObject& original, GameObject* parent);
    void RemapCopy(const GameObject& original, GameObject& copy);
    void RunSystems(Phase phase);
    void SendToActive(const std::function<void(Behaviour&)>& fn, std::string_view what);
    bool Updatable(const Behaviour& b) const;

    uint64_t serial_;
    Clock clock_;
    Random random_;
    Dispatcher dispatcher_;
    SequenceRunner sequences_{clock_};
    DelayedCalls calls_{*this};
    TweenEngine tweens_{*this};
    StoredSettings* settings_ = nullptr;
    Vec2 screenSize_{1280, 720};
    std::unique_ptr<Services> services_;
    std::unique_ptr<Http> http_;  // after the dispatcher its answers go through
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Physics2D> physics_;
    std::unique_ptr<SceneManager> sceneManager_;

    SlotTable<GameObject> objects_;
    SlotTable<Component> components_;
    std::vector<std::unique_ptr<GameObject>> owned_;  // indexed by slot index
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> unloadedScenes_;  // until their roots are gone
    Scene* activeScene_ = nullptr;

    // Behaviours in creation order; null where one was destroyed (swept at frame end).
    std::vector<Behaviour*> behaviours_;
    // The same order, each holding only the behaviours whose type overrides that hook
    // (FixedUpdate, Update, LateUpdate): most behaviours only react, and a frame need not visit
    // them three times.
    std::vector<Behaviour*> hookLists_[3];
    // The behaviours that have not started yet, in creation order: a frame's starts look only
    // at these.
    std::vector<Behaviour*> unstarted_;
    void ForgetBehaviour(Behaviour& b);
    std::vector<Behaviour*> pendingAwake_;
    int batchDepth_ = 0;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<std::pair<Phase, std::function<void()>>> systems_;
    std::unordered_map<std::type_index, std::vector<Component*>> tracked_;
    uint64_t hierarchyVersion_ = 0;
    // Find's answers by name: the object's slot (empty for "none") and the hierarchy version.
    struct FoundName {
        SlotId id;
        uint64_t version;
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    mutable std::unordered_map<std::string, FoundName, NameHash, std::equal_to<>> foundNames_;
    bool sweepBehaviours_ = false;
    bool appPaused_ = false;
    // Last, so the run's states go first, while everything they might name is still there.
    mutable std::unordered_map<std::type_index, std::shared_ptr<void>> states_;
};

}  // namespace lullwick
