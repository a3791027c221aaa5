// RoviraveVovureraAnubis's scene played against the loopback game server: a paid spin to the merged
// balance whose clusters show outlines only; free spins in which every winning cell sends one flight
// to the counter, which ends each round on the round's multiplier and counts back down to X001 after
// the last; the counter's count-ups and count-downs, which take their configured time however many
// steps they have; and the multiplier symbol's own text beside its projectile's.
#include <gtest/gtest.h>

#include <string>

#include "../../common/MachineSceneFixture.h"
#include "platform/engine/Engine.h"
#include "slots/machines/RoviraveVovureraAnubis/RoviraveVovureraAnubisSlotController.h"
#include "slots/machines/RoviraveVovureraAnubis/ui/RoviraveVovureraAnubisScene.h"
#include "slots/machines/RoviraveVovureraAnubis/ui/RoviraveVovureraAnubisSlotUI.h"
#include "slots/machines/RoviraveVovureraAnubis/ui/Symbols/RoviraveVovureraAnubisSymbolView.h"
#include "slots/presentation/symbols/SymbolViewTemplates.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

std::int64_t Cells(const BaseSlotRoundResult& round) {
    std::int64_t cells = 0;
    for (const auto& hit : round.LineHitResults) cells += static_cast<std::int64_t>(hit.HitPositions.size());
    return cells;
}

}  // namespace

// Would catch flights or value rectangles in a paid round, and an outline missed for a cluster.
TEST_F(MachineSceneTest, RoviraveVovureraAnubisPlaysAPaidSpinWithOutlinesOnly) {
    Rig(kRoviraveVovureraAnubisConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "REED", {3, 3, 3, 3, 3, 3});
        SetWeights(file, "base", "LOTUS", {1, 1, 1, 1, 1, 1});
    });
    Load(RegisterRoviraveVovureraAnubisScene, kRoviraveVovureraAnubisSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<RoviraveVovureraAnubisSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->multiplierText->text(), "X001");
    const std::int64_t bet = scene->Controller().Bet;
    TapSpinButton();
    EXPECT_EQ(Coins(), machinescenes::StartCoins - bet);
    ASSERT_TRUE(TickUntilCompleted()) << "the spin never completed";
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
    ASSERT_EQ(full.RoundResult.size(), 1u);
    const auto& round = *full.RoundResult.front();
    ASSERT_FALSE(round.LineHitResults.empty());
    EXPECT_EQ(ui->OutlinesDrawn(), static_cast<std::int32_t>(round.LineHitResults.size()));
    EXPECT_EQ(ui->FlightsStarted(), 0);
    EXPECT_EQ(ui->ValuesShown(), 0);
    EXPECT_EQ(ui->multiplierText->text(), "X001");
    ExpectDisplayedSymbolsShow(round.FirstDraw, 6);
}

