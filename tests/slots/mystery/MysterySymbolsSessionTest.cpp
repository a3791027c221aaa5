// Mystery-symbol rounds on a 3×3 machine with three pay lines (one per row): the reveal by weight,
// the respin chain and its cap, sticky cells over free spins, the free-spins cancellation, and the
// refusals. Reveal draws are scripted targets against the weights A 1, B 3, C 0.
#include <gtest/gtest.h>

#include <stdexcept>

#include "../SlotTestSupport.h"
#include "../cascade/ScriptedSymbolsProvider.h"
#include "slots/engine/HitCheckers.h"
#include "slots/engine/SlotUtils.h"
#include "slots/engine/mystery/MysterySymbolsSession.h"

using namespace game;
using namespace slotstest;

namespace {

// M is the line mystery symbol (N matches it by alias), X the scatter mystery symbol, F the
// free-spins scatter.
class Mystery : public ::testing::Test {
protected:
    Mystery() {
        // Each entry gives the row to read on reels 0, 1 and 2, so a pay line here is one straight
        // row.
        lines.lines = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}};
        configuration.mysterySymbolsProvider = &provider;
        // The weights add up to 4 and a target is matched against their running sum: 1 falls on A,
        // 2 to 4 fall on B. C adds nothing to the sum, so no target reaches it.
        configuration.mysterySymbolsConfigurationsList = {{Symbol("A"), 1}, {Symbol("B"), 3}, {Symbol("C"), 0}};
    }
    const SlotSymbol* Symbol(const char* name) const { return config->GetSymbolByName(name); }
    // Builds a session from the configuration as it stands at the call, so a test that wants other
    // settings must change them first. Sticky cells belong to the session, while the scripted
    // draws are shared by every session of the test.
    MysterySymbolsSession Session() {
        return MysterySymbolsSession(checker, Symbol("X"), Symbol("M"), Symbol("F"), configuration, random);
    }

    // Declared ahead of the line manager, the checker and the provider because they are built from
    // it, and members are initialised in declaration order. Moving it below them would hand them a
    // null config.
    std::unique_ptr<BaseSlotConfig> config = MakeConfig({
        {"A"},
        {"B"},
        {"C"},
        {"M", "0,0,20"},
        {"N", "0,0,20", MT::LINE, PT::COINS, 1, "M"},
        {"X", "0", MT::SCATTER},
        {"F", "0,0,10", MT::SCATTER, PT::FREE_SPINS},
    }, {3, 3, 3});
    KVSlotLinesManager lines{config.get()};
    NormalLineHitChecker checker{*config, &lines};
    ScriptedSymbolsProvider provider{*config};
    MysterySymbolsConfiguration configuration;
    // Must stay above random, which is constructed from it. The test keeps this pointer to queue
    // targets and to count the unread ones.
    std::shared_ptr<platform::ScriptedRandomSource> script = std::make_shared<platform::ScriptedRandomSource>();
    platform::Random random{script};
};

}  // namespace

