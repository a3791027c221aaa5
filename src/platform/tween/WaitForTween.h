// Lets a routine wait for a tween: co_await WaitForTween(tween) resumes at the routines' step of the
// first frame at which the tween has ended (completed or killed); with the frame order of Tweens.h,
// a tween that ends in frame N resumes its waiter in frame N + 1. An ended or empty tween does not wait.
#pragma once

#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

namespace platform {

inline WaitUntil WaitForTween(Tween tween) {
    return WaitUntil{[tween = std::move(tween)] { return !tween.IsActive(); }};
}

}  // namespace platform
