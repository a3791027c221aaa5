// RevoZuri's scene played against the loopback game server: the paid round's wilds showing their
// multipliers in place, the free spins' wilds copied onto the overlay as their reels stop and kept
// there over the spinning reels, retriggers without a transition, and the copies handed back to the
// reels before the exit transition.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../../common/MachineSceneFixture.h"
#include "platform/engine/GameObject.h"
#include "slots/machines/RevoZuri/RevoZuriRoundResult.h"
#include "slots/machines/RevoZuri/ui/RevoZuriScene.h"
#include "slots/machines/RevoZuri/ui/RevoZuriSlotUI.h"
#include "slots/machines/RevoZuri/ui/RevoZuriWildSymbolView.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

class RevoZuriSceneTest : public MachineSceneTest {
protected:
    RevoZuriSlotUI* Ui() const { return dynamic_cast<RevoZuriSlotUI*>(scene->SlotUI.get()); }
    const RevoZuriRoundResult& Round(std::size_t index) const {
        return dynamic_cast<const RevoZuriRoundResult&>(*full.RoundResult.at(index));
    }
    static bool IsWild(const SlotSymbolInstance& instance) {
        return !instance.IsEmpty() && instance.Symbol()->matchType == SlotSymbol::KVMatchType::WILD;
    }
    static bool TextShown(const RevoZuriWildSymbolView& view) { return view.multiplierText->gameObject().activeSelf(); }
};

}  // namespace

