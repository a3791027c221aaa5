// Whole-number tweens step linearly, truncate toward zero and land on the end value; the time left
// on a tween counts loops and never goes below zero.
#include "foundation/extensions/TweenExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/tween/Tweens.h"
#include "support/FrameDriver.h"

using game::TweenExtensions::TimeUntilCompletion;
using game::TweenExtensions::To;

TEST(TweenExtensions, ToStepsLinearlyAndTruncatesTowardZero) {
    testsupport::FrameDriver frames;
    platform::Tweens::SetDefaultEase(platform::Ease::InOutQuad);  // To ignores the default ease
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::int64_t start, end;
        std::vector<std::int64_t> quarters;  // the values at 0.25, 0.5, 0.75 and 1
    };
    const Case cases[] = {
        {0, 1000, {250, 500, 750, 1000}},
        {0, -10, {-2, -5, -7, -10}},  // toward zero, not down
        {10, 0, {7, 5, 2, 0}},
        {kMin, kMax, {kMin / 2, 0, kMax / 2 + 1, kMax}},  // a difference beyond 64 bits neither wraps nor traps
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.end));
        std::vector<std::int64_t> seen;
        auto tween = To([&](std::int64_t v) { seen.push_back(v); }, c.start, c.end, 1.0f);
        frames.Tick(4, 0.25);
        EXPECT_EQ(seen, c.quarters);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST(TweenExtensions, TimeUntilCompletionCountsLoops) {
    testsupport::FrameDriver frames;
    EXPECT_EQ(TimeUntilCompletion(nullptr), 0);
    EXPECT_EQ(TimeUntilCompletion(platform::Tween{}), 0);

    auto tween = platform::Tweens::Value(0, 1, 1.0, {}).SetLoops(2);
    EXPECT_FLOAT_EQ(TimeUntilCompletion(tween), 2);
    frames.Tick(2, 0.25);
    EXPECT_FLOAT_EQ(TimeUntilCompletion(tween), 1.5f);
    frames.Tick(10, 0.25);
    EXPECT_EQ(TimeUntilCompletion(tween), 0);
}
