// VivevArerez's view: the bonus screen's lights, the reel lights' draw, the appear sounds, and the
// scene against the loopback game server: a paid spin to the merged balance, and a bonus game whose
// free-spin symbols fly to the lights one interval apart and whose checkpoints light the reel lamps
// and badge the reel's symbols, ending with the screen slid out and the lamps off.
#include <gtest/gtest.h>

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

// The paid draw puts a bonus symbol on the first and third reels, and on the second: three scatters
// start the bonus game. The bonus draw shows five bonus symbols a round, so every round reaches a
// checkpoint until 15.
TEST_F(MachineSceneTest, VivevArerezBonusGameFliesItsPointsReachesCheckpointsAndEndsWithTheScreenHidden) {
    Rig(kVivevArerezConfigFile, [](nlohmann::json& file) {
        for (auto& symbol : file["symbols"])
            if (symbol["symbolName"] == "BONUS") symbol["payouts"] = "0,0,2,2,2";
        ClearWeights(file, "base");
        SetWeights(file, "base", "BONUS", {1, 1, 1, 0, 0});
        SetWeights(file, "base", "BELL", {2, 2, 2, 1, 1});
        ClearWeights(file, "freeSpins");
        SetWeights(file, "freeSpins", "BONUS", {1, 1, 1, 1, 1});
        SetWeights(file, "freeSpins", "SEVEN", {2, 2, 2, 2, 2});
    });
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
