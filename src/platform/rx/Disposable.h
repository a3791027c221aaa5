// Disposables end subscriptions, timers and requests. A Disposable is a shared handle: copies end the
// same thing, disposing twice is harmless, and the empty handle disposes nothing.
// Main thread only, like everything in rx.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Component;

class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> onDispose);

    void Dispose() const;
    bool IsDisposed() const;
    explicit operator bool() const { return state_ != nullptr; }

    // Ties this disposable to a component: it is disposed when the component is destroyed.
    // Returns *this so a subscription can be written as one expression.
    const Disposable& AddTo(Component& owner) const;

private:
    struct State {
        std::function<void()> onDispose;
        bool disposed = false;
    };
    std::shared_ptr<State> state_;
};

// Owns many disposables and disposes them together. Anything added after disposal is disposed at once.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() { Dispose(); }

    void Add(Disposable d);
    void Dispose();
    // Disposes what it holds but keeps accepting new entries.
    void Clear();
    bool IsDisposed() const { return disposed_; }
    std::size_t Count() const { return items_.size(); }

private:
    std::vector<Disposable> items_;
    bool disposed_ = false;
};

// Holds at most one disposable; setting a new one disposes the previous.
class SerialDisposable {
public:
    void Set(Disposable d);
    void Dispose();
    bool IsDisposed() const { return disposed_; }

private:
    Disposable current_;
    bool disposed_ = false;
};

}  // namespace platform
