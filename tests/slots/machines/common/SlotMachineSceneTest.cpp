// A machine's scene whose file cannot be played: the scene logs why, shows the critical error and
// builds no machine, for a file that does not read and for one the machine refuses.
#include <gtest/gtest.h>

#include <fstream>

#include "MachineSceneFixture.h"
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
