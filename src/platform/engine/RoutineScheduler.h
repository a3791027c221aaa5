// Owns the running routines and resumes them once per frame (see Routine.h for the rules).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/engine/Routine.h"

namespace platform {

class Engine;

namespace detail {

struct RoutineWait {
    enum class Kind { None, Frame, Seconds, RealSeconds, Until } kind = Kind::None;
    std::int64_t frame = 0;
    double until = 0;
    std::function<bool()> predicate;
};

struct RoutineTask {
    std::uint64_t id = 0;
    Routine root;
    Routine::Handle leaf;
    RoutineWait wait;
    std::function<void()> onEnd;  // tells the owner the routine is gone
    bool running = false;
    bool stopped = false;
};

}  // namespace detail

class RoutineScheduler {
public:
    explicit RoutineScheduler(Engine& engine) : engine_(engine) {}
    ~RoutineScheduler();

    // Runs the routine up to its first wait. onEnd is called once when it finishes or is stopped.
    RoutineHandle Start(Routine routine, std::function<void()> onEnd = {});
    void Stop(RoutineHandle handle);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const { return tasks_.size(); }

    // Resumes every routine whose wait is over. Called by the frame loop.
    void Tick();
    void StopAll();

private:
    bool Ready(detail::RoutineTask& task);
    void Resume(detail::RoutineTask& task);
    void Finish(std::uint64_t id);

    Engine& engine_;
    std::map<std::uint64_t, std::unique_ptr<detail::RoutineTask>> tasks_;
    std::uint64_t nextId_ = 1;
};

}  // namespace platform
