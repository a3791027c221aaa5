// ZedadodaRodaduzev's scene played against the loopback game server: a paid spin and a bought spin
// charged the package's price, whose board game plays on the board screen to its end without a
// jackpot below the cap; the board's landings spin over their own lengths and stay locked through
// later spins; and a game at the cap ends with the jackpot celebration.
#include <gtest/gtest.h>

#include "../../common/MachineSceneFixture.h"
#include "slots/machines/ZedadodaRodaduzev/ZedadodaRodaduzevSlotController.h"
#include "slots/machines/ZedadodaRodaduzev/ui/ZedadodaRodaduzevScene.h"
#include "slots/machines/ZedadodaRodaduzev/ui/ZedadodaRodaduzevSlotUI.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

platform::Routine Track(platform::Routine routine, bool& done) {
    co_await std::move(routine);
    done = true;
}

}  // namespace

// Would catch a bought spin charged anything but the package's price, a bought screen that starts no
// board game, a board screen that does not open, never ends or stays up, a celebration below the
// cap, flying numbers left behind, and a balance other than the server's after the spin.
TEST_F(MachineSceneTest, ZedadodaRodaduzevPlaysAPaidAndABoughtSpinWhoseBoardGamePlaysToItsEnd) {
    Load(RegisterZedadodaRodaduzevScene, kZedadodaRodaduzevSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<ZedadodaRodaduzevSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    auto board = ui->bonusGameUI;
    ASSERT_TRUE(board);
    const std::int64_t bet = scene->Controller().Bet;
    TapSpinButton();
    EXPECT_EQ(Coins(), machinescenes::StartCoins - bet);
    ASSERT_TRUE(TickUntilCompleted(1.0 / 20));
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);

    completed = 0;
    const std::int64_t before = Coins();
    scene->Controller().OnBonusGamePurchasePackageSelected(0);
    frames.Tick();
    const std::int64_t price = bet * scene->Controller().Config().BonusGamePurchasePackages().at(0).betMultiplier;
    EXPECT_EQ(full.GamePrice, price);
    EXPECT_EQ(Coins(), before - price);
    ASSERT_TRUE(full.PurchasedBonusGame);
    const auto& round = dynamic_cast<const ZedadodaRodaduzevSlotRoundResult&>(*full.RoundResult.front());
    ASSERT_NE(round.BonusGameResult(), nullptr);
    const auto& game = *round.BonusGameResult();

    ASSERT_TRUE(frames.TickUntil([&] { return board->gameObject().activeSelf(); }, std::chrono::seconds(30), 1.0 / 20));
    EXPECT_EQ(ui->IntrosPlayed(), 1);
    ASSERT_TRUE(frames.TickUntil([&] { return completed > 0; }, std::chrono::seconds(600), 1.0 / 10))
        << "the bought spin never completed";
    EXPECT_EQ(board->GamesShown(), 1);
    EXPECT_EQ(board->multiplierText->text(), std::to_string(game.FinalMultiplier));
    if (game.FinalMultiplier < 2000) {
        EXPECT_EQ(board->JackpotsShown(), 0);
    }
    ASSERT_TRUE(frames.TickUntil([&] { return !board->gameObject().activeSelf(); }, std::chrono::seconds(5), 1.0 / 20));
    frames.Tick();
    EXPECT_EQ(board->effectsContainer->gameObject().childCount(), 0u) << "flying numbers were left on the board";
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}

