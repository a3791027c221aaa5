// A hot stream that its owner pushes into. Observers are called in subscription order. After the
// subject ends, a late subscriber gets the same end at once (one-shot checks rely on this).
// A data source keeps its subject private and hands out AsObservable().
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/rx/Observable.h"

namespace platform {

// Copies of a subject share one state, which holds the subscribers, an ended flag and the error it
// ended with. Pushes go to a copy of the subscriber list, so handlers may subscribe, dispose or
// push again while a notification runs. The first error or completion closes the state, and from
// then on Attach replays that end in place of adding a subscriber.
template <class T>
class Subject {
public:
    Subject() : state_(std::make_shared<State>()) {}

    void OnNext(const T& value) const {
        if (state_->ended) return;
        for (auto& entry : Snapshot()) entry.OnNext(value);
    }

    void OnError(std::exception_ptr error) const {
        if (state_->ended) return;
        // Set before any handler runs, so a push from inside one is ignored and a new subscription
        // there gets the end at once.
        state_->ended = true;
        state_->error = error;
        auto observers = Snapshot();
        state_->observers.clear();
        for (auto& o : observers) o.OnError(error);
    }

    void OnCompleted() const {
        if (state_->ended) return;
        state_->ended = true;
        auto observers = Snapshot();
        state_->observers.clear();
        for (auto& o : observers) o.OnCompleted();
    }

    bool HasObservers() const { return !state_->observers.empty(); }
    bool IsEnded() const { return state_->ended; }

    Disposable Subscribe(const Observer<T>& observer) const { return Attach(state_, observer); }

    Disposable Subscribe(typename Observer<T>::NextFn onNext = {}, typename Observer<T>::ErrorFn onError = {},
                         typename Observer<T>::CompletedFn onCompleted = {}) const {
        return Subscribe(Observer<T>(std::move(onNext), std::move(onError), std::move(onCompleted)));
    }

    Observable<T> AsObservable() const {
        auto state = state_;
        return Observable<T>::Create([state](const Observer<T>& o) { return Attach(state, o); });
    }

private:
    struct Entry {
        std::uint64_t id;
        Observer<T> observer;
    };
    struct State {
        std::vector<Entry> observers;
        std::uint64_t nextId = 1;
        bool ended = false;
        std::exception_ptr error;
    };

    // The copies share their state with the originals: one disposed midway through a notification
    // is already stopped and skips its turn. One added midway waits for the next value.
    std::vector<Observer<T>> Snapshot() const {
        std::vector<Observer<T>> out;
        out.reserve(state_->observers.size());
        for (auto& e : state_->observers) out.push_back(e.observer);
        return out;
    }

    static Disposable Attach(const std::shared_ptr<State>& state, const Observer<T>& observer) {
        if (state->ended) {
            if (state->error)
                observer.OnError(state->error);
            else
                observer.OnCompleted();
            return Disposable();
        }
        auto id = state->nextId++;
        state->observers.push_back(Entry{id, observer});
        std::weak_ptr<State> weak = state;
        // Stopping comes first because a running notification may still hold a copy. The weak
        // pointer keeps a handle from prolonging the subject's state. Removal goes by id since
        // positions shift: with ids 1 and 2, erasing 1 moves 2 to the front, yet its handle still
        // finds it.
        return Disposable([weak, id, observer] {
            observer.Stop();
            if (auto s = weak.lock()) std::erase_if(s->observers, [id](const Entry& e) { return e.id == id; });
        });
    }

    std::shared_ptr<State> state_;
};

// A subscribable event without payload.
using Signal = Subject<Unit>;

}  // namespace platform
