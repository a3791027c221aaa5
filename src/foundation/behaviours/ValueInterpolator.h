// Counts a number from one value to another over time on a tween (a balance that runs up, points that
// fill a bar), publishing every step. A plain object, not a scene component: the view that owns it
// subscribes to OnValueUpdated for its own lifetime and disposes the interpolator with it. One count
// runs at a time: starting another cuts the running one short where it stands. Main thread only.
#pragma once

#include "platform/rx/Subject.h"
#include "platform/tween/Tween.h"

namespace game {

class ValueInterpolator {
public:
    ValueInterpolator() = default;
    ValueInterpolator(const ValueInterpolator&) = delete;
    ValueInterpolator& operator=(const ValueInterpolator&) = delete;
    // Kills a running count, so its steps never reach a gone interpolator.
    ~ValueInterpolator();

    // The value reached; 0 until a count makes a step.
    double CurrentValue() const { return _currentValue; }
    // Each step's value, once it is CurrentValue.
    platform::Observable<double> OnValueUpdated() const { return _onValueUpdated.AsObservable(); }
    // The running count's tween, or an ended or empty handle.
    const platform::Tween& tween() const { return _tween; }

    // Counts from startValue to endValue over duration seconds with the tween library's default ease.
    platform::Tween StartCounting(double startValue, double endValue, float duration);
    // Counts on from CurrentValue.
    platform::Tween StartCounting(double endValue, float duration);

    // Kills the running count, if any, where it stands (no jump to its end).
    void Dispose();
    // Kept for callers that reset their counters; the interpolator has nothing to reset.
    void ResetCounter() {}

private:
    double _currentValue = 0;
    platform::Subject<double> _onValueUpdated;
    platform::Tween _tween;
};

}  // namespace game
