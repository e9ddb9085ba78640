#pragma once
// Work handed to the main thread for a later frame. Outside services answer through it
// (a purchase result, a finished video) rather than inside the call that asked, as
// real ones do; a platform callback on another thread hands its result over the same way.
//
// When it runs: a callback posted during frame N (or between frames, or from another
// thread) runs in frame N + 1, right after the input poll and the overlay's touches and
// before the physics steps and every component's update. Callbacks run in the order
// they were posted; one posted while the queue runs waits for the frame after.
//
// At shutdown: queued callbacks never run; the engine drops them (and what they
// captured) before it tears the scene down.
//
// Post may be called from any thread; RunPending and Clear only from the main thread.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace stackora {

class MainThreadQueue {
public:
    void Post(std::function<void()> callback);
    // Runs every callback posted before this call (the engine calls it once a frame).
    void RunPending();
    // Drops every queued callback unrun.
    void Clear();
    size_t PendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace stackora
