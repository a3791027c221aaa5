// Number helpers for presentation code: bars, volumes and effect strengths driven by a value.
// Pure functions of their arguments; any thread.
#pragma once

namespace game::FloatExtensions {

// aValue mapped from [aIn1, aIn2] onto [aOut1, aOut2], held at aOut1 before the range and at aOut2
// after it. An empty input range (aIn1 == aIn2) gives aOut2 above the point, aOut1 below it and NaN
// at it.
inline float MapClamped(float aValue, float aIn1, float aIn2, float aOut1, float aOut2) {
    const float t = (aValue - aIn1) / (aIn2 - aIn1);
    if (t > 1) return aOut2;
    if (t < 0) return aOut1;
    return aOut1 + t * (aOut2 - aOut1);
}

}  // namespace game::FloatExtensions
