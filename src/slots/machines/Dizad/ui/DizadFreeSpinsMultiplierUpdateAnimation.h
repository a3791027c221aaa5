// The swipe of Dizad's multiplier badge to a new value: the new picture rises from below into place
// and grows while the old one rises away and shrinks; then the picture swells to 1.3, shakes in
// rotation and scale, and settles back to 1. Whenever it is enabled it puts both pictures back in
// their starting places. A scene component; main thread.
#pragma once

#include "platform/engine/Component.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tween.h"

namespace game {

class DizadFreeSpinsMultiplierUpdateAnimation : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::RectTransform> multiplierImage;
    platform::Ref<platform::RectTransform> animationSupportImage;
    float animationDuration = 0.3f;
    float shakeDuration = 0.45f;
    float scaleDuration = 0.15f;
    float offset = 150;

    // Both run from their first frame; each ends in the initial state or the settled picture.
    platform::Sequence MultiplierValueSwipeAnimation();
    platform::Sequence MultiplierValueEndSwipeAnimation();
    // The value picture in its place at scale 1, the support picture below (at −offset) at scale 0.
    void SetCounterToInitialState();

protected:
    void Awake() override;
    void OnEnable() override { SetCounterToInitialState(); }

private:
    platform::Vector2 _multiplierStartPos;
    platform::Vector2 _supportImageStartPos;
};

}  // namespace game
