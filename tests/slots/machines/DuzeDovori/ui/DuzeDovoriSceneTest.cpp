// DuzeDovori's scene played against the loopback game server: the free spins' sticky wilds copied
// onto the overlay and kept there over the spinning reels until the last free spin, their
// backgrounds dissolving in and their rows' multiplier pictures; the flights of free-spin symbols to
// the spin button.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../common/MachineSceneFixture.h"
#include "platform/engine/GameObject.h"
#include "slots/machines/DuzeDovori/DuzeDovoriRoundResult.h"
#include "slots/machines/DuzeDovori/ui/DuzeDovoriScene.h"
#include "slots/machines/DuzeDovori/ui/DuzeDovoriSlotUI.h"
#include "slots/machines/DuzeDovori/ui/DuzeDovoriSymbolView.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

std::string Picture(std::int32_t m) { return "Slots/DuzeDovori/multiplier_" + std::to_string(m); }

// The helpers read the scene loaded by the base fixture, so a test calls Ui() only after Load has
// produced one; Ui() and View() give null when the object is of another class, which lets a test
// report the wrong type instead of crashing.
class DuzeDovoriSceneTest : public MachineSceneTest {
protected:
    DuzeDovoriSlotUI* Ui() const { return dynamic_cast<DuzeDovoriSlotUI*>(scene->SlotUI.get()); }
    static DuzeDovoriSymbolView* View(const platform::Ref<KVSlotSymbolView>& view) {
        return dynamic_cast<DuzeDovoriSymbolView*>(view.get());
    }
    static bool PictureShown(const DuzeDovoriSymbolView& view) { return view.multiplierTransform->gameObject().activeSelf(); }
    // Runs the routine and raises the flag when it ends.
    static platform::Routine Flagged(platform::Routine routine, bool& ended) {
        // The coroutine keeps only a reference to the flag, so the caller's bool has to outlive
        // the routine.
        co_await std::move(routine);
        ended = true;
    }
};

}  // namespace

