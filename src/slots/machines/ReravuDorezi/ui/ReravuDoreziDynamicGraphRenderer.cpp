/*
 * Keeps a fixed-length window of values and animates it as a line. Initialize sets the scale and
 * fills the window, and must run before AddValue for the top and duration to apply. Stored values
 * are already on the chart's scale, while colours are chosen from the raw value. Layout turns
 * values into points, and AddValue blends between the layouts before and after the shift.
 */
#include "slots/machines/ReravuDorezi/ui/ReravuDoreziDynamicGraphRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/tween/Tweens.h"

namespace game {

using platform::Vector3;

// Adding 1 keeps 0 at height 0 and makes small values usable: 0 gives 0 and 9 gives 1. The input
// must be above -1.
float ReravuDoreziDynamicGraphRenderer::Log10Transformation(float y) { return std::log10(y + 1); }

void ReravuDoreziDynamicGraphRenderer::Initialize(float maxY, float addValueAnimationDuration) {
    if (scaleType == Scale::Log)
        maxY = Log10Transformation(maxY);
    else if (scaleType != Scale::Linear)
        throw std::out_of_range("the chart's scale type is neither Linear nor Log");
    _maxScaledY = maxY;
    _animationDuration = addValueAnimationDuration;
    auto& random = platform::Engine::Current().Service<platform::Random>();
    _yValues.clear();
    // Drawn up to the scaled top, so these are stored as they are, without another log step.
    for (std::int32_t i = 0; i < numberOfValues; ++i) _yValues.push_back(random.Range(0.0f, _maxScaledY));
    if (lineRenderer) lineRenderer->SetPositions(Layout(_yValues));
}

std::vector<Vector3> ReravuDoreziDynamicGraphRenderer::Layout(const std::vector<float>& values) const {
    const auto rect = rectTransform ? rectTransform->rect() : platform::Rect{};
    const float w = rect.width;
    const float h = rect.height;
    float top = _maxScaledY;
    // A value above the chart's top raises the top for this layout, which shrinks the other
    // points. They grow back once that value has left the window.
    for (const float v : values) top = std::max(top, v);
    // A top of 0 would divide by zero, so the line lies flat then. Negative values are held at the
    // bottom.
    const auto height = [&](float v) { return top > 0 ? h * std::clamp(v / top, 0.0f, 1.0f) : 0.0f; };
    std::vector<Vector3> points;
    points.reserve(values.size() + 2);
    points.emplace_back(0.0f, values.empty() ? 0.0f : height(values.front()));
    // With width 100, offset 0 and 10 values the step is 10, so the values sit at x = 0, 10, ...
    // 90. Value i becomes point i + 1, after the leading point.
    const float step = values.empty() ? 0 : (w - initialOffset) / static_cast<float>(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        points.emplace_back(initialOffset + step * static_cast<float>(i), height(values[i]));
    // The doubled last point is the one AddValue raises or lowers to the new value while its twin
    // slides left.
    points.push_back(points.back());
    return points;
}

platform::Tween ReravuDoreziDynamicGraphRenderer::AddValue(float rawY) {
    const float y = scaleType == Scale::Log ? Log10Transformation(rawY) : rawY;
    // Ends a running slide first, so that two steps do not move the line at once.
    if (_step.IsActive()) _step.Complete();
    auto start = Layout(_yValues);
    if (!_yValues.empty()) _yValues.erase(_yValues.begin());
    _yValues.push_back(y);
    auto target = Layout(_yValues);
    const std::size_t n = _yValues.size();
    // Blends by point index. With n = 10, point 5 slides to the place of point 4 and takes
    // target[4], which is the same value after the shift. Points 0 and 1 keep their x and move to
    // the height of the new oldest value, and point 11 keeps its x and moves to the new value.
    auto apply = [this, start, target, n](float p) {
        if (!lineRenderer) return;
        std::vector<Vector3> points = start;
        for (std::size_t i = 0; i < points.size(); ++i) {
            float toY = 0;
            float toX = start[i].x;
            if (i <= 1) {
                toY = target[1].y;
            } else if (i == n + 1) {
                toY = target[n].y;
            } else {
                toX = start[i - 1].x;
                toY = target[i - 1].y;
            }
            points[i].x = platform::Lerp(start[i].x, toX, p);
            points[i].y = platform::Lerp(start[i].y, toY, p);
        }
        lineRenderer->SetPositions(points);
    };
    _step = platform::Tweens::Value(0, 1, _animationDuration, apply)
                .SetEase(platform::Ease::OutSine)
                .SetTarget(*this)
                .OnComplete([this, target, rawY] {
                    // At p = 1 the doubled point is at the left end. The target layout draws the
                    // same shape with the double back at the right.
                    if (lineRenderer) lineRenderer->SetPositions(target);
                    UpdateLineColor(rawY);
                });
    return _step;
}

// Takes the raw multiplier, not the log value. The narrow band around 1 keeps a 1 with rounding
// drift neutral.
platform::Color ReravuDoreziDynamicGraphRenderer::GetLineColorByValue(float y) const {
    if (y > 1.001f) return highValueColor;
    if (y > 0.999f) return neutralValueColor;
    return lowValueColor;
}

void ReravuDoreziDynamicGraphRenderer::UpdateLineColor(float rawY) {
    if (!lineRenderer) return;
    // Starting from the current colour lets a new fade take over from an unfinished one without a
    // jump.
    const auto from = lineRenderer->color;
    const auto to = GetLineColorByValue(rawY);
    platform::Tweens::Value(0, 1, LineColorFadeDuration, [line = lineRenderer, from, to](float t) {
        if (line) line->color = t >= 1 ? to : platform::Lerp(from, to, t);
    }).SetTarget(*this);
}

}  // namespace game