// Would catch a flight per cluster rather than per cell, a counter that lags or overtakes the
// round's multiplier, multiplier symbols counted before their projectile, and a count-down missing
// after the last free spin.
TEST_F(MachineSceneTest, RoviraveVovureraAnubisFreeSpinsFlyEveryCellToTheCounterAndCountDownAtTheEnd) {
    Rig(kRoviraveVovureraAnubisConfigFile, [](nlohmann::json& file) {
        for (auto& symbol : file["symbols"])
            if (symbol["symbolName"] == "BONUS") symbol["payouts"] = "0,0,2,2,2,2";
        ClearWeights(file, "base");
        SetWeights(file, "base", "BONUS", {50, 50, 50, 50, 50, 50});
        SetWeights(file, "base", "REED", {1, 1, 1, 1, 1, 1});
        ClearWeights(file, "freeSpins");
        SetWeights(file, "freeSpins", "REED", {3, 3, 3, 3, 3, 3});
        SetWeights(file, "freeSpins", "LOTUS", {2, 2, 2, 2, 2, 2});
        SetWeights(file, "freeSpins", "MULT", {1, 0, 0, 0, 0, 1});
    });
    Load(RegisterRoviraveVovureraAnubisScene, kRoviraveVovureraAnubisSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<RoviraveVovureraAnubisSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    int round = -1;
    int flightsAtRoundStart = 0;
    int wrongFlights = 0, wrongCounter = 0;
    auto check = [&] {
        if (round < 1) return;
        const auto& shown = dynamic_cast<const RoviraveVovureraAnubisRoundResult&>(*full.RoundResult.at(static_cast<std::size_t>(round)));
        wrongFlights += ui->FlightsStarted() - flightsAtRoundStart != Cells(shown) ? 1 : 0;
        const bool last = static_cast<std::size_t>(round) + 1 == full.RoundResult.size();
        if (!last) wrongCounter += ui->CurrentMultiplier() != shown.FreeSpinsMultiplier ? 1 : 0;
    };
    scene->SlotUI->UiEvents().OnReelsStopTriggered.Subscribe([&](platform::Unit) {
        check();
        ++round;
        flightsAtRoundStart = ui->FlightsStarted();
    });
    TapSpinButton();
    ASSERT_TRUE(frames.TickUntil([&] { return completed > 0; }, std::chrono::seconds(300), 1.0 / 30));
    check();
    ASSERT_EQ(full.RoundResult.size(), 3u);
    EXPECT_EQ(wrongFlights, 0);
    EXPECT_EQ(wrongCounter, 0);
    // Each multiplier symbol's projectile says "+2" or "X3" (its view "+2" or "x3").
    std::vector<std::string> texts;
    for (std::size_t i = 1; i < 3; ++i)
        for (const auto& entry : dynamic_cast<const RoviraveVovureraAnubisRoundResult&>(*full.RoundResult[i]).MultiplierSymbolsHitInfo)
            texts.push_back((entry.MultiplierType() == MultiplierType::ADD ? "+" : "X") + std::to_string(entry.Value()));
    EXPECT_FALSE(texts.empty());
    EXPECT_EQ(ui->ProjectileTexts(), texts);
    const auto& last = dynamic_cast<const RoviraveVovureraAnubisRoundResult&>(*full.RoundResult.back());
    EXPECT_EQ(ui->CountDownSteps(), last.FreeSpinsMultiplier - 1);
    EXPECT_EQ(ui->multiplierText->text(), "X001");
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}

// Would catch a MULTIPLY count-up of value steps rather than shown × (value - 1), an upper-case view
// text or a lower-case projectile, and count-downs that take one frame per step (119 frames from
// X120) instead of their configured time.
TEST_F(MachineSceneTest, RoviraveVovureraAnubisCountersTakeTheirConfiguredTime) {
    Load(RegisterRoviraveVovureraAnubisScene, kRoviraveVovureraAnubisSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<RoviraveVovureraAnubisSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    const double frame = 1.0 / 30;

    ui->ShowCounter(7);
    ui->incrementationAnimationTime = 0.5f;
    double start = platform::Time::time();
    ui->StartRoutine(ui->CountUpForMultiplier(3, MultiplierType::MULTIPLY));
    ASSERT_TRUE(frames.TickUntil([&] { return ui->CountUpSteps() == 14; }, std::chrono::seconds(5), frame));
    EXPECT_LE(platform::Time::time() - start, 0.5 + 2 * frame);
    EXPECT_EQ(ui->multiplierText->text(), "X021");
    ui->StartRoutine(ui->CountUpForMultiplier(5, MultiplierType::ADD));
    ASSERT_TRUE(frames.TickUntil([&] { return ui->CountUpSteps() == 19; }, std::chrono::seconds(5), frame));
    EXPECT_EQ(ui->multiplierText->text(), "X026");

    ui->ShowCounter(120);
    ui->multiplierResetAnimTime = 1;
    start = platform::Time::time();
    ui->StartRoutine(ui->ResetMultiplierSteps());
    ASSERT_TRUE(frames.TickUntil([&] { return ui->CountDownSteps() == 119; }, std::chrono::seconds(10), frame));
    EXPECT_LE(platform::Time::time() - start, 1 + 2 * frame);
    EXPECT_EQ(ui->multiplierText->text(), "X001");
    frames.Advance(0.5, frame);
    EXPECT_EQ(ui->CountDownSteps(), 119);
    ui->StartRoutine(ui->ResetMultiplierSteps());
    frames.Advance(0.5, frame);
    EXPECT_EQ(ui->CountDownSteps(), 119) << "a counter of 1 counts nothing";

    const auto* made = SymbolViewTemplates::Current().Find(RoviraveVovureraAnubisMultiplierSymbolView::TemplateName);
    ASSERT_NE(made, nullptr);
    auto view = made->Instantiate(ui->EffectsContainer()->gameObject().ref())->RefAs<RoviraveVovureraAnubisMultiplierSymbolView>();
    ASSERT_TRUE(view && view->multiplierValueText);
    view->SetMultiplierValue(3, MultiplierType::MULTIPLY);
    EXPECT_EQ(view->multiplierValueText->text(), "x3");
    view->SetMultiplierValue(5, MultiplierType::ADD);
    EXPECT_EQ(view->multiplierValueText->text(), "+5");
}