// Would catch a paid-round wild without its multiplier or copied to the overlay, a free-spin wild not
// copied when its reel stops or copied without its background or multiplier, a wild of 1 showing
// "X1", copies lost or left on their reels between free spins, a retrigger replaying the entry, the
// copies still on the overlay when the exit transition plays, and a balance not merged.
TEST_F(RevoZuriSceneTest, FreeSpinWildsStayOverTheSpinningReelsUntilTheExitTransition) {
    Rig(kRevoZuriConfigFile, [](nlohmann::json& file) {
        // The paid round: a scatter on each of the first three reels, wilds of 3 filling the last two.
        ClearWeights(file, "base");
        SetWeights(file, "base", "SCATTER", {1000, 1000, 1000, 0, 0});
        SetWeights(file, "base", "BELL", {1, 1, 1, 0, 0});
        SetWeights(file, "base", "WILD", {0, 0, 0, 1, 1});
        // Free spins: wilds of 1 and 2 that soon fill reels 1 and 2, so that the scatters drawn there
        // retrigger four more at first and then are covered.
        for (auto& symbol : file["symbols"])
            if (symbol["symbolName"] == "SCATTER") symbol["payouts"] = "0,0,4,4,4";
        ClearWeights(file, "freeSpins");
        SetWeights(file, "freeSpins", "SCATTER", {1000, 1000, 1000, 0, 0});
        SetWeights(file, "freeSpins", "PLUM", {1, 1, 1, 4, 4});
        SetWeights(file, "freeSpins", "WILD", {0, 500, 500, 1, 1});
        file["machine"]["normalGameWildMultipliers"] = nlohmann::json::parse(R"([{"multiplier":1,"weight":0},{"multiplier":3,"weight":1}])");
        file["machine"]["bonusGameWildMultipliers"] = nlohmann::json::parse(R"([{"multiplier":1,"weight":1},{"multiplier":2,"weight":1}])");
    });
    Load(RegisterRevoZuriScene, kRevoZuriSceneName);
    ASSERT_TRUE(scene);
    auto* ui = Ui();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->StickyReels().size(), 5u);
    const auto overlay = ui->StickyReels().front()->reelsOverlay;
    ASSERT_TRUE(overlay);
    const auto& animator = *ui->bonusGameTransitionAnimator;
    std::vector<std::string> problems;
    std::size_t roundsStarted = 0, paidWilds = 0, plainCopies = 0, doubledCopies = 0;

    // At the start of each round: the copies of every sticky wild so far, on the overlay.
    ui->UiEvents().OnEverySpinStarted.Subscribe([&](platform::Unit) {
        const std::size_t presented = roundsStarted++;
        if (presented == 0 || presented >= full.RoundResult.size()) return;
        const auto& previous = Round(presented - 1);
        const std::size_t expected = presented == 1 ? 0 : previous.WildMultipliersBySymbolInstance.size();
        std::size_t copies = 0;
        for (const auto& reel : ui->StickyReels())
            for (std::int32_t row = 0; row < reel->RowCount(); ++row) {
                if (!reel->HasStickySymbolAt(row)) continue;
                ++copies;
                // Over the reels: on the overlay, or lifted above it by a hit whose pulse ends this frame.
                const auto& copy = reel->StickySymbols()[static_cast<std::size_t>(row)];
                if (copy->gameObject().parent() == reel->gameObject().ref() ||
                    copy->gameObject().parent()->parent() == reel->gameObject().ref())
                    problems.push_back("a copy on its reel in round " + std::to_string(presented));
            }
        if (copies != expected)
            problems.push_back("round " + std::to_string(presented) + " starts with " + std::to_string(copies) +
                               " copies, not " + std::to_string(expected));
    });
    // As each reel stops: the wilds it shows, copied in free spins only.
    for (const auto& reel : ui->StickyReels())
        reel->OnReelAnimationCompletedObservable().Subscribe([&, reel](std::int32_t index) {
            if (roundsStarted == 0) return;
            const std::size_t presented = roundsStarted - 1;
            const auto& round = Round(presented);
            const auto& column = round.FirstDraw.at(static_cast<std::size_t>(index));
            const auto views = reel->VisibleSymbolViews();
            for (std::int32_t row = 0; row < reel->RowCount(); ++row) {
                const auto& instance = column[static_cast<std::size_t>(row)];
                const std::string where = " at " + std::to_string(index) + "," + std::to_string(row) + " in round " +
                                          std::to_string(presented);
                if (!IsWild(instance)) continue;
                const auto* view = dynamic_cast<const RevoZuriWildSymbolView*>(views[static_cast<std::size_t>(row)].get());
                if (view == nullptr) {
                    problems.push_back("no wild view" + where);
                    continue;
                }
                const auto multiplier = round.MultiplierOf(instance);
                if (presented == 0) {
                    ++paidWilds;
                    if (reel->HasStickySymbolAt(row)) problems.push_back("paid wild copied" + where);
                    if (!TextShown(*view) || view->multiplierText->text() != "X3") problems.push_back("no X3" + where);
                    continue;
                }
                if (!reel->HasStickySymbolAt(row) || view != reel->StickySymbols()[static_cast<std::size_t>(row)].get()) {
                    problems.push_back("not copied" + where);
                    continue;
                }
                if (view->gameObject().parent() != overlay->gameObject().ref()) problems.push_back("copy off the overlay" + where);
                if (view->SymbolInstance().Serial() != instance.Serial()) problems.push_back("another wild's copy" + where);
                if (!view->IsSticky() || !view->stickyBackground->activeSelf()) problems.push_back("no background" + where);
                if (multiplier >= 2) {
                    if (!TextShown(*view) || view->multiplierText->text() != "X" + std::to_string(multiplier))
                        problems.push_back("multiplier not shown" + where);
                    ++doubledCopies;
                } else {
                    if (TextShown(*view)) problems.push_back("a wild of 1 shows " + view->multiplierText->text() + where);
                    ++plainCopies;
                }
            }
        });

    TapSpinButton();
    bool copiesLeftAtExit = true;
    bool exitSeen = false;
    const bool ok = frames.TickUntil(
        [&] {
            if (!exitSeen && animator.firedTriggers().size() >= 2) {
                exitSeen = true;
                copiesLeftAtExit = overlay->gameObject().childCount() > 0;
            }
            return completed > 0;
        },
        std::chrono::seconds(60), 1.0 / 20);
    ASSERT_TRUE(ok) << "the free spins never completed";
    EXPECT_TRUE(problems.empty()) << problems.front();

    ASSERT_GE(full.RoundResult.size(), 5u);  // three scatters pay 4 free spins
    std::size_t retriggers = 0;
    for (std::size_t i = 1; i < full.RoundResult.size(); ++i) retriggers += full.RoundResult[i]->WonFreeSpins() > 0;
    ASSERT_GT(retriggers, 0u) << "the draw should retrigger the free spins at least once";
    EXPECT_EQ(paidWilds, 6u);
    EXPECT_GT(plainCopies, 0u);
    EXPECT_GT(doubledCopies, 0u);
    // One entry, one exit, whatever the retriggers; the copies went back first.
    EXPECT_EQ(animator.firedTriggers(),
              (std::vector<std::int32_t>{platform::Animator::StringToHash(RevoZuriSlotUI::BonusEntryTrigger),
                                         platform::Animator::StringToHash(RevoZuriSlotUI::BonusExitTrigger)}));
    EXPECT_TRUE(exitSeen);
    EXPECT_FALSE(copiesLeftAtExit) << "the copies were still on the overlay when the exit transition played";
    // Each new sticky wild sounds twice: the reel's view and its copy.
    EXPECT_EQ(SoundsPlayed("revozuri_wild"), 2 * Round(full.RoundResult.size() - 1).WildMultipliersBySymbolInstance.size());
    EXPECT_FALSE(ui->IsInFreeSpinsState());
    for (const auto& reel : ui->StickyReels()) {
        for (std::int32_t row = 0; row < reel->RowCount(); ++row) EXPECT_FALSE(reel->HasStickySymbolAt(row));
        EXPECT_EQ(reel->SymbolsProvider, scene->Assets().baseProvider.get());
    }
    EXPECT_EQ(ui->defaultScreenTransition->machineCanvasGroup->alpha(), 1);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}
