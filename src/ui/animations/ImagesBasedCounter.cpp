/*
 * Feeds each value the interpolator passes through a text converter into the picture converter.
 * Awake makes the one subscription that leads to Draw, so StartCounting merely configures and
 * returns the interpolator's tween, and OnDestroy ends both.
 */
#include "ui/animations/ImagesBasedCounter.h"

#include <cmath>

#include "platform/services/Culture.h"
#include "platform/services/NumberFormat.h"

namespace game {

std::string DefaultImagesBasedValueConverter::Format(double value) {
    // Truncation goes toward zero, so -1.9 gives -1; the fixed culture keeps the grouping the same
    // on every device.
    return platform::FormatNumber(static_cast<std::int64_t>(std::trunc(value)), "##,0",
                                  platform::CultureInfo::GetCultureInfo("en-GB").NumberFormat());
}

std::string DefaultImagesBasedValueConverter::Convert(double value) const { return Format(value); }

void ImagesBasedCounter::Awake() {
    _steps = _interpolator.OnValueUpdated().Subscribe([this](double value) { Draw(value); });
}

void ImagesBasedCounter::Draw(double value) {
    const std::string text =
        valueConverter ? valueConverter->Convert(value) : DefaultImagesBasedValueConverter::Format(value);
    if (stringToImagesConverter) stringToImagesConverter->Convert(text);
}

platform::Tween ImagesBasedCounter::StartCounting(double start, double end, float duration) {
    return _interpolator.StartCounting(start, end, duration).SetEase(platform::Ease::Linear).SetTarget(*this);
}

platform::Tween ImagesBasedCounter::StartCounting(double end, float duration) {
    // Starting at the current value lets an interrupted count go on without a jump.
    return StartCounting(_interpolator.CurrentValue(), end, duration);
}

void ImagesBasedCounter::OnDestroy() {
    _interpolator.Dispose();
    _steps.Dispose();
}

}  // namespace game