// Covers the round without a mystery line: both the N and the M cell take the one symbol drawn,
// and the pay lines are then checked on the revealed screen.
TEST_F(Mystery, EveryMysteryCellIsRevealedAsOneSymbolDrawnByWeight) {
    struct Case {
        std::int64_t target;
        const char* revealed;
        std::int64_t payout;
    };
    // Target 1 gives A, so row 0 becomes A A A and pays 50. Targets 2 and 4 are the two ends of
    // B's range; row 0 then reads A A B and nothing pays.
    const Case cases[] = {{1, "ACB|AAC|ACB", 50}, {2, "ACB|ABC|BCB", 0}, {4, "ACB|ABC|BCB", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        auto session = Session();
        // Each string is one reel and its letters are rows 0 to 2; Names() prints the reels in the
        // same order, joined by a bar.
        const SlotGrid screen = Grid(*config, {"ACB", "ANC", "MCB"});  // row 0: A A M, no mystery line
        const SlotGrid before = screen;
        script->QueueInt(c.target);
        const auto round = session.ComputeRound(screen, 0);
        // One target was queued for two mystery cells, so an empty queue shows that they shared a
        // single draw. A leftover would also be read by the next case.
        EXPECT_EQ(script->Remaining(), 0u);
        EXPECT_TRUE(round.Respins().empty());
        EXPECT_EQ(round.DrawnSymbol()->symbolName, c.target == 1 ? "A" : "B");
        EXPECT_EQ(Names(round.FinalSymbolsState()), c.revealed);
        ASSERT_TRUE(round.OriginalSymbolsState());
        EXPECT_EQ(Names(*round.OriginalSymbolsState()), "ACB|ANC|MCB");
        // Positions are reel first, then row: N is on reel 1 at row 1, M on reel 2 at row 0.
        EXPECT_EQ(*round.MysterySymbolsPositions(), (std::vector<SlotPosition>{{1, 1}, {2, 0}}));
        ASSERT_TRUE(round.LineHitResults());
        EXPECT_EQ(round.LineHitResults()->size(), c.payout > 0 ? 1u : 0u);
        EXPECT_TRUE(round.ScatterHitResults());
        EXPECT_FALSE(round.InitialRespinsMysterySymbolsLineHitResults());
        EXPECT_EQ(round.PayoutValue(), c.payout);
        EXPECT_TRUE(session.StickyMysterySymbolsPositions().empty());
        // The reveal must work on the round's own grid. Equal serials show that the caller's
        // screen still holds the very instances it was given.
        for (std::size_t r = 0; r < screen.size(); ++r)
            for (std::size_t i = 0; i < screen[r].size(); ++i) EXPECT_EQ(screen[r][i].Serial(), before[r][i].Serial());
    }
}

// Three M on row 0 start a chain instead of a single reveal. Cells found in one respin stay sticky
// for the following ones, and a respin that adds none is still revealed and paid before the chain
// ends.
TEST_F(Mystery, RespinChainStopsAtTheFirstRespinThatAddsNoMysteryCell) {
    auto session = Session();
    provider.screenQueue = {{"MBC", "CMA", "BAC"},   // one new mystery cell at (1, 1)
                            {"MAA", "CAB", "ACB"}};  // its only mystery cell is already sticky
    // One target per respin: A, B, A.
    script->QueueInts({1, 2, 1});
    const auto round = session.ComputeRound(Grid(*config, {"MAB", "MBC", "MCA"}), 0);

    ASSERT_EQ(round.Respins().size(), 3u);
    // Three respins need two fresh screens, because the first respin reveals the screen passed to
    // ComputeRound.
    EXPECT_EQ(provider.screenDraws, 2);
    const std::vector<std::vector<SlotPosition>> added{{{0, 0}, {1, 0}, {2, 0}}, {{1, 1}}, {}};
    // A respin that adds a cell reports its screen as drawn, without the older sticky cells. The
    // last one adds nothing, so its state shows M on all four sticky cells: CAB becomes MMB and
    // ACB becomes MCB.
    const char* states[] = {"MAB|MBC|MCA", "MBC|CMA|BAC", "MAA|MMB|MCB"};
    const char* drawn[] = {"A", "B", "A"};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& respin = round.Respins()[i];
        EXPECT_EQ(respin.AddedMysterySymbolsPositions(), added[i]);
        EXPECT_EQ(Names(respin.SymbolsState()), states[i]);
        EXPECT_EQ(respin.DrawnSymbol()->symbolName, drawn[i]);
        ASSERT_EQ(respin.LineHitResults().size(), 1u);  // row 0 revealed as three equal symbols
        EXPECT_EQ(respin.LineHitResults()[0].PayoutValue, 50);
    }
    EXPECT_EQ(Names(round.FinalSymbolsState()), "AAA|AAB|ACB");
    // Three respins at 50 each. The line of M that started the chain is reported below but adds
    // nothing to the payout.
    EXPECT_EQ(round.PayoutValue(), 150);
    ASSERT_TRUE(round.InitialRespinsMysterySymbolsLineHitResults());
    ASSERT_EQ(round.InitialRespinsMysterySymbolsLineHitResults()->size(), 1u);
    EXPECT_EQ((*round.InitialRespinsMysterySymbolsLineHitResults())[0].HitSymbol, Symbol("M"));
    // Screen, hits and drawn symbol live in the individual respins of a chain, so the round's own
    // fields stay empty.
    EXPECT_FALSE(round.OriginalSymbolsState());
    EXPECT_FALSE(round.LineHitResults());
    EXPECT_EQ(round.DrawnSymbol(), nullptr);
    EXPECT_TRUE(session.StickyMysterySymbolsPositions().empty());
}

