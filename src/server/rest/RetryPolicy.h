// How an endpoint operation repeats a failed request: N attempts in all (1 means no retry), the next
// one D seconds of game time after a failure, a failure action after every failed attempt (by default
// the failure is logged), the last failure passed on. "None" is one attempt with nothing logged.
// "No limit" never passes a failure on while the caller keeps the subscription.
#pragma once

#include <climits>
#include <exception>
#include <functional>

namespace game {

struct RetryPolicy {
    int attempts = 1;
    double delaySeconds = 0;
    bool logs = true;
    // Runs after every failed attempt instead of the log line, when set.
    std::function<void(std::exception_ptr)> onFailure;

    static RetryPolicy None() { return {1, 0, false, {}}; }
    static RetryPolicy Attempts(int n, double delaySeconds = 0) { return {n, delaySeconds, true, {}}; }
    static RetryPolicy NoLimit(double delaySeconds) { return {INT_MAX, delaySeconds, true, {}}; }
};

}  // namespace game
