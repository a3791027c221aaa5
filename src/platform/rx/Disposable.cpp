/*
 * Ends work through shared handles: the first Dispose on any copy runs the stored action, and the
 * composite and serial holders build on that. State is updated before an action runs, because
 * actions may call back into the same object.
 */
#include "platform/rx/Disposable.h"

#include "platform/engine/Component.h"

namespace platform {

Disposable::Disposable(std::function<void()> onDispose)
    : state_(std::make_shared<State>(State{std::move(onDispose), false})) {}

void Disposable::Dispose() const {
    if (!state_ || state_->disposed) return;
    state_->disposed = true;
    // Moved out so that the action's captures are freed after it ran, even while copies of the
    // handle remain.
    auto fn = std::move(state_->onDispose);
    state_->onDispose = nullptr;
    if (fn) fn();
}

bool Disposable::IsDisposed() const { return !state_ || state_->disposed; }

const Disposable& Disposable::AddTo(Component& owner) const {
    owner.Disposables().Add(*this);
    return *this;
}

void CompositeDisposable::Add(Disposable d) {
    if (disposed_) {
        d.Dispose();
        return;
    }
    // Drop entries that ended on their own so a long-lived owner does not grow without bound.
    if (items_.size() >= 64 && items_.size() % 64 == 0) {
        // Sweeps only at sizes 64, 128, 192 and so on, not at every Add.
        std::erase_if(items_, [](const Disposable& x) { return x.IsDisposed(); });
    }
    items_.push_back(std::move(d));
}

void CompositeDisposable::Dispose() {
    disposed_ = true;
    Clear();
}

void CompositeDisposable::Clear() {
    // Emptied first, so an action that calls Add does not disturb the loop.
    auto items = std::move(items_);
    items_.clear();
    for (auto& d : items) d.Dispose();
}

void SerialDisposable::Set(Disposable d) {
    if (disposed_) {
        d.Dispose();
        return;
    }
    auto previous = std::move(current_);
    current_ = std::move(d);
    previous.Dispose();
}

void SerialDisposable::Dispose() {
    disposed_ = true;
    auto previous = std::move(current_);
    current_ = Disposable();
    previous.Dispose();
}

}  // namespace platform
