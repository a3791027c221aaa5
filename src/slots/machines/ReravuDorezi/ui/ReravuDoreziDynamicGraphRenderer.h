// ReravuDorezi's running chart of the last round multipliers on a polyline, oldest at the left: a
// first point at x = 0, one point per value from initialOffset to the right edge, and a copy of the
// last point (numberOfValues + 2 points), heights scaled by the larger of the chart's top and its
// largest value. AddValue drops the oldest value, slides the others one slot left over the animation
// and appends the new one, then colours the line by it (high above 1.001, neutral above 0.999, low
// otherwise). With the Log scale every value is shown as log10(v + 1). A scene component; main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/LineRenderer.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tween.h"

namespace game {

class ReravuDoreziDynamicGraphRenderer : public platform::Component {
public:
    enum class Scale { Linear = 0, Log = 1 };
    static constexpr float LineColorFadeDuration = 0.2f;

    // Editor values.
    platform::Ref<platform::LineRenderer> lineRenderer;
    Scale scaleType = Scale::Linear;
    std::int32_t numberOfValues = 10;
    float initialOffset = 0;
    platform::Color highValueColor{0.2f, 0.9f, 0.3f, 1};
    platform::Color neutralValueColor = platform::Color::white();
    platform::Color lowValueColor{0.9f, 0.2f, 0.2f, 1};
    platform::Ref<platform::RectTransform> rectTransform;

    // The chart's top (log-scaled with Log), the step's duration, and numberOfValues random values
    // uniform in 0..top. Throws std::out_of_range for a scale other than Linear or Log.
    void Initialize(float maxY, float addValueAnimationDuration);
    platform::Tween AddValue(float y);
    void UpdateLineColor(float rawY);
    platform::Color GetLineColorByValue(float y) const;
    static float Log10Transformation(float y);

    const std::vector<float>& Values() const { return _yValues; }
    float MaxScaledY() const { return _maxScaledY; }
    // The polyline's points for the given values.
    std::vector<platform::Vector3> Layout(const std::vector<float>& values) const;

private:
    float _maxScaledY = 2;
    float _animationDuration = 0;
    std::vector<float> _yValues;
    platform::Tween _step;
};

}  // namespace game
