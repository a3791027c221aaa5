/*
 * Computes eased progress from one ease-in formula per family: Evaluate settles the ends of the
 * range, derives the family's in member from the enum value and mirrors that curve for out and
 * in-out. The arithmetic relies on Ease listing Linear first and then strict threes.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr double kBack = 1.70158;

// A ball dropped from 1: four arcs of shrinking height, landing at 1.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double In(Ease family, double t) {
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * std::numbers::pi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::InElastic:
            return -std::pow(2.0, 10 * t - 10) * std::sin((10 * t - 10.75) * (2 * std::numbers::pi / 3));
        default: return t;
    }
}

}  // namespace

double Evaluate(Ease ease, double t) {
    // The ends are returned outright because a formula may miss them: InElastic at 0 would give
    // about -0.0005.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    // Families come in threes (in, out, in-out); out and in-out are built from in.
    const int offset = (static_cast<int>(ease) - 1) % 3;
    // OutQuad is 5, so offset is 1 and in is 4, InQuad; at t = 0.25 the result is 1 - 0.75 * 0.75
    // = 0.4375.
    const auto in = static_cast<Ease>(static_cast<int>(ease) - offset);
    switch (offset) {
        case 0: return In(in, t);
        case 1: return 1 - In(in, 1 - t);
        default: return t < 0.5 ? In(in, 2 * t) / 2 : 1 - In(in, 2 - 2 * t) / 2;
    }
}

}  // namespace platform
