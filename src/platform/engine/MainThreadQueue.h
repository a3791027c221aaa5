// Work handed to the main thread from any thread (the websocket I/O thread, mostly). The frame loop
// runs what was posted before the frame began, in order, at the start of each frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs the work posted so far; work posted while running waits for the next drain.
    // Returns how many items ran.
    std::size_t Drain();
    bool Empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace platform
