// The loot box window's reel, spun onto drawn rewards by an opening from the test's own game server:
// where the drawn rewards stop, how many ticks a spin plays, and acceleration during a spin.
#include <gtest/gtest.h>

#include "platform/services/Preferences.h"
#include "stickers/support/LootBoxFixture.h"

using namespace game;
using stickerstest::LootBoxFixture;
using testsupport::Reply;

namespace {

class LootBoxReelTest : public LootBoxFixture {
protected:
    // Opens an owned box and answers its opening with the coin rewards 1, 2 and 3 drawn.
    platform::Ref<LootBoxWindow> Spin(float animationTime, std::int32_t ticks) {
        auto window = OpenWindow(55, Box(55, "BASIC_BOX", 2));
        auto& reel = *window->rewardsReel;
        reel.animationTime = animationTime;
        reel.minTicksCount = ticks;
        reel.additionalTicksCountFrom = reel.additionalTicksCountTo = 0;
        std::string drawn;
        for (int value = 1; value <= 3; ++value)
            drawn += std::string(value > 1 ? "," : "") + R"({"components":[{"type":"COINS","value":)" + std::to_string(value) + "}]}";
        auto answer = Opening(55, 1);
        const auto from = answer.find("\"drawnRewards\":[") + 16;
        answer.replace(from, answer.find("],\"claimRewardResponse\"") - from, drawn);
        server.On("POST", OpenPath(55), Reply::Ok(answer));
        ticksBefore = reel.TicksPlayed();
        EXPECT_TRUE(Click(window->spinButton->button()));
        TickUntil([&] { return reel.PlayingSpinTween(); }, "the spin");
        return window;
    }
    std::int32_t ticksBefore = 0;
};

}  // namespace

// Catches drawn rewards dropped into the wrong cells or out of order, and a tick per frame instead of
// per boundary passed.
TEST_F(LootBoxReelTest, ThreeDrawnRewardsStopUnderTheThreeIndicatorsInOrderWithOneTickPerBoundary) {
    auto window = Spin(40, 30);
    auto& reel = *window->rewardsReel;
    FinishSpin(window);
    ASSERT_EQ(reel.rewardIndicators->indicators.size(), 3u);
    const float first = *reel.rewardIndicators->GetFirstElementPosition();
    for (int k = 0; k < 3; ++k) {
        const auto& cell = reel.Cells()[reel.GetRewardIndexForXPosition(first + reel.CellWidth() * static_cast<float>(k))];
        ASSERT_EQ(cell->ShownReward().components.size(), 1u);
        EXPECT_EQ(cell->ShownReward().components[0].value, k + 1) << "under indicator " << k + 1;
    }
    EXPECT_EQ(reel.TicksPlayed() - ticksBefore, 30);

    // A spin of three frames passes many boundaries a frame and plays one tick each.
    window = Spin(3 * 1.0f / 60, 30);
    FinishSpin(window);
    EXPECT_LE(window->rewardsReel->TicksPlayed() - ticksBefore, 4);
}

// Catches a switch that only changes the stored preference mid-spin, or that speeds up more than
// the rest of the spin.
TEST_F(LootBoxReelTest, AccelerationDuringASpinRunsTheRestThreeTimesAsFast) {
    auto window = Spin(6, 30);
    frames.Advance(3.0);
    ASSERT_TRUE(window->rewardsReel->PlayingSpinTween());
    ASSERT_TRUE(Click(window->accelerationToggle->button));
    frames.Advance(0.9);
    EXPECT_TRUE(window->rewardsReel->PlayingSpinTween());
    frames.Advance(0.2);
    EXPECT_FALSE(window->rewardsReel->PlayingSpinTween());
    EXPECT_EQ(frames.engine().Service<platform::Preferences>().GetString(LootBoxWindow::kAccelerationPreference), "True");
}
