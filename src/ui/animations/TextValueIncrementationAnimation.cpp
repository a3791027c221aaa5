/*
 * Runs a linear tween over a whole number and writes each step to the text. The tween reads its
 * start from the stored value and writes through SetValue, so counted and directly set values
 * share one path.
 */
#include "ui/animations/TextValueIncrementationAnimation.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "foundation/format/EngineeringNotation.h"
#include "platform/services/NumberFormat.h"
#include "platform/tween/Tweens.h"

namespace game {

void TextValueIncrementationAnimation::UpdateValueWithAnimation(std::int64_t endValue) {
    // Two live tweens would overwrite each other's value, so the old one goes first.
    _tween.Kill();
    _tween = platform::Tweens::To<double>([this] { return static_cast<double>(_currentValue); },
                                          [this](const double& value) { SetValue(std::llround(value)); },
                                          static_cast<double>(endValue), duration)
                 .SetEase(platform::Ease::Linear)
                 .SetTarget(*this);
}

void TextValueIncrementationAnimation::SetValue(std::int64_t value) {
    // Stored even when there is no text, so a count still advances.
    _currentValue = value;
    if (!text) return;
    if (displayMethod == DisplayMethod::ENGINEERING_NOTATION) {
        text->SetText(EngineeringNotation::Convert(static_cast<double>(value), 4));
    } else if (std::all_of(pattern.begin(), pattern.end(), [](unsigned char c) { return std::isspace(c); })) {
        text->SetText(std::to_string(value));
    } else {
        text->SetText(platform::FormatNumber(value, pattern));
    }
}

}  // namespace game
