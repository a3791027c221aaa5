// The card-flip game as a person plays it from the terminal: on the test cascade machine, drawn so
// that its bonus scatters come, "tap Spin" starts a spin whose card game waits for taps on its cards
// by name ("tap Card3") and whose reward window goes with "tap Collect", against the loopback server.
#include <gtest/gtest.h>

#include <sstream>

#include "apps/client/Terminal.h"
#include "slots/machines/TestCascade/TestCascadeRoundResult.h"
#include "slots/machines/TestCascade/ui/TestCascadeScene.h"
#include "slots/machines/TestCascade/ui/TestCascadeSlotUI.h"
#include "slots/machines/common/MachineSceneFixture.h"

namespace {

class CardFlipTerminal : public machinescenes::MachineSceneTest {
protected:
    void RunUntil(const std::function<bool()>& done, const char* what) {
        const bool ok = frames.TickUntilWithin(
            [&] {
                terminal.Step();
                return done();
            },
            60, 1.0 / 30);
        ASSERT_TRUE(ok) << "never happened: " << what << "\n" << out.str().substr(out.str().size() > 3000 ? out.str().size() - 3000 : 0);
    }

    std::ostringstream out;
    client::Terminal terminal{frames.engine(), out, true, 30};
};

}  // namespace

// Would catch cards or the collect button a person cannot reach by name, and turned cards or a prize
// that do not say what they show.
TEST_F(CardFlipTerminal, ThePlayerTurnsTheCardsAndCollectsByName) {
    Rig("slots/test_cascade.json", [](nlohmann::json& file) { SetWeights(file, "base", "SCATTER", {400, 400, 400, 400, 400}); });
    Load(game::RegisterTestCascadeScene, game::kTestCascadeSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<game::TestCascadeSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    auto& view = *ui->cardFlipBonusGame;
    terminal.AddLine("tap Spin");
    RunUntil([&] { return view.IsShowing(); }, "the card game");
    const auto& round = static_cast<const game::TestCascadeRoundResult&>(*full.RoundResult.front());
    const auto values = static_cast<std::int32_t>(round.BonusGame.DrawnMultiplierValues.size());
    frames.Advance(1.1);
    for (std::int32_t card = 1; card <= values; ++card) {
        terminal.AddLine("tap Card" + std::to_string(card));
        RunUntil([&] { return view.RevealedCount() == card; }, "a card turned");
    }
    RunUntil([&] { return static_cast<bool>(view.RewardWindow()) && !view.RewardWindow()->IsAnimating(); }, "the reward window");
    terminal.AddLine("tap Collect");
    RunUntil([&] { return completed > 0; }, "the spin's end");
    EXPECT_EQ(out.str().find("! tap"), std::string::npos) << out.str();
    // A turned card, and the prize, say which picture they show.
    EXPECT_NE(out.str().find("Card1 [] (off) { shows "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("prize "), std::string::npos) << out.str();
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}
