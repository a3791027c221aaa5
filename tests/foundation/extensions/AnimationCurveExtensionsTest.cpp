// ConstrainAnimCurve: wrap modes on every curve; the end keys moved to the range's ends, the values
// clamped and, when asked, the last key given the first one's value, on curves of two keys or more.
#include "foundation/extensions/AnimationCurveExtensions.h"

#include <gtest/gtest.h>

using namespace platform;
using game::AnimationCurveExtensions::ConstrainAnimCurve;

TEST(AnimationCurveExtensions, ConstrainMovesTheEndKeysClampsTheValuesAndSetsTheWrapModes) {
    AnimationCurve curve({{0.5f, -0.5f, 0, 0}, {2, 3, 0, 0}, {7, 0.4f, 0, 0}});
    ConstrainAnimCurve(curve, WrapMode::Once, 0, 1, 1, 15);
    EXPECT_EQ(curve.preWrapMode, WrapMode::Once);
    EXPECT_EQ(curve.postWrapMode, WrapMode::Once);
    ASSERT_EQ(curve.length(), 3u);
    EXPECT_FLOAT_EQ(curve.keys()[0].time, 1);
    EXPECT_FLOAT_EQ(curve.keys()[0].value, 0);
    EXPECT_FLOAT_EQ(curve.keys()[1].time, 2);  // inner keys keep their time
    EXPECT_FLOAT_EQ(curve.keys()[1].value, 1);
    EXPECT_FLOAT_EQ(curve.keys()[2].time, 15);
    EXPECT_FLOAT_EQ(curve.keys()[2].value, 0.4f);

    ConstrainAnimCurve(curve, WrapMode::Clamp, 0, 1, 1, 15, true);
    EXPECT_FLOAT_EQ(curve.keys()[2].value, 0);

    AnimationCurve single({{5, 9, 0, 0}});
    ConstrainAnimCurve(single, WrapMode::Loop, 0, 1, 0, 1);
    EXPECT_EQ(single.preWrapMode, WrapMode::Loop);
    EXPECT_FLOAT_EQ(single.keys()[0].time, 5);
    EXPECT_FLOAT_EQ(single.keys()[0].value, 9);
}
