// Awaitable tasks for chains of steps that run over frames (the start-up chain, sign-in): inside a
// Routine, `co_await Await(observable)` gives the stream's first value or throws its error,
// `co_await source.Task()` waits for a CompletionSource, and the engine's WaitSeconds, WaitUntil and
// NextFrame wait on the frame clock. Every wait is checked once per frame by the routine scheduler,
// so results that arrive on another thread must be handed over through a flag or the main-thread
// queue first. A routine that is stopped mid-wait drops its subscription. Keep an awaiter that owns
// anything (these, a WaitUntil with captures) in a named local and await that: GCC 12 can destroy
// such a temporary twice inside a co_await expression. Main thread only.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/engine/Routine.h"
#include "platform/rx/Observable.h"

namespace platform {

// The stream ended (or was never subscribed) without the value the awaiting step needed.
class AwaitedStreamEmpty : public std::runtime_error {
public:
    AwaitedStreamEmpty() : std::runtime_error("The awaited stream completed without a value") {}
};

// A one-shot result set by whoever finishes the work and awaited by a routine. Only the first
// SetResult or SetException counts. Copies share the same result.
template <class T>
class CompletionSource {
    // Declared before the awaiter that names it: clang reads member types in order.
    struct State {
        std::optional<T> value;
        std::exception_ptr error;
    };

public:
    CompletionSource() : state_(std::make_shared<State>()) {}

    bool TrySetResult(T value) const {
        if (IsCompleted()) return false;
        state_->value.emplace(std::move(value));
        return true;
    }
    bool TrySetException(std::exception_ptr error) const {
        if (IsCompleted()) return false;
        state_->error = error;
        return true;
    }
    bool IsCompleted() const { return state_->value.has_value() || state_->error != nullptr; }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const { return state->value.has_value() || state->error; }
        void await_suspend(Routine::Handle h) {
            WaitUntil{[s = state] { return s->value.has_value() || s->error != nullptr; }}.await_suspend(h);
        }
        T await_resume() {
            if (state->error) std::rethrow_exception(state->error);
            return *state->value;
        }
    };
    Awaiter Task() const { return Awaiter{state_}; }

private:
    std::shared_ptr<State> state_;
};

namespace detail {
template <class T>
struct AwaitState {
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
    Disposable subscription;
    bool Finished() const { return done; }
};
}  // namespace detail

// Subscribes when awaited; resumes on the frame after the first value, error or completion.
template <class T>
class ObservableAwaiter {
public:
    explicit ObservableAwaiter(Observable<T> source) : source_(std::move(source)), state_(std::make_shared<detail::AwaitState<T>>()) {}
    ObservableAwaiter(ObservableAwaiter&&) noexcept = default;
    ObservableAwaiter(const ObservableAwaiter&) = delete;
    ~ObservableAwaiter() {
        if (state_) state_->subscription.Dispose();
    }

    bool await_ready() {
        std::weak_ptr<detail::AwaitState<T>> weak = state_;
        auto sub = source_.Subscribe(
            [weak](const T& v) {
                auto s = weak.lock();
                if (!s || s->done) return;
                s->value.emplace(v);
                s->done = true;
                s->subscription.Dispose();
            },
            [weak](std::exception_ptr e) {
                auto s = weak.lock();
                if (!s || s->done) return;
                s->error = e;
                s->done = true;
            },
            [weak] {
                if (auto s = weak.lock()) s->done = true;
            });
        if (state_->done)
            sub.Dispose();
        else
            state_->subscription = sub;
        return state_->done;
    }
    void await_suspend(Routine::Handle h) {
        WaitUntil{[s = state_] { return s->done; }}.await_suspend(h);
    }
    T await_resume() {
        if (state_->error) std::rethrow_exception(state_->error);
        if (!state_->value) throw AwaitedStreamEmpty();
        return std::move(*state_->value);
    }

private:
    Observable<T> source_;
    std::shared_ptr<detail::AwaitState<T>> state_;
};

template <class T>
ObservableAwaiter<T> Await(Observable<T> source) {
    return ObservableAwaiter<T>(std::move(source));
}

}  // namespace platform
