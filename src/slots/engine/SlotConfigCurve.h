// A configuration curve as a machine file holds it: {"keys": [{"time", "value", "inTangent",
// "outTangent"}, ...], "preWrapMode", "postWrapMode"}, the tangents 0 and the wrap modes "Clamp" when
// left out; wrap modes are "Once", "Clamp", "Loop" or "PingPong". Keys must come in ascending time.
#pragma once

#include "platform/engine/AnimationCurve.h"

namespace game {

class SlotConfigField;

// Throws SlotConfigError naming the field that is wrong.
platform::AnimationCurve ReadAnimationCurve(const SlotConfigField& field);

}  // namespace game
