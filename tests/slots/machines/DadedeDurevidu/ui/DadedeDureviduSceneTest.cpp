// DadedeDurevidu's scene played against the loopback game server: a paid spin that wins free spins
// and a bought one play to the merged balance, with the reels on the free-spin draw during the free
// spins and on the base draw after; a feature round sends its souls from the skulls in turn, each
// overlay shows its cell's multiplier, and after the stop the symbol views' badges take the overlays'
// place.
#include <gtest/gtest.h>

#include <map>

#include "../../common/MachineSceneFixture.h"
#include "slots/machines/DadedeDurevidu/DadedeDureviduSlotController.h"
#include "slots/machines/DadedeDurevidu/ui/DadedeDureviduScene.h"
#include "slots/machines/DadedeDurevidu/ui/DadedeDureviduSlotUI.h"

using namespace game;
using machinescenes::MachineSceneTest;


// Would catch the machine missing from its scene, free spins booked to another balance than the
// server's, or the reels left on the free-spin draw after the bonus game.
TEST_F(MachineSceneTest, DadedeDureviduPlaysPaidFreeSpinsAndABoughtBonusGameToTheMergedBalance) {
    // Every paid round: free-spins symbols on the first three reels (8 free spins), the rest kings; the
    // free-spin draw holds no free-spins symbol, so the chain ends after eight free spins.
    Rig(kDadedeDureviduConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "SOUL", {1000, 1000, 1000, 0, 0});
        SetWeights(file, "base", "KING", {1, 1, 1, 1, 1});
        SetWeights(file, "freeSpins", "SOUL", {0, 0, 0, 0, 0});
    });
    Load(RegisterDadedeDureviduScene, kDadedeDureviduSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<DadedeDureviduSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    auto& controller = dynamic_cast<DadedeDureviduSlotController&>(scene->Controller());

    const std::int64_t before = Coins();
    TapSpinButton();
    EXPECT_EQ(Coins(), before - controller.Bet);
    ASSERT_TRUE(TickUntilCompleted(1.0 / 20)) << "the paid spin never completed";
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
    EXPECT_GT(full.RoundResult.size(), 1u);
    EXPECT_TRUE(full.HasFreeSpins);
    for (const auto& reel : ui->Reels()) EXPECT_EQ(reel->SymbolsProvider, controller.SymbolsProvider());

    completed = 0;
    controller.OnBonusGamePurchasePackageSelected(2);
    frames.Tick();
    ASSERT_TRUE(TickUntilCompleted(1.0 / 20)) << "the bought spin never completed";
    EXPECT_TRUE(full.PurchasedBonusGame);
    ASSERT_FALSE(full.RoundResult.empty());
    int souls = 0;
    for (const auto& reel : full.RoundResult.front()->FirstDraw)
        for (const auto& cell : reel) souls += cell.Symbol()->symbolName == "SOUL" ? 1 : 0;
    EXPECT_EQ(souls, 5) << "the third package places five free-spins symbols";
    EXPECT_GT(full.RoundResult.size(), 1u);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}

// Would catch souls sent from the wrong skulls, overlays showing another cell's multiplier or left
// over the reels after the stop, badges missing from the multiplied views, or a reused view keeping
// the badge of the symbol it showed before.
TEST_F(MachineSceneTest, DadedeDureviduSendsSoulsFromTheSkullsInTurnAndMovesTheBadgesOntoTheSymbols) {
    Rig(kDadedeDureviduConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "KING", {1, 1, 1, 1, 1});
        file["machine"]["featureHitChanceInPercents"] = 100;
        file["machine"]["featureMultipliedSymbolsCountConfig"] = {{{"symbolsCount", 5}, {"weight", 1}}};
    });
    Load(RegisterDadedeDureviduScene, kDadedeDureviduSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<DadedeDureviduSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->skulls.size(), 3u);
    auto& overlays = ui->symbolsMultipliersOverlayContainer->gameObject();

    TapSpinButton();
    // The overlays as they stand once all five souls have landed, before the reels stop.
    std::map<SlotPosition, std::int64_t> shown;
    ASSERT_TRUE(frames.TickUntil(
        [&] {
            shown.clear();
            for (std::size_t i = 0; i < overlays.childCount(); ++i) {
                auto badge = overlays.GetChild(i)->GetComponent<SlotDadedeDureviduSymbolMultiplier>();
                if (!badge || !badge->Shown()) continue;
                const auto at = badge->RectTransform()->anchoredPosition();
                const auto size = ui->SymbolSize();
                shown[{static_cast<std::int32_t>(at.x / size.x + 0.5f), static_cast<std::int32_t>(-at.y / size.y + 0.5f)}] =
                    *badge->Shown();
            }
            return shown.size() == 5;
        },
        std::chrono::seconds(30), 1.0 / 30))
        << "the five overlays never showed";
    ASSERT_TRUE(TickUntilCompleted(1.0 / 20)) << "the paid spin never completed";

    const auto& round = dynamic_cast<const DadedeDureviduRoundResult&>(*full.RoundResult.front());
    ASSERT_TRUE(round.IsFeatureHit);
    ASSERT_EQ(round.MultipliedSymbolsCount(), 5);
    std::vector<std::size_t> skulls;
    for (const auto& flight : ui->LastFlights()) skulls.push_back(flight.skull);
    EXPECT_EQ(skulls, (std::vector<std::size_t>{0, 1, 2, 0, 1}));
    for (const auto& [cell, multiplier] : shown) {
        const auto& instance = round.FirstDraw[static_cast<std::size_t>(cell.first)][static_cast<std::size_t>(cell.second)];
        EXPECT_EQ(round.MultipliedSymbolsInfo.MultiplierOf(instance.Serial()), multiplier)
            << "the overlay over (" << cell.first << ", " << cell.second << ")";
    }
    EXPECT_EQ(overlays.childCount(), 0u) << "the overlays outlived the stop";
    EXPECT_EQ(ui->skulls[0]->SoulsSent(), 2);
    EXPECT_EQ(ui->skulls[2]->SoulsSent(), 1);

    int badges = 0;
    SlotDadedeDureviduSymbolWithMultiplierView* badged = nullptr;
    for (const auto& reel : ui->DisplayedSymbols)
        for (const auto& view : reel) {
            auto* withBadge = dynamic_cast<SlotDadedeDureviduSymbolWithMultiplierView*>(view.get());
            ASSERT_NE(withBadge, nullptr);
            const auto badge = withBadge->Multiplier()->Shown();
            if (!badge) continue;
            ++badges;
            badged = withBadge;
            EXPECT_EQ(round.MultipliedSymbolsInfo.MultiplierOf(withBadge->SymbolInstance().Serial()), *badge);
        }
    EXPECT_EQ(badges, 5);
    ASSERT_NE(badged, nullptr);
    badged->Init(SlotSymbolInstance(*badged->Symbol()));
    EXPECT_FALSE(badged->Multiplier()->Shown()) << "a reused view kept its badge";
}
