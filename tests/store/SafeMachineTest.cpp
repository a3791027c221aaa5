// The header's safe button at a machine, played on Classic against the loopback game server: the
// spin answer's safe flies in before it shows, a safe that is not a safe record is ignored, and a tap
// stops auto play.
#include <gtest/gtest.h>

#include "foundation/GameData.h"
#include "platform/toolkit/PointerEvents.h"
#include "slots/machines/Classic/ui/ClassicScene.h"
#include "slots/machines/common/MachineSceneFixture.h"
#include "store/safe/SafeDialogWindow.h"
#include "store/safe/SafeTemplates.h"
#include "ui/windows/UiRoot.h"

using namespace game;
using platform::Ref;
using testsupport::Reply;

namespace {

constexpr const char* kSafe = R"({"balance":100,"limits":{"coinsMaximum":1000,"coinsMinimum":0},"product":null})";

std::string Answer(const std::string& safe) {
    return R"({"userResponse":{"id":42,"profile":{"id":42,"coins":987654,"level":10},"misc":{},)"
           R"("notificationSettings":{},"gameSettings":{}},"safe":)" +
           safe + R"(,"quest":null,"treasureMapFreeSpinAdded":false})";
}

void RegisterClassicWithSafe(platform::SceneManager& scenes) {
    scenes.Register(kClassicSceneName, [] {
        BuildClassicScene();
        for (auto& machine : platform::Engine::Current().FindObjectsOfType<SlotMachineScene>())
            BuildSafeButton(machine->Board.root->parent(), {60, 80}, {448, 480});
    });
}

class SafeAtMachine : public machinescenes::MachineSceneTest {
protected:
    SafeAtMachine() {
        GameData::WasProperlyLaunched() = true;
        server.On("GET", "/rest/safe", Reply::Ok(kSafe));
    }
    ~SafeAtMachine() override { GameData::WasProperlyLaunched() = false; }

    void Enter() {
        Load(RegisterClassicWithSafe, kClassicSceneName);
        ASSERT_TRUE(scene);
        auto found = frames.engine().FindObjectsOfType<SafeController>();
        ASSERT_EQ(found.size(), 1u);
        safe = found.front();
        view = safe->headerSafeBehaviour;
        TickUntil([&] { return view->CurrentFillPercentage() > 0; }, "the safe loaded");
    }
    std::size_t CoinsInFlight() {
        std::size_t n = 0;
        for (const auto& image : frames.engine().FindObjectsOfType<platform::Image>())
            n += image->gameObject().name() == "Coin" && image->sprite() == SafeSprites::Coin;
        return n;
    }

    Ref<SafeController> safe;
    Ref<SafeView> view;
};

}  // namespace

// Catches a new fill shown before the coins arrive, coins that never fly or never land, and a door
// that stays shut while they fly.
TEST_F(SafeAtMachine, TheDoorOpensTheCoinsFlyAndOnlyThenTheNewFillShows) {
    server.On("POST", "/rest/slot/spin",
              Reply::Ok(Answer(R"({"balance":500,"limits":{"coinsMaximum":1000,"coinsMinimum":0},"product":null})")));
    Enter();
    ASSERT_TRUE(safe->ParticlesContainer());
    std::optional<float> fillOnAnswer;
    bool openOnAnswer = false;
    scene->SlotUI->OnResultsSent().Subscribe([&](const OpaqueJson&) {
        fillOnAnswer = view->CurrentFillPercentage();
        openOnAnswer = view->IsOpened();
    });
    TapSpinButton();
    TickUntil([&] { return fillOnAnswer.has_value(); }, "the spin answer");
    EXPECT_FLOAT_EQ(*fillOnAnswer, 0.1f);
    EXPECT_TRUE(openOnAnswer);
    frames.Tick(3);
    EXPECT_GT(CoinsInFlight(), 0u);
    EXPECT_FLOAT_EQ(view->CurrentFillPercentage(), 0.1f);
    TickUntil([&] { return view->CurrentFillPercentage() > 0.4f; }, "the coins landed");
    EXPECT_FLOAT_EQ(view->CurrentFillPercentage(), 0.5f);
    EXPECT_FALSE(view->IsOpened());  // not full: the record closes the door again
    EXPECT_TRUE(TickUntilCompleted());
}

// Catches a spin answer whose safe is not a safe record crashing the spin or emptying the safe.
TEST_F(SafeAtMachine, ASafeThatIsNotASafeRecordIsLoggedAndIgnored) {
    for (const char* bad : {R"("full")", "42", "[1,2]", R"({"balance":"lots","limits":{}})", R"({"coins":5})"}) {
        SCOPED_TRACE(bad);
        server.On("POST", "/rest/slot/spin", Reply::Ok(Answer(bad)));
        completed = 0;
        if (!scene) Enter();
        logs.Clear();
        TapSpinButton();
        EXPECT_TRUE(TickUntilCompleted());
        frames.Advance(2.0);
        EXPECT_TRUE(logs.Contains(platform::LogLevel::Warning, "not a safe record"));
        EXPECT_FLOAT_EQ(view->CurrentFillPercentage(), 0.1f);
        EXPECT_FALSE(view->IsOpened());
    }
}

// Catches a tap that leaves auto play spinning under the safe window.
TEST_F(SafeAtMachine, ATapStopsAutoPlayAndOpensTheSafeWindow) {
    Enter();
    scene->Controller().StartAutoSpins(AutoPlayData{false, false, false, 20});
    frames.Tick();
    ASSERT_TRUE(scene->Controller().AutoPlayData);
    platform::PointerEventData data;
    safe->button->OnPointerClick(data);
    frames.Tick();
    EXPECT_FALSE(scene->Controller().AutoPlayData);
    EXPECT_EQ(frames.engine().FindObjectsOfType<SafeDialogWindow>().size(), 1u);
}