// Would catch copies lost, left on a reel while it spins, copied without their dissolved-in
// background or their row's picture, or never handed back; the bonus background left on; and a
// balance not merged.
TEST_F(DuzeDovoriSceneTest, StickyWildsStayOverTheSpinningReelsThroughTheFreeSpins) {
    Rig(kDuzeDovoriConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        // SCATTER outweighs BELL 1000 to 1 on the first three reels, so the paid round is all but
        // certain to open the free spins; the last two reels give SCATTER no weight.
        SetWeights(file, "base", "SCATTER", {1000, 1000, 1000, 0, 0});
        SetWeights(file, "base", "BELL", {1, 1, 1, 1, 1});
        ClearWeights(file, "freeSpins");
        // One free-spin cell in four is a wild and none is a scatter, so sticky wilds build up
        // over the chain and rows with two or more of them become very likely.
        SetWeights(file, "freeSpins", "PLUM", {3, 3, 3, 3, 3});
        SetWeights(file, "freeSpins", "WILD", {1, 1, 1, 1, 1});
    });
    Load(RegisterDuzeDovoriScene, kDuzeDovoriSceneName);
    ASSERT_TRUE(scene);
    auto* ui = Ui();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->StickyReels().size(), 5u);
    // Kept from the start so that the end of the test can check that no copy is left under it.
    const auto overlay = ui->StickyReels().front()->reelsOverlay;
    ASSERT_TRUE(overlay);
    // The checks run inside a callback, cell by cell, so they collect texts here and the test
    // fails once, after the chain.
    std::vector<std::string> problems;
    std::size_t roundsStarted = 0, pictures = 0;
    bool backgroundShown = false;
    // At the start of each free spin after the first: a copy of every sticky wild of the last round.
    ui->UiEvents().OnEverySpinStarted.Subscribe([&](platform::Unit) {
        // The index of the round now starting: 0 is the paid round and 1 the first free spin, and
        // neither has a free spin before it. From 2 on, the copies on screen must match round
        // presented - 1, so the third start is compared with RoundResult[1].
        const std::size_t presented = roundsStarted++;
        if (presented < 2 || presented >= full.RoundResult.size()) return;
        backgroundShown = backgroundShown || ui->bonusGameBackgroundImage->color().a > 0.99f;
        const auto& round = dynamic_cast<const DuzeDovoriRoundResult&>(*full.RoundResult[presented - 1]);
        const auto* bonus = round.BonusGameRoundResults();
        if (bonus == nullptr) return problems.push_back("no bonus part in round " + std::to_string(presented - 1));
        std::size_t copies = 0;
        for (std::size_t x = 0; x < bonus->StickySymbols().size(); ++x)
            for (std::size_t y = 0; y < bonus->StickySymbols()[x].size(); ++y) {
                if (bonus->StickySymbols()[x][y].IsEmpty()) continue;
                ++copies;
                const auto& reel = ui->StickyReels()[x];
                const std::string where = " at " + std::to_string(x) + "," + std::to_string(y) + " after round " +
                                          std::to_string(presented - 1);
                if (!reel->HasStickySymbolAt(static_cast<std::int32_t>(y))) {
                    problems.push_back("no copy" + where);
                    continue;
                }
                auto* copy = View(reel->StickySymbols()[y]);
                if (copy == nullptr) {
                    problems.push_back("not the machine's view" + where);
                    continue;
                }
                // The serial tells one wild from another of the same symbol, so this proves the
                // copy stands for the very wild that stuck.
                if (copy->SymbolInstance().Serial() != bonus->StickySymbols()[x][y].Serial())
                    problems.push_back("another wild's copy" + where);
                if (copy->gameObject().parent() == reel->gameObject().ref()) problems.push_back("copy on its reel" + where);
                // An effect factor of 1 is a background dissolved away and 0 one fully visible, so
                // anything but 0 here means the next spin started before the dissolve ended.
                if (!copy->IsSticky() || !copy->stickySymbolBackgroundImage->gameObject().activeSelf() ||
                    copy->backgroundDissolveEffect->effectFactor() != 0)
                    problems.push_back("background not dissolved in" + where);
                // Multipliers are indexed by row, not by reel. A row with a single wild has
                // multiplier 1 and shows no picture; two wilds give 2 and the first picture.
                const auto m = bonus->RowMultipliers()[y];
                if (m >= 2) {
                    ++pictures;
                    if (!PictureShown(*copy) || copy->multiplierImage->sprite() != Picture(m))
                        problems.push_back("not the picture for " + std::to_string(m) + where);
                } else if (PictureShown(*copy)) {
                    problems.push_back("a picture for a lone wild" + where);
                }
            }
        // The loop above skips cells that are empty in the sticky grid, so a copy bound to such a
        // cell shows up only in this total: three sticky wilds and four bound copies mean one
        // stray.
        std::size_t bound = 0;
        for (const auto& reel : ui->StickyReels())
            for (std::int32_t row = 0; row < reel->RowCount(); ++row) bound += reel->HasStickySymbolAt(row);
        if (bound != copies) problems.push_back("stray copies after round " + std::to_string(presented - 1));
    });

    TapSpinButton();
    const bool ok = TickUntilCompleted(1.0 / 20);
    ASSERT_TRUE(ok) << "the free spins never completed";
    // The streamed text is evaluated only when the expectation fails, so front() is not reached on
    // an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    // One paid round and six free spins make 7; rows filled with wilds may add more, hence a lower
    // bound.
    ASSERT_GE(full.RoundResult.size(), 7u);  // three scatters pay 6 free spins
    // Without this the picture check could pass by not having met a row with two wilds.
    EXPECT_GT(pictures, 0u);
    EXPECT_TRUE(backgroundShown);
    EXPECT_EQ(overlay->gameObject().childCount(), 0u);
    for (const auto& reel : ui->StickyReels()) {
        for (std::int32_t row = 0; row < reel->RowCount(); ++row) EXPECT_FALSE(reel->HasStickySymbolAt(row));
        // The free spins draw from a table of their own, so each reel has to be back on the base
        // one before the next paid spin.
        EXPECT_EQ(reel->SymbolsProvider, scene->Assets().baseProvider.get());
    }
    // The background may still be fading when the spin completes, so its alpha is read after a
    // further 1.1 s.
    frames.Advance(1.1, 0.05);
    EXPECT_EQ(ui->bonusGameBackgroundImage->color().a, 0);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}

