// The punch and shake a multiplier badge plays whenever a winning line is presented: a scale punch
// (not restarted while one runs) and a shake of the anchored position, returned as a sequence so the
// badge can wait for it. A scene component; main thread.
#pragma once

#include "platform/engine/Component.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tween.h"

namespace game {

class KvSlotRewardMultiplierLineHitAnimation : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::RectTransform> animationObject;
    float shakeDuration = 0.45f;

    // The shake sequence; an empty handle without an animation object.
    platform::Sequence Play();

private:
    platform::Tween _punch;
};

}  // namespace game
