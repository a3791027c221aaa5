// The observable value: holds one value, hands it to every new subscriber, and notifies on every write
// that changes it; a write of an equal value notifies nobody.
//
// A ReactiveProperty is a reference to its value: copies share the value and its subscribers, the way
// views and the records they watch share one live object. Assigning another ReactiveProperty rebinds
// the reference (the old subscribers keep watching the old value); SetValue writes into it.
#pragma once

#include <memory>
#include <utility>

#include "platform/rx/Subject.h"

namespace platform {

template <class T>
class ReadOnlyReactiveProperty;

template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() : state_(std::make_shared<State>()) {}
    explicit ReactiveProperty(T initial) : state_(std::make_shared<State>(State{std::move(initial), {}})) {}

    const T& Value() const { return state_->value; }

    void SetValue(T value) const {
        if (state_->value == value) return;
        state_->value = std::move(value);
        state_->changes.OnNext(state_->value);
    }

    // Notifies even when the value is unchanged.
    void SetValueAndForceNotify(T value) const {
        state_->value = std::move(value);
        state_->changes.OnNext(state_->value);
    }

    // The current value at once, then every change.
    Disposable Subscribe(typename Observer<T>::NextFn onNext, typename Observer<T>::ErrorFn onError = {},
                         typename Observer<T>::CompletedFn onCompleted = {}) const {
        return AsObservable().Subscribe(std::move(onNext), std::move(onError), std::move(onCompleted));
    }

    Observable<T> AsObservable() const {
        auto state = state_;
        return Observable<T>::Create([state](const Observer<T>& o) {
            o.OnNext(state->value);
            return state->changes.Subscribe(o);
        });
    }

    // Only the changes, without the current value.
    Observable<T> Changes() const { return state_->changes.AsObservable(); }

    bool HasObservers() const { return state_->changes.HasObservers(); }

    // True when both handles refer to the same live value.
    bool SameAs(const ReactiveProperty& other) const { return state_ == other.state_; }

    ReadOnlyReactiveProperty<T> AsReadOnly() const;

private:
    friend class ReadOnlyReactiveProperty<T>;
    struct State {
        T value{};
        Subject<T> changes;
    };
    std::shared_ptr<State> state_;
};

// A view of a ReactiveProperty that cannot write it.
template <class T>
class ReadOnlyReactiveProperty {
public:
    explicit ReadOnlyReactiveProperty(ReactiveProperty<T> source) : source_(std::move(source)) {}
    const T& Value() const { return source_.Value(); }
    Disposable Subscribe(typename Observer<T>::NextFn onNext, typename Observer<T>::ErrorFn onError = {},
                         typename Observer<T>::CompletedFn onCompleted = {}) const {
        return source_.Subscribe(std::move(onNext), std::move(onError), std::move(onCompleted));
    }
    Observable<T> AsObservable() const { return source_.AsObservable(); }

private:
    ReactiveProperty<T> source_;
};

template <class T>
ReadOnlyReactiveProperty<T> ReactiveProperty<T>::AsReadOnly() const {
    return ReadOnlyReactiveProperty<T>(*this);
}

}  // namespace platform
