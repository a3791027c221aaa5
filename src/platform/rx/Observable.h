// Cold observables: nothing happens until a subscription, and every subscription runs the source anew
// (for a server call: every subscription sends its own request). The operators here need no clock;
// those that wait on the frame loop are in rx/Scheduling.h.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/rx/Disposable.h"
#include "platform/rx/Observer.h"
#include "platform/rx/Unit.h"

namespace platform {

template <class T>
class Observable {
public:
    using value_type = T;
    using SubscribeFn = std::function<Disposable(const Observer<T>&)>;

    Observable() = default;
    explicit Observable(SubscribeFn fn) : subscribe_(std::make_shared<SubscribeFn>(std::move(fn))) {}

    // The source runs at each subscription; what it returns is disposed when the subscription ends.
    static Observable Create(SubscribeFn fn) { return Observable(std::move(fn)); }

    // Builds the observable to subscribe at each subscription.
    static Observable Defer(std::function<Observable()> factory) {
        return Create([factory = std::move(factory)](const Observer<T>& o) { return factory().Subscribe(o); });
    }

    static Observable Return(T value) {
        return Create([value = std::move(value)](const Observer<T>& o) {
            o.OnNext(value);
            o.OnCompleted();
            return Disposable();
        });
    }

    static Observable Throw(std::exception_ptr error) {
        return Create([error](const Observer<T>& o) {
            o.OnError(error);
            return Disposable();
        });
    }

    static Observable Empty() {
        return Create([](const Observer<T>& o) {
            o.OnCompleted();
            return Disposable();
        });
    }

    static Observable Never() {
        return Create([](const Observer<T>&) { return Disposable(); });
    }

    Disposable Subscribe(const Observer<T>& observer) const {
        if (!subscribe_) {
            observer.OnCompleted();
            return Disposable();
        }
        Disposable inner;
        try {
            inner = (*subscribe_)(observer);
        } catch (...) {
            observer.OnError(std::current_exception());
        }
        return Disposable([observer, inner] {
            observer.Stop();
            inner.Dispose();
        });
    }

    Disposable Subscribe(typename Observer<T>::NextFn onNext = {}, typename Observer<T>::ErrorFn onError = {},
                         typename Observer<T>::CompletedFn onCompleted = {}) const {
        return Subscribe(Observer<T>(std::move(onNext), std::move(onError), std::move(onCompleted)));
    }

    // Maps every value. An exception thrown by the mapping fails the stream.
    template <class F, class U = std::invoke_result_t<F, const T&>>
    Observable<U> Select(F f) const {
        auto source = *this;
        return Observable<U>::Create([source, f = std::move(f)](const Observer<U>& o) {
            return source.Subscribe(
                [o, f](const T& v) {
                    std::optional<U> mapped;
                    try {
                        mapped.emplace(f(v));
                    } catch (...) {
                        o.OnError(std::current_exception());
                        return;
                    }
                    o.OnNext(*mapped);  // a throwing observer is not the mapping's failure
                },
                [o](std::exception_ptr e) { o.OnError(e); }, [o] { o.OnCompleted(); });
        });
    }

    Observable<Unit> AsUnitObservable() const {
        return Select([](const T&) { return Unit{}; });
    }

    // Runs an action on each value before passing it on.
    Observable Do(std::function<void(const T&)> onNext) const {
        auto source = *this;
        return Create([source, onNext = std::move(onNext)](const Observer<T>& o) {
            return source.Subscribe(
                [o, onNext](const T& v) {
                    onNext(v);
                    o.OnNext(v);
                },
                [o](std::exception_ptr e) { o.OnError(e); }, [o] { o.OnCompleted(); });
        });
    }

    // Runs an action on an error before passing it on.
    Observable DoOnError(std::function<void(std::exception_ptr)> onError) const {
        auto source = *this;
        return Create([source, onError = std::move(onError)](const Observer<T>& o) {
            return source.Subscribe([o](const T& v) { o.OnNext(v); },
                                    [o, onError](std::exception_ptr e) {
                                        onError(e);
                                        o.OnError(e);
                                    },
                                    [o] { o.OnCompleted(); });
        });
    }

    // Runs an action once when the subscription ends: by error, completion or disposal.
    Observable Finally(std::function<void()> action) const {
        auto source = *this;
        return Create([source, action = std::move(action)](const Observer<T>& o) {
            auto once = std::make_shared<std::function<void()>>(action);
            auto fire = [once] {
                if (auto f = std::exchange(*once, nullptr)) f();
            };
            auto sub = source.Subscribe([o](const T& v) { o.OnNext(v); },
                                        [o, fire](std::exception_ptr e) {
                                            o.OnError(e);
                                            fire();
                                        },
                                        [o, fire] {
                                            o.OnCompleted();
                                            fire();
                                        });
            return Disposable([sub, fire] {
                sub.Dispose();
                fire();
            });
        });
    }

    // Marks a run: `begin` at each subscription, `end` once when it ends (error, completion or
    // disposal). Unlike Finally, `end` comes before the observer hears of the end, so a handler that
    // subscribes again leaves the mark set for the new run.
    Observable WhileRunning(std::function<void()> begin, std::function<void()> end) const {
        auto source = *this;
        return Create([source, begin = std::move(begin), end = std::move(end)](const Observer<T>& o) {
            begin();
            auto once = std::make_shared<std::function<void()>>(end);
            auto fire = [once] {
                if (auto f = std::exchange(*once, nullptr)) f();
            };
            auto sub = source.Subscribe([o](const T& v) { o.OnNext(v); },
                                        [o, fire](std::exception_ptr e) {
                                            fire();
                                            o.OnError(e);
                                        },
                                        [o, fire] {
                                            fire();
                                            o.OnCompleted();
                                        });
            return Disposable([sub, fire] {
                sub.Dispose();
                fire();
            });
        });
    }

private:
    std::shared_ptr<const SubscribeFn> subscribe_;
};

}  // namespace platform
