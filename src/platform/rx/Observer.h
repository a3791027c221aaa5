// An observer receives values, then at most one end: an error or completion. After its end, or once
// its subscription is disposed, it ignores everything, so sources need not guard the contract.
#pragma once

#include <exception>
#include <functional>
#include <memory>

namespace platform {

namespace detail {
// What an observer without an error handler does with an error: log it, never throw it out of the frame.
void LogUnhandledError(std::exception_ptr error);
}  // namespace detail

template <class T>
class Observer {
public:
    using NextFn = std::function<void(const T&)>;
    using ErrorFn = std::function<void(std::exception_ptr)>;
    using CompletedFn = std::function<void()>;

    Observer() : state_(std::make_shared<State>()) { state_->stopped = true; }
    Observer(NextFn onNext, ErrorFn onError = {}, CompletedFn onCompleted = {})
        : state_(std::make_shared<State>(State{std::move(onNext), std::move(onError), std::move(onCompleted), false})) {}

    void OnNext(const T& value) const {
        if (state_->stopped || !state_->onNext) return;
        auto keep = state_;  // a handler may drop the last other reference
        keep->onNext(value);
    }

    void OnError(std::exception_ptr error) const {
        if (state_->stopped) return;
        auto keep = state_;
        auto handler = std::move(keep->onError);
        keep->Stop();
        if (handler)
            handler(error);
        else
            detail::LogUnhandledError(error);
    }

    void OnCompleted() const {
        if (state_->stopped) return;
        auto keep = state_;
        auto handler = std::move(keep->onCompleted);
        keep->Stop();
        if (handler) handler();
    }

    // Silences the observer for good and releases what its handlers hold.
    void Stop() const { state_->Stop(); }
    bool IsStopped() const { return state_->stopped; }

private:
    struct State {
        NextFn onNext;
        ErrorFn onError;
        CompletedFn onCompleted;
        bool stopped = false;
        void Stop() {
            stopped = true;
            onNext = nullptr;
            onError = nullptr;
            onCompleted = nullptr;
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace platform
