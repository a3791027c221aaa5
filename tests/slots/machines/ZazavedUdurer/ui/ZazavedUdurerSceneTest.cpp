// ZazavedUdurer's scene played against the loopback game server: a paid spin from the board's spin
// button to the merged balance, and a premium coin scatter that flashes the frame lights for three
// cycles with the special sound while the plain line hits only play the line-hit sound.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../../common/MachineSceneFixture.h"
#include "platform/engine/Engine.h"
#include "slots/machines/ZazavedUdurer/ui/ZazavedUdurerScene.h"
#include "slots/machines/ZazavedUdurer/ui/ZazavedUdurerSlotUI.h"

using namespace game;
using machinescenes::MachineSceneTest;

TEST_F(MachineSceneTest, ZazavedUdurerPlaysAPaidSpinFromTheBoardToTheMergedBalance) {
    Load(RegisterZazavedUdurerScene, kZazavedUdurerSceneName);
    ASSERT_TRUE(scene);
    ASSERT_TRUE(GameData::CurrentSlot());
    EXPECT_EQ(GameData::CurrentSlot()->scene, kZazavedUdurerSceneName);  // the file's own scene name
    EXPECT_NE(dynamic_cast<ZazavedUdurerSlotUI*>(scene->SlotUI.get()), nullptr);
    const std::int64_t bet = scene->Controller().Bet;
    ASSERT_GT(bet, 0);

    TapSpinButton();
    // The bet leaves the balance with the tap, before the round is ticked to its end. The final
    // balance below is the server's figure, not a sum made from the shown win.
    EXPECT_EQ(Coins(), machinescenes::StartCoins - bet);
    ASSERT_TRUE(TickUntilCompleted()) << "the spin never completed";

    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
    EXPECT_FALSE(scene->Controller().DuringSpin());
    ASSERT_EQ(full.RoundResult.size(), 1u);
    const auto& draw = full.RoundResult.front()->FirstDraw;
    const auto& displayed = scene->SlotUI->DisplayedSymbols;
    ASSERT_EQ(displayed.size(), 5u);
    for (std::size_t reel = 0; reel < displayed.size(); ++reel)
        for (std::size_t row = 0; row < displayed[reel].size(); ++row)
            EXPECT_EQ(displayed[reel][row]->GetId(), draw[reel][row].InstanceId()) << reel << "," << row;
    // Reads the newest request, so it has to stay after the completed spin and before anything
    // else is sent.
    EXPECT_NE(DecryptSpinReport(server.Requests().back().body).find(R"("sid":2)"), std::string::npos);
}

// Five stars (made premium here) among bells: the bell lines are plain, the star scatter pays coins.
TEST_F(MachineSceneTest, ZazavedUdurerPremiumScatterFlashesTheLightsThreeTimes) {
    // The file has to be rigged before Load, since the scene is built from it.
    Rig(kZazavedUdurerConfigFile, [](nlohmann::json& file) {
        for (auto& symbol : file["symbols"])
            if (symbol["symbolName"] == "STAR") symbol["isPremiumSymbol"] = true;
        ClearWeights(file, "base");
        SetWeights(file, "base", "STAR", {1000, 1000, 1000, 1000, 1000});
        SetWeights(file, "base", "BELL", {1, 1, 1, 1, 1});
    });
    Load(RegisterZazavedUdurerScene, kZazavedUdurerSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<ZazavedUdurerSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    ASSERT_FALSE(ui->diodes->screenDiodes.empty());
    // One lamp is sampled for the whole frame, which is why the list is checked for being empty
    // first.
    const auto light = ui->diodes->screenDiodes.front();
    // Empty optionals mean "not seen yet", which a time of 0 could not express. They are asserted
    // to be set before they are dereferenced at the end.
    std::optional<double> scatterAt;
    std::optional<float> scatterDuration;
    std::optional<double> flashEndedAt;
    std::size_t lineSoundsBeforeScatter = 0;
    std::size_t specialSoundsBeforeScatter = 0;
    // Subscribed before the tap so that no hit is missed. The lamp must already be flashing when
    // this handler runs, and the hit's own animation duration is kept to work out the expected
    // flash length.
    ui->commonSlotUIConfiguration->scatterHitAnimator->OnScatterHitObservable().Subscribe([&](const HitInfo& hit) {
        scatterAt = platform::Time::time();
        scatterDuration = hit.AnimationDuration();
        EXPECT_TRUE(light->IsFlashing());
    });
    ui->commonSlotUIConfiguration->lineHitAnimator->OnLineHitObservable().Subscribe([&](const HitInfo&) {
        EXPECT_FALSE(light->IsFlashing());  // bell lines never flash
        // Each line hit overwrites both counts, so the values of the last one remain. If a line
        // were presented after the scatter, the special count would be 1 instead of the 0 expected
        // below.
        lineSoundsBeforeScatter = SoundsPlayed("line_hit");
        specialSoundsBeforeScatter = SoundsPlayed("special_line_hit");
    });

    TapSpinButton();
    ASSERT_TRUE(frames.TickUntil(
        [&] {
            // Runs on every tick and keeps only the first moment the lamp is dark after the
            // scatter. Without the scatterAt condition, the dark time before the flash would be
            // taken for its end.
            if (scatterAt && !flashEndedAt && !light->IsFlashing()) flashEndedAt = platform::Time::time();
            return completed > 0;
        },
        std::chrono::seconds(60), 1.0 / 100));

    const auto& round = *full.RoundResult.front();
    ASSERT_EQ(round.ScatterHitResults.size(), 1u);
    ASSERT_FALSE(round.LineHitResults.empty());
    // The line sound must already have been played when the handler of the last line runs, so the
    // count taken there equals the number of line hits.
    EXPECT_EQ(lineSoundsBeforeScatter, round.LineHitResults.size());
    EXPECT_EQ(specialSoundsBeforeScatter, 0u);
    EXPECT_EQ(SoundsPlayed("special_line_hit"), 1u);
    EXPECT_EQ(SoundsPlayed("line_hit"), round.LineHitResults.size());
    ASSERT_TRUE(scatterAt && flashEndedAt && scatterDuration);
    // The expected length is three cycles, each derived from the scatter's animation duration. The
    // end is sampled once per 0.01 s frame, so the 0.05 s tolerance leaves room for about five
    // frames.
    EXPECT_NEAR(*flashEndedAt - *scatterAt, 3 * SevensSlotsMachineDiodes::FlashCycleDuration(*scatterDuration), 0.05);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}