// Checks the cap with a chain that would otherwise go on. A 3×3 screen has nine cells and would
// run out of new ones, hence 40 rows and a single pay line on row 0.
TEST_F(Mystery, RespinChainEndsAfterAHundredRespins) {
    auto tall = MakeConfig({{"A"}, {"C"}, {"M", "0,0,20"}, {"X", "0", MT::SCATTER}}, {40, 40, 40});
    KVSlotLinesManager topLine(tall.get());
    topLine.lines = {{0, 0, 0}};
    NormalLineHitChecker tallChecker(*tall, &topLine);
    ScriptedSymbolsProvider tallProvider(*tall);
    const SlotSymbol& c = *tall->GetSymbolByName("C");
    const SlotSymbol& m = *tall->GetSymbolByName("M");
    int respin = 0;
    // Every fresh screen lands one mystery symbol on a cell that is not sticky yet.
    tallProvider.screens = [&] {
        ++respin;
        std::vector<KVSlotDrawnReel> reels(3);
        for (auto& reel : reels)
            for (int row = 0; row < 40; ++row) reel.symbols.emplace_back(c);
        // The remainder picks the reel and the quotient the row, so no cell repeats: call 1 lands
        // on reel 1 row 1, call 3 on reel 0 row 2, call 99 on reel 0 row 34. Row 0 is left to the
        // starting line, and 99 calls stay within the 40 rows.
        reels[static_cast<std::size_t>(respin % 3)].symbols[static_cast<std::size_t>(1 + respin / 3)] = SlotSymbolInstance(m);
        return reels;
    };
    MysterySymbolsConfiguration reveals{&tallProvider, {{tall->GetSymbolByName("A"), 1}}};
    // The free-spins symbol may be null, which leaves this machine without one.
    MysterySymbolsSession session(tallChecker, tall->GetSymbolByName("X"), &m, nullptr, reveals, random);

    SlotGrid screen = SlotUtils::CreateEmpty2DListOfSlotSize(tall->ReelsSizes());
    for (auto& reel : screen)
        for (auto& cell : reel) cell = SlotSymbolInstance(c);
    for (auto& reel : screen) reel[0] = SlotSymbolInstance(m);
    // One target more than the cap allows, so that a further reveal would show as a missing
    // leftover instead of an empty script.
    for (int i = 0; i < 101; ++i) script->QueueInt(1);

    const auto round = session.ComputeRound(screen, 0);
    ASSERT_EQ(round.Respins().size(), 100u);
    EXPECT_EQ(tallProvider.screenDraws, 99);
    EXPECT_EQ(script->Remaining(), 1u);  // no reveal for a 101st respin
    // The last respin still added a cell, so the chain was ended by the cap and not by a screen
    // without new cells.
    EXPECT_EQ(round.Respins().back().AddedMysterySymbolsPositions().size(), 1u);
    EXPECT_EQ(round.PayoutValue(), 100 * 50);  // the sticky top row shows A A A in every respin
}

