// A scene service: the one object of its kind that a scene's code asks for by type (the coin
// handler, the pop-up handler, an activity's manager). It makes itself current when it wakes
// (or starts) and anyone holding the engine reads it back through one accessor:
//
//   class CoinHandler : public Behaviour, public SceneService<CoinHandler> { ... };
//   void CoinHandler::Awake() { MakeCurrent(*this); }
//   if (CoinHandler* coins = CoinHandler::Current(engine)) ...
//
// What is current is kept per engine (Engine::State) as a checked reference: a destroyed
// service reads as absent, and another engine (the next test, or one beside it) never sees
// this one's object. `T` may be an interface the service implements (LevelCompleteHost).
#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/base/Errors.h"
#include "engine/object/Component.h"

namespace lullwick {

namespace detail {
template <class T>
struct CurrentService {
    SlotId id{};
    bool set = false;
};
}  // namespace detail

template <class T>
class SceneService {
  public:
    // The scene's service, or null when it has none (or its object is gone).
    static T* Current(const Engine& engine) {
        const auto& current = engine.State<detail::CurrentService<T>>();
        if (!current.set) return nullptr;
        return dynamic_cast<T*>(engine.ResolveComponent(current.id));
    }

    // Makes `self` the service of its engine, replacing the one before: the service's own
    // Awake (or Start) does, or the manager that owns an inactive one.
    static void MakeCurrent(const Component& self) {
        auto& current = self.GetEngine().template State<detail::CurrentService<T>>();
        current.id = self.Id();
        current.set = true;
    }
};

// For the handlers that cannot go on without the service: the current one, or a
// MissingReference ("this scene has no NAME") that stops the handler under the catch-all.
template <class T>
T& RequireCurrent(const Engine& engine, std::string_view name = T::kTypeName) {
    if (T* t = T::Current(engine)) return *t;
    throw MissingReference("this scene has no " + std::string(name));
}

}  // namespace lullwick
