// What one subscription to an endpoint's observable heard: its value, its failure, its completion.
// Endpoint tests watch an operation with it and tick frames until Done. Endpoint tables hold their
// operations as Operation rows, whatever each one's reply, and check the first request of a row
// with ExpectSent.
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <optional>

#include "platform/rx/Observable.h"
#include "support/LoopbackHttpServer.h"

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

// What a subscription to an operation of any reply heard.
struct Heard {
    int values = 0;
    bool completed = false;
    std::exception_ptr error;
    bool Done() const { return completed || error != nullptr; }
};

// Subscribes to one operation; the handle ends the subscription.
using Operation = std::function<platform::Disposable(Heard& heard)>;

template <class Make>
Operation Op(Make make) {
    return [make](Heard& heard) {
        using T = typename decltype(make())::value_type;
        return make().Subscribe([&heard](const T&) { ++heard.values; },
                                [&heard](std::exception_ptr e) { heard.error = e; }, [&heard] { heard.completed = true; });
    };
}

// A request of a row: its verb and target exactly as sent, "Bearer {token}" or no Authorization at
// all (token null), and its body unless body is null (a GET).
inline void ExpectSent(const RecordedRequest& sent, const char* method, const char* target, const char* token,
                       const char* body) {
    EXPECT_EQ(sent.method, method);
    EXPECT_EQ(sent.target, target);
    if (token) {
        EXPECT_EQ(sent.Header("Authorization"), std::string("Bearer ") + token);
    } else {
        EXPECT_FALSE(sent.HasHeader("Authorization"));
    }
    if (body) {
        EXPECT_EQ(sent.body, body);
    }
}

}  // namespace testsupport