// The second argument of ComputeRound separates the rounds: with 3, 2 and 1 the session keeps its
// sticky cells, with 0 it drops them. A sticky cell takes the symbol drawn for the current round,
// not the one it showed before.
TEST_F(Mystery, StickyCellsAreRevealedAnewOverFreeSpinsAndClearedByThePaidSpin) {
    auto session = Session();
    // Four targets for four rounds. The paid round has no cell to reveal and still uses one, which
    // the empty script at the end confirms.
    script->QueueInts({1, 2, 1, 1});

    auto round = session.ComputeRound(Grid(*config, {"XAB", "CAB", "BCA"}), 3);
    EXPECT_EQ(*round.MysterySymbolsPositions(), (std::vector<SlotPosition>{{0, 0}}));
    EXPECT_EQ(Names(round.FinalSymbolsState()), "AAB|CAB|BCA");

    // Nothing new lands: the reels show the mystery symbol on the sticky cell, revealed as B.
    round = session.ComputeRound(Grid(*config, {"BAB", "CAB", "BCA"}), 2);
    EXPECT_TRUE(round.MysterySymbolsPositions()->empty());
    EXPECT_EQ(Names(*round.OriginalSymbolsState()), "XAB|CAB|BCA");
    EXPECT_EQ(Names(round.FinalSymbolsState()), "BAB|CAB|BCA");

    round = session.ComputeRound(Grid(*config, {"CAB", "CAB", "BCX"}), 1);
    EXPECT_EQ(*round.MysterySymbolsPositions(), (std::vector<SlotPosition>{{2, 2}}));
    // With a new cell the original screen stays as drawn, so the sticky cell at reel 0 row 0 shows
    // C here, yet the reveal below turns both cells into A.
    EXPECT_EQ(Names(*round.OriginalSymbolsState()), "CAB|CAB|BCX");
    EXPECT_EQ(Names(round.FinalSymbolsState()), "AAB|CAB|BCA");
    EXPECT_EQ(session.StickyMysterySymbolsPositions().size(), 2u);

    // The paid round forgets them; the scatter mystery symbol is not revealed there.
    round = session.ComputeRound(Grid(*config, {"ABC", "BCA", "CAX"}), 0);
    EXPECT_TRUE(round.MysterySymbolsPositions()->empty());
    EXPECT_EQ(Names(round.FinalSymbolsState()), "ABC|BCA|CAX");
    EXPECT_TRUE(session.StickyMysterySymbolsPositions().empty());
    EXPECT_EQ(script->Remaining(), 0u);
}

// With three F on the screen that starts a chain, each F is replaced by its own draw before the
// first respin. In the first case targets 1, 2, 1 turn them into A, B, A, reel by reel, and the
// last two targets serve the two respins. With two F no such draw takes place.
TEST_F(Mystery, ThreeFreeSpinSymbolsInARespinChainAreEachRevealedAsADrawnSymbol) {
    struct Case {
        std::vector<std::string> screen;
        std::vector<std::int64_t> targets;  // cancellations first, then one per respin
        const char* firstRespin;
    };
    const Case cases[] = {
        {{"MFB", "MCF", "MFC"}, {1, 2, 1, 1, 1}, "MAB|MCB|MAC"},
        {{"MFB", "MCF", "MCC"}, {1, 1}, "MFB|MCF|MCC"},  // two stay
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstRespin);
        auto session = Session();
        // This screen has no mystery symbol, so it adds no cell and ends the chain at the second
        // respin. It is queued anew because each case uses it up.
        provider.screenQueue = {{"ABC", "BCA", "CAB"}};
        for (const auto target : c.targets) script->QueueInt(target);
        const auto round = session.ComputeRound(Grid(*config, c.screen), 0);
        ASSERT_EQ(round.Respins().size(), 2u);
        EXPECT_EQ(Names(round.Respins()[0].SymbolsState()), c.firstRespin);
        EXPECT_EQ(script->Remaining(), 0u);
    }
}

// Some misfits are refused when the session is built, others once a round needs what is lacking.
TEST_F(Mystery, RevealListWithoutWeightAndMisfitConfigurationsAreRefused) {
    const std::vector<std::vector<MysterySymbolConfig>> lists{{}, {{Symbol("A"), 0}, {Symbol("B"), 0}}};
    for (const auto& list : lists) {
        configuration.mysterySymbolsConfigurationsList = list;
        auto session = Session();
        try {
            // The screen has no mystery cell, but a round draws its reveal symbol regardless and
            // so reaches the empty weights.
            session.ComputeRound(Grid(*config, {"ABC", "ABC", "ABC"}), 0);
            ADD_FAILURE() << "a reveal was drawn from " << list.size() << " entries without weight";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "Failed to draw random item by it's weight -> target=1 sum=0");
        }
    }

    configuration.mysterySymbolsConfigurationsList = {{nullptr, 1}};
    EXPECT_THROW(Session(), std::invalid_argument);
    configuration.mysterySymbolsConfigurationsList = {{Symbol("A"), 1}};
    // The null line mystery symbol is what is refused here; a null free-spins symbol is accepted.
    EXPECT_THROW(MysterySymbolsSession(checker, Symbol("X"), nullptr, nullptr, configuration, random),
                 std::invalid_argument);

    // A respin chain without its provider, and a sticky cell a later screen does not have.
    configuration.mysterySymbolsProvider = nullptr;
    // The constructor takes a null provider, as the session built next shows; it is the chain that
    // fails, when it needs a fresh screen.
    EXPECT_THROW(Session().ComputeRound(Grid(*config, {"MAB", "MBC", "MCA"}), 0), std::logic_error);
    auto session = Session();
    script->QueueInts({1, 1});
    session.ComputeRound(Grid(*config, {"ABC", "ABC", "ABX"}), 2);
    // The round before left reel 2 row 2 sticky, and reel 2 now has only rows 0 and 1.
    EXPECT_THROW(session.ComputeRound(Grid(*config, {"ABC", "ABC", "AB"}), 1), std::invalid_argument);
}

