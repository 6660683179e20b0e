/*
 * Collects work from any thread and runs it in the order posted.
 */
#include "platform/MainThreadQueue.h"

namespace platform {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(work));
}

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        batch.swap(_pending);
    }
    // Run without the lock, so that work may itself call Post without deadlock.
    for (auto& work : batch) work();
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(_mutex);
    return _pending.empty();
}

}  // namespace platform
