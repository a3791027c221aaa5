// ZevaReRivadavad's scene played against the loopback game server, its free spins bought with 3, 4
// and 5 books: 3 move no curtain, keep the three-row frames, wait 0.5 s after the rows and show the
// tier-1 lines count; 4 move the lower curtain only, with four-row frames and the tier-2 count; 5 move
// both, with five-row frames and the tier-3 count; leaving with no row revealed starts no gears (the
// steam is still hidden 7 s later); a retrigger that draws a symbol lights its preview without a
// transition. Every bought spin is booked to the server's balance.
#include <gtest/gtest.h>

#include <algorithm>

#include "../../../common/MachineSceneFixture.h"
#include "platform/toolkit/EventSystem.h"
#include "slots/machines/BookOfX/ZevaReRivadavad/ZevaReRivadavadSlotController.h"
#include "slots/machines/BookOfX/ZevaReRivadavad/ui/ZevaReRivadavadScene.h"
#include "slots/machines/BookOfX/ZevaReRivadavad/ui/ZevaReRivadavadSlotUI.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

class ZevaPlay : public MachineSceneTest {
protected:
    // One free spin for every count of books; the free spins draw tens and aces, with books beside the
    // tens at the given weight; TEN and KING are the only symbols the bonus can draw.
    void RigZeva(int freeSpinBooks) {
        Rig(kZevaReRivadavadConfigFile, [freeSpinBooks](nlohmann::json& file) {
            file["machine"]["scatterBookSymbolFreeSpinPayouts"] = nlohmann::json::parse("[0, 0, 0, 1, 1, 1]");
            for (auto& entry : file["machine"]["bonusDrawWeights"])
                entry["weight"] = entry["name"] == "TEN" || entry["name"] == "KING" ? 1 : 0;
            ClearWeights(file, "base");
            SetWeights(file, "base", "JACK", {1, 1, 1, 1, 1});
            ClearWeights(file, "freeSpins");
            SetWeights(file, "freeSpins", "TEN", {9, 9, 9, 0, 0});
            SetWeights(file, "freeSpins", "BOOK", {freeSpinBooks, freeSpinBooks, freeSpinBooks, 0, 0});
            SetWeights(file, "freeSpins", "ACE", {0, 0, 0, 1, 1});
        });
        Load(RegisterZevaReRivadavadScene, kZevaReRivadavadSceneName);
        ASSERT_TRUE(scene);
        ui = dynamic_cast<ZevaReRivadavadSlotUI*>(scene->SlotUI.get());
        ASSERT_NE(ui, nullptr);
    }
    // Buys the package of the tier at the smallest bet and plays the spin to its end, tapping every book
    // animation closed; the most rows any frame showed.
    void Buy(std::size_t package, std::int32_t& rows) {
        completed = 0;
        scene->Controller().SetBet(0);
        scene->Controller().OnBonusGamePurchasePackageSelected(package);
        rows = 0;
        ASSERT_TRUE(frames.TickUntilWithin(
            [&] {
                for (const auto& effect : ui->BookAnimations())
                    if (effect && effect->CanBeClosed())
                        platform::EventSystem::current().Tap(
                            effect->closeButton->GetComponent<platform::RectTransform>()->WorldRect().center());
                rows = std::max(rows, ui->reelDrawViews.front()->CurrentHeight());
                std::size_t lit = 0;
                for (const auto& preview : ui->previewBonusSymbols) lit += preview->IsHighlighted() ? 1 : 0;
                mostLit = std::max(mostLit, lit);
                return completed > 0;
            },
            600, 1.0 / 20))
            << "the bought spin never completed";
    }
    ZevaReRivadavadSlotUI* ui = nullptr;
    std::size_t mostLit = 0;
};

}  // namespace

