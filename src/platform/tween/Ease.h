// Easing curves: each maps the linear progress t in [0, 1] to the eased progress, 0 at 0 and 1 at 1
// (the Back curves overshoot on the way; the Bounce curves bounce off their end like a dropped ball;
// the Elastic curves swing about their end like a plucked spring, settling on it). Tweens made without an ease get the runner's default ease
// (Tweens::SetDefaultEase), read when the tween is made.
#pragma once

namespace platform {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
};

// t outside [0, 1] is clamped; a NaN gives 0.
double Evaluate(Ease ease, double t);

}  // namespace platform
