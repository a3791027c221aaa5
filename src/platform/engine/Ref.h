// Weak handles to engine objects and components. A handle becomes none once its object has been
// destroyed (at the end of the frame in which Destroy was asked), so it never dangles.
#pragma once

#include <memory>

namespace platform {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(const std::shared_ptr<T>& p) : ptr_(p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.weak()) {}

    // The live object, or nullptr once it is destroyed.
    T* get() const {
        auto p = ptr_.lock();
        if (!p || p->IsDestroyed()) return nullptr;
        return p.get();
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(const T* other) const { return get() == other; }

    const std::weak_ptr<T>& weak() const { return ptr_; }
    void Reset() { ptr_.reset(); }

private:
    std::weak_ptr<T> ptr_;
};

}  // namespace platform
