#include "platform/engine/AnimationCurve.h"

#include <cmath>

namespace platform {
namespace {

// t brought into [start, end] by the wrap mode (Once and Clamp hold it at the end).
float Wrap(float t, float start, float end, WrapMode mode) {
    const float span = end - start;
    if (span <= 0) return start;
    switch (mode) {
        case WrapMode::Loop: {
            float offset = std::fmod(t - start, span);
            if (offset < 0) offset += span;
            return start + offset;
        }
        case WrapMode::PingPong: {
            float offset = std::fmod(t - start, 2 * span);
            if (offset < 0) offset += 2 * span;
            return start + (offset <= span ? offset : 2 * span - offset);
        }
        case WrapMode::Once:
        case WrapMode::Clamp:
            break;
    }
    return t < start ? start : end;
}

float Hermite(const Keyframe& a, const Keyframe& b, float t) {
    const float dt = b.time - a.time;
    if (dt <= 0) return a.value;
    const float s = (t - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace

bool AnimationCurve::SortedKeys() const {
    for (std::size_t i = 1; i < _keys.size(); ++i)
        if (!(_keys[i].time > _keys[i - 1].time)) return false;
    return true;
}

float AnimationCurve::Evaluate(float t) const {
    if (_keys.empty()) return 0;
    if (_keys.size() == 1) return _keys.front().value;
    const float start = _keys.front().time;
    const float end = _keys.back().time;
    if (t < start) t = Wrap(t, start, end, preWrapMode);
    if (t > end) t = Wrap(t, start, end, postWrapMode);
    if (t <= start) return _keys.front().value;
    if (t >= end) return _keys.back().value;
    std::size_t i = 1;
    while (i + 1 < _keys.size() && _keys[i].time < t) ++i;
    if (t == _keys[i].time) return _keys[i].value;
    return Hermite(_keys[i - 1], _keys[i], t);
}

}  // namespace platform