// Would catch the new copies appearing without their dissolve, with a sound each, the wait not one
// second (or not one frame without new wilds), and an older copy on the row keeping its old picture.
TEST_F(DuzeDovoriSceneTest, NewWildsDissolveInAndTheirRowShowsItsNewMultiplier) {
    Rig(kDuzeDovoriConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        // With WILD alone in the base table, the board shows wilds wherever the test needs one to
        // copy.
        SetWeights(file, "base", "WILD", {1, 1, 1, 1, 1});
    });
    Load(RegisterDuzeDovoriScene, kDuzeDovoriSceneName);
    ASSERT_TRUE(scene);
    auto* ui = Ui();
    ASSERT_NE(ui, nullptr);
    const auto& reels = ui->StickyReels();
    // An older copy on row 1 of reel 0, showing the picture for 3.
    auto* older = View(reels[0]->SetSymbolSticky(1));
    ASSERT_NE(older, nullptr);
    older->SetSticky(true, true);
    older->UpdateMultiplier(3);
    frames.Advance(0.6, 0.05);
    ASSERT_EQ(older->multiplierImage->sprite(), Picture(3));

    // Default instances are empty, so only three cells of row 1 are sticky. Reel 0 already has its
    // copy, reels 2 and 3 need new ones, and reel 1 shows a wild that the grid leaves out.
    SlotGrid sticky(5, std::vector<SlotSymbolInstance>(4));
    sticky[0][1] = reels[0]->VisibleSymbolViews()[1]->SymbolInstance();
    sticky[2][1] = reels[2]->VisibleSymbolViews()[1]->SymbolInstance();
    sticky[3][1] = reels[3]->VisibleSymbolViews()[1]->SymbolInstance();
    // The multiplier of row 1 is set by hand to 2, not counted from the three wilds, so that it
    // differs from the 3 the older copy shows.
    const DuzeDovoriBonusGameRoundResults bonus(sticky, sticky, {1, 2, 1, 1}, 0);
    ui->UpdateVisibleSymbols();
    bool ended = false;
    ui->StartRoutine(Flagged(ui->UpdateStickyWilds(bonus), ended));
    frames.Tick(1, 0.01);
    for (const std::size_t x : {2u, 3u}) {
        ASSERT_TRUE(reels[x]->HasStickySymbolAt(1)) << x;
        const auto* copy = View(reels[x]->StickySymbols()[1]);
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->stickySymbolBackgroundImage->gameObject().activeSelf());
        EXPECT_GT(copy->backgroundDissolveEffect->effectFactor(), 0.95f) << "the background did not start dissolved";
    }
    // Two wilds were copied but the sound is counted once: it belongs to the step, not to each
    // copy.
    EXPECT_EQ(SoundsPlayed("duzedovori_sticky"), 1u);
    frames.Advance(0.5, 0.01);
    // About 0.51 s of the one-second dissolve has passed, which leaves the factor near 0.49,
    // within the tolerance.
    EXPECT_NEAR(View(reels[2]->StickySymbols()[1])->backgroundDissolveEffect->effectFactor(), 0.5f, 0.05f);
    EXPECT_FALSE(ended);
    frames.Advance(0.5, 0.01);
    EXPECT_TRUE(ended);
    EXPECT_EQ(View(reels[3]->StickySymbols()[1])->backgroundDissolveEffect->effectFactor(), 0);
    EXPECT_FALSE(reels[1]->HasStickySymbolAt(1)) << "a wild outside the sticky grid was copied";

    ui->UpdateVisibleSymbols();
    ended = false;
    ui->StartRoutine(Flagged(ui->UpdateStickyWildMultipliers(bonus.RowMultipliers()), ended));
    // The sound has to fall between 0.2 s and 0.3 s, and the whole routine has to end by 0.65 s.
    frames.Advance(0.2, 0.01);
    EXPECT_EQ(SoundsPlayed("duzedovori_multiplier"), 0u);
    frames.Advance(0.1, 0.01);
    EXPECT_EQ(SoundsPlayed("duzedovori_multiplier"), 1u);
    frames.Advance(0.35, 0.01);
    EXPECT_TRUE(ended);
    for (const std::size_t x : {0u, 2u, 3u}) {
        const auto* copy = View(reels[x]->StickySymbols()[1]);
        EXPECT_TRUE(PictureShown(*copy)) << x;
        EXPECT_EQ(copy->multiplierImage->sprite(), Picture(2)) << x;
    }

    // Nothing new: one frame, no sound.
    ui->UpdateVisibleSymbols();
    ended = false;
    ui->StartRoutine(Flagged(ui->UpdateStickyWilds(bonus), ended));
    // All three sticky wilds have copies by now, so the routine waits one frame instead of a
    // second; the second tick is slack.
    frames.Tick(2, 0.01);
    EXPECT_TRUE(ended);
    EXPECT_EQ(SoundsPlayed("duzedovori_sticky"), 1u);
}

