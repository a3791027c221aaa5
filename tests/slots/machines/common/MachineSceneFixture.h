// A machine's scene built in code and played against the loopback game server: a signed-in player
// with a million coins, the spin answer that puts the balance at ServerCoins, the scene registered
// and loaded, and helpers to tap the board's spin button, tick until the spin has completed and count
// the sounds played. A test may first replace the machine's shipped file (Rig) to draw the screens
// it needs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "foundation/AccessToken.h"
#include "foundation/GameData.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/Engine.h"
#include "platform/services/Audio.h"
#include "platform/services/Random.h"
#include "platform/services/Resources.h"
#include "platform/toolkit/EventSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"
#include "support/LogCapture.h"
#include "support/game/GameServerFixture.h"

namespace machinescenes {

inline constexpr std::int64_t StartCoins = 1'000'000;
inline constexpr std::int64_t ServerCoins = 987'654;

class MachineSceneTest : public testsupport::GameServerTest {
protected:
    MachineSceneTest() {
        game::GameData::Reset();
        StartLocalisation();
        game::AbsoluteTime::UpdateTimeReference(1798372800000);
        game::AccessToken::Set("tok-machine");
        frames.engine().Service<platform::Random>().SetSource(std::make_shared<platform::SeededRandomSource>(7));
        auto user = std::make_shared<game::User>();
        user->id = 42;
        user->profile.emplace();
        user->profile->coins.SetValue(StartCoins);
        user->profile->level.SetValue(10);
        user->misc.emplace();
        user->gameSettings.emplace();
        user->notificationSettings.emplace();
        game::GameData::User() = user;
        server.On("POST", "/rest/slot/spin",
                  testsupport::Reply::Ok(R"({"userResponse":{"id":42,"profile":{"id":42,"coins":987654,"level":10},)"
                                         R"("misc":{},"notificationSettings":{},"gameSettings":{}},"safe":null,)"
                                         R"("quest":null,"treasureMapFreeSpinAdded":false})"));
    }
    ~MachineSceneTest() override { game::GameData::Reset(); }

    // The shipped file (under data/), changed by edit and put in front of it.
    void Rig(const std::string& configFile, const std::function<void(nlohmann::json&)>& edit) {
        const auto shipped = frames.engine().Service<platform::Resources>().LoadText(configFile);
        ASSERT_TRUE(shipped) << configFile;
        auto file = nlohmann::json::parse(*shipped);
        edit(file);
        const auto path = dir.path() / configFile;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << file.dump();
    }

    // Sets every reel's weight of the symbol in the table.
    static void SetWeights(nlohmann::json& file, const std::string& table, const std::string& symbol,
                           const std::vector<int>& perReel) {
        for (auto& entry : file["symbolsProviders"][table]["symbolDrawWeights"])
            if (entry["symbolName"] == symbol) entry["weightPerReel"] = perReel;
    }
    static void ClearWeights(nlohmann::json& file, const std::string& table) {
        for (auto& entry : file["symbolsProviders"][table]["symbolDrawWeights"])
            entry["weightPerReel"] = std::vector<int>(entry["weightPerReel"].size(), 0);
    }

    void Load(void (*registerScene)(platform::SceneManager&), const char* sceneName) {
        registerScene(frames.engine().scenes());
        frames.engine().scenes().LoadScene(sceneName);
        frames.Tick(2);
        auto scenes = frames.engine().FindObjectsOfType<game::SlotMachineScene>();
        if (scenes.empty()) return;
        scene = scenes.front();
        scene->SlotUI->UiEvents().OnSpinStarted.Subscribe([this](const game::SlotFullResult& r) { full = r; });
        scene->SlotUI->UiEvents().OnRoundCompleted.Subscribe(
            [this](const game::BaseSlotUI::RoundCompletedEvent&) { ++completed; });
    }

    void TapSpinButton() {
        platform::EventSystem::current().Tap(
            scene->Board.spinButton->GetComponent<platform::RectTransform>()->WorldRect().center());
        frames.Tick();
    }
    // Spins last many game seconds; coarser frames keep the loop short.
    bool TickUntilCompleted(double dt = 1.0 / 30) {
        return frames.TickUntil([this] { return completed > 0; }, std::chrono::seconds(60), dt);
    }

    // Every displayed view shows the instance drawn at its cell, on each of the machine's reels (a reel
    // the round cleared shows none of the draw).
    void ExpectDisplayedSymbolsShow(const game::SlotGrid& draw, std::size_t reels) const {
        const auto& displayed = scene->SlotUI->DisplayedSymbols;
        ASSERT_EQ(displayed.size(), reels);
        ASSERT_EQ(draw.size(), reels);
        for (std::size_t reel = 0; reel < displayed.size(); ++reel)
            for (std::size_t row = 0; row < displayed[reel].size() && !draw[reel].empty(); ++row)
                EXPECT_EQ(displayed[reel][row]->GetId(), draw.at(reel).at(row).InstanceId()) << reel << "," << row;
    }

    std::int64_t Coins() const { return game::GameData::User()->profile->coins.Value(); }
    std::size_t SoundsPlayed(const std::string& clip) {
        std::size_t n = 0;
        for (const auto& shot : frames.engine().Service<platform::Audio>().oneShots()) n += shot.clip == clip;
        return n;
    }

    testsupport::LogCapture logs;
    platform::Ref<game::SlotMachineScene> scene;
    game::SlotFullResult full;
    int completed = 0;
};

}  // namespace machinescenes
