// The main-thread dispatcher: other threads (HTTP workers, ad-network callbacks) post work
// here and the frame loop runs it once per frame, in posting order, on the main thread.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace lullwick {

class Dispatcher {
  public:
    // Safe from any thread.
    void Post(std::function<void()> work);
    // Takes everything posted so far; work posted while it runs waits for the next call.
    std::vector<std::function<void()>> TakePending();
    size_t Pending() const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace lullwick
