// The one generic singleton base of the game (the ad service derives from it): a scene service
// that finds itself. Current never makes an object: it finds the first active T of the loaded
// scenes and remembers it until that object is destroyed, then searches again. A scene must
// contain one.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/Engine.h"
#include "game/base/SceneService.h"

namespace lullwick::pelm::utils {

template <class T>
class SingletonX : public Behaviour, public SceneService<T> {
  public:
    static T* Current(const Engine& engine) {
        if (T* t = SceneService<T>::Current(engine)) return t;
        T* found = engine.FindObjectOfType<T>();
        if (found != nullptr) SceneService<T>::MakeCurrent(*found);
        return found;
    }
};

}  // namespace lullwick::pelm::utils
