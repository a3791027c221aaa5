// VadadAvezurev's scene played against the loopback game server: paid spins from the board's spin
// button to the merged balance until one wins free spins; the free-spin rounds reveal multipliers of
// their own table under the bonus look, which is off again once the chain has ended.
#include <gtest/gtest.h>

#include "../../common/MachineSceneFixture.h"
#include "slots/machines/VadadAvezurev/VadadAvezurevRoundResult.h"
#include "slots/machines/VadadAvezurev/VadadAvezurevSlotController.h"
#include "slots/machines/VadadAvezurev/ui/VadadAvezurevScene.h"
#include "slots/machines/VadadAvezurev/ui/VadadAvezurevSlotUI.h"

using namespace game;
using machinescenes::MachineSceneTest;

// No line can pay (crowns on the first two reels only), and exactly three scatters on the last two
// reels win one free spin (about a third of the rounds), so free spins come within a few paid spins.
TEST_F(MachineSceneTest, VadadAvezurevPlaysPaidAndFreeSpinsToTheMergedBalanceUnderTheBonusLook) {
    Rig(kVadadAvezurevConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "CROWN", {1, 1, 0, 0, 0});
        SetWeights(file, "base", "BRONZE", {0, 0, 1, 1, 1});
        SetWeights(file, "base", "SCATTER", {0, 0, 0, 1, 1});
        for (auto& symbol : file["symbols"])
            if (symbol["symbolName"] == "SCATTER") symbol["payouts"] = "0,0,1,0";
    });
    Load(RegisterVadadAvezurevScene, kVadadAvezurevSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<VadadAvezurevSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    const auto& config = dynamic_cast<const VadadAvezurevSlotController&>(scene->Controller()).Configuration();
    const auto inTable = [](const VadadAvezurevRoundMultiplier* entry, const std::vector<VadadAvezurevRoundMultiplier>& table) {
        return !table.empty() && entry >= &table.front() && entry <= &table.back();
    };

    bool freeSpinsPlayed = false;
    bool sawBonusLook = false;
    for (int spin = 0; spin < 40 && !freeSpinsPlayed; ++spin) {
        completed = 0;
        const std::int64_t before = Coins();
        TapSpinButton();
        EXPECT_EQ(Coins(), before - scene->Controller().Bet);
        ASSERT_TRUE(frames.TickUntil(
            [&] {
                sawBonusLook = sawBonusLook || ui->IsInBonusGameState();
                return completed > 0;
            },
            std::chrono::seconds(60), 1.0 / 20))
            << "spin " << spin << " never completed";
        EXPECT_EQ(Coins(), machinescenes::ServerCoins);
        freeSpinsPlayed = full.RoundResult.size() > 1;
        for (std::size_t r = 0; r < full.RoundResult.size(); ++r) {
            const auto* round = dynamic_cast<const VadadAvezurevRoundResult*>(full.RoundResult[r].get());
            ASSERT_NE(round, nullptr);
            EXPECT_TRUE(inTable(round->RoundMultiplier, r == 0 ? config.RoundMultipliers() : config.FreeSpinsMultipliers()))
                << "round " << r;
        }
        EXPECT_EQ(sawBonusLook, freeSpinsPlayed) << "spin " << spin;
    }
    ASSERT_TRUE(freeSpinsPlayed) << "no paid spin won free spins";
    EXPECT_FALSE(ui->IsInBonusGameState());
    frames.Advance(1);
    EXPECT_EQ(ui->bonusGameBackground->color().a, 0.0f);
    // The counter shows the last round's multiplier.
    const auto& last = dynamic_cast<const VadadAvezurevRoundResult&>(*full.RoundResult.back());
    EXPECT_EQ(ui->multiplierScreen->multiplierText1->text(), "x" + std::to_string(last.RoundMultiplier->Multiplier()));
}
