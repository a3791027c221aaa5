// Routines: C++20 coroutines that the frame loop resumes on later frames, the way scene scripts wait.
//
//   Routine Blink(Ref<GameObject> o) {
//       co_await WaitSeconds(0.5);          // scaled game time
//       co_await WaitUntil([&] { return ready; });
//       co_await NextFrame();
//       co_await OtherRoutine();            // runs the nested routine to its end
//   }
//
// A routine runs at once up to its first wait when started. Each frame, after the components' updates,
// every waiting routine whose wait is over resumes. A routine started by a component stops when the
// component is disabled, its object deactivated, or destroyed. An exception that leaves a routine is
// logged and ends that routine only; a nested routine's exception reaches the routine awaiting it.
// With GCC 12, await an awaiter that owns resources (a WaitUntil whose predicate captures) from a
// named local rather than a temporary in a larger expression: that compiler can destroy such a
// temporary twice.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

namespace detail {
struct RoutineTask;
}

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Awaiting a routine runs it as part of the awaiting one.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() noexcept { return !child.Valid(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();
};

inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

// Resumes on the next frame.
struct NextFrame {
    bool await_ready() noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() noexcept {}
};

// Resumes on the first frame at which the scaled game time has advanced by the given seconds.
struct WaitSeconds {
    double seconds;
    bool await_ready() noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() noexcept {}
};

// The same on unscaled time.
struct WaitSecondsRealtime {
    double seconds;
    bool await_ready() noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() noexcept {}
};

// Resumes on the first frame (checked after the updates) at which the predicate holds.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() { return predicate && predicate(); }
    void await_suspend(Routine::Handle h);
    void await_resume() noexcept {}
};

struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace platform
