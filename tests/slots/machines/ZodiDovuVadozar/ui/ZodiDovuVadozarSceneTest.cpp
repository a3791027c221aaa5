// ZodiDovuVadozar's scene played against the loopback game server: paid spins from the board's spin
// button to the merged balance, through prize respins with payers to the tally and back to the main
// strips; a full trigger screen; and the jackpot labels following the bet.
#include <gtest/gtest.h>

#include "../../common/MachineSceneFixture.h"
#include "slots/machines/ZodiDovuVadozar/ZodiDovuVadozarRoundResult.h"
#include "slots/machines/ZodiDovuVadozar/ZodiDovuVadozarSlotController.h"
#include "slots/machines/ZodiDovuVadozar/ui/ZodiDovuVadozarScene.h"
#include "slots/machines/ZodiDovuVadozar/ui/ZodiDovuVadozarSlotUI.h"

using namespace game;
using machinescenes::MachineSceneTest;
using Round = ZodiDovuVadozarRoundResult;

namespace {

constexpr const char* kPrizeHit = "zodidovuvadozar_prize_hit";

// The value each payer of a round carries when it flies: what it landed with, raised by the payers
// before it in the round.
std::vector<std::string> ExpectedPayerFlights(const Round& round) {
    std::vector<std::string> flights;
    const auto payers = round.PayerRounds();
    for (std::size_t p = 0; p < payers.size(); ++p) {
        const auto at = payers[p].PrizePayerSymbolPosition;
        std::int32_t value = round.NewPrizeOf(round.FirstDraw[static_cast<std::size_t>(at.reel)][static_cast<std::size_t>(at.row)])->BetMultiplier;
        for (std::size_t q = 0; q < p; ++q)
            if (const auto& raised = payers[q].UpdatedPrizeSymbolsDataAfterPayment[static_cast<std::size_t>(at.reel)][static_cast<std::size_t>(at.row)])
                value = raised->BetMultiplier;
        for (const auto& reel : payers[p].UpdatedPrizeSymbolsDataAfterPayment)
            for (const auto& cell : reel)
                if (cell) flights.push_back("x" + std::to_string(value));
    }
    return flights;
}

}  // namespace

