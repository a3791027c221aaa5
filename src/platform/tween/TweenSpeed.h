// The speed of a running animation: a tween or a whole sequence plays this many times faster from the
// next frame on (its delay too), and may be changed while it runs, as a player's "faster" switch does.
// A scale that is not positive and finite, or 1, is normal speed. An ended or empty handle is ignored.
#pragma once

#include "platform/tween/Tween.h"

namespace platform {

void SetTimeScale(const Tween& tween, double scale);
// 1 unless set.
double TimeScale(const Tween& tween);

}  // namespace platform
