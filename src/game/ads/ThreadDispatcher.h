// The queue through which ad-network callbacks, which arrive on the networks' own threads,
// reach the game: any thread enqueues an action, and once a frame, after the other per-frame
// work, the main thread runs everything queued so far in order. An action that throws is
// logged ("Dispatcher : ...") and the rest still run.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/object/Behaviour.h"

namespace lullwick {

class ThreadDispatcher : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "ThreadDispatcher";

    // Safe from any thread.
    static void Enqueue(std::function<void()> action);
    // Main thread: runs what was queued before the call.
    static void RunPending();
    static size_t Pending();
    // Drops everything queued (a test's fresh start).
    static void Clear();

    void LateUpdate() override { RunPending(); }

  private:
    static inline std::mutex mutex_;
    static inline std::deque<std::function<void()>> queue_;
    static inline std::atomic<bool> adEventsQueueEmpty{true};
};

}  // namespace lullwick
