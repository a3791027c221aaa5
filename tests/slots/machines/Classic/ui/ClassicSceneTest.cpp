// Classic's scene played against the loopback game server: a paid spin from the board's spin button
// to the merged balance, a plain round that plays no show of its own, and a feature round whose
// cabinet light show plays at normal speed before the reels stop on a grid of one symbol, after which
// the reels draw fresh strips.
#include <gtest/gtest.h>

#include <string>

#include "../../common/MachineSceneFixture.h"
#include "platform/engine/Engine.h"
#include "slots/machines/Classic/ClassicSlotRoundResult.h"
#include "slots/machines/Classic/ui/ClassicScene.h"
#include "slots/machines/Classic/ui/ClassicSlotSlotUI.h"
#include "slots/presentation/reels/BaseReel.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

// Each test rigs the feature chance to 0 or 100 so that the kind of round is certain, loads the
// scene, taps the spin button and ticks frames until the round completes. What happens on the way
// is recorded in flags inside the tick predicate, because the lamps are dark again by the end and
// a final look would miss the show. Afterwards the flags, the balance and the displayed symbols
// are compared with the round result.
bool AllLamps(const SlotClassicMachineScreenLightAnim& lights, bool lit) {
    // A fading lamp is neither lit nor off: at alpha 0.5 the answer is false for both values of
    // lit. Empty columns give true for both.
    for (const auto* column : {&lights.leftLights, &lights.rightLights})
        for (const auto& lamp : *column)
            if ((lamp->Alpha() > 0.99f) != lit || (!lit && lamp->Alpha() > 0.01f)) return false;
    return true;
}

}  // namespace

TEST_F(MachineSceneTest, ClassicPlaysAPlainPaidSpinFromTheBoardToTheMergedBalance) {
    Rig(kClassicConfigFile, [](nlohmann::json& file) { file["machine"]["featureHitChanceInPercents"] = 0; });
    Load(RegisterClassicScene, kClassicSceneName);
    ASSERT_TRUE(scene);
    ASSERT_TRUE(GameData::CurrentSlot());
    EXPECT_EQ(GameData::CurrentSlot()->scene, kClassicSceneName);  // the file's own scene name
    auto* ui = dynamic_cast<ClassicSlotSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    bool lampsTouched = false;
    // The bet is read before the tap so that the deduction can be checked against it.
    const std::int64_t bet = scene->Controller().Bet;
    ASSERT_GT(bet, 0);

    TapSpinButton();
    EXPECT_EQ(Coins(), machinescenes::StartCoins - bet);
    ASSERT_TRUE(frames.TickUntil(
        [&] {
            // The flag stays set once any frame shows a lamp that is not fully off or a flashing
            // background.
            lampsTouched = lampsTouched || !AllLamps(*ui->machineScreenLightAnim, false) ||
                           ui->backgroundLightsFlashingAnim->IsFlashing();
            return completed > 0;
        },
        std::chrono::seconds(60), 1.0 / 30));

    // The final balance is the server's figure, not the starting coins less the bet.
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
    ASSERT_EQ(full.RoundResult.size(), 1u);
    EXPECT_FALSE(dynamic_cast<const ClassicSlotRoundResult&>(*full.RoundResult.front()).FeatureResult);
    EXPECT_FALSE(lampsTouched);
    EXPECT_EQ(SoundsPlayed("classic_feature_hit"), 0u);
    const auto& draw = full.RoundResult.front()->FirstDraw;
    ASSERT_EQ(ui->DisplayedSymbols.size(), 3u);
    // Comparing instance ids is stricter than comparing symbols, as two cells with the same symbol
    // would otherwise be interchangeable.
    for (std::size_t reel = 0; reel < draw.size(); ++reel)
        for (std::size_t row = 0; row < draw[reel].size(); ++row)
            EXPECT_EQ(ui->DisplayedSymbols[reel][row]->GetId(), draw[reel][row].InstanceId()) << reel << "," << row;
    EXPECT_NE(DecryptSpinReport(server.Requests().back().body).find(R"("sid":3)"), std::string::npos);
}

