#include "engine/Engine.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <unordered_map>

#include "engine/audio/Audio.h"
#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "engine/base/Log.h"
#include "engine/physics/Bodies.h"
#include "engine/physics/Physics2D.h"
#include "engine/content/SceneManager.h"
#include "engine/net/Http.h"
#include "engine/object/Services.h"

namespace lullwick {

namespace {
std::atomic<uint64_t> g_engines{0};
}

Engine::Engine()
    : serial_(++g_engines),
      services_(std::make_unique<Services>()),
      http_(std::make_unique<Http>(dispatcher_)),
      audio_(std::make_unique<Audio>(*this)),
      input_(std::make_unique<Input>(*this)),
      physics_(std::make_unique<Physics2D>(*this)),
      sceneManager_(std::make_unique<SceneManager>(*this)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    activeScene_ = &CreateScene("Untitled");
}

Engine::~Engine() {
    http_.reset();  // downloads in flight end (within their time limits) and are dropped
    // Coroutine frames go before the behaviours they belong to; no hooks run at shutdown.
    sequences_.Clear();
    owned_.clear();
}

StoredSettings& Engine::Settings() const {
    if (settings_ == nullptr) throw MissingReference("this run has no stored settings");
    return *settings_;
}

// Scenes

Scene& Engine::CreateScene(std::string name, int buildIndex) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
    HierarchyChanged();
    return *scenes_.back();
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_ != nullptr) root = root->parent_;
    if (root->scene_ == persistent_.get()) return;
    auto& roots = root->scene_->roots_;
    std::erase(roots, root);
    persistent_->roots_.push_back(root);
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->scene_ = persistent_.get();
        for (GameObject* c : o->children_) stack.push_back(c);
    }
    HierarchyChanged();
}

void Engine::UnloadScene(Scene& scene) {
    for (GameObject* root : std::vector<GameObject*>(scene.roots_)) Destroy(*root);
    // Lookups stop seeing the scene now; the Scene object itself lives on until its objects are
    // gone at the end of the frame, since they still point at it.
    auto it =
        std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == &scene; });
    if (it == scenes_.end()) return;
    unloadedScenes_.push_back(std::move(*it));
    scenes_.erase(it);
    HierarchyChanged();
    if (activeScene_ == &scene) activeScene_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

std::vector<Scene*> Engine::Scenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

// Objects

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
    auto* object = new GameObject(this, std::move(name));
    Register(*object, parent);
    return *object;
}

void Engine::Register(GameObject& object, GameObject* parent) {
    object.id_ = objects_.Add(&object);
    if (owned_.size() <= object.id_.index) owned_.resize(object.id_.index + 1);
    owned_[object.id_.index].reset(&object);
    if (parent != nullptr) {
        object.marked_ = parent->marked_;  // a child of a dying object dies with it
        object.parent_ = parent;
        object.scene_ = parent->scene_;
        parent->children_.push_back(&object);
        object.activeInHierarchy_ = parent->activeInHierarchy_ && object.activeSelf_;
    } else {
        if (activeScene_ == nullptr) activeScene_ = &CreateScene("Untitled");
        object.scene_ = activeScene_;
        activeScene_->roots_.push_back(&object);
        object.activeInHierarchy_ = object.activeSelf_;
    }
    HierarchyChanged();
}

void Engine::OnComponentAttached(Component& c) {
    c.id_ = components_.Add(&c);
    c.OnAttached();
    if (!c.isBehaviour_) return;
    auto& b = static_cast<Behaviour&>(c);
    behaviours_.push_back(&b);
    if (!b.started_) unstarted_.push_back(&b);
    for (int hook = 0; hook < 3; ++hook) {
        if (b.Type().frameHooks & (1 << hook)) hookLists_[hook].push_back(&b);
    }
    if (b.Object().marked_) {
        b.marked_ = true;  // added to a dying object: it never wakes
    } else if (batchDepth_ > 0) {
        pendingAwake_.push_back(&b);
    } else if (b.Object().ActiveInHierarchy()) {
        AwakeAndEnable(b);
    }
}

