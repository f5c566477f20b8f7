/*
 * Keeps the object tree: names, order, activity, transforms and the components of each object.
 * Changes to the tree update the object's own fields first, then tell the engine the hierarchy
 * changed, and only then let it run activation hooks, which may call back in here. World
 * transforms are worked out on demand and cached by version. Objects marked for destruction stay
 * in the lists for a while, so lookups and messages skip them. Memory for the objects comes from a
 * pool shared by all engines.
 */
#include "engine/object/GameObject.h"

#include <algorithm>
#include <mutex>
#include <new>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Scene.h"

#if defined(__SANITIZE_ADDRESS__)
#define LULLWICK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LULLWICK_ASAN 1
#endif
#endif
#ifdef LULLWICK_ASAN
#include <sanitizer/asan_interface.h>
#define LULLWICK_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define LULLWICK_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define LULLWICK_POISON(p, n) ((void)(p), (void)(n))
#define LULLWICK_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace lullwick {

namespace {

// The blocks are never given back: objects are made and destroyed by the thousand as scenes
// come and go, and a block of 4,096 is under two megabytes. They stay reachable from here, so a
// leak check sees no leak; under the address sanitizer a free place is poisoned, so a use of a
// destroyed object is still caught. Engines may live on several threads (tests), hence the lock.
class ObjectPool {
  public:
    static constexpr size_t kBlock = 4096;
    static constexpr size_t kSize = sizeof(GameObject);
    static constexpr std::align_val_t kAlign{alignof(GameObject)};

    void* Take() {
        std::lock_guard lock(mutex_);
        // Places given back are used before new ones, the latest first.
        if (!free_.empty()) {
            void* p = free_.back();
            free_.pop_back();
            LULLWICK_UNPOISON(p, kSize);
            return p;
        }
        // used_ counts places in the newest block only; when it reaches 4096 the next call starts
        // a block and counts from 0.
        if (blocks_.empty() || used_ == kBlock) {
            auto* block = static_cast<char*>(::operator new(kSize * kBlock, kAlign));
            LULLWICK_POISON(block, kSize * kBlock);
            blocks_.push_back(block);
            used_ = 0;
        }
        void* p = blocks_.back() + kSize * used_++;
        LULLWICK_UNPOISON(p, kSize);
        return p;
    }

    void Give(void* p) {
        std::lock_guard lock(mutex_);
        // Poisoned while the lock is held and before it is listed, so no other thread can take the
        // place and then have it poisoned in use.
        LULLWICK_POISON(p, kSize);
        free_.push_back(p);
    }

  private:
    std::mutex mutex_;
    std::vector<char*> blocks_;
    size_t used_ = 0;  // in the last block
    std::vector<void*> free_;
};

ObjectPool& Pool() {
    static auto* pool = new ObjectPool;  // never destroyed: objects may outlive static data
    return *pool;
}

}  // namespace

void* GameObject::operator new(size_t size) {
    // A derived class has another size and does not fit a pool place, so it goes to the heap.
    // Operator delete repeats this test to return memory where it came from.
    if (size != ObjectPool::kSize) return ::operator new(size, ObjectPool::kAlign);
    return Pool().Take();
}

void GameObject::operator delete(void* p, size_t size) {
    if (p == nullptr) return;
    if (size != ObjectPool::kSize) return ::operator delete(p, ObjectPool::kAlign);
    Pool().Give(p);
}

void GameObject::SetName(std::string name) {
    if (name == name_) return;
    name_ = std::move(name);
    engine_->HierarchyChanged();
}

void GameObject::SetActive(bool active) {
    // An object being destroyed only records the flag: no hooks run for it and its children keep
    // their state.
    if (activeSelf_ == active || marked_) {
        activeSelf_ = active;
        return;
    }
    activeSelf_ = active;
    // A root counts as having an active parent. Under an inactive parent, switching an object on
    // changes only its own flag, so the list below stays empty.
    bool parentActive = parent_ == nullptr || parent_->activeInHierarchy_;
    std::vector<GameObject*> changed;
    UpdateActiveInHierarchy(parentActive, changed);
    engine_->HierarchyChanged();  // before the hooks, which may look names up
    engine_->Activate(changed, active);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive, std::vector<GameObject*>& changed) {
    bool now = parentActive && activeSelf_;
    // Children depend on the outside only through this value, so when it stays the same the whole
    // subtree can be skipped. Parents enter the list before their children; a child switched off
    // itself stays out.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    changed.push_back(this);
    for (GameObject* child : children_) child->UpdateActiveInHierarchy(now, changed);
}

