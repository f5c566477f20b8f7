// A scene object: name, tag, layer, active flag, a place in the hierarchy, a transform and its
// components. Transform values are kept local (parent-relative); world values are derived.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/object/Component.h"
#include "engine/base/Errors.h"
#include "engine/object/Handle.h"
#include "engine/base/Math.h"
#include "engine/content/Operations.h"

namespace lullwick {

class Engine;
class Scene;

// Aligned to a cache line, with what the frame reads of every object (the transform, its cache
// and the active flags) in the first two: a tween pass over thousands of objects touches those.
class alignas(64) GameObject {
  public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    // Objects come from blocks of 4,096 (a freed one is the next to be reused), so the objects
    // of a scene lie side by side rather than wherever the heap had room: a pass over many of
    // them (tweens, the physics footprints) reads memory in order.
    static void* operator new(size_t size);
    static void operator delete(void* p, size_t size);

    Engine& GetEngine() const { return *engine_; }
    ObjectRef Ref() const { return ObjectRef(engine_, id_); }
    Scene* GetScene() const { return scene_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool MarkedForDestroy() const { return marked_; }

    // Hierarchy.
    GameObject* Parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless told otherwise.
    void SetParent(GameObject* parent, bool keepWorld = true);
    const std::vector<GameObject*>& Children() const { return children_; }
    GameObject* Child(size_t index) const;
    // The child at `index`, or MissingReference naming this object.
    GameObject& RequireChild(size_t index) const;
    size_t ChildCount() const { return children_.size(); }
    int SiblingIndex() const;
    // Clamped to the valid range: an index past the end makes it the last child.
    void SetSiblingIndex(int index);
    // "arm/hand" below this object, inactive children included.
    GameObject* FindChild(std::string_view path) const;
    // "Room/Candy/remover".
    std::string Path() const;
    bool IsChildOf(const GameObject& ancestor) const;

    // Transform, local.
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p, Touch(); }
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q) { localRotation_ = q, Touch(); }
    Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 degrees) { localRotation_ = Quat::Euler(degrees), Touch(); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s, Touch(); }
    // Grows whenever the world transform of this object may have changed: its own or an
    // ancestor's local transform, or its parent. Footprints and other caches compare it.
    uint64_t TransformVersion() const;
    // Transform, world.
    Vec3 Position() const { return parent_ ? CachedWorld().position : localPosition_; }
    void SetPosition(Vec3 world) {
        if (parent_ == nullptr)
            SetLocalPosition(world);
        else
            SetPositionBelowParent(world);
    }
    Quat Rotation() const { return parent_ ? CachedWorld().rotation : localRotation_; }
    void SetRotation(Quat world);
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    // The product of the scales up the hierarchy.
    Vec3 LossyScale() const { return parent_ ? CachedWorld().scale : localScale_; }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Components. Lookups skip components that are being destroyed.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (c->marked_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (c->marked_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // Throws MissingReference when the object has no such component.
    template <class T>
    T& Require() const {
        if (T* t = GetComponent<T>()) return *t;
        throw MissingReference("'" + Path() + "' has no " + std::string(T::kTypeName) +
                               " component");
    }
    // This object first, then its children depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* child : children_) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    // A fresh component of a registered type (the content loader's way to add one by name).
    Component& AddComponent(const TypeInfo& type);
    // Removing a component the object lacks does nothing. The removal takes effect at the end of
    // the frame; the component gets no further events from now on.
    template <class T>
    void RemoveComponent() {
        if (T* t = GetComponent<T>()) RemoveComponent(*t);
    }
    void RemoveComponent(Component& component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls `fn` on each behaviour this object has now, through Engine::Guard (`what` names
    // the event in the log). One removed by an earlier call is skipped; once a call leaves the
    // object inactive or dying, the rest are skipped too.
    void ForEachBehaviour(const std::function<void(Behaviour&)>& fn, std::string_view what);
    // Whether any behaviour hangs on the object (a target with only a collider has none).
    bool HasBehaviour() const;

    // Calls the named operation on every behaviour of this object that has it. Needs no
    // receiver. Each receiver's failure is logged on its own. True when one had it.
    bool SendMessage(std::string_view operation, const Arg& arg = {});
    // The same where a receiver is required: a message nobody on the object takes is an error
    // in the log naming the sender, the message and the object, not a silent no-op.
    bool SendMessageRequired(std::string_view operation, std::string_view sender,
                             const Arg& arg = {});

  private:
    friend class Engine;
    GameObject(Engine* engine, std::string name) : engine_(engine), name_(std::move(name)) {}
    Component& Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    void UpdateActiveInHierarchy(bool parentActive, std::vector<GameObject*>& changed);

    Engine* engine_;
    GameObject* parent_ = nullptr;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::One();
    uint64_t transformVersion_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool marked_ = false;
    bool hooksDone_ = false;  // OnDisable/OnDestroy ran: it is being taken apart
    // The world transform of an object with a parent as of a transform version: worked out
    // from the parent's (itself cached) by the same arithmetic as always, so a cached value is
    // the very value a fresh walk up the parents gives. A version no transform has (the start)
    // means "not yet". A root's world transform is its local one and needs no cache.
    struct World {
        uint64_t version = UINT64_MAX;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    mutable World world_;
    const World& CachedWorld() const;
    void SetPositionBelowParent(Vec3 world);
    // Every transform change takes the next value of one process-wide clock, so a version seen
    // once is never seen again after any change on the way to the root.
    static inline uint64_t transformClock_ = 0;
    void Touch() { transformVersion_ = ++transformClock_; }

    SlotId id_;
    Scene* scene_ = nullptr;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

inline bool Component::IsActiveAndEnabled() const {
    return enabled_ && !marked_ && object_->ActiveInHierarchy() && !object_->MarkedForDestroy();
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    (void)detail::AddedByCodeNote<T>::noted;  // for --check-content --unused
    const TypeInfo& type = TypeRegistry::Global().Register<T>();
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), type));
}

template <class U>
void FieldCodec<ComponentRef<U>>::Read(ComponentRef<U>& v, const Json& j, FieldContext& ctx) {
    v = {};
    std::string path = fieldio::ReadPath(j);
    if (path.empty()) return;
    ctx.Reference(path, [&v](GameObject& o) {
        U* u = o.GetComponent<U>();
        if (u == nullptr) detail::ThrowNoComponent(o, U::kTypeName);
        v = u->template RefAs<U>();
    });
}

}  // namespace lullwick