void Engine::EndAwakeBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    auto pending = std::exchange(pendingAwake_, {});
    for (Behaviour* b : pending) {
        // Skip ones destroyed (an earlier Awake may have destroyed a duplicate of a kept-alive
        // object, this one's object included) or deactivated while the batch was open; the
        // deactivated ones awake when they are activated.
        if (b->MarkedForDestroy() || b->Object().marked_ || b->awoken_ ||
            !b->Object().ActiveInHierarchy())
            continue;
        AwakeAndEnable(*b);
    }
}

void Engine::AwakeAndEnable(Behaviour& b) {
    if (!b.awoken_) {
        b.awoken_ = true;
        Guard([&] { b.Awake(); }, [&] { return b.Describe() + " Awake"; });
    }
    // Awake may have disabled it, deactivated its object or destroyed it.
    if (b.enabled_ && !b.marked_ && b.Object().ActiveInHierarchy() && !b.Object().marked_) {
        EnableBehaviour(b);
    }
}

void Engine::EnableBehaviour(Behaviour& b) {
    if (b.live_ || b.marked_ || !b.enabled_) return;
    GameObject& o = b.Object();
    if (!o.ActiveInHierarchy() || o.marked_) return;
    if (!b.awoken_) {
        // Never awoken (it was added in a batch still open): it awakes when the batch closes.
        if (batchDepth_ == 0) AwakeAndEnable(b);
        return;
    }
    b.live_ = true;
    Guard([&] { b.OnEnable(); }, [&] { return b.Describe() + " OnEnable"; });
}

void Engine::DisableBehaviour(Behaviour& b) {
    if (!b.live_) return;
    b.live_ = false;
    Guard([&] { b.OnDisable(); }, [&] { return b.Describe() + " OnDisable"; });
}

void Engine::Activate(std::vector<GameObject*>& changed, bool nowActive) {
    for (GameObject* o : changed) {
        // Index loop: hooks may add components.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (!c->isBehaviour_ || c->marked_) continue;
            auto& b = static_cast<Behaviour&>(*c);
            // An earlier hook may have destroyed the object, or switched it back.
            if ((nowActive && o->marked_) || o->ActiveInHierarchy() != nowActive) break;
            if (nowActive) {
                if (!b.awoken_) {
                    if (batchDepth_ == 0) AwakeAndEnable(b);
                } else {
                    EnableBehaviour(b);
                }
            } else {
                DisableBehaviour(b);
                // Sequences end with their object's deactivation, disabled behaviours included.
                sequences_.StopOwner(&b);
            }
        }
    }
}

GameObject& Engine::Instantiate(const GameObject& original, GameObject* parent) {
    BeginAwakeBatch();
    GameObject* copy = nullptr;
    try {
        copy = &CloneTree(original, parent);
        RemapCopy(original, *copy);
    } catch (...) {
        EndAwakeBatch();
        throw;
    }
    EndAwakeBatch();
    return *copy;
}

// References that pointed into the original tree point into the copy, as a copied prefab's
// parts refer to each other; references to anything outside stay.
void Engine::RemapCopy(const GameObject& original, GameObject& copy) {
    std::unordered_map<uint64_t, SlotId> objects, components;
    std::vector<Component*> copied;
    std::function<void(const GameObject&, GameObject&)> pair = [&](const GameObject& a,
                                                                   GameObject& b) {
        objects[a.id_.Key()] = b.id_;
        // Copies skip components that cannot be copied or are dying: pair by type in order.
        size_t j = 0;
        for (auto& c : a.components_) {
            if (c->marked_ || !c->type_->clone) continue;
            if (j < b.components_.size()) {
                components[c->id_.Key()] = b.components_[j]->id_;
                copied.push_back(b.components_[j].get());
            }
            ++j;
        }
        size_t k = 0;
        for (GameObject* child : a.children_) {
            if (child->marked_) continue;
            if (k < b.children_.size()) pair(*child, *b.children_[k]);
            ++k;
        }
    };
    pair(original, copy);
    RefMapper mapper;
    mapper.object = [&](const ObjectRef& r) {
        auto it = objects.find(r.Id().Key());
        return it == objects.end() || r.Empty() ? r : ObjectRef(this, it->second);
    };
    mapper.component = [&](SlotId id) {
        auto it = components.find(id.Key());
        return it == components.end() ? id : it->second;
    };
    for (Component* c : copied) {
        for (const FieldInfo& f : c->type_->Fields()) {
            if (f.remap) f.remap(*c, mapper);
        }
    }
}

