// The dissolve effect of an interface element: while the component is enabled, the element is drawn
// dissolved by its factor, from 0 (fully shown) to 1 (fully dissolved, invisible). Headless: only the
// switch and the factor are kept (it is one of the interface colour effects, Effects.h); a factor
// outside [0, 1] (or not a number) is kept as the nearest end (0 for not a number).
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/toolkit/Effects.h"

namespace platform {

class DissolveEffect : public UiEffect {
public:
    float effectFactor() const { return effectFactor_; }
    void SetEffectFactor(float factor) { effectFactor_ = std::isnan(factor) ? 0.0f : std::clamp(factor, 0.0f, 1.0f); }

private:
    float effectFactor_ = 0;
};

}  // namespace platform
