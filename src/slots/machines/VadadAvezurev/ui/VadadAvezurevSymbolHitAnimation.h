// A colour pulse of a symbol's image: the image's hue, saturation and value adjustment goes from
// nothing to its targets and back, over twice animationDuration. The scene starts it on the symbols
// of every presented line hit. A scene component; main thread.
#pragma once

#include "platform/engine/Component.h"
#include "platform/toolkit/HsvAdjustmentEffect.h"

namespace game {

class VadadAvezurevSymbolHitAnimation : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::HsvAdjustmentEffect> imageHsvModifier;
    float animationDuration = 0.3f;
    float targetHue = 0.1f;
    float targetSaturation = 0.3f;
    float targetAdjustmentValue = 0.3f;

    // t from 0 to 1 and back (a loop of two legs), setting hue, saturation and value to the targets × t.
    void StartAnimation();
};

}  // namespace game
