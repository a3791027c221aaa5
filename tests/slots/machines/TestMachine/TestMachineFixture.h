// The test machine's scene loaded against the loopback game server: a signed-in player with
// 1,000,000 coins at level 10, a seeded draw, and a server whose spin answers set the balance to
// 987,654. The scene's root component is `scene` (empty when the scene failed to build).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "foundation/AccessToken.h"
#include "foundation/GameData.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "slots/machines/TestMachine/TestMachineScene.h"
#include "support/LogCapture.h"
#include "support/game/GameServerFixture.h"

namespace testmachine {

inline constexpr std::int64_t kStartCoins = 1'000'000;
inline constexpr std::int64_t kServerCoins = 987654;

class TestMachineSceneTest : public testsupport::GameServerTest {
protected:
    TestMachineSceneTest() {
        using namespace game;
        GameData::Reset();
        StartLocalisation();
        AbsoluteTime::UpdateTimeReference(1798372800000);
        AccessToken::Set("tok-machine");
        // Seed 1 draws a winning first spin (the generator became xoshiro256**, so the seed changed).
        frames.engine().Service<platform::Random>().SetSource(std::make_shared<platform::SeededRandomSource>(1));
        auto user = std::make_shared<User>();
        user->id = 42;
        user->profile.emplace();
        user->profile->coins.SetValue(kStartCoins);
        user->profile->level.SetValue(10);
        user->misc.emplace();
        user->gameSettings.emplace();
        user->notificationSettings.emplace();
        GameData::User() = user;
        server.On("POST", "/rest/slot/spin",
                  testsupport::Reply::Ok(R"({"userResponse":{"id":42,"profile":{"id":42,"coins":987654,"level":10},)"
                                         R"("misc":{},"notificationSettings":{},"gameSettings":{}},"safe":null,)"
                                         R"("quest":null,"treasureMapFreeSpinAdded":false})"));
        RegisterTestMachineScene(frames.engine().scenes());
        frames.engine().scenes().LoadScene(kTestMachineSceneName);
        frames.Tick(2);
        auto scenes = frames.engine().FindObjectsOfType<TestMachineScene>();
        if (!scenes.empty()) scene = scenes.front();
    }
    ~TestMachineSceneTest() override { game::GameData::Reset(); }

    std::int64_t Coins() const { return game::GameData::User()->profile->coins.Value(); }

    testsupport::LogCapture logs;
    platform::Ref<game::TestMachineScene> scene;
};

}  // namespace testmachine
