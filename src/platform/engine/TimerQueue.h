// One-shot actions due at a moment of game time (scaled) or unscaled time, run by the frame loop
// after the updates. An action fires on the first frame whose time has reached its due time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/rx/Disposable.h"

namespace platform {

class Engine;

class TimerQueue {
public:
    explicit TimerQueue(Engine& engine) : engine_(engine) {}

    // Runs action once after delay seconds; disposing the result cancels it.
    Disposable Schedule(double delaySeconds, std::function<void()> action, bool unscaled = false);
    void Tick();
    std::size_t Pending() const { return entries_->size(); }

private:
    struct Entry {
        std::uint64_t id;
        double due;
        bool unscaled;
        std::function<void()> action;
    };
    Engine& engine_;
    // Shared with the disposables, which may outlive the queue.
    std::shared_ptr<std::vector<Entry>> entries_ = std::make_shared<std::vector<Entry>>();
    std::uint64_t nextId_ = 1;
};

}  // namespace platform
