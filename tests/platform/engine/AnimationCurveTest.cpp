// The keyframe curve: exact at its keys, a straight line between keys whose tangents are the chord's
// slope, cubic Hermite otherwise, and the end key's value outside the range with Once and Clamp.
#include "platform/engine/AnimationCurve.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

AnimationCurve Linear(float t0, float v0, float t1, float v1) {
    const float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

}  // namespace

TEST(AnimationCurve, KeyValuesAtKeyTimesAndALineFromLinearTangents) {
    AnimationCurve curve({{0, 0.5f, 0, 0}, {2, 1, 0, 0}, {5, 0.25f, 0, 0}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(5), 0.25f);
    // Flat tangents: smooth-step between keys, halfway at the middle.
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 0.75f);

    const auto line = Linear(1, 0, 3, 1);
    for (float t : {1.0f, 1.5f, 2.0f, 2.5f, 3.0f}) EXPECT_NEAR(line.Evaluate(t), (t - 1) / 2, 1e-6f) << t;
}

// Catches a curve that extrapolates its end slope, or repeats the range, where the mode says hold.
TEST(AnimationCurve, OnceAndClampGiveTheEndValuesOutsideTheKeysLoopAndPingPongWrap) {
    for (const auto mode : {WrapMode::Once, WrapMode::Clamp}) {
        auto curve = Linear(1, 0.2f, 3, 0.8f);
        curve.preWrapMode = curve.postWrapMode = mode;
        EXPECT_FLOAT_EQ(curve.Evaluate(0), 0.2f);
        EXPECT_FLOAT_EQ(curve.Evaluate(-100), 0.2f);
        EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 0.8f);
        EXPECT_FLOAT_EQ(curve.Evaluate(1e6f), 0.8f);
    }
    auto curve = Linear(0, 0, 2, 1);
    curve.postWrapMode = WrapMode::Loop;
    EXPECT_NEAR(curve.Evaluate(2.5f), 0.25f, 1e-6f);
    curve.postWrapMode = WrapMode::PingPong;
    EXPECT_NEAR(curve.Evaluate(2.5f), 0.75f, 1e-6f);

    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1), 0);
    EXPECT_FLOAT_EQ(AnimationCurve({{4, 0.3f, 0, 0}}).Evaluate(-1), 0.3f);
    EXPECT_FALSE(AnimationCurve({{1, 0, 0, 0}, {1, 1, 0, 0}}).SortedKeys());
}
