/*
 * Drives a displayed whole number with a tween that runs from 0 to 1. Each step turns the tween's
 * progress into a value and passes it to SetValue, which stores it and redraws the text. _counting
 * holds the current tween, so that a new count or the counter's destruction can stop it.
 */
#include "slots/presentation/effects/ImagesBasedCounter.h"

#include <cmath>

#include "platform/services/NumberFormat.h"
#include "platform/tween/Tweens.h"

namespace game {

void ImagesBasedCounter::SetValue(std::int64_t value) {
    _value = value;
    const std::string text = valueConverter ? valueConverter(value) : platform::FormatNumber(value, "##,0");
    if (converter) converter->Convert(text);
}

platform::Tween ImagesBasedCounter::StartCounting(std::int64_t start, std::int64_t end, double duration) {
    // The old count is killed first, or its next step would overwrite the new start value.
    _counting.Kill();
    SetValue(start);
    auto self = RefAs<ImagesBasedCounter>();
    // Both ends become doubles before the subtraction, so a very wide range cannot overflow the
    // integer type. Truncation then drops the fraction: from 100 to 250 at t = 0.25, 37.5 becomes
    // 37 and 137 is shown.
    const double span = static_cast<double>(end) - static_cast<double>(start);
    _counting = platform::Tweens::Value(0, 1, duration,
                                        [self, start, end, span](float t) {
                                            if (!self) return;
                                            // The last step writes the end itself: a double loses
                                            // digits of very large amounts.
                                            self->SetValue(t >= 1 ? end
                                                                  : start + static_cast<std::int64_t>(
                                                                                std::trunc(span * t)));
                                        })
                    .SetEase(platform::Ease::Linear)
                    .SetTarget(*this);
    return _counting;
}

platform::Tween ImagesBasedCounter::StartCounting(std::int64_t end, double duration) {
    return StartCounting(_value, end, duration);
}

void ImagesBasedCounter::OnDestroy() { _counting.Kill(); }

}  // namespace game