// Would catch a level's curtains, frames, counter or wait mixed up with another's, the bottom curtain
// left for level 5, the exit starting gears with no row revealed, or a bought spin booked elsewhere.
TEST_F(ZevaPlay, BoughtBooksOpenTheirRowsFramesAndCounter) {
    RigZeva(0);
    const auto& config = dynamic_cast<const ZevaReRivadavadSlotController&>(scene->Controller()).Configuration();
    struct Case {
        std::size_t package;
        std::int32_t level;
        std::int32_t upperMoves;  // in and out
        std::int32_t lowerMoves;
        std::int32_t rows;
        std::int32_t lines;
        double wait;
    };
    const auto reveal = ui->slotAnimator->RowRevealAnimationDuration();
    const std::vector<Case> cases{
        {0, 3, 0, 0, 3, config.Tier1BonusGameLines(), 0.5},
        {1, 4, 0, 2, 4, config.Tier2BonusGameLines(), reveal},
        {2, 5, 2, 2, 5, config.Tier3BonusGameLines(), reveal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const auto upper = ui->slotAnimator->UpperCurtainMoves();
        const auto lower = ui->slotAnimator->LowerCurtainMoves();
        const auto gears = ui->slotAnimator->GearsStarted();
        const auto transitions = ui->LevelTransitions().size();
        const auto hidden = ui->slotAnimator->SteamHidden();
        std::int32_t rows = 0;
        Buy(c.package, rows);
        EXPECT_EQ(Coins(), machinescenes::ServerCoins);
        EXPECT_EQ(dynamic_cast<const ZevaReRivadavadSlotController&>(scene->Controller()).CurrentBonusGameLevel(), c.level);
        ASSERT_EQ(ui->LevelTransitions().size(), transitions + 2);
        const auto& into = ui->LevelTransitions()[transitions];
        EXPECT_TRUE(into.toBonus);
        EXPECT_EQ(into.level, c.level);
        EXPECT_DOUBLE_EQ(into.rowsWait, c.wait);
        EXPECT_EQ(ui->slotAnimator->UpperCurtainMoves() - upper, c.upperMoves);
        EXPECT_EQ(ui->slotAnimator->LowerCurtainMoves() - lower, c.lowerMoves);
        EXPECT_EQ(ui->slotAnimator->GearsStarted() - gears, c.level > 3 ? 2 : 0) << "gears only when a row moves";
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(into.linesShown, std::to_string(c.lines));
        EXPECT_EQ(ui->reelDrawViews.front()->CurrentHeight(), 3) << "the frames shrink again";
        frames.Advance(7.5, 1.0 / 20);
        EXPECT_EQ(ui->slotAnimator->SteamHidden(), hidden + 2) << "the steam is hidden 7 s after each change of rows";
        EXPECT_FALSE(ui->slotAnimator->UpperRowRevealed());
        EXPECT_FALSE(ui->slotAnimator->LowerRowRevealed());
    }
}

// Would catch a retrigger that draws a symbol playing a transition, or leaving its preview dark.
TEST_F(ZevaPlay, ARetriggerLightsItsPreviewWithoutATransition) {
    RigZeva(3);
    bool retriggered = false;
    for (int spin = 0; spin < 8 && !retriggered; ++spin) {
        const auto transitions = ui->LevelTransitions().size();
        std::int32_t rows = 0;
        mostLit = 0;
        Buy(0, rows);
        for (std::size_t r = 1; r < full.RoundResult.size(); ++r) {
            const auto* round = dynamic_cast<const BookOfXRoundResult*>(full.RoundResult[r].get());
            retriggered = retriggered || (round && round->BonusGameResult() && !round->BonusGameResult()->AddedBonusSymbols.empty());
        }
        EXPECT_EQ(ui->LevelTransitions().size(), transitions + 2) << "one transition in and one out a chain";
        if (!retriggered) continue;
        EXPECT_EQ(mostLit, 2u) << "the trigger's symbol and the retrigger's lit";
        std::size_t lit = 0;
        for (const auto& preview : ui->previewBonusSymbols) lit += preview->IsHighlighted() ? 1 : 0;
        EXPECT_EQ(lit, 0u) << "the previews darken when the chain ends";
    }
    ASSERT_TRUE(retriggered) << "no chain retriggered";
}
