#include "foundation/extensions/TweenExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/tween/Tweens.h"

namespace game::TweenExtensions {

namespace {

// The value at fraction f. A difference beyond 64 bits falls back to doubles, and a result beyond
// the 64-bit range is held at its end, so extreme balances neither wrap nor overflow.
std::int64_t ValueAt(std::int64_t start, std::int64_t end, double f) {
    std::int64_t difference = 0;
    double value = 0;
    if (__builtin_sub_overflow(end, start, &difference))
        value = static_cast<double>(start) + f * (static_cast<double>(end) - static_cast<double>(start));
    else
        value = static_cast<double>(start) + f * static_cast<double>(difference);
    constexpr double kTop = 9223372036854775808.0;  // 2^63, the first double above the range
    if (std::isnan(value)) return start;
    if (value >= kTop) return std::numeric_limits<std::int64_t>::max();
    if (value <= -kTop) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(std::trunc(value));
}

}  // namespace

platform::Tween To(std::function<void(std::int64_t)> callback, std::int64_t startValue, std::int64_t endValue,
                   float duration) {
    return platform::Tweens::Value(0.0f, 1.0f, duration,
                                   [callback = std::move(callback), startValue, endValue](float fraction) {
                                       if (callback) callback(ValueAt(startValue, endValue, fraction));
                                   })
        .SetEase(platform::Ease::Linear);
}

float TimeUntilCompletion(const platform::Tween* tween) {
    if (!tween || !*tween) return 0;
    const double left = tween->Duration(true) - tween->Elapsed(true);
    return left > 0 ? static_cast<float>(left) : 0.0f;
}

}  // namespace game::TweenExtensions
