/*
 * Passes work between threads, holding the lock only while the list itself is touched.
 */
#include "platform/engine/MainThreadQueue.h"

#include "platform/engine/Safe.h"

namespace platform {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

std::size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(pending_);
    }
    // Runs unlocked, so a work item may call Post without deadlocking and a slow one blocks no
    // poster.
    for (auto& work : batch) SafeInvoke("main-thread work", work);
    return batch.size();
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

}  // namespace platform