GameObject& Engine::Instantiate(const TemplateRef& templateRef, GameObject* parent) {
    Content* content = sceneManager_->GetContent();
    if (content == nullptr) throw MissingReference("this run has no content to instantiate from");
    if (templateRef.Empty()) throw MissingReference("an empty template reference was used");
    return content->Instantiate(*this, templateRef.name, parent);
}

GameObject& Engine::CloneTree(const GameObject& original, GameObject* parent) {
    // The tree as it stands before its first copy exists, depth first (the order the copies
    // are made in), each with the place of its parent: a copy put inside its own original, under
    // it or one of its children, is not copied again (copying while walking never ended).
    std::vector<std::pair<const GameObject*, size_t>> plan, stack{{&original, SIZE_MAX}};
    while (!stack.empty()) {
        auto [o, up] = stack.back();
        stack.pop_back();
        plan.emplace_back(o, up);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
            if (!(*it)->marked_) stack.emplace_back(*it, plan.size() - 1);
    }
    std::vector<GameObject*> copies(plan.size());
    for (size_t i = 0; i < plan.size(); ++i)
        copies[i] =
            &CloneOne(*plan[i].first, plan[i].second == SIZE_MAX ? parent : copies[plan[i].second]);
    return *copies[0];
}

GameObject& Engine::CloneOne(const GameObject& original, GameObject* parent) {
    GameObject& copy = CreateObject(original.name_, parent);
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.localPosition_ = original.localPosition_;
    copy.localRotation_ = original.localRotation_;
    copy.localScale_ = original.localScale_;
    copy.Touch();
    copy.activeSelf_ = original.activeSelf_;
    copy.activeInHierarchy_ = copy.activeSelf_ && (parent == nullptr || parent->activeInHierarchy_);
    HierarchyChanged();
    for (const auto& c : original.components_) {
        if (c->marked_) continue;
        if (!c->type_->clone) {
            Log::Warning("Instantiate: {} cannot be copied and is left out", c->Describe());
            continue;
        }
        copy.Attach(c->type_->clone(*c), *c->type_);
    }
    return copy;
}

void Engine::Destroy(GameObject& object) {
    if (object.marked_) return;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->marked_ = true;
        for (GameObject* c : o->children_) stack.push_back(c);
    }
    HierarchyChanged();  // lookups skip it from now on
    destroyQueue_.push_back(&object);
}

void Engine::Destroy(GameObject& object, float delay) {
    if (delay <= 0) return Destroy(object);
    timedDestroys_.push_back({object.Ref(), clock_.Time() + delay});
}

void Engine::Destroy(Component& component) {
    if (component.marked_) return;
    component.marked_ = true;
    componentDestroyQueue_.push_back(&component);
}

// Finding

