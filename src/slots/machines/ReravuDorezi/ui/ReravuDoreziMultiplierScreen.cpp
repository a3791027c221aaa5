/*
 * Shows a round's multiplier as text, with the wording and the colour each chosen from the
 * unrounded value.
 */
#include "slots/machines/ReravuDorezi/ui/ReravuDoreziMultiplierScreen.h"

#include <cmath>
#include <cstdio>

namespace game {

std::string ReravuDoreziMultiplierScreen::MultiplierText(double multiplier) {
    char text[64];
    // 2.5 gives "x2.5" and 10.000002 gives "x10.0". Above the limit the value is truncated first,
    // because the format alone would round 12.7 up to "x13" instead of "x12".
    if (multiplier <= 10.05)
        std::snprintf(text, sizeof text, "x%.1f", multiplier);
    else
        std::snprintf(text, sizeof text, "x%.0f", std::trunc(multiplier));
    return text;
}

platform::Color ReravuDoreziMultiplierScreen::GetCetColorByMultiplier(double multiplier) const {
    // The thresholds are the single-precision 0.95 and 1.05 (1.0499999523...).
    if (multiplier < static_cast<double>(0.95f)) return negativeMultiplierColor;
    // Both comparisons are strict, so a value equal to a threshold keeps the normal colour.
    if (multiplier > static_cast<double>(1.05f)) return additiveMultiplierColor;
    return normalMultiplierColor;
}

void ReravuDoreziMultiplierScreen::UpdateMultiplier(double multiplier) {
    if (!multiplierValueText) return;
    multiplierValueText->SetText(MultiplierText(multiplier));
    multiplierValueText->SetColor(GetCetColorByMultiplier(multiplier));
}

}  // namespace game
