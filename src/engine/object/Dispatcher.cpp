/*
 * Gathers work under a mutex and hands over the whole queue at once, so the caller runs it
 * unlocked and may post more.
 */
#include "engine/object/Dispatcher.h"

#include <utility>

namespace lullwick {

void Dispatcher::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
}

std::vector<std::function<void()>> Dispatcher::TakePending() {
    std::lock_guard lock(mutex_);
    return std::exchange(queue_, {});
}

size_t Dispatcher::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace lullwick