// Would catch the flights started together, the count published before the first one lands or
// with another total, and copies left behind.
TEST_F(DuzeDovoriSceneTest, FreeSpinSymbolsFlyToTheSpinButtonOneAfterAnother) {
    Rig(kDuzeDovoriConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "SCATTER", {1000, 1000, 1000, 0, 0});
        SetWeights(file, "base", "BELL", {1, 1, 1, 1, 1});
    });
    Load(RegisterDuzeDovoriScene, kDuzeDovoriSceneName);
    ASSERT_TRUE(scene);
    auto* ui = Ui();
    ASSERT_NE(ui, nullptr);
    ui->UpdateVisibleSymbols();
    std::size_t scatters = 0;
    for (const auto& reel : ui->DisplayedSymbols)
        for (const auto& view : reel) scatters += view->Symbol()->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS;
    // With a single symbol, flights started together could not be told from flights started in
    // turn.
    ASSERT_GE(scatters, 2u);
    const auto container = ui->commonSlotUIConfiguration->LineAnimator()->focusedSymbolsContainer;
    // The container may hold other children, so the flying copies are counted relative to this
    // number.
    const auto before = container->gameObject().childCount();
    std::vector<std::int64_t> counts;
    ui->UiEvents().OnFreeSpinsCountUpdated.Subscribe([&](std::int64_t count) { counts.push_back(count); });

    // The round's grids are empty: the flights take their symbols from the board on display, and
    // the round supplies only the 3 spins won.
    auto round = std::make_shared<DuzeDovoriRoundResult>(SlotGrid{}, std::vector<KVSlotScatterHitResult>{},
                                                         std::vector<KVSlotLinesHitResult>{},
                                                         DuzeDovoriBonusGameRoundResults({}, {}, {1, 1, 1, 1}, 3), 100);
    bool ended = false;
    ui->StartRoutine(Flagged(ui->ShowFreeSpinsFlyingAnimation(round, 5), ended));
    frames.Tick(1, 0.01);
    EXPECT_EQ(container->gameObject().childCount(), before + 1) << "the flights did not start one at a time";
    frames.Advance(0.15, 0.01);
    EXPECT_EQ(container->gameObject().childCount(), before + 2);
    // The clock stands at 0.71 s here and at 0.77 s after the next step, so the first landing must
    // fall between them. The second symbol left about 0.15 s later, so only one count has been
    // published by then.
    frames.Advance(0.55, 0.01);
    EXPECT_TRUE(counts.empty()) << "the count changed before the first symbol landed";
    frames.Advance(0.06, 0.01);
    EXPECT_EQ(counts, (std::vector<std::int64_t>{7}));  // 5 + 3 - 1
    // The landings follow each other 0.15 s apart, so the ones still to come need scatters - 1
    // gaps; with 12 symbols that is 1.65 s, and 1.8 s are given.
    frames.Advance(0.15 * static_cast<double>(scatters), 0.01);
    EXPECT_TRUE(ended);
    EXPECT_EQ(container->gameObject().childCount(), before);
    // Each landing publishes one count, so there are as many counts as symbols flown, not as many
    // as the 3 spins won.
    EXPECT_EQ(counts.size(), scatters);
}
