// DeveverEdezur's scene played against the loopback game server: a paid spin from the board's spin
// button to the merged balance, and a paid round that wins free spins, whose rounds are drawn and
// spun with the free-spin weights until the last, after which the reels spin with the base weights
// again; its free-spin scatters never flash the frame lights.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../../common/MachineSceneFixture.h"
#include "slots/machines/DeveverEdezur/DeveverEdezuRlotController.h"
#include "slots/machines/DeveverEdezur/ui/DeveverEdezurScene.h"
#include "slots/machines/DeveverEdezur/ui/DeveverEdezurSlotUI.h"
#include "slots/presentation/reels/BaseReel.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

std::set<std::string> SymbolsOf(const SlotGrid& grid) {
    std::set<std::string> names;
    for (const auto& reel : grid)
        for (const auto& instance : reel) names.insert(instance.Symbol()->symbolName);
    return names;
}

bool AnyLightFlashing(const SevensSlotsMachineDiodes& diodes) {
    for (const auto& light : diodes.screenDiodes)
        if (light && light->IsFlashing()) return true;
    return false;
}

}  // namespace

TEST_F(MachineSceneTest, DeveverEdezurPlaysAPaidSpinFromTheBoardToTheMergedBalance) {
    Load(RegisterDeveverEdezurScene, kDeveverEdezurSceneName);
    ASSERT_TRUE(scene);
    ASSERT_TRUE(GameData::CurrentSlot());
    EXPECT_EQ(GameData::CurrentSlot()->scene, kDeveverEdezurSceneName);  // the file's own scene name
    EXPECT_NE(dynamic_cast<DeveverEdezurSlotUI*>(scene->SlotUI.get()), nullptr);
    const std::int64_t bet = scene->Controller().Bet;
    ASSERT_GT(bet, 0);

    TapSpinButton();
    EXPECT_EQ(Coins(), machinescenes::StartCoins - bet);
    ASSERT_TRUE(TickUntilCompleted()) << "the spin never completed";

    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
    EXPECT_FALSE(scene->Controller().DuringSpin());
    ASSERT_FALSE(full.RoundResult.empty());
    const auto& lastDraw = full.RoundResult.back()->FirstDraw;
    const auto& displayed = scene->SlotUI->DisplayedSymbols;
    ASSERT_EQ(displayed.size(), 5u);
    for (std::size_t reel = 0; reel < displayed.size(); ++reel)
        for (std::size_t row = 0; row < displayed[reel].size(); ++row)
            EXPECT_EQ(displayed[reel][row]->GetId(), lastDraw[reel][row].InstanceId()) << reel << "," << row;
    EXPECT_NE(DecryptSpinReport(server.Requests().back().body).find(R"("sid":1)"), std::string::npos);
}

// The paid round draws three scatters (eight free spins, the scatter made premium here) among bells;
// the free-spin table holds only sevens and plums and no scatter, so nothing retriggers and every
// grid tells which table drew it.
TEST_F(MachineSceneTest, DeveverEdezurFreeSpinsDrawAndSpinWithTheirOwnWeightsThenTheBaseOnesAgain) {
    Rig(kDeveverEdezurConfigFile, [](nlohmann::json& file) {
        for (auto& symbol : file["symbols"])
            if (symbol["symbolName"] == "SCATTER") symbol["isPremiumSymbol"] = true;  // even so it never flashes
        ClearWeights(file, "base");
        SetWeights(file, "base", "SCATTER", {1000, 1000, 1000, 0, 0});
        SetWeights(file, "base", "BELL", {1, 1, 1, 1, 1});
        ClearWeights(file, "freeSpins");
        SetWeights(file, "freeSpins", "SEVEN", {1, 1, 1, 1, 1});
        SetWeights(file, "freeSpins", "PLUM", {1, 1, 1, 1, 1});
    });
    Load(RegisterDeveverEdezurScene, kDeveverEdezurSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<DeveverEdezurSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    const auto& assets = scene->Assets();
    ASSERT_TRUE(assets.freeSpinsProvider);
    std::vector<KVSlotSymbolsProvider*> providersAtRoundStart;
    std::size_t specialSoundsInPaidRound = 0;
    std::size_t lineHitSoundsInPaidRound = 0;
    bool flashingInPaidRound = false;
    ui->UiEvents().OnEverySpinStarted.Subscribe([&](platform::Unit) {
        providersAtRoundStart.push_back(ui->Reels().front()->SymbolsProvider);
        if (providersAtRoundStart.size() == 2) {  // the paid round has been presented
            specialSoundsInPaidRound = SoundsPlayed("special_line_hit");
            lineHitSoundsInPaidRound = SoundsPlayed("line_hit");
        }
    });
    scene->SlotUI->commonSlotUIConfiguration->scatterHitAnimator->OnScatterHitObservable().Subscribe(
        [&](const HitInfo&) { flashingInPaidRound = flashingInPaidRound || AnyLightFlashing(*ui->diodes); });

    TapSpinButton();
    ASSERT_TRUE(TickUntilCompleted(1.0 / 20)) << "the free spins never completed";

    ASSERT_EQ(full.RoundResult.size(), 9u);
    EXPECT_EQ(full.FreeSpinsHistory[1], 8);
    EXPECT_EQ(SymbolsOf(full.RoundResult[0]->FirstDraw), (std::set<std::string>{"SCATTER", "BELL"}));
    for (std::size_t i = 1; i < full.RoundResult.size(); ++i) {
        const auto symbols = SymbolsOf(full.RoundResult[i]->FirstDraw);
        EXPECT_TRUE(symbols.size() <= 2 && !symbols.contains("SCATTER") && !symbols.contains("BELL")) << "round " << i;
    }
    ASSERT_EQ(providersAtRoundStart.size(), full.RoundResult.size());
    EXPECT_EQ(providersAtRoundStart.front(), assets.baseProvider.get());
    for (std::size_t i = 1; i < providersAtRoundStart.size(); ++i)
        EXPECT_EQ(providersAtRoundStart[i], assets.freeSpinsProvider.get()) << "round " << i;
    for (const auto& reel : ui->Reels()) EXPECT_EQ(reel->SymbolsProvider, assets.baseProvider.get());

    // The paid round's bell lines and its free-spin scatter play the line-hit sound and flash nothing;
    // the free rounds' seven lines flash the lights with the special sound.
    EXPECT_FALSE(flashingInPaidRound);
    EXPECT_EQ(specialSoundsInPaidRound, 0u);
    EXPECT_EQ(lineHitSoundsInPaidRound, full.RoundResult[0]->LineHitResults.size() + 1);
    EXPECT_GT(SoundsPlayed("special_line_hit"), 0u);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}
