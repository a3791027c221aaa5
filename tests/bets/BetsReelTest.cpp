// The winner reel on the frame loop: faces drawn by the bets' weights (seeded), the winner's cell at
// rest under the middle, one tick for each cell boundary that passes the middle, and eight cells
// recycled, never more.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "bets/betting/BetsReel.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Canvas.h"
#include "startup/profile/DefaultAvatarsManager.h"
#include "support/FrameDriver.h"
#include "support/UiTestScene.h"

using namespace game;

namespace {

constexpr float kCell = 100;
constexpr float kReel = 500;

Bet MakeBet(std::int64_t id, std::int64_t value, std::int32_t avatarId = 0) {
    Bet bet;
    bet.user.id = id;
    bet.user.avatarId = avatarId;
    bet.betValue = value;
    return bet;
}

class Reel : public ::testing::Test {
protected:
    Reel() {
        auto canvas = uitest::CanvasAt("Canvas", 0);
        auto area = uitest::Panel("Reel", canvas->gameObject().ref(), {0, 0, kReel, kCell});
        reel = area->AddComponent<BetsReel>();
        reel->container = area->GetComponent<platform::RectTransform>();
        reel->cellTemplate = platform::Template<platform::Image>::Of<platform::Image>([](const auto& parent) {
            auto cell = uitest::Panel("Cell", parent, {0, 0, kCell, kCell});
            return cell->template AddComponent<platform::Image>();
        });
        reel->tickSound = platform::MakeClip("reel_tick");
        reel->SetRandomSource(std::make_shared<platform::SeededRandomSource>(7));
        frames.Tick();
    }

    testsupport::FrameDriver frames;
    platform::Ref<BetsReel> reel;
};

}  // namespace

// Catches a draw that ignores the weights, or one off by a bet at the boundaries: 900 and 100 give
// about nine faces in ten to the first; a single bet, all-zero bets and no bets have fixed answers.
TEST_F(Reel, FacesAreDrawnByTheBetsWeights) {
    const std::vector<Bet> bets{MakeBet(1, 900), MakeBet(2, 100)};
    std::map<std::int64_t, int> faces;
    for (int k = 0; k < 10'000; ++k) ++faces[reel->GetRandomBetsUser(bets)->id];
    EXPECT_NEAR(faces[1] / 10'000.0, 0.9, 0.015);
    EXPECT_EQ(reel->GetRandomBetsUser({MakeBet(3, 1)})->id, 3);
    EXPECT_EQ(reel->GetRandomBetsUser({MakeBet(4, 0), MakeBet(5, 0)})->id, 5);
    EXPECT_FALSE(reel->GetRandomBetsUser({}));
}

// Catches a reel that stops off the middle, never gives the winner's cell his face, grows cells while
// spinning, or ticks other than once for each cell boundary passing the middle.
TEST_F(Reel, TheWinnersCellStopsInTheMiddle) {
    ASSERT_EQ(reel->playerImages().size(), 8u);
    RoundWinner winner;
    winner.userId = 2;
    winner.userProfile.defaultProfilePictureId.SetValue(3);
    reel->StartAnimation({MakeBet(1, 900, 1), MakeBet(2, 100, 2)}, winner, 8);
    std::size_t most = 0;
    for (int k = 0; k < 60 * 9; ++k) {
        frames.Tick(1, 1.0 / 60);
        most = std::max(most, reel->playerImages().size());
    }
    EXPECT_FALSE(reel->IsSpinning());
    EXPECT_EQ(most, 8u);
    const BetsReel::PlayerImage* won = nullptr;
    for (const auto& cell : reel->playerImages())
        if (cell.Index == reel->targetPlayerIndex) won = &cell;
    ASSERT_NE(won, nullptr) << "the winner's strip position was reached";
    const float x = won->Image->gameObject().GetComponent<platform::RectTransform>()->localPosition().x;
    EXPECT_GE(x, kReel / 2 - 0.01f);
    EXPECT_LE(x, kReel / 2 + 0.42f * kCell + 0.01f);
    EXPECT_EQ(won->Image->sprite(), DefaultAvatarsManager::GetDefaultPlayerAvatarById(3));

    // Every boundary between the one under the middle at rest and the one at the end passes once.
    const float travelled = x - kCell * static_cast<float>(reel->targetPlayerIndex);
    const auto middle = [](float v) { return static_cast<int>(std::fabs((kCell / 2 - kReel / 2 + v) / kCell)); };
    const int boundaries = middle(travelled) - middle(0);
    ASSERT_GT(boundaries, 30);
    EXPECT_EQ(reel->ticksPlayed(), boundaries);
    int ticks = 0;
    for (const auto& sound : frames.engine().Service<platform::Audio>().oneShots()) ticks += sound.clip == "reel_tick";
    EXPECT_EQ(ticks, boundaries);

    reel->ResetReel();
    frames.Tick();
    ASSERT_EQ(reel->playerImages().size(), 8u);
    EXPECT_EQ(reel->playerImages().back().Index, 7);
}
