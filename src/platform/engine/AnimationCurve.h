// A curve edited as keys (time, value and the slopes on either side) and evaluated by cubic Hermite
// interpolation between neighbouring keys, as the engine's editor curves are: weights as a function
// of a multiplier, chances as a function of a count. Outside the keys' time range the wrap modes
// decide: Once and Clamp give the nearest end key's value, Loop repeats the range, PingPong runs it
// back and forth. Keys are kept in the order given; Evaluate expects ascending times (SortedKeys says
// whether they are). Single precision like the engine's. A plain value; any thread.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace platform {

enum class WrapMode { Once, Clamp, Loop, PingPong };

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {}

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    const std::vector<Keyframe>& keys() const { return _keys; }
    std::vector<Keyframe>& keys() { return _keys; }
    std::size_t length() const { return _keys.size(); }
    // Whether every key's time is above the one before it.
    bool SortedKeys() const;

    // The curve's value at time t; 0 without keys, the key's value with one key.
    float Evaluate(float t) const;

private:
    std::vector<Keyframe> _keys;
};

}  // namespace platform
