// The one generic singleton base of the game (the ad service derives from it). Instance never
// makes an object: it finds the first active T of the loaded scenes and remembers it until that
// object is destroyed, then searches again. A scene must contain one.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/Engine.h"
#include "engine/object/InstanceSlot.h"

namespace lullwick::pelm::utils {

template <class T>
class SingletonX : public Behaviour {
  public:
    static T* Instance(const Engine& engine) {
        if (T* t = m_Instance.Get(engine)) return t;
        T* found = engine.FindObjectOfType<T>();
        m_Instance.Set(found);
        return found;
    }

  private:
    static inline InstanceSlot<T> m_Instance;
};

}  // namespace lullwick::pelm::utils
