/*
 * Runs coroutines as tasks kept in a map by id. Start drives a new routine to its first wait, and
 * later Ticks resume it whenever that wait is over. A suspending wait records itself and the
 * coroutine to resume (leaf) in the RoutineTask that nested routines share with their root, so the
 * scheduler handles one wait per task. A task ends in Finish, which frees its frames before
 * calling onEnd.
 */
#include "platform/engine/RoutineScheduler.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/services/Log.h"

namespace platform {

namespace {
detail::RoutineTask& TaskOf(Routine::Handle h) { return *h.promise().task; }
}  // namespace

// A finished child passes control straight to the parent awaiting it. A root has no continuation,
// so the no-op handle returns control to the resume() call in Resume.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    if (auto next = h.promise().continuation) return next;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    auto& p = child.handle().promise();
    // Sharing the parent's task lets a wait at any nesting depth set the leaf and wait that Tick
    // looks at.
    p.task = parent.promise().task;
    p.continuation = parent;
    return child.handle();
}

void Routine::ChildAwaiter::await_resume() {
    if (!child.Valid()) return;
    // Raises the child's failure at the parent's co_await, where the parent can catch it.
    if (auto error = child.handle().promise().error) std::rethrow_exception(error);
}

void NextFrame::await_suspend(Routine::Handle h) {
    auto& t = TaskOf(h);
    t.leaf = h;
    // Ready needs a frame count greater than the stored one: suspended in frame 10, the routine
    // can resume from frame 11.
    t.wait = {detail::RoutineWait::Kind::Frame, Engine::Current().time().frameCount, 0, {}};
}

void WaitSeconds::await_suspend(Routine::Handle h) {
    auto& t = TaskOf(h);
    t.leaf = h;
    t.wait = {detail::RoutineWait::Kind::Seconds, 0, Engine::Current().time().time + seconds, {}};
}

void WaitSecondsRealtime::await_suspend(Routine::Handle h) {
    auto& t = TaskOf(h);
    t.leaf = h;
    t.wait = {detail::RoutineWait::Kind::RealSeconds, 0, Engine::Current().time().unscaledTime + seconds, {}};
}

void WaitUntil::await_suspend(Routine::Handle h) {
    auto& t = TaskOf(h);
    t.leaf = h;
    t.wait = {detail::RoutineWait::Kind::Until, 0, 0, predicate};
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, std::function<void()> onEnd) {
    if (!routine.Valid() || routine.Done()) {
        if (onEnd) onEnd();
        return {};
    }
    auto task = std::make_unique<detail::RoutineTask>();
    task->id = nextId_++;
    task->root = std::move(routine);
    task->leaf = task->root.handle();
    task->root.handle().promise().task = task.get();
    task->onEnd = std::move(onEnd);
    // The id is copied because Resume may finish the routine and free the task before the handle
    // is returned.
    auto id = task->id;
    auto& ref = *task;
    tasks_.emplace(id, std::move(task));
    Resume(ref);
    return RoutineHandle{id};
}

void RoutineScheduler::Resume(detail::RoutineTask& task) {
    auto id = task.id;
    // Cleared before resuming, since the coroutine writes its next wait while it runs.
    task.wait = {};
    task.running = true;
    task.leaf.resume();
    task.running = false;
    if (task.stopped || task.root.Done()) {
        if (!task.stopped)
            if (auto error = task.root.handle().promise().error) Log::Exception(error, "routine");
        Finish(id);
    }
}

bool RoutineScheduler::Ready(detail::RoutineTask& task) {
    const auto& time = engine_.time();
    switch (task.wait.kind) {
        case detail::RoutineWait::Kind::None: return true;
        case detail::RoutineWait::Kind::Frame: return time.frameCount > task.wait.frame;
        case detail::RoutineWait::Kind::Seconds: return time.time >= task.wait.until;
        case detail::RoutineWait::Kind::RealSeconds: return time.unscaledTime >= task.wait.until;
        case detail::RoutineWait::Kind::Until: return !task.wait.predicate || task.wait.predicate();
    }
    return true;
}

void RoutineScheduler::Tick() {
    // Ids are collected first because a resumed routine may start or stop others. One started
    // during the loop is not in the list, so it waits for the next Tick.
    std::vector<std::uint64_t> ids;
    ids.reserve(tasks_.size());
    for (auto& [id, task] : tasks_) ids.push_back(id);
    for (auto id : ids) {
        auto it = tasks_.find(id);
        if (it == tasks_.end() || it->second->stopped) continue;
        auto& task = *it->second;
        bool ready = false;
        try {
            ready = Ready(task);
        } catch (...) {
            // A throwing predicate ends only its own routine; the loop goes on with the rest.
            Log::Exception(std::current_exception(), "routine wait");
            Finish(id);
            continue;
        }
        if (ready) Resume(task);
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    auto it = tasks_.find(handle.id);
    if (it == tasks_.end()) return;
    it->second->stopped = true;
    // A routine that stops itself is finished once it suspends again.
    if (!it->second->running) Finish(handle.id);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    auto it = tasks_.find(handle.id);
    return it != tasks_.end() && !it->second->stopped;
}

void RoutineScheduler::Finish(std::uint64_t id) {
    auto it = tasks_.find(id);
    if (it == tasks_.end()) return;
    // The task leaves the map before its frames are destroyed and onEnd runs, so both may call the
    // scheduler again, and a repeated Finish for this id finds nothing.
    auto task = std::move(it->second);
    tasks_.erase(it);
    auto onEnd = std::move(task->onEnd);
    task.reset();  // destroys the coroutine frames, nested ones included
    if (onEnd) onEnd();
}

void RoutineScheduler::StopAll() {
    while (!tasks_.empty()) {
        auto id = tasks_.begin()->first;
        tasks_.begin()->second->stopped = true;
        if (tasks_.begin()->second->running) break;  // cannot destroy a running frame; its Resume finishes it
        Finish(id);
    }
}

}  // namespace platform