// Would catch landings that spin other lengths or for other times, a landed cell that a later spin
// empties again, an empty spin that locks its cell, flying numbers that land at another time or stay
// on the board, and a game at the cap without its celebration.
TEST_F(MachineSceneTest, ZedadodaRodaduzevBoardLandsEachSymbolOverItsOwnSpinAndCelebratesTheCap) {
    Load(RegisterZedadodaRodaduzevScene, kZedadodaRodaduzevSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<ZedadodaRodaduzevSlotUI*>(scene->SlotUI.get());
    auto board = ui->bonusGameUI;
    board->gameObject().SetActive(true);
    frames.Tick();
    const auto& config = static_cast<const ZedadodaRodaduzevConfiguration&>(scene->Controller().Config());
    const GnBonusSymbol* symbol = &config.bonusGameSymbols.front();
    const GnCell cells[] = {{0, 0}, {2, 2}, {4, 1}};
    for (std::int32_t k = 0; k < 3; ++k) board->StartAddedSymbolAnimation(cells[k], k, symbol);
    board->Cell({1, 1})->StartReelAnimation(20, 2.0f, {}, nullptr);
    for (std::int32_t k = 0; k < 3; ++k) {
        EXPECT_EQ(board->Cell(cells[k])->LastSpinSymbols(), 10 + 5 * k);
        EXPECT_FLOAT_EQ(board->Cell(cells[k])->LastSpinDuration(), 1.2f + 0.4f * static_cast<float>(k));
    }
    frames.Advance(1.25, 1.0 / 100);
    EXPECT_TRUE(board->Cell(cells[0])->IsLocked());
    EXPECT_TRUE(board->Cell(cells[1])->IsPlaying());
    frames.Advance(0.8, 1.0 / 100);
    for (const auto& cell : cells) {
        EXPECT_TRUE(board->Cell(cell)->IsLocked());
        EXPECT_EQ(board->Cell(cell)->VisibleBonusGameSymbol()->Symbol(), symbol);
    }
    EXPECT_FALSE(board->Cell({1, 1})->IsLocked());
    // A later spin leaves the landed cells alone.
    board->Cell(cells[0])->StartReelAnimation(20, 2.0f, {}, nullptr);
    EXPECT_FALSE(board->Cell(cells[0])->IsPlaying());
    EXPECT_EQ(board->Cell(cells[0])->VisibleBonusGameSymbol()->Symbol(), symbol);

    // Two numbers fly onto (2, 2), 0.12 s apart, which then shows the new value; the copies go.
    GNBonusGameResult::RoundState round;
    auto& change = round.AddChange();
    change.SymbolPosition = cells[1];
    change.AffectorSymbolPositions = {cells[0], cells[2]};
    change.PreviousValue = symbol->baseMultiplier;
    change.NewValue = 42;
    const auto flight = board->StartAddedMultiplierChangeAnimation(change);
    frames.Tick();
    EXPECT_EQ(board->effectsContainer->gameObject().childCount(), 2u);
    frames.Advance(0.45, 1.0 / 100);
    EXPECT_EQ(board->Cell(cells[1])->VisibleBonusGameSymbol()->counterText->text(), "x" + std::to_string(symbol->baseMultiplier));
    frames.Advance(0.15, 1.0 / 100);
    EXPECT_FALSE(flight.IsActive());
    EXPECT_EQ(board->Cell(cells[1])->VisibleBonusGameSymbol()->counterText->text(), "x42");
    frames.Tick();
    EXPECT_EQ(board->effectsContainer->gameObject().childCount(), 0u) << "flying numbers were left on the board";

    GNBonusGameResult capped;
    capped.Clear(100);
    capped.FinalMultiplier = config.MaxBonusGameMultiplierValue();
    bool done = false;
    auto runner = platform::GameObject::Create("runner")->AddComponent<platform::Component>();
    runner->StartRoutine(Track(board->TryToShowJackpotAnimation(capped), done));
    frames.Tick();
    EXPECT_TRUE(board->jackpotAmination->gameObject().activeSelf());
    ASSERT_TRUE(frames.TickUntil([&] { return done; }, std::chrono::seconds(10), 1.0 / 20));
    EXPECT_EQ(board->JackpotsShown(), 1);
    EXPECT_FALSE(board->jackpotAmination->gameObject().activeSelf());
    capped.FinalMultiplier -= 1;
    done = false;
    runner->StartRoutine(Track(board->TryToShowJackpotAnimation(capped), done));
    frames.Tick();
    EXPECT_TRUE(done);
    EXPECT_EQ(board->JackpotsShown(), 1);
}
