// Components hang on game objects. Behaviours (Behaviour.h) are the components with lifecycle
// hooks; display, collider and audio components derive from Component directly.
#pragma once

#include <string>
#include <string_view>

#include "engine/object/Handle.h"

namespace lullwick {

class Engine;
class GameObject;
class TypeInfo;

class Component {
  public:
    virtual ~Component() = default;

    GameObject& Object() const { return *object_; }
    ObjectRef ObjectHandle() const;
    Engine& GetEngine() const;
    const TypeInfo& Type() const { return *type_; }
    const std::string& TypeName() const;
    SlotId Id() const { return id_; }
    template <class T>
    ComponentRef<T> RefAs() const {
        return ComponentRef<T>(&GetEngine(), id_);
    }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not being destroyed. Inline (in
    // GameObject.h, which every user of an object includes): the physics step asks it of every
    // collider every frame.
    inline bool IsActiveAndEnabled() const;
    bool MarkedForDestroy() const { return marked_; }
    // "Soap (Drag)", for log lines.
    std::string Describe() const;

  protected:
    Component() = default;
    // Copies made by Instantiate keep the settings of the original, not its place.
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    // For components without lifecycle hooks that still react to being switched on and off
    // (colliders end their contacts).
    virtual void OnEnabledChanged() {}
    // Once attached (its object and id are set), and once removed from the world for good,
    // just before it is deleted: colliders join and leave the physics world here.
    virtual void OnAttached() {}
    virtual void OnRemoved() {}

  private:
    friend class Engine;
    friend class GameObject;
    GameObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    SlotId id_;
    bool enabled_ = true;
    bool marked_ = false;
    bool isBehaviour_ = false;
};

}  // namespace lullwick