std::vector<int> Engine::HierarchyKey(const GameObject& o) const {
    std::vector<int> key;
    for (const GameObject* at = &o; at != nullptr; at = at->Parent())
        key.push_back(at->SiblingIndex());
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [&](auto& s) { return s.get() == o.GetScene(); });
    key.push_back(static_cast<int>(it - scenes_.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

void Engine::ForEachUntil(const std::function<bool(GameObject&)>& fn) const {
    std::vector<const GameObject*> stack;
    auto walk = [&](const Scene& scene) {
        for (auto it = scene.roots_.rbegin(); it != scene.roots_.rend(); ++it) stack.push_back(*it);
        while (!stack.empty()) {
            auto* o = const_cast<GameObject*>(stack.back());
            stack.pop_back();
            if (o->marked_) continue;
            if (fn(*o)) return true;
            for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
                stack.push_back(*it);
        }
        return false;
    };
    for (const auto& s : scenes_) {
        if (walk(*s)) return;
    }
    walk(*persistent_);
}

void Engine::ForEachObject(const std::function<void(GameObject&)>& fn) const {
    ForEachUntil([&](GameObject& o) {
        fn(o);
        return false;
    });
}

GameObject* Engine::Find(std::string_view nameOrPath) const {
    auto it = foundNames_.find(nameOrPath);
    if (it != foundNames_.end() && it->second.version == hierarchyVersion_) {
        if (it->second.id == SlotId{}) return nullptr;
        // With the version unchanged the object is there, active and unmarked; should a change
        // ever miss its version step, the checked reference and these tests send it to a walk
        // instead of handing out a gone or hidden object.
        GameObject* o = objects_.Get(it->second.id);
        if (o != nullptr && !o->marked_ && o->activeInHierarchy_) return o;
    }
    GameObject* found = FindByWalk(nameOrPath);
    FoundName answer{found != nullptr ? found->id_ : SlotId{}, hierarchyVersion_};
    if (it != foundNames_.end()) {
        it->second = answer;
    } else {
        // Code names a few dozen things; one that makes up names without end starts afresh.
        if (foundNames_.size() >= 512) foundNames_.clear();
        foundNames_.emplace(std::string(nameOrPath), answer);
    }
    return found;
}

GameObject* Engine::FindByWalk(std::string_view nameOrPath) const {
    GameObject* found = nullptr;
    if (nameOrPath.find('/') == std::string_view::npos) {
        ForEachUntil([&](GameObject& o) {
            if (o.ActiveInHierarchy() && o.name_ == nameOrPath) found = &o;
            return found != nullptr;
        });
        return found;
    }
    // "Candy/remover": the first active object whose trailing path matches; a leading "/"
    // anchors the path at a root.
    bool anchored = nameOrPath.front() == '/';
    if (anchored) nameOrPath.remove_prefix(1);
    size_t slash = nameOrPath.find('/');
    std::string_view head = nameOrPath.substr(0, slash), rest = nameOrPath.substr(slash + 1);
    ForEachUntil([&](GameObject& o) {
        if (o.name_ != head || (anchored && o.parent_ != nullptr)) return false;
        GameObject* hit = o.FindChild(rest);
        if (hit && hit->ActiveInHierarchy()) found = hit;
        return found != nullptr;
    });
    return found;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    ForEachUntil([&](GameObject& o) {
        if (o.ActiveInHierarchy() && o.tag_ == tag) found = &o;
        return found != nullptr;
    });
    return found;
}

std::vector<GameObject*> Engine::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    ForEachObject([&](GameObject& o) {
        if (o.ActiveInHierarchy() && o.tag_ == tag) out.push_back(&o);
    });
    return out;
}

// The frame loop

void Engine::AddSystem(Phase phase, std::function<void()> system) {
    systems_.emplace_back(phase, std::move(system));
}

void Engine::RunSystems(Phase phase) {
    for (size_t i = 0; i < systems_.size(); ++i) {
        if (systems_[i].first == phase) Guard("engine system", systems_[i].second);
    }
}

void Engine::ReportFailure(const std::string& what, const char* error) {
    if (error)
        Log::Error("{} failed: {}", what, error);
    else
        Log::Error("{} failed with an unknown error", what);
}

bool Engine::Updatable(const Behaviour& b) const {
    return b.started_ && b.live_ && !b.marked_ && !b.Object().marked_;
}

void Engine::RunStarts() {
    // Only behaviours that existed when the frame began start now; ones created by a Start
    // (or later in the frame) start on the next frame.
    size_t n = unstarted_.size();
    if (n == 0) return;
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = unstarted_[i];
        if (b == nullptr || b->started_ || !b->live_ || b->marked_ || b->Object().marked_) continue;
        b->started_ = true;
        Guard([b] { b->Start(); }, [&] { return b->Describe() + " Start"; });
    }
    // The ones that started leave the list; those still waiting (disabled, inactive) and
    // those made during the starts keep their order.
    std::erase_if(unstarted_, [](const Behaviour* b) { return b == nullptr || b->started_; });
}

