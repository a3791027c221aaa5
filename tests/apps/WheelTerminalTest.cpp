// The wheel bonus as a person plays it from the terminal: on DidovErU, drawn so that three bonus
// symbols come, "tap Spin" opens the wheel screen, "tap SpinWheel" turns the first spin, the second is
// left to press itself, and the spin ends with the balance the loopback server merged.
#include <gtest/gtest.h>

#include <sstream>

#include "apps/client/Terminal.h"
#include "slots/machines/DidovErU/DidovErURoundResult.h"
#include "slots/machines/DidovErU/ui/DidovErUScene.h"
#include "slots/machines/common/MachineSceneFixture.h"

namespace {

class WheelTerminal : public machinescenes::MachineSceneTest {
protected:
    void RunUntil(const std::function<bool()>& done, const char* what, double seconds = 60) {
        const bool ok = frames.TickUntilWithin(
            [&] {
                terminal.Step();
                return done();
            },
            seconds, 1.0 / 30);
        ASSERT_TRUE(ok) << "never happened: " << what << "\n" << out.str().substr(out.str().size() > 3000 ? out.str().size() - 3000 : 0);
    }

    std::ostringstream out;
    client::Terminal terminal{frames.engine(), out, true, 30};
};

}  // namespace

// Would catch a spin button a person cannot reach by name, or a screen that waits for ever.
TEST_F(WheelTerminal, ThePlayerTapsSpinWheelAndLeavesTheNextSpinToPressItself) {
    Rig(game::kDidovErUConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "BONUS", {1, 0, 0, 0, 0});
        SetWeights(file, "base", "CHERRY", {0, 1, 1, 1, 1});
        file["machine"]["bonusGame"]["multiSpinsSupported"] = true;
    });
    Load(game::RegisterDidovErUScene, game::kDidovErUSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<game::DidovErUSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    auto bonus = ui->bonusGameUI;
    int turns = 0;
    bonus->OnMultiplierChangedObservable().Subscribe([&](std::int64_t) { ++turns; });
    terminal.AddLine("tap Spin");
    RunUntil(
        [&] {
            auto group = bonus->spinButton->GetComponent<platform::CanvasGroup>();
            return bonus->gameObject().activeInHierarchy() && group && group->interactable();
        },
        "the wheel's spin button");
    terminal.AddLine("tap SpinWheel");
    RunUntil([&] { return bonus->SpinButtonClicked(); }, "the press");
    RunUntil([&] { return turns >= 3; }, "the second turn, pressed by itself", 60);
    RunUntil([&] { return completed > 0; }, "the spin's end", 400);
    EXPECT_EQ(out.str().find("! tap"), std::string::npos) << out.str();
    const auto& round = static_cast<const game::DidovErURoundResult&>(*full.RoundResult.front());
    EXPECT_GE(round.BonusGameResult()->WheelSpins().size(), 3u);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}