TEST_F(MachineSceneTest, ClassicPlaysItsLightShowBeforeTheReelsStopOnAFeatureRound) {
    Rig(kClassicConfigFile, [](nlohmann::json& file) { file["machine"]["featureHitChanceInPercents"] = 100; });
    Load(RegisterClassicScene, kClassicSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<ClassicSlotSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    const auto& lights = *ui->machineScreenLightAnim;
    bool allLitDuringShow = false;
    bool backgroundFlashedDuringShow = false;
    bool fastDuringShow = false;  // a double tap during the show is refused
    int reelsStopped = 0;
    bool lampsOffAtFirstStop = false;
    // This starts as true, and the lamp flag above as false, so that the checks fail if no stop is
    // ever reported.
    bool backgroundFlashingAtFirstStop = true;
    // Only the front reel is watched, and only its first stop takes the snapshot. The handler
    // writes to locals of this test, so they have to outlive the spin.
    ui->Reels().front()->OnReelAnimationCompletedObservable().Subscribe([&](std::int32_t) {
        if (reelsStopped++ == 0) {
            lampsOffAtFirstStop = AllLamps(lights, false);
            backgroundFlashingAtFirstStop = ui->backgroundLightsFlashingAnim->IsFlashing();
        }
    });

    TapSpinButton();
    ASSERT_TRUE(frames.TickUntil(
        [&] {
            // The window opens with the feature sound and closes when the front reel stops, so
            // lights outside it don't count as the show.
            if (reelsStopped == 0 && SoundsPlayed("classic_feature_hit") > 0) {
                allLitDuringShow = allLitDuringShow || AllLamps(lights, true);
                backgroundFlashedDuringShow = backgroundFlashedDuringShow || ui->backgroundLightsFlashingAnim->IsFlashing();
                // Fast mode is requested on every frame while the background flashes, and a time
                // scale above 1.5 would mean that a request got through.
                if (ui->backgroundLightsFlashingAnim->IsFlashing()) {  // the show runs
                    ui->SetFastAnimation();
                    fastDuringShow = fastDuringShow || platform::Time::timeScale() > 1.5;
                }
            }
            return completed > 0;
        },
        std::chrono::seconds(60), 1.0 / 50));

    EXPECT_EQ(SoundsPlayed("classic_feature_hit"), 1u);
    EXPECT_TRUE(allLitDuringShow);
    EXPECT_TRUE(backgroundFlashedDuringShow);
    EXPECT_FALSE(fastDuringShow);
    EXPECT_TRUE(lampsOffAtFirstStop);
    EXPECT_FALSE(backgroundFlashingAtFirstStop);

    ASSERT_EQ(full.RoundResult.size(), 1u);
    const auto& round = dynamic_cast<const ClassicSlotRoundResult&>(*full.RoundResult.front());
    ASSERT_TRUE(round.FeatureResult);
    // The symbol is drawn at random, so the expected name is taken from the result instead of
    // being fixed.
    const std::string feature = round.FeatureResult->DrawnSymbolName;
    for (const auto& reel : round.FirstDraw)
        for (const auto& instance : reel) EXPECT_EQ(instance.Symbol()->symbolName, feature);
    // The grid in the result was checked above; this checks that the views on screen show the same
    // symbol.
    for (const auto& column : ui->DisplayedSymbols)
        for (const auto& view : column) EXPECT_EQ(view->Symbol()->symbolName, feature);
    // The strips were drawn afresh: the next spin does not run on feature symbols only.
    bool stripHasOtherSymbols = false;
    // One differing symbol on any strip is enough. Instances without a symbol are skipped, so they
    // can't pass for a different one.
    for (const auto& reel : ui->Reels())
        for (const auto& instance : reel->ReelSymbols())
            stripHasOtherSymbols = stripHasOtherSymbols || (instance.Symbol() && instance.Symbol()->symbolName != feature);
    EXPECT_TRUE(stripHasOtherSymbols);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}
