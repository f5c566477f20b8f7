// How ad-network callbacks, which arrive on the networks' own threads, reach the game: any
// thread enqueues an action on the engine's main-thread dispatcher, which runs everything queued
// so far in order once a frame, after the late updates. An action that throws is logged
// ("Dispatcher : ...") and the rest still run. The behaviour holds nothing itself; the ad
// service's scene part keeps one for the scenes that name it.
#pragma once

#include <functional>

#include "engine/object/Behaviour.h"

namespace lullwick {

class ThreadDispatcher : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "ThreadDispatcher";

    // Safe from any thread, for as long as `engine` lives.
    static void Enqueue(Engine& engine, std::function<void()> action);
};

}  // namespace lullwick