// Catches landings waited for without a new prize, payers flying together or without the earlier
// raise, jackpots shown with a value or left out of the tally, and the bonus look, sticky copies or
// tally overlay left behind.
TEST_F(MachineSceneTest, ZodiDovuVadozarPlaysPrizeRespinsWithPayersToTheTallyAndBack) {
    Rig(kZodiDovuVadozarConfigFile, [](nlohmann::json& file) {
        SetWeights(file, "base", "PRIZE", std::vector<int>(5, 5000));
        SetWeights(file, "base", "MINI", std::vector<int>(5, 600));
        SetWeights(file, "freeSpins", "PAYER", std::vector<int>(5, 1500));
        SetWeights(file, "freeSpins", "PRIZE", std::vector<int>(5, 600));
    });
    Load(RegisterZodiDovuVadozarScene, kZodiDovuVadozarSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<ZodiDovuVadozarSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    auto& controller = static_cast<ZodiDovuVadozarSlotController&>(scene->Controller());

    bool twoPayers = false, emptyRespin = false, jackpotTallied = false;
    int landings = 0, tallies = 0;
    std::int64_t lastTallySum = 0;
    std::vector<std::string> payerFlights;
    std::vector<std::pair<std::int32_t, bool>> tallyFlights;
    for (int spin = 0; spin < 12 && !(twoPayers && emptyRespin && jackpotTallied); ++spin) {
        completed = 0;
        const std::int64_t before = Coins();
        TapSpinButton();
        EXPECT_EQ(Coins(), before - controller.Bet);
        ASSERT_TRUE(TickUntilCompleted(1.0 / 10)) << "spin " << spin << " never completed";
        EXPECT_EQ(Coins(), machinescenes::ServerCoins);
        for (std::size_t r = 0; r < full.RoundResult.size(); ++r) {
            const auto& round = static_cast<const Round&>(*full.RoundResult[r]);
            landings += round.LastNewPrizeSymbolPosition ? 1 : 0;
            const auto flights = ExpectedPayerFlights(round);
            payerFlights.insert(payerFlights.end(), flights.begin(), flights.end());
            twoPayers = twoPayers || round.PayerRounds().size() > 1;
            emptyRespin = emptyRespin || (r > 0 && round.NewPrizeSymbolsDataByInstanceId().empty());
            if (round.NumberOfPrizeSymbolsBySymbolNameAtEndOfBonusGame() != nullptr) {
                ++tallies;
                lastTallySum = 0;
                for (const auto& reel : round.AllPrizeSymbolsData())
                    for (const auto& cell : reel)
                        if (cell) {
                            tallyFlights.emplace_back(cell->BetMultiplier, cell->IsPrizeJackpotSymbol);
                            lastTallySum += cell->BetMultiplier;
                            jackpotTallied = jackpotTallied || cell->IsPrizeJackpotSymbol;
                        }
            }
        }
        const auto& played = ui->PlayedSoFar();
        // One landing wait per round that landed a prize, none for a respin without one.
        EXPECT_EQ(played.landingWaits, landings) << "spin " << spin;
        EXPECT_EQ(played.payerFlights, payerFlights) << "spin " << spin;
        EXPECT_EQ(played.tallies, tallies) << "spin " << spin;
        EXPECT_EQ(played.tallyFlights, tallyFlights) << "spin " << spin;
        // After the tally: no sticky copy, the overlay hidden, the main strips back.
        for (const auto& reel : ui->StickyReels())
            for (std::int32_t row = 0; row < 3; ++row) EXPECT_FALSE(reel->HasStickySymbolAt(row)) << "spin " << spin;
        EXPECT_FALSE(ui->bonusGameTotalMultiplierEffect->activeSelf()) << "spin " << spin;
        for (const auto& reel : ui->Reels()) EXPECT_EQ(reel->SymbolsProvider, controller.SymbolsProvider());
        // Jackpots shown on the screen at rest carry their label and no value.
        for (const auto& column : ui->DisplayedSymbols)
            for (const auto& view : column) {
                auto* prize = dynamic_cast<ZodiDovuVadozarPrizeSymbolView*>(view.get());
                if (prize == nullptr || prize->Symbol()->symbolName != "MINI" || prize->Dimmed()) continue;
                EXPECT_EQ(prize->ShownValue(), "");
                EXPECT_TRUE(prize->JackpotLabelShown());
            }
    }
    EXPECT_TRUE(twoPayers) << "no respin landed two payers";
    EXPECT_TRUE(emptyRespin) << "no respin landed nothing";
    EXPECT_TRUE(jackpotTallied) << "no tally counted a jackpot";
    EXPECT_GT(SoundsPlayed(kPrizeHit), 0u);
    // The total display ends on the last tally's sum.
    EXPECT_EQ(ui->bonusGameTotalMultiplier->ShownValue(), lastTallySum);
}

// Catches a full trigger screen that enters the respins without ending them in the same round, and
// jackpot labels that miss a bet change.
TEST_F(MachineSceneTest, ZodiDovuVadozarPlaysAFullTriggerScreenAndItsLabelsFollowTheBet) {
    Rig(kZodiDovuVadozarConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "PRIZE", std::vector<int>(5, 100));
    });
    Load(RegisterZodiDovuVadozarScene, kZodiDovuVadozarSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<ZodiDovuVadozarSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    auto& controller = static_cast<ZodiDovuVadozarSlotController&>(scene->Controller());

    const auto expectLabels = [&] {
        ASSERT_TRUE(frames.TickUntil(
            [&] {
                for (const auto& jackpot : controller.Configuration().prizeJackpotSymbols)
                    if (jackpot.ValueText()->CurrentValue() != controller.Bet * jackpot.BetMultiplier()) return false;
                return true;
            },
            std::chrono::seconds(5), 1.0 / 20))
            << "the jackpot labels do not show the bet " << controller.Bet << " times their multipliers";
    };
    expectLabels();
    controller.BetUp();
    expectLabels();

    completed = 0;
    TapSpinButton();
    ASSERT_TRUE(TickUntilCompleted(1.0 / 10));
    ASSERT_EQ(full.RoundResult.size(), 1u);
    EXPECT_EQ(ui->PlayedSoFar().bonusEntries, 1);
    EXPECT_EQ(ui->PlayedSoFar().talliesInTheEntryRound, 1);
    EXPECT_EQ(ui->PlayedSoFar().tallyFlights.size(), 15u);
    EXPECT_EQ(ui->bonusGameTotalMultiplier->ShownValue(), full.WonCoins / full.Bet);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}
