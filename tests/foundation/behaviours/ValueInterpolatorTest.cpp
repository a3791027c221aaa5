// A count publishes every step as the current value; a second count started mid-way continues from
// the value reached, and disposing stops where it stands.
#include "foundation/behaviours/ValueInterpolator.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/tween/Tweens.h"
#include "support/FrameDriver.h"

using game::ValueInterpolator;

namespace {

class Counting : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Tweens::SetDefaultEase(platform::Ease::Linear);
        counter.OnValueUpdated().Subscribe([this](double v) {
            EXPECT_EQ(v, counter.CurrentValue());
            seen.push_back(v);
        });
    }
    testsupport::FrameDriver frames;
    ValueInterpolator counter;
    std::vector<double> seen;
};

}  // namespace

TEST_F(Counting, CountsWithTheDefaultEaseToTheEnd) {
    platform::Tweens::SetDefaultEase(platform::Ease::InQuad);
    EXPECT_EQ(counter.CurrentValue(), 0);
    counter.StartCounting(100, 200, 1.0f);
    frames.Tick(2, 0.5);
    EXPECT_EQ(seen, (std::vector<double>{125, 200}));  // eased: 100 + 100 x 0.5^2 half-way
}

TEST_F(Counting, SecondCountContinuesFromTheValueReached) {
    auto first = counter.StartCounting(0, 100, 1.0f);
    frames.Tick(1, 0.25);
    EXPECT_EQ(counter.CurrentValue(), 25);

    counter.StartCounting(50, 1.0f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(counter.CurrentValue(), 25);  // cut short, not completed
    frames.Tick(2, 0.5);
    EXPECT_EQ(seen, (std::vector<double>{25, 37.5, 50}));
}

TEST_F(Counting, DisposeStopsWhereItStands) {
    counter.StartCounting(0, 100, 1.0f);
    frames.Tick(1, 0.5);
    counter.Dispose();
    counter.ResetCounter();
    frames.Tick(4, 0.5);
    EXPECT_EQ(seen, (std::vector<double>{50}));
    EXPECT_EQ(counter.CurrentValue(), 50);

    // A count still running when its interpolator goes must not step into it.
    auto gone = std::make_unique<ValueInterpolator>();
    auto tween = gone->StartCounting(0, 1, 1.0f);
    gone.reset();
    EXPECT_FALSE(tween.IsActive());
    frames.Tick(2, 0.5);
}
