/*
 * Edits the curve's own keys in place; the times of inner keys stay untouched.
 */
#include "foundation/extensions/AnimationCurveExtensions.h"

#include <algorithm>

namespace game::AnimationCurveExtensions {

void ConstrainAnimCurve(platform::AnimationCurve& curve, platform::WrapMode wrapMode, float yFrom, float yTo,
                        float xFrom, float xTo, bool firstKeySameAsLast) {
    curve.preWrapMode = wrapMode;
    curve.postWrapMode = wrapMode;
    auto& keys = curve.keys();
    if (keys.size() < 2) return;
    keys.front().time = xFrom;
    keys.back().time = xTo;
    if (firstKeySameAsLast) keys.back().value = keys.front().value;
    // Clamping after the copy keeps the ends equal: in [0, 1], a first value of 1.4 makes both 1.
    // yFrom must not exceed yTo.
    for (auto& key : keys) key.value = std::clamp(key.value, yFrom, yTo);
}

}  // namespace game::AnimationCurveExtensions
