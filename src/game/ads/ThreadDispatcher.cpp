/*
 * Wraps each action in its own try block before posting it, so an exception ends there as a log
 * line and does not pass into the dispatcher.
 */
#include "game/ads/ThreadDispatcher.h"

#include <exception>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/Dispatcher.h"

namespace lullwick {

void ThreadDispatcher::Enqueue(Engine& engine, std::function<void()> action) {
    engine.GetDispatcher().Post([action = std::move(action)] {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error("Dispatcher : {}", e.what());
        } catch (...) {
            Log::Error("Dispatcher : unknown failure");
        }
    });
}

}  // namespace lullwick
