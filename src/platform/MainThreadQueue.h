#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

/// Work posted from worker threads, run on the main thread once per frame.
class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    /// Runs what was posted before this call; work posted meanwhile waits for the next frame.
    void RunPending();
    bool Empty() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
};

}  // namespace platform
