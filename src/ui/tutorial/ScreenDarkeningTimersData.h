// The timings of one tutorial's screen darkening, in seconds of game time. Each tutorial carries its
// own (a subclass, with its own values set in the editor); these are the defaults.
#pragma once

#include "platform/engine/Component.h"

namespace game {

class ScreenDarkeningTimersData : public platform::Component {
public:
    // Every colour change.
    float screenFadeDurationTime = 0.7f;
    // After the mask goes up, before the darkening.
    float screenFadeDelayTime = 1.2f;
    // After the darkening starts, before the tutorial lifts its elements.
    float tutorialComponentsHighlightDelayTime = 0.7f;
    // After that, before the mask goes down.
    float disablingPreventingMaskDelayTime = 0.7f;
};

}  // namespace game
