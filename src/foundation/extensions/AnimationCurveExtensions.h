// Keeps an edited curve inside the box its configuration expects: the check a configuration runs on
// its curves when it is loaded (a weight curve from the first multiplier to the last, weights 0 to 1).
// Pure function of its arguments; any thread.
#pragma once

#include "platform/engine/AnimationCurve.h"

namespace game::AnimationCurveExtensions {

// Sets both wrap modes; with two keys or more, moves the first key's time to xFrom and the last key's
// to xTo, copies the first key's value to the last one when firstKeySameAsLast, and clamps every key's
// value into [yFrom, yTo]. A curve of fewer than two keys only gets the wrap modes.
void ConstrainAnimCurve(platform::AnimationCurve& curve, platform::WrapMode wrapMode, float yFrom, float yTo,
                        float xFrom, float xTo, bool firstKeySameAsLast = false);

}  // namespace game::AnimationCurveExtensions