void Engine::RunUpdates(UpdateKind kind) {
    // The hook's own list, in creation order like behaviours_; ones made during the walk wait
    // for the next frame (they have not started anyway).
    const std::vector<Behaviour*>& list = hookLists_[kind == UpdateKind::Fixed    ? 0
                                                     : kind == UpdateKind::Normal ? 1
                                                                                  : 2];
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        if (b == nullptr || !Updatable(*b)) continue;
        switch (kind) {
            case UpdateKind::Fixed:
                Guard([b] { b->FixedUpdate(); }, [&] { return b->Describe() + " FixedUpdate"; });
                break;
            case UpdateKind::Normal:
                Guard([b] { b->Update(); }, [&] { return b->Describe() + " Update"; });
                break;
            case UpdateKind::Late:
                Guard([b] { b->LateUpdate(); }, [&] { return b->Describe() + " LateUpdate"; });
                break;
        }
    }
}

// Leaves the slots of a removed behaviour empty in every list it is in; swept at frame end.
void Engine::ForgetBehaviour(Behaviour& b) {
    std::replace(behaviours_.begin(), behaviours_.end(), &b, static_cast<Behaviour*>(nullptr));
    std::replace(unstarted_.begin(), unstarted_.end(), &b, static_cast<Behaviour*>(nullptr));
    for (int hook = 0; hook < 3; ++hook) {
        if (b.Type().frameHooks & (1 << hook))
            std::replace(hookLists_[hook].begin(), hookLists_[hook].end(), &b,
                         static_cast<Behaviour*>(nullptr));
    }
    sweepBehaviours_ = true;
}

void Engine::RunTimedDestroys() {
    if (timedDestroys_.empty()) return;
    auto due = [&](const TimedDestroy& t) { return clock_.Time() >= t.due - Clock::kEpsilon; };
    std::vector<TimedDestroy> now;
    for (auto& t : timedDestroys_) {
        if (due(t)) now.push_back(t);
    }
    std::erase_if(timedDestroys_, due);
    for (auto& t : now) {
        if (GameObject* o = t.object.Get()) Destroy(*o);
    }
}

void Engine::Frame(double realSeconds) {
    clock_.Tick(realSeconds);
    RunStarts();
    input_->BeginFrame();
    RunSystems(Phase::Input);
    BodySolver::Step(*this, clock_.Delta());
    RunUpdates(UpdateKind::Fixed);
    physics_->Step();
    RunSystems(Phase::Physics);
    RunUpdates(UpdateKind::Normal);
    sequences_.ResumeReady();
    calls_.RunDue();
    RunTimedDestroys();
    tweens_.Step();
    RunUpdates(UpdateKind::Late);
    for (auto& work : dispatcher_.TakePending()) Guard("dispatched call", work);
    FlushDestroys();
    sceneManager_->EndOfFrame();
    audio_->Update();
    RunSystems(Phase::Draw);
}

void Engine::SendApplicationPause(bool paused) {
    if (paused == appPaused_) return;
    appPaused_ = paused;
    SendToActive([paused](Behaviour& b) { b.OnApplicationPause(paused); }, "OnApplicationPause");
}

void Engine::SendApplicationFocus(bool focused) {
    SendToActive([focused](Behaviour& b) { b.OnApplicationFocus(focused); }, "OnApplicationFocus");
}