GameObject* GameObject::Child(size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

GameObject& GameObject::RequireChild(size_t index) const {
    if (GameObject* c = Child(index)) return *c;
    throw MissingReference("'" + Path() + "' has no child " + std::to_string(index));
}

int GameObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    // -1 means the object is not in its list.
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the erase, when the list is one shorter: among 4 siblings, index 9 becomes 3,
    // the last place, and a negative one becomes 0.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    engine_->HierarchyChanged();
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    if (marked_ || (parent != nullptr && parent->marked_)) {
        // Moving an object into or out of a tree that is being destroyed would leave one side
        // pointing at freed objects at the end of the frame.
        Log::Warning("'{}' is being destroyed and keeps its parent",
                     marked_ ? Path() : parent->Path());
        return;
    }
    // A loop in the tree would make every walk to the root endless. Thrown before anything has
    // changed.
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) {
        throw OperationError("'" + Path() + "' cannot become a child of its own descendant");
    }
    // Read while the old parent is still in place, since all three are derived from it.
    Vec3 worldPos = Position();
    Quat worldRot = Rotation();
    Vec3 worldScale = LossyScale();
    engine_->DetachFromParent(*this);
    parent_ = parent;
    Touch();
    if (parent != nullptr) {
        parent->children_.push_back(this);
        scene_ = parent->scene_;
    } else {
        scene_->roots_.push_back(this);
    }
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = parent ? parent->LossyScale() : Vec3::One();
        // A world scale of 6 under a parent scaled by 2 gives a local 3. Under a parent scale of 0
        // no local value could restore it, so the world value is kept.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    std::vector<GameObject*> changed;
    // Comes after the transform is settled, so hooks see the object in its final place. All
    // objects that change here change to the same state as this one, so one flag serves the whole
    // list.
    UpdateActiveInHierarchy(parent == nullptr || parent->activeInHierarchy_, changed);
    engine_->HierarchyChanged();
    engine_->Activate(changed, activeInHierarchy_);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    // Starts at the parent, so an object is not its own child; SetParent tests that case
    // separately.
    for (GameObject* p = parent_; p != nullptr; p = p->parent_) {
        if (p == &ancestor) return true;
    }
    return false;
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        // Takes the first match at each level and never goes back: with two children named "a",
        // "a/b" is searched only in the first. An empty path gives null, and a trailing slash is
        // ignored.
        for (GameObject* child : at->children_) {
            if (!child->marked_ && child->name_ == part) {
                next = child;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

// Each level compares its version with its parent's, then redoes its own step only when
// something on the way to the root changed: a still hierarchy costs a walk of comparisons.
// Only called for objects with a parent.
const GameObject::World& GameObject::CachedWorld() const {
    // The version is the highest on the way to the root. This relies on every change getting a
    // number above all earlier ones: with 5 here and 3 on the parent, a parent moving to 4 would
    // go unnoticed.
    uint64_t version;
    Vec3 upPosition, upScale;
    Quat upRotation;
    // A root's local values are its world values, so the recursion ends here without using its
    // cache.
    if (parent_->parent_ == nullptr) {
        version = std::max(transformVersion_, parent_->transformVersion_);
        if (world_.version == version) return world_;
        upPosition = parent_->localPosition_, upRotation = parent_->localRotation_,
        upScale = parent_->localScale_;
    } else {
        const World& up = parent_->CachedWorld();
        version = std::max(transformVersion_, up.version);
        if (world_.version == version) return world_;
        upPosition = up.position, upRotation = up.rotation, upScale = up.scale;
    }
    // Scale first, then rotate, then move: a local x of 1 under an unrotated parent at x 10 with
    // scale 2 lands at 12.
    world_.position = upPosition + upRotation.Rotate(lullwick::Scale(upScale, localPosition_));
    world_.rotation = upRotation * localRotation_;
    world_.scale = lullwick::Scale(upScale, localScale_);
    world_.version = version;
    return world_;
}

void GameObject::SetPositionBelowParent(Vec3 world) {
    // Needs a parent; it is used without a check.
    SetLocalPosition(parent_->InverseTransformPoint(world));
}

void GameObject::SetRotation(Quat world) {
    // Undoes the parent's rotation from the left, matching the order in which CachedWorld
    // multiplies the two.
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * world : world);
}

uint64_t GameObject::TransformVersion() const {
    // Gives the same number as CachedWorld, but without refreshing any cache.
    uint64_t v = transformVersion_;
    for (const GameObject* o = parent_; o != nullptr; o = o->parent_)
        v = std::max(v, o->transformVersion_);
    return v;
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
    if (parent_ == nullptr)
        return localPosition_ + localRotation_.Rotate(lullwick::Scale(localScale_, local));
    const World& w = CachedWorld();
    return w.position + w.rotation.Rotate(lullwick::Scale(w.scale, local));
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    // Takes the steps of TransformPoint back in reverse order: with position 10 and scale 2, a
    // world x of 12 gives 2, then 1.
    Vec3 v = Rotation().Inverse().Rotate(world - Position());
    Vec3 s = LossyScale();
    // A scale of 0 is legal; its axis then maps everything to the origin.
    auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

Component& GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    Component& c = *component;
    // The engine is told last, when the component knows its object and type and is in the list.
    // The reference outlives the move, because only the owning pointer moves.
    c.object_ = this;
    c.type_ = &type;
    c.isBehaviour_ = type.isBehaviour;
    components_.push_back(std::move(component));
    engine_->OnComponentAttached(c);
    return c;
}

Component& GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create) throw OperationError(type.Name() + " cannot be made from a scene file");
    return Attach(type.create(), type);
}

