// MapClamped maps linearly inside the input range and holds the output's ends outside it, whichever
// way either range runs.
#include "foundation/extensions/FloatExtensions.h"

#include <gtest/gtest.h>

#include <cmath>

using game::FloatExtensions::MapClamped;

TEST(FloatExtensions, MapClampedHoldsTheEnds) {
    struct Case {
        float value, in1, in2, out1, out2, expected;
    };
    const Case cases[] = {
        {5, 0, 10, 100, 200, 150},  {-1, 0, 10, 100, 200, 100}, {11, 0, 10, 100, 200, 200},
        {0, 0, 10, 100, 200, 100},  {10, 0, 10, 100, 200, 200}, {2.5f, 0, 10, 200, 100, 175},
        {8, 10, 0, 0, 1, 0.2f},     {12, 10, 0, 0, 1, 0},       {1, 0, 0, 3, 4, 4},
        {-1, 0, 0, 3, 4, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_FLOAT_EQ(MapClamped(c.value, c.in1, c.in2, c.out1, c.out2), c.expected);
    }
    EXPECT_TRUE(std::isnan(MapClamped(0, 0, 0, 3, 4)));
}
