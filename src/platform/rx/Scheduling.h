// Stream operators that wait on the frame loop: timers, retries with a delay, and delivery on the
// main thread. Waits count the current engine's scaled game time unless said otherwise, so tests
// drive them by ticking frames.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/rx/Observable.h"

namespace platform {

namespace detail {
// Runs action after delay seconds on the frame loop; the result cancels it.
Disposable ScheduleOnFrameClock(double delaySeconds, std::function<void()> action, bool unscaled);
// A poster bound to the current engine's main-thread queue: call it from any thread to run work at
// the start of the next frame. Take it on the main thread.
std::function<void(std::function<void()>)> MainThreadPoster();
}  // namespace detail

// Yields 0 once, after the delay, then completes.
inline Observable<std::int64_t> Timer(double seconds, bool unscaled = false) {
    return Observable<std::int64_t>::Create([seconds, unscaled](const Observer<std::int64_t>& o) {
        return detail::ScheduleOnFrameClock(seconds, [o] {
            o.OnNext(0);
            o.OnCompleted();
        }, unscaled);
    });
}

// Yields 0, 1, 2, ... every period, starting one period after subscription.
inline Observable<std::int64_t> Interval(double period, bool unscaled = false) {
    return Observable<std::int64_t>::Create([period, unscaled](const Observer<std::int64_t>& o) {
        struct State {
            SerialDisposable timer;
            std::int64_t count = 0;
            std::function<void()> tick;
        };
        auto state = std::make_shared<State>();
        std::weak_ptr<State> weak = state;
        // The pending timer holds the state, so an interval runs until disposed even when its
        // subscription handle was dropped.
        state->tick = [weak, o, period, unscaled] {
            auto s = weak.lock();
            if (!s) return;
            o.OnNext(s->count++);
            s->timer.Set(detail::ScheduleOnFrameClock(period, [s] { if (s->tick) s->tick(); }, unscaled));
        };
        state->timer.Set(detail::ScheduleOnFrameClock(period, [state] { if (state->tick) state->tick(); }, unscaled));
        return Disposable([state] {
            state->timer.Dispose();
            state->tick = nullptr;
        });
    });
}

// The retry count meaning "no limit".
inline constexpr int kRetryForever = INT_MAX;

// Subscribes to source up to `attempts` times in all. After each failed attempt onFailure runs with
// the error (the last one included); while attempts remain, the next one starts `delaySeconds` later
// (at once when zero) as a new subscription. The last failure is passed on, and so is at once a
// failure that `retries` (when given) says is not worth another attempt. Disposing cancels a pending
// delay and the attempt in flight.
template <class T>
Observable<T> RetryWithDelay(const Observable<T>& source, int attempts, double delaySeconds,
                             std::function<void(std::exception_ptr)> onFailure = {},
                             std::function<bool(std::exception_ptr)> retries = {}) {
    return Observable<T>::Create([source, attempts, delaySeconds, onFailure, retries](const Observer<T>& o) {
        struct State {
            SerialDisposable attempt;
            SerialDisposable delay;
            int made = 0;
            bool running = false;
            bool again = false;
            bool disposed = false;
            std::function<void()> start;
        };
        auto state = std::make_shared<State>();
        std::weak_ptr<State> weak = state;
        state->start = [weak, source, attempts, delaySeconds, onFailure, retries, o] {
            auto s = weak.lock();
            if (!s || s->disposed) return;
            if (s->running) {  // a failure inside Subscribe: loop instead of recursing
                s->again = true;
                return;
            }
            s->running = true;
            do {
                s->again = false;
                ++s->made;
                s->attempt.Set(source.Subscribe(
                    [o](const T& v) { o.OnNext(v); },
                    // Holds the state strongly: a subscription whose handle was dropped still runs
                    // to its end. The observer releases this when it stops.
                    [st = s, attempts, delaySeconds, onFailure, retries, o](std::exception_ptr e) {
                        if (st->disposed) return;
                        if (onFailure) onFailure(e);
                        if (st->disposed) return;
                        if (st->made >= attempts || (retries && !retries(e))) {
                            st->start = nullptr;
                            o.OnError(e);
                        } else if (delaySeconds > 0) {
                            st->delay.Set(detail::ScheduleOnFrameClock(
                                delaySeconds, [st] { if (st->start) st->start(); }, false));
                        } else {
                            st->start();
                        }
                    },
                    [o] { o.OnCompleted(); }));
            } while (s->again && !s->disposed);
            s->running = false;
        };
        state->start();
        return Disposable([state] {
            state->disposed = true;
            state->delay.Dispose();
            state->attempt.Dispose();
            state->start = nullptr;
        });
    });
}

// Delivers every notification on the main thread at the start of a later frame, in order.
// Disposing drops what has not been delivered yet.
template <class T>
Observable<T> ObserveOnMainThread(const Observable<T>& source) {
    return Observable<T>::Create([source](const Observer<T>& o) {
        auto alive = std::make_shared<bool>(true);
        auto poster = detail::MainThreadPoster();
        auto post = [alive, poster](std::function<void()> fn) {
            poster([alive, fn = std::move(fn)] {
                if (*alive) fn();
            });
        };
        auto sub = source.Subscribe([o, post](const T& v) { post([o, v] { o.OnNext(v); }); },
                                    [o, post](std::exception_ptr e) { post([o, e] { o.OnError(e); }); },
                                    [o, post] { post([o] { o.OnCompleted(); }); });
        return Disposable([alive, sub] {
            *alive = false;
            sub.Dispose();
        });
    });
}

}  // namespace platform
