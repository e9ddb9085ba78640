#include "engine/app/MainThreadQueue.h"

#include <utility>

namespace stackora {

void MainThreadQueue::Post(std::function<void()> callback) {
    if (!callback) return;
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(callback));
}

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        batch.swap(pending_);
    }
    // Outside the lock: a callback may post again (for the next frame).
    for (auto& callback : batch) callback();
}

void MainThreadQueue::Clear() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        dropped.swap(pending_);
    }
    // Released outside the lock: a capture's destructor may post.
}

size_t MainThreadQueue::PendingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.size();
}

}  // namespace stackora
