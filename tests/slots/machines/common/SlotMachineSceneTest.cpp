// A machine's scene whose file cannot be played: the scene logs why, shows the critical error and
// builds no machine, for a file that does not read and for one the machine refuses; and the screen
// over the reels that every machine's scene carries.
#include <gtest/gtest.h>

#include <fstream>

#include "MachineSceneFixture.h"
#include "platform/engine/Engine.h"
#include "slots/machines/Classic/ui/ClassicScene.h"
#include "slots/machines/DeveverEdezur/ui/DeveverEdezurScene.h"
#include "ui/dialogs/ConnectionErrorWindow.h"

using namespace game;
using machinescenes::MachineSceneTest;

TEST_F(MachineSceneTest, AMachineWhoseFileCannotBePlayedShowsTheCriticalErrorInstead) {
    const auto path = dir.path() / kDeveverEdezurConfigFile;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << R"({"slotData": {"id": 1, "name": "DeveverEdezur")";
    Load(RegisterDeveverEdezurScene, kDeveverEdezurSceneName);
    EXPECT_FALSE(scene);
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "The DeveverEdezur machine cannot be built"));
    EXPECT_FALSE(frames.engine().FindObjectsOfType<ConnectionErrorWindow>().empty());
}

TEST_F(MachineSceneTest, AMachineWithoutItsFreeSpinDrawIsRefused) {
    Rig(kDeveverEdezurConfigFile, [](nlohmann::json& file) { file["symbolsProviders"].erase("freeSpins"); });
    Load(RegisterDeveverEdezurScene, kDeveverEdezurSceneName);
    EXPECT_FALSE(scene);
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "The DeveverEdezur machine cannot be built"));
    EXPECT_FALSE(frames.engine().FindObjectsOfType<ConnectionErrorWindow>().empty());
}

// Would catch a machine without the screen's button, one that leaves a part of the reels to their
// symbols or lies over the board's spin button, a screen not wired to the controller, or one that
// answers a player who does not play with it.
TEST_F(MachineSceneTest, TheScreenOverTheReelsSpinsOnATapAndSpeedsUpOnADoubleTapForAPlayerWhoPlaysWithIt) {
    Rig(kClassicConfigFile, [](nlohmann::json& file) { file["machine"]["featureHitChanceInPercents"] = 0; });
    Load(RegisterClassicScene, kClassicSceneName);
    ASSERT_TRUE(scene);
    ASSERT_TRUE(scene->screenSpinButton);
    auto& pointer = platform::EventSystem::current();
    const auto& screen = scene->screenSpinButton->gameObject();
    for (const auto& reel : scene->SlotUI->Reels()) {
        const auto r = reel->GetComponent<platform::RectTransform>()->WorldRect();
        for (const platform::Vector2 point : {r.center(), platform::Vector2{r.x + 1, r.y + 1},
                                              platform::Vector2{r.x + r.width - 1, r.y + r.height - 1}})
            EXPECT_EQ(pointer.Raycast(point).get(), &screen) << reel->reelIndex << " at " << point.x << "," << point.y;
    }
    const auto spin = scene->Board.spinButton->GetComponent<platform::RectTransform>()->WorldRect().center();
    EXPECT_EQ(pointer.Raycast(spin).get(), &scene->Board.spinButton->gameObject());

    const auto centre = screen.GetComponent<platform::RectTransform>()->WorldRect().center();
    auto doubleTap = [&] {
        pointer.Tap(centre);
        frames.Tick();
        pointer.Tap(centre);
        frames.Tick();
    };
    doubleTap();  // the setting is off
    EXPECT_FALSE(scene->Controller().DuringSpin());
    EXPECT_EQ(platform::Time::timeScale(), 1);

    frames.Advance(1);  // no pair with the taps before
    GameData::User()->gameSettings->playingWithTheScreen = true;
    const std::int64_t bet = scene->Controller().Bet;
    pointer.Tap(centre);
    frames.Tick();
    EXPECT_TRUE(scene->Controller().DuringSpin());
    EXPECT_EQ(Coins(), machinescenes::StartCoins - bet);
    EXPECT_EQ(platform::Time::timeScale(), 1);
    pointer.Tap(centre);  // the second of a double tap
    frames.Tick();
    EXPECT_EQ(platform::Time::timeScale(), 2);
    ASSERT_TRUE(TickUntilCompleted());
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}