void GameObject::RemoveComponent(Component& component) {
    engine_->Destroy(component);
}

bool GameObject::HasBehaviour() const {
    for (auto& c : components_) {
        if (c->isBehaviour_ && !c->marked_) return true;
    }
    return false;
}

void GameObject::ForEachBehaviour(const std::function<void(Behaviour&)>& fn,
                                  std::string_view what) {
    // The ids are gathered first because fn may add or destroy components. Each is resolved again
    // before its call, so destroyed ones are passed over, and ones added meanwhile wait for the
    // next round.
    std::vector<SlotId> ids;
    for (auto& c : components_) {
        if (c->isBehaviour_ && !c->marked_) ids.push_back(c->id_);
    }
    for (SlotId id : ids) {
        // Asked before each call: one behaviour may deactivate or destroy the object, and the rest
        // then hear nothing.
        if (!activeInHierarchy_ || marked_) return;
        auto* b = static_cast<Behaviour*>(engine_->ResolveComponent(id));
        if (b == nullptr || b->MarkedForDestroy()) continue;
        Engine::Guard([&] { fn(*b); }, [&] { return b->Describe() + " " + std::string(what); });
    }
}

bool GameObject::SendMessageRequired(std::string_view operation, std::string_view sender,
                                     const Arg& arg) {
    // A message to an object being destroyed is dropped without the error below.
    if (marked_) return false;
    bool received = SendMessage(operation, arg);
    if (!received) Log::Error("{}: message {} to {} has no receiver", sender, operation, Path());
    return received;
}

bool GameObject::SendMessage(std::string_view operation, const Arg& arg) {
    if (marked_) return false;
    bool received = false;
    // Index loop: a receiver may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // Only destruction keeps a message away: disabled behaviours and inactive objects still
        // receive it.
        if (!c->isBehaviour_ || c->marked_) continue;
        const Operation* op = c->Type().FindOperation(operation);
        if (op == nullptr) continue;
        auto& b = static_cast<Behaviour&>(*c);
        // A misfit does not count as received, so SendMessageRequired logs its error too when no
        // other behaviour takes the message.
        if (!Fits(op->arg, arg)) {
            Log::Warning("message {} to {} skipped: it takes {}, not {}", operation, b.Describe(),
                         ArgTypeName(op->arg), ArgTypeName(TypeOf(arg)));
            continue;
        }
        received = true;
        Engine::Guard([&] { op->Call(b, arg); },
                      [&] { return b.Describe() + " message " + std::string(operation); });
    }
    return received;
}

}  // namespace lullwick
