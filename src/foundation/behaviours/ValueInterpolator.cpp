/*
 * Runs a tween from 0 to 1 and maps it onto the requested range, storing each step before
 * publishing it.
 */
#include "foundation/behaviours/ValueInterpolator.h"

#include "platform/tween/Tweens.h"

namespace game {

ValueInterpolator::~ValueInterpolator() { Dispose(); }

platform::Tween ValueInterpolator::StartCounting(double startValue, double endValue, float duration) {
    // Has to precede the assignment to _tween: the old handle is lost there, and two tweens would
    // then write _currentValue in turn.
    Dispose();
    _tween = platform::Tweens::Value(0.0f, 1.0f, duration, [this, startValue, endValue](float t) {
        // From 100 to 300, t = 0.25 gives 150.
        _currentValue = startValue + (endValue - startValue) * static_cast<double>(t);
        _onValueUpdated.OnNext(_currentValue);
    });
    return _tween;
}

platform::Tween ValueInterpolator::StartCounting(double endValue, float duration) {
    return StartCounting(_currentValue, endValue, duration);
}

void ValueInterpolator::Dispose() {
    if (_tween.IsActive()) _tween.Kill(false);
}

}  // namespace game
