// What one subscription to an endpoint's observable heard: its value, its failure, its completion.
// Endpoint tests watch an operation with it and tick frames until Done.
#pragma once

#include <exception>
#include <optional>

#include "platform/rx/Observable.h"

namespace testsupport {

template <class T>
struct Outcome {
    std::optional<T> value;
    std::exception_ptr error;
    bool completed = false;

    bool Done() const { return completed || error != nullptr; }
};

// The outcome must outlive the subscription (dispose the handle first, or let the answer arrive).
template <class T>
platform::Disposable Watch(const platform::Observable<T>& source, Outcome<T>& out) {
    return source.Subscribe([&out](const T& v) { out.value = v; }, [&out](std::exception_ptr e) { out.error = e; },
                            [&out] { out.completed = true; });
}

template <class E>
bool Is(std::exception_ptr e) {
    if (!e) return false;
    try {
        std::rethrow_exception(e);
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace testsupport
