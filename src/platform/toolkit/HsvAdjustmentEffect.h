// The hue, saturation and value adjustment of an image: while the component is enabled, the image is
// drawn with its hue turned by `hue` (-0.5 to 0.5 of the colour circle), its saturation and its value
// moved by `saturation` and `value` (-1 to 1; 0 leaves them). Headless: only the switch and the three
// values are kept (it is one of the interface colour effects, Effects.h).
#pragma once

#include "platform/toolkit/Effects.h"

namespace platform {

class HsvAdjustmentEffect : public UiEffect {
public:
    float hue = 0;
    float saturation = 0;
    float value = 0;
};

}  // namespace platform