// Catches a kept record refilled by a later round showing the respins, hits or kind of the round
// before (the spin path computes every round into a pooled record).
TEST_F(Mystery, ARecordRefilledByAnotherRoundHoldsThatRoundOnly) {
    auto session = Session();
    // One record goes through a chain of three respins, a single reveal and a chain of two, so
    // each fill must clear or replace what the other kind left behind.
    MysterySymbolsRoundResult kept;
    provider.screenQueue = {{"MBC", "CMA", "BAC"}, {"MAA", "CAB", "ACB"}};
    script->QueueInts({1, 2, 1});
    session.ComputeRoundInto(kept, Grid(*config, {"MAB", "MBC", "MCA"}), 0);
    ASSERT_EQ(kept.Respins().size(), 3u);

    script->QueueInt(2);  // a single reveal as B: nothing pays
    session.ComputeRoundInto(kept, Grid(*config, {"ACB", "ANC", "MCB"}), 0);
    EXPECT_TRUE(kept.Respins().empty());
    EXPECT_FALSE(kept.InitialRespinsMysterySymbolsLineHitResults());
    ASSERT_TRUE(kept.OriginalSymbolsState());
    EXPECT_EQ(Names(*kept.OriginalSymbolsState()), "ACB|ANC|MCB");
    EXPECT_EQ(Names(kept.FinalSymbolsState()), "ACB|ABC|BCB");
    EXPECT_EQ(*kept.MysterySymbolsPositions(), (std::vector<SlotPosition>{{1, 1}, {2, 0}}));
    ASSERT_TRUE(kept.LineHitResults());
    EXPECT_TRUE(kept.LineHitResults()->empty());
    EXPECT_EQ(kept.DrawnSymbol(), Symbol("B"));
    EXPECT_EQ(kept.PayoutValue(), 0);

    // The M on reel 0 row 0 is already sticky from the starting line, so nothing is added.
    provider.screenQueue = {{"MAA", "CAB", "ACB"}};  // adds nothing: a chain of two respins
    script->QueueInts({1, 1});
    session.ComputeRoundInto(kept, Grid(*config, {"MAB", "MBC", "MCA"}), 0);
    ASSERT_EQ(kept.Respins().size(), 2u);
    EXPECT_EQ(Names(kept.Respins()[0].SymbolsState()), "MAB|MBC|MCA");
    EXPECT_EQ(kept.Respins()[1].AddedMysterySymbolsPositions(), std::vector<SlotPosition>{});
    for (const auto& respin : kept.Respins()) {
        ASSERT_EQ(respin.LineHitResults().size(), 1u);
        EXPECT_EQ(respin.LineHitResults()[0].PayoutValue, 50);
    }
    EXPECT_FALSE(kept.OriginalSymbolsState());
    EXPECT_FALSE(kept.LineHitResults());
    ASSERT_TRUE(kept.InitialRespinsMysterySymbolsLineHitResults());
    EXPECT_EQ(kept.InitialRespinsMysterySymbolsLineHitResults()->size(), 1u);
    EXPECT_EQ(kept.DrawnSymbol(), nullptr);
    // Two respins at 50 each; a respin surviving from the first fill would make it 150.
    EXPECT_EQ(kept.PayoutValue(), 100);
}