void Engine::SendToActive(const std::function<void(Behaviour&)>& fn, std::string_view what) {
    // Listed first: a receiver may create, move or destroy objects.
    std::vector<ObjectRef> objects;
    ForEachObject([&](GameObject& o) {
        if (o.ActiveInHierarchy()) objects.push_back(o.Ref());
    });
    for (auto& ref : objects)
        if (GameObject* o = ref.Get()) o->ForEachBehaviour(fn, what);
}

void Engine::Advance(double seconds) {
    double until = clock_.RealTime() + seconds - Clock::kEpsilon;
    do {
        Frame(kFixedStep);
    } while (clock_.RealTime() < until);
}

// Destruction

void Engine::FlushDestroys() {
    // Destroying may queue more (an OnDestroy that destroys another object): loop until quiet.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto components = std::exchange(componentDestroyQueue_, {});
        for (Component* c : components) {
            GameObject& o = c->Object();
            if (o.marked_) continue;  // goes with its object below
            if (c->isBehaviour_) {
                auto& b = static_cast<Behaviour&>(*c);
                EndBehaviour(b);
                ForgetBehaviour(b);
            }
            c->OnRemoved();
            components_.Remove(c->id_, c->Describe());
            auto it = std::find_if(o.components_.begin(), o.components_.end(),
                                   [c](auto& p) { return p.get() == c; });
            if (it != o.components_.end()) o.components_.erase(it);
        }
        auto objects = std::exchange(destroyQueue_, {});
        for (GameObject* o : objects) DestroyNow(*o);
    }
    if (sweepBehaviours_) {
        std::erase(behaviours_, nullptr);
        for (auto& list : hookLists_) std::erase(list, nullptr);
        std::erase(unstarted_, nullptr);
        sweepBehaviours_ = false;
    }
    unloadedScenes_.clear();
}

// The last hooks of a behaviour that is going: OnDisable if it was enabled, OnDestroy if it ever
// woke; its sequences and delayed calls end first.
void Engine::EndBehaviour(Behaviour& b) {
    DisableBehaviour(b);
    sequences_.StopOwner(&b);
    calls_.Cancel(b);
    if (b.awoken_) Guard([&] { b.OnDestroy(); }, [&] { return b.Describe() + " OnDestroy"; });
}

void Engine::DestroyNow(GameObject& root) {
    auto subtree = [&root] {
        std::vector<GameObject*> out;
        std::vector<GameObject*> stack{&root};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            out.push_back(o);
            for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
                stack.push_back(*it);
        }
        return out;
    };
    // Hooks first, for the whole tree, while every object is still in place. A hook may give a
    // dying object new children; they go with it, so the tree is walked until nothing is new.
    std::vector<GameObject*> order;
    for (bool fresh = true; fresh;) {
        fresh = false;
        order = subtree();
        for (GameObject* o : order) {
            if (o->hooksDone_) continue;
            fresh = true;
            o->hooksDone_ = o->marked_ = true;
            tweens_.Stop(*o);
            for (size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i].get();
                if (!c->isBehaviour_) continue;
                auto& b = static_cast<Behaviour&>(*c);
                EndBehaviour(b);
                b.marked_ = true;
            }
        }
    }
    HierarchyChanged();
    DetachFromParent(root);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* o = *it;
        for (auto& c : o->components_) {
            if (c->isBehaviour_) ForgetBehaviour(static_cast<Behaviour&>(*c));
            c->OnRemoved();
            components_.Remove(c->id_, c->Describe());
        }
        sweepBehaviours_ = true;
        uint32_t index = o->id_.index;
        objects_.Remove(o->id_, o->Path());
        owned_[index].reset();
    }
    HierarchyChanged();
}

void Engine::DetachFromParent(GameObject& object) {
    if (object.parent_ != nullptr) {
        std::erase(object.parent_->children_, &object);
        object.parent_ = nullptr;
        object.Touch();
    } else if (object.scene_ != nullptr) {
        std::erase(object.scene_->roots_, &object);
    }
    HierarchyChanged();
}

}  // namespace lullwick
