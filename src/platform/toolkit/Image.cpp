/*
 * Checks a new fill amount before storing it.
 */
#include "platform/toolkit/Image.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Image::SetFillAmount(float amount) {
    // Clamp would let a NaN through; the old amount stays.
    if (std::isnan(amount)) return;
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace platform
