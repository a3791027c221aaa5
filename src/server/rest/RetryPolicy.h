// How an endpoint operation repeats a failed request: N attempts in all (1 means no retry), the next
// one D seconds of game time after a failure, a failure action after every failed attempt (by default
// the failure is logged), the last failure passed on. "None" is one attempt with nothing logged.
// "No limit" never passes a failure on while the caller keeps the subscription; "no limit unless
// refused" passes on at once a refusal for good (an HTTP 4xx other than 408 and 429), which another
// attempt would only repeat.
#pragma once

#include <climits>
#include <exception>
#include <functional>

#include "foundation/HttpExceptions.h"

namespace game {

struct RetryPolicy {
    int attempts = 1;
    double delaySeconds = 0;
    bool logs = true;
    // Runs after every failed attempt instead of the log line, when set.
    std::function<void(std::exception_ptr)> onFailure;
    // Whether a failure is worth another attempt, when set (else every failure is).
    std::function<bool(std::exception_ptr)> retries;

    static RetryPolicy None() { return {1, 0, false, {}, {}}; }
    static RetryPolicy Attempts(int n, double delaySeconds = 0) { return {n, delaySeconds, true, {}, {}}; }
    static RetryPolicy NoLimit(double delaySeconds) { return {INT_MAX, delaySeconds, true, {}, {}}; }
    static RetryPolicy NoLimitUnlessRefused(double delaySeconds) {
        return {INT_MAX, delaySeconds, true, {}, [](std::exception_ptr e) { return !IsRefusedForGood(e); }};
    }
    // The same, but a 401 is worth another attempt: the client renews the session before it.
    static RetryPolicy NoLimitUnlessRefusedButExpired(double delaySeconds) {
        return {INT_MAX, delaySeconds, true, {}, [](std::exception_ptr e) { return !IsRefusedForGood(e) || IsExpired(e); }};
    }
    // An HTTP reply of 401.
    static bool IsExpired(std::exception_ptr error) {
        try {
            if (error) std::rethrow_exception(error);
        } catch (const HttpErrorException& e) {
            return e.StatusCode() == 401;
        } catch (...) {
        }
        return false;
    }

    // An HTTP reply of 400 to 499 other than 408 (timeout) and 429 (too many requests).
    static bool IsRefusedForGood(std::exception_ptr error) {
        try {
            if (error) std::rethrow_exception(error);
        } catch (const HttpErrorException& e) {
            const auto status = e.StatusCode();
            return status >= 400 && status < 500 && status != 408 && status != 429;
        } catch (...) {
        }
        return false;
    }
};

}  // namespace game
