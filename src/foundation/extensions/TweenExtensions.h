// Tweens of whole numbers and the time left on a tween: counters of coins and points that run from an
// old balance to a new one, and code that waits for an animation before the next step. The tween runs
// on the frame loop (Tweens.h); main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/tween/Tween.h"

namespace game::TweenExtensions {

// A linear tween of a fraction f from 0 to 1 over duration seconds that calls callback with
// startValue + f x (endValue - startValue) at every step, truncated toward zero: the difference is
// taken in 64-bit integers, the product and the sum in double precision (a difference beyond 64 bits
// in doubles, and a result beyond the 64-bit range held at its end). Ends exactly on endValue for
// values a double holds exactly. The caller may chain, kill or await it.
platform::Tween To(std::function<void(std::int64_t)> callback, std::int64_t startValue, std::int64_t endValue,
                   float duration);

// Seconds until the tween ends: its full duration with loops minus what has run, never below 0;
// 0 for no tween, infinite for an endless one.
float TimeUntilCompletion(const platform::Tween* tween);
inline float TimeUntilCompletion(const platform::Tween& tween) { return TimeUntilCompletion(&tween); }

}  // namespace game::TweenExtensions
