// VivevArerez's view: the bonus screen's lights, the reel lights' draw, the appear sounds, and the
// scene against the loopback game server: a paid spin to the merged balance, and a bonus game whose
// free-spin symbols fly to the lights one interval apart and whose checkpoints light the reel lamps
// and badge the reel's symbols, ending with the screen slid out and the lamps off; at each checkpoint
// the badges 0.33 s apart, then the flight to the spin button, then the count; the gears and the bonus
// symbols' tails in the bonus game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "../../common/MachineSceneFixture.h"
#include "slots/machines/VivevArerez/ui/VivevArerezDecorations.h"
#include "slots/machines/VivevArerez/ui/VivevArerezScene.h"
#include "slots/machines/VivevArerez/ui/VivevArerezSlotUI.h"
#include "support/FrameDriver.h"

using namespace game;
using machinescenes::MachineSceneTest;

TEST(VivevArerezBonusScreenTest, LightsGoOnInOrderTheLastAgainWhenAllAreLitAndTheNextUnlitAreFound) {
    testsupport::FrameDriver frames;
    auto object = platform::GameObject::Create("BonusScreen");
    object->AddComponent<platform::RectTransform>();
    auto screen = object->AddComponent<VivevArerezBonusScreen>();
    screen->enableLightSound = platform::MakeClip("light");
    for (int i = 0; i < 10; ++i) {
        auto light = platform::GameObject::Create("Light", object);
        light->AddComponent<platform::RectTransform>();
        screen->screenLightsImages.push_back(light->AddComponent<platform::Image>());
    }
    frames.Tick();
    screen->SetBonusPoints(5);
    const auto next = screen->GetNextDisabledScreens(3);
    ASSERT_EQ(next.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(next[i].get(), screen->screenLightsImages[5 + i]->GetComponent<platform::RectTransform>().get());
    screen->SetBonusPoints(10);
    EXPECT_TRUE(screen->GetNextDisabledScreens(3).empty());
    screen->LightUpNextScreen();
    EXPECT_EQ(screen->LitCount(), 10);
    EXPECT_TRUE(screen->IsLit(9));
    const auto& shots = frames.engine().Service<platform::Audio>().oneShots();
    EXPECT_EQ(shots.size(), 1u);
}

// Five lamps, two lit: the flashes fall only on the three others, never twice running, and the end
// lights the reels whose multiplier is above 1.
TEST(VivevArerezReelLightsTest, TheDrawFlashesAmongTheUnlitLampsAndEndsWithTheMultipliedReelsLit) {
    testsupport::FrameDriver frames;
    auto object = platform::GameObject::Create("ReelLights");
    auto lights = object->AddComponent<VivevArerezReelLightsController>();
    for (int i = 0; i < 5; ++i) lights->lightImages.push_back(platform::GameObject::Create("Lamp", object)->AddComponent<platform::Image>());
    frames.Tick();
    ASSERT_EQ(lights->LightsOnState().size(), 5u);
    lights->StartRoutine(lights->ShowDrawAnimation(std::vector<std::int32_t>{2, 1, 3, 1, 1}));
    frames.Advance(3);
    EXPECT_EQ(lights->LightsOnState(), (std::vector<bool>{true, false, true, false, false}));

    std::vector<int> flashed;
    lights->StartRoutine(lights->ShowDrawAnimation(std::vector<std::int32_t>{2, 5, 3, 1, 1}));
    for (int frame = 0; frame < 200; ++frame) {
        frames.Tick();
        for (int i = 0; i < 5; ++i)
            if (lights->lightImages[static_cast<std::size_t>(i)]->sprite() == lights->lightOnSprite && i != 0 && i != 2) {
                if (flashed.empty() || flashed.back() != i) flashed.push_back(i);
            }
    }
    ASSERT_FALSE(flashed.empty());
    for (const int lamp : flashed) EXPECT_TRUE(lamp == 1 || lamp == 3 || lamp == 4) << lamp;
    EXPECT_EQ(lights->LightsOnState(), (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(MachineSceneTest, VivevArerezPlaysAPaidSpinFromTheBoardToTheMergedBalance) {
    Load(RegisterVivevArerezScene, kVivevArerezSceneName);
    ASSERT_TRUE(scene);
    EXPECT_NE(dynamic_cast<VivevArerezSlotUI*>(scene->SlotUI.get()), nullptr);
    const std::int64_t bet = scene->Controller().Bet;
    TapSpinButton();
    EXPECT_EQ(Coins(), machinescenes::StartCoins - bet);
    ASSERT_TRUE(TickUntilCompleted()) << "the spin never completed";
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
    EXPECT_NE(DecryptSpinReport(server.Requests().back().body).find(R"("sid":7)"), std::string::npos);
}

namespace {

// The paid draw puts a bonus symbol on the first and third reels, and on the second: three scatters
// start the bonus game. The bonus draw shows five bonus symbols a round, so every round reaches a
// checkpoint until 15.
struct BonusGameRig : MachineSceneTest {
    static void CheckpointEveryRound(nlohmann::json& file) {
        for (auto& symbol : file["symbols"])
            if (symbol["symbolName"] == "BONUS") symbol["payouts"] = "0,0,2,2,2";
        ClearWeights(file, "base");
        SetWeights(file, "base", "BONUS", {1, 1, 1, 0, 0});
        SetWeights(file, "base", "BELL", {2, 2, 2, 1, 1});
        ClearWeights(file, "freeSpins");
        SetWeights(file, "freeSpins", "BONUS", {1, 1, 1, 1, 1});
        SetWeights(file, "freeSpins", "SEVEN", {2, 2, 2, 2, 2});
    }
};

}  // namespace

TEST_F(MachineSceneTest, VivevArerezBonusGameFliesItsPointsReachesCheckpointsAndEndsWithTheScreenHidden) {
    Rig(kVivevArerezConfigFile, BonusGameRig::CheckpointEveryRound);
    Load(RegisterVivevArerezScene, kVivevArerezSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<VivevArerezSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    for (int spin = 0; spin < 10 && full.RoundResult.size() < 2; ++spin) {
        completed = 0;
        TapSpinButton();
        ASSERT_TRUE(frames.TickUntil([&] { return completed > 0; }, std::chrono::seconds(60), 1.0 / 20));
    }
    ASSERT_GE(full.RoundResult.size(), 2u) << "no bonus game in ten spins";
    const auto* paid = dynamic_cast<const VivevArerezRoundResult*>(full.RoundResult[0].get());
    ASSERT_TRUE(paid && paid->IsBonusGameTriggered);
    // Flights to the lights start one interval apart, as many as the points added.
    const auto& flights = ui->Flights();
    ASSERT_GE(flights.size(), static_cast<std::size_t>(paid->BonusGameResult()->AddedBonusPoints()));
    for (std::int32_t i = 1; i < paid->BonusGameResult()->AddedBonusPoints(); ++i)
        EXPECT_NEAR(flights[static_cast<std::size_t>(i)].startedAt - flights[static_cast<std::size_t>(i - 1)].startedAt,
                    ui->flyingBonusSymbolParticlesInterval, 0.06);
    frames.Advance(3);
    EXPECT_FALSE(ui->IsInBonusGameMode());
    EXPECT_TRUE(ui->MultipliersList().empty());
    for (const bool on : ui->reelLightsController->LightsOnState()) EXPECT_FALSE(on);
    EXPECT_NEAR(ui->bonusScreen->GetComponent<platform::RectTransform>()->anchoredPosition().y,
                ui->bonusScreen->HiddenPosition().y, 1e-3);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}

// Bonus symbols only on the first and third reels (two: no bonus game): the first reel that stops
// showing one plays clip 0, the second clip 1, and no third clip plays.
TEST_F(MachineSceneTest, VivevArerezBonusSymbolsOnTheFirstAndThirdReelsPlayTheFirstTwoAppearSounds) {
    Rig(kVivevArerezConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "BONUS", {1000, 0, 1000, 0, 0});
        SetWeights(file, "base", "BELL", {1, 1, 1, 1, 1});
    });
    Load(RegisterVivevArerezScene, kVivevArerezSceneName);
    ASSERT_TRUE(scene);
    TapSpinButton();
    ASSERT_TRUE(TickUntilCompleted());
    EXPECT_EQ(SoundsPlayed("vivevarerez_bonus_appear_0"), 1u);
    EXPECT_EQ(SoundsPlayed("vivevarerez_bonus_appear_1"), 1u);
    EXPECT_EQ(SoundsPlayed("vivevarerez_bonus_appear_2"), 0u);
}

// The rigged bonus game above, watched frame by frame at 60 frames a second. Catches: checkpoint
// badges shown together or not at all instead of 0.33 s apart; the checkpoint flight aimed anywhere
// but the spin button, or started before the badges or after the count; gears that stop turning in
// the bonus game or turn the wrong way; a bonus symbol's tail that never stretches while it falls or
// stays out once it rests.
TEST_F(MachineSceneTest, VivevArerezCheckpointsBadgeOneSymbolAt033sThenFlyToTheSpinButtonWhileGearsTurnAndTailsStretch) {
    Rig(kVivevArerezConfigFile, BonusGameRig::CheckpointEveryRound);
    Load(RegisterVivevArerezScene, kVivevArerezSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<VivevArerezSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->spinButton);
    auto gearsControllers = frames.engine().FindObjectsOfType<VivevArerezGearsController>();
    ASSERT_EQ(gearsControllers.size(), 1u);
    const auto gears = gearsControllers.front()->gears;
    ASSERT_GE(gears.size(), 2u);

    std::vector<double> counts;  // game time of every count published
    ui->UiEvents().OnFreeSpinsCountUpdated.Subscribe([&](std::int64_t) { counts.push_back(platform::Time::time()); });
    int reelStops = 0;
    ui->UiEvents().OnReelsStopTriggered.Subscribe([&](platform::Unit) { ++reelStops; });

    std::vector<double> badgesShown;  // game time a badge went from hidden to shown
    std::set<const VivevArerezSymbolView*> badged;
    std::set<float> gearAnglesInBonus;
    float longestTailInBonus = 0;
    std::set<const VivevArerezBonusSymbolTail*> tailsBefore;
    const auto sample = [&] {
        std::set<const VivevArerezSymbolView*> now;
        for (const auto& view : frames.engine().FindObjectsOfType<VivevArerezSymbolView>())
            if (view->MultiplierVisible()) now.insert(view.get());
        for (const auto* view : now)
            if (!badged.count(view)) badgesShown.push_back(platform::Time::time());
        badged = now;
        if (!ui->IsInBonusGameMode()) return;
        gearAnglesInBonus.insert(gears[0]->localRotationZ());
        // A tail only counts from its second frame on: a new one still has its default scale.
        std::set<const VivevArerezBonusSymbolTail*> tailsNow;
        for (const auto& tail : frames.engine().FindObjectsOfType<VivevArerezBonusSymbolTail>()) {
            tailsNow.insert(tail.get());
            if (tail->tailImage && tailsBefore.count(tail.get()))
                longestTailInBonus = std::max(longestTailInBonus,
                                              tail->tailImage->GetComponent<platform::RectTransform>()->localScale().y);
        }
        tailsBefore = tailsNow;
    };
    for (int spin = 0; spin < 10 && full.RoundResult.size() < 2; ++spin) {
        completed = 0;
        TapSpinButton();
        ASSERT_TRUE(frames.TickUntil(
            [&] {
                sample();
                return completed > 0;
            },
            std::chrono::seconds(120), 1.0 / 60));
    }
    ASSERT_GE(full.RoundResult.size(), 2u) << "no bonus game in ten spins";

    // (1) and (2): every checkpoint flight goes to the spin button's centre, after the badges that
    // came since the reels stopped (the count before), each 0.33 s after the last, and the count
    // follows only once the flight has landed.
    const platform::Vector3 button(ui->spinButton->WorldRect().center());
    int checkpointFlights = 0;
    std::size_t badgeGaps = 0;
    for (const auto& flight : ui->Flights()) {
        if (std::abs(flight.to.x - button.x) > 1e-3f || std::abs(flight.to.y - button.y) > 1e-3f) continue;
        ++checkpointFlights;
        double countBefore = 0;
        double countAfter = -1;
        for (const double at : counts) {
            if (at <= flight.startedAt) countBefore = at;
            if (at > flight.startedAt && countAfter < 0) countAfter = at;
        }
        std::vector<double> badges;
        for (const double at : badgesShown)
            if (at >= countBefore && at <= flight.startedAt) badges.push_back(at);
        EXPECT_FALSE(badges.empty()) << "a checkpoint flight came without a badge before it";
        for (std::size_t k = 1; k < badges.size(); ++k, ++badgeGaps)
            EXPECT_NEAR(badges[k] - badges[k - 1], VivevArerezSlotUI::BadgeInterval, 0.02) << k;
        ASSERT_GT(countAfter, 0) << "no count after the checkpoint flight";
        EXPECT_GE(countAfter, flight.startedAt + ui->flyingBonusSymbolParticlesDuration - 0.02);
    }
    std::size_t checkpointRounds = 0;
    for (const auto& round : full.RoundResult) {
        const auto* result = dynamic_cast<const VivevArerezRoundResult*>(round.get());
        checkpointRounds += result && result->BonusGameResult() && result->BonusGameResult()->ReelMultipliersChanged();
    }
    EXPECT_GT(checkpointRounds, 0u);
    EXPECT_GT(badgeGaps, 0u) << "no checkpoint badged two symbols";
    EXPECT_EQ(static_cast<std::size_t>(checkpointFlights), checkpointRounds);

    // (3): the gears turn during the bonus game, 45 degrees a reel stop, neighbours against each
    // other; a falling bonus symbol stretches its tail and a resting one shows none.
    EXPECT_GT(gearAnglesInBonus.size(), 1u) << "the gears never turned in the bonus game";
    frames.Advance(3, 1.0 / 60);
    const auto turned = [&](float angle) {
        float a = std::fmod(angle, 360.0f);
        return a < 0 ? a + 360 : a;
    };
    const float step = gearsControllers.front()->singleRotationAddition;
    EXPECT_NEAR(turned(gears[0]->localRotationZ()), turned(step * static_cast<float>(reelStops)), 1e-2f) << reelStops;
    EXPECT_NEAR(turned(gears[1]->localRotationZ()), turned(-step * static_cast<float>(reelStops)), 1e-2f) << reelStops;
    EXPECT_GT(longestTailInBonus, 0.0f) << "no bonus symbol's tail ever stretched";
    for (const auto& tail : frames.engine().FindObjectsOfType<VivevArerezBonusSymbolTail>()) {
        ASSERT_TRUE(tail->tailImage);
        EXPECT_FLOAT_EQ(tail->tailImage->GetComponent<platform::RectTransform>()->localScale().y, 0.0f);
        EXPECT_FLOAT_EQ(tail->tailImage->color().a, 0.0f);
    }
}
