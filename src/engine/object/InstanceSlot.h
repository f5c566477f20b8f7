// The static "Instance" of a scene service (the coin handler, the pop-up handler, a scene's
// manager): set when its scene starts, read by whoever has the engine. It is a checked
// reference tied to the engine that set it, so a destroyed service reads as absent and a later
// engine (the next test) never sees the last one's object.
#pragma once

#include <cstdint>

#include "engine/Engine.h"

namespace lullwick {

template <class T>
class InstanceSlot {
  public:
    T* Get(const Engine& engine) const {
        if (serial_ != engine.Serial()) return nullptr;
        return dynamic_cast<T*>(engine.ResolveComponent(id_));
    }
    // Null forgets the instance.
    void Set(T* instance) {
        if (instance == nullptr) {
            serial_ = 0;
            return;
        }
        serial_ = instance->GetEngine().Serial();
        id_ = instance->Id();
    }

  private:
    uint64_t serial_ = 0;
    SlotId id_;
};

}  // namespace lullwick
