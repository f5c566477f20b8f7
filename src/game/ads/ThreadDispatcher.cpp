#include "game/ads/ThreadDispatcher.h"

#include <exception>

#include "engine/base/Log.h"

namespace lullwick {

void ThreadDispatcher::Enqueue(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(action));
    adEventsQueueEmpty = false;
}

void ThreadDispatcher::RunPending() {
    if (adEventsQueueEmpty) return;
    std::deque<std::function<void()>> now;
    {
        std::lock_guard lock(mutex_);
        now.swap(queue_);
        adEventsQueueEmpty = true;
    }
    for (auto& action : now) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error("Dispatcher : {}", e.what());
        } catch (...) {
            Log::Error("Dispatcher : unknown failure");
        }
    }
}

size_t ThreadDispatcher::Pending() {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void ThreadDispatcher::Clear() {
    std::lock_guard lock(mutex_);
    queue_.clear();
    adEventsQueueEmpty = true;
}

}  // namespace lullwick
