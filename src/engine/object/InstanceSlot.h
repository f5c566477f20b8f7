// The static "Instance" of a scene service (the coin handler, the pop-up handler, a scene's
// manager): set when its scene starts, read by whoever has the engine. What it holds is kept
// per engine (Engine::State) as a checked reference, so a destroyed service reads as absent and
// another engine (the next test, or one beside it) never sees this one's object.
#pragma once

#include <unordered_map>

#include "engine/Engine.h"
#include "engine/object/Handle.h"

namespace lullwick {

namespace detail {
// Every slot's instance in one engine, by the slot's address.
struct InstanceSlots {
    std::unordered_map<const void*, SlotId> ids;
};
}  // namespace detail

template <class T>
class InstanceSlot {
  public:
    T* Get(const Engine& engine) const {
        const auto& ids = engine.State<detail::InstanceSlots>().ids;
        auto it = ids.find(this);
        if (it == ids.end()) return nullptr;
        return dynamic_cast<T*>(engine.ResolveComponent(it->second));
    }
    // Makes `instance` the one of its engine; null changes nothing.
    void Set(T* instance) {
        if (instance == nullptr) return;
        instance->GetEngine().template State<detail::InstanceSlots>().ids[this] = instance->Id();
    }
};

}  // namespace lullwick
