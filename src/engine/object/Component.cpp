/*
 * Connects components and handles to the engine that keeps them. A component reaches the engine
 * through its object, so most calls here need it to be attached first. A handle holds an engine
 * pointer and a slot id, and is resolved anew at each use, giving null or a MissingReference once
 * its target is gone.
 */
#include "engine/object/Component.h"

#include "engine/Engine.h"
#include "engine/object/GameObject.h"

namespace lullwick {

ObjectRef Component::ObjectHandle() const {
    return object_->Ref();
}
Engine& Component::GetEngine() const {
    return object_->GetEngine();
}
const std::string& Component::TypeName() const {
    return type_->Name();
}

std::string Component::Describe() const {
    return object_->Path() + " (" + TypeName() + ")";
}

void Component::SetEnabled(bool enabled) {
    // Setting the same value again does nothing, so the hooks run once per real change. The flag
    // is stored first, so they already see the new state.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Engine& engine = GetEngine();
    if (isBehaviour_) {
        auto& b = static_cast<Behaviour&>(*this);
        if (enabled)
            engine.EnableBehaviour(b);
        else
            engine.DisableBehaviour(b);
    }
    OnEnabledChanged();
}

// Handle resolution lives here, next to the engine's slot tables.
GameObject* ObjectRef::Get() const {
    return engine_ ? engine_->Resolve(id_) : nullptr;
}

GameObject& ObjectRef::Checked() const {
    if (engine_ == nullptr) throw MissingReference("an empty object reference was used");
    GameObject* o = engine_->Resolve(id_);
    if (o == nullptr) {
        // The object is gone, so its name comes from what the engine remembers for the slot;
        // without one the message stays general.
        std::string name = engine_->LastObjectName(id_);
        throw MissingReference(name.empty() ? "the object has been destroyed"
                                            : "the object '" + name + "' has been destroyed");
    }
    return *o;
}

namespace detail {

Component* ResolveComponent(Engine* engine, SlotId id) {
    return engine ? engine->ResolveComponent(id) : nullptr;
}

void ThrowMissingComponent(Engine* engine, SlotId id, const char* typeName) {
    if (engine == nullptr)
        throw MissingReference(std::string("an empty reference to a component was used"));
    std::string name = engine->LastComponentName(id);
    throw MissingReference(name.empty()
                               ? std::string("a component has been destroyed (") + typeName + ")"
                               : "the component " + name + " has been destroyed");
}

}  // namespace detail
}  // namespace lullwick
