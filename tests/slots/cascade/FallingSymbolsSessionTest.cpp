// The cascade round: the action lists of its steps on hand-made grids (clearing the previous grid,
// destroy, fall and refill, shared cells, persisting symbols, the pass cap, laid-over symbols), the
// refusals of input that does not fit, and a seeded replay of many rounds that the actions must
// reproduce exactly, and rounds computed into one kept result.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "../SlotTestSupport.h"
#include "ScriptedSymbolsProvider.h"
#include "slots/engine/HitCheckers.h"
#include "slots/engine/SlotUtils.h"
#include "slots/engine/SymbolsProvider.h"
#include "slots/engine/cascade/FallingSymbolsSession.h"
#include "slots/engine/cascade/FallingSymbolsSlotRoundResult.h"
#include "slots/engine/cascade/FallingSymbolsUtils.h"
#include "platform/Diagnostics.h"

using namespace game;
using namespace slotstest;

namespace {

using Type = FallingSymbolsAction::Type;

// "C0.2A": create A at (0, 2); "M0.0>0.3B": B falls from (0, 0) to (0, 3); "D…", "R…"; "-" for none.
std::string Describe(const FallingSymbolsAction& action) {
    // One letter per action type. The map must hold each type a test describes, because at()
    // throws std::out_of_range for a type without an entry.
    static const std::map<Type, char> letters{{Type::CREATE, 'C'}, {Type::MOVE, 'M'}, {Type::DESTROY, 'D'}, {Type::REMOVE, 'R'}};
    const auto at = [](const SlotPosition& p) { return std::to_string(p.first) + "." + std::to_string(p.second); };
    std::string text(1, letters.at(action.ActionType()));
    // Positions print as reel.row, so {0, 2} becomes "0.2". A create has no start position and
    // goes straight to its target; a move prints both, as in "0.0>0.3".
    if (action.StartPosition()) text += at(*action.StartPosition());
    if (action.StartPosition() && action.AfterActionPosition()) text += ">";
    // Removing and destroying have no destination worth showing, so their text ends with the cell
    // they empty, as in "D0.4A".
    if (action.AfterActionPosition() && action.ActionType() != Type::REMOVE && action.ActionType() != Type::DESTROY)
        text += at(*action.AfterActionPosition());
    // An empty instance has no symbol to name. The "-" keeps such an action visible, as in "R0.2-"
    // when a cell that was already empty is cleared.
    text += action.SymbolInstance().IsEmpty() ? "-" : action.SymbolInstance().Symbol()->symbolName;
    return text;
}

// Reels separated by " | ", actions of a reel by spaces.
std::string Describe(const FallingSymbolsActionGroup& group) {
    std::string text;
    // The separator is written for a reel without actions too, so the text also shows the reel
    // count: " | " is an empty group over two reels and " |  | " one over three.
    for (std::int32_t reel = 0; reel < group.ReelsCount(); ++reel) {
        if (reel > 0) text += " | ";
        const auto& actions = group.GetReelActions(reel);
        KV_GCC12_RESTRICT_BEGIN
        for (std::size_t i = 0; i < actions.size(); ++i) text += (i ? " " : "") + Describe(actions[i]);
        KV_GCC12_RESTRICT_END
    }
    return text;
}

// Copies the hit's cells into a plain vector, in the order the hit holds them, so that a test's
// expected list checks the order as well as the cells.
std::vector<SlotPosition> Positions(const KVSlotLinesHitResult& hit) { return hit.HitPositions.ToVector(); }

// A whole round: per step its number, its groups, its hits (symbol, cells, payout), then the final grid.
std::string Describe(const FallingSymbolsRoundResult& round) {
    // The text holds symbol names and cells but no instance serials, so two sessions that draw the
    // same symbols give equal texts although their instances differ. The digests in the last test
    // are computed from this text, so changing its format changes them as well.
    std::string text;
    for (const auto& step : round.Respins()) {
        text += "#" + std::to_string(step.Index());
        for (const auto& group : step.PreHitResultsActions()) text += " [" + Describe(group) + "]";
        for (const auto& hit : step.LineHitResults()) {
            text += " " + hit.HitSymbol->symbolName + std::to_string(hit.PayoutValue);
            // A cell is written as reel and row with no separator, so {0, 2} becomes ".02". That
            // stays unambiguous because the grids described this way have single-digit reels and
            // rows.
            for (const auto& p : hit.HitPositions) text += "." + std::to_string(p.first) + std::to_string(p.second);
        }
        for (const auto& group : step.AfterHitResultsActions()) text += " [" + Describe(group) + "]";
        text += "\n";
    }
    return text + Names(round.FinalSymbolsState());
}

// Shares only the way a config is built. Each test makes its own checker, provider and session as
// locals after the config, so nothing carries over between tests and the config is destroyed after
// the objects built on it.
class Cascade : public ::testing::Test {
protected:
    // Clusters of 3 or more pay; W is a wild, S a one-per-reel scatter.
    std::unique_ptr<BaseSlotConfig> Config(std::vector<std::int32_t> reels) {
        // The numbers passed in are the reel heights: {3, 3} is two reels of three rows. Tests
        // choose them to make the smallest grid that shows their case.
        return MakeConfig({{"A"}, {"B"}, {"C"}, {"W", "0", MT::WILD}, {"S", "0", MT::SCATTER, PT::FREE_SPINS, 1, "", true}},
                          std::move(reels));
    }
};

}  // namespace

// Runs two rounds without hits on one session. The first starts from an empty grid, the second
// from the grid the first left, and both begin with a clearing group followed by a fill group.
TEST_F(Cascade, FirstRoundRemovesEmptyCellsAndTheNextRoundRemovesThePreviousGrid) {
    auto config = Config({3, 3});
    ClusterLineHitChecker checker(*config, nullptr);
    ScriptedSymbolsProvider provider(*config);
    FallingSymbolsSession session(checker, config->ReelsSizes());
    session.OverrideSymbolsProvider(&provider);

    // The script is read reel by reel, each from the top row down: "ABC" goes to reel 0 and "BCA"
    // to reel 1. No equal symbols touch, so the round ends after its first step.
    provider.next = "ABCBCA";
    const auto first = session.ComputeRound(false, false);
    ASSERT_EQ(first.Respins().size(), 1u);
    const auto& step = first.Respins()[0];
    EXPECT_EQ(step.Index(), 0);
    ASSERT_EQ(step.PreHitResultsActions().size(), 2u);
    // The clearing group is complete even when there is nothing to clear: it has one remove per
    // cell, each with an empty instance. Action lists run from the bottom row up, the reverse of
    // the script's order.
    EXPECT_EQ(Describe(step.PreHitResultsActions()[0]), "R0.2- R0.1- R0.0- | R1.2- R1.1- R1.0-");
    EXPECT_EQ(Describe(step.PreHitResultsActions()[1]), "C0.2C C0.1B C0.0A | C1.2A C1.1C C1.0B");
    // A step that was checked and found no hit still carries its three groups for destroy, fall
    // and refill, all without actions. The closing step at the pass cap differs: it has no groups
    // at all.
    ASSERT_EQ(step.AfterHitResultsActions().size(), 3u);
    for (const auto& group : step.AfterHitResultsActions()) EXPECT_TRUE(group.IsEmpty());
    EXPECT_TRUE(step.LineHitResults().empty());
    EXPECT_EQ(Names(first.FinalSymbolsState()), "ABC|BCA");
    for (const auto& request : provider.requests) EXPECT_EQ(request.maxSize, 1);

    provider.next = "CABABC";
    const auto second = session.ComputeRound(false, false);
    // Index 2 of a three-row reel's list is row 0, because the list starts at the bottom. That is
    // why the check below compares it with cell [1][0] of the first round's final grid.
    const auto& removed = second.Respins()[0].PreHitResultsActions()[0];
    EXPECT_EQ(Describe(removed), "R0.2C R0.1B R0.0A | R1.2A R1.1C R1.0B");
    // The very instances the first round ended with.
    EXPECT_EQ(removed.GetReelActions(1)[2].SymbolInstance().Serial(), first.FinalSymbolsState()[1][0].Serial());
    EXPECT_EQ(Names(session.CurrentSymbolsState()), "CAB|ABC");
}

// Follows one hit through the three groups after it, which come in a fixed order: destroy, then
// fall, then refill.
TEST_F(Cascade, AHitIsDestroyedAndTheCellsAboveFallIntoItsPlace) {
    auto config = Config({5});
    ClusterLineHitChecker checker(*config, nullptr);
    ScriptedSymbolsProvider provider(*config);
    FallingSymbolsSession session(checker, config->ReelsSizes());
    session.OverrideSymbolsProvider(&provider);

    // The first five letters fill the reel and the last three are the refill. The A cluster takes
    // rows 2 to 4, so B and C above it each drop three rows: C from 1 to 4 and B from 0 to 3. That
    // leaves rows 0 to 2 to be drawn.
    provider.next = "BCAAA" "CBC";
    const auto round = session.ComputeRound(false, false);
    ASSERT_EQ(round.Respins().size(), 2u);
    const auto& pass = round.Respins()[0];
    ASSERT_EQ(pass.LineHitResults().size(), 1u);
    EXPECT_EQ(Positions(pass.LineHitResults()[0]), (std::vector<SlotPosition>{{0, 2}, {0, 3}, {0, 4}}));
    ASSERT_EQ(pass.AfterHitResultsActions().size(), 3u);
    EXPECT_EQ(Describe(pass.AfterHitResultsActions()[0]), "D0.4A D0.3A D0.2A");
    EXPECT_EQ(Describe(pass.AfterHitResultsActions()[1]), "M0.1>0.4C M0.0>0.3B");
    EXPECT_EQ(Describe(pass.AfterHitResultsActions()[2]), "C0.2C C0.1B C0.0C");

    const auto& last = round.Respins()[1];
    EXPECT_EQ(last.Index(), 1);
    // Only the first step of a round clears and fills the grid. A later step starts from the grid
    // that the refill before it completed.
    EXPECT_TRUE(last.PreHitResultsActions().empty());
    EXPECT_TRUE(last.LineHitResults().empty());
    EXPECT_EQ(Names(round.FinalSymbolsState()), "CBCBC");
    // The fallen B is the instance the fill created at the top.
    const auto& created = pass.PreHitResultsActions()[1].GetReelActions(0);
    // The created list runs from the bottom up, so its last entry is the B made at (0, 0). Equal
    // serials show that the fall moves the instance itself and does not make a new B in row 3.
    EXPECT_EQ(round.FinalSymbolsState()[0][3].Serial(), created.back().SymbolInstance().Serial());
}

// Catches a step's walk that passes over a reel without a hit: a cell the provider left empty there
// must still take the symbol above it and be filled in that step.
TEST_F(Cascade, ACellLeftEmptyOnAReelWithoutAHitFillsInTheNextStep) {
    auto config = Config({3, 3});
    ClusterLineHitChecker checker(*config, nullptr);
    ScriptedSymbolsProvider provider(*config);
    FallingSymbolsSession session(checker, config->ReelsSizes());
    session.OverrideSymbolsProvider(&provider);

    // The "-" leaves (0, 1) empty, so the fill has no create for that cell. The A cluster covers
    // the whole of reel 1 and gives the round a second step, while reel 0 has no hit of its own.
    provider.next = "B-C" "AAA" "C" "BCB";
    const auto round = session.ComputeRound(false, false);
    ASSERT_EQ(round.Respins().size(), 2u);
    const auto& pass = round.Respins()[0];
    EXPECT_EQ(Describe(pass.PreHitResultsActions()[1]), "C0.2C C0.0B | C1.2A C1.1A C1.0A");
    ASSERT_EQ(pass.AfterHitResultsActions().size(), 3u);
    EXPECT_EQ(Describe(pass.AfterHitResultsActions()[0]), " | D1.2A D1.1A D1.0A");
    // Reel 0 destroys nothing, yet its B drops from row 0 to the gap in row 1. This frees row 0,
    // which the next group fills with C. Reel 1 has nothing left that could fall.
    EXPECT_EQ(Describe(pass.AfterHitResultsActions()[1]), "M0.0>0.1B | ");
    EXPECT_EQ(Describe(pass.AfterHitResultsActions()[2]), "C0.0C | C1.2B C1.1C C1.0B");
    EXPECT_EQ(Names(round.FinalSymbolsState()), "CBC|BCB");
}

// Both pay lines start at (0, 0), so their hits name six positions but only five different cells.
// A second destroy of the shared cell would remove something that is already gone.
TEST_F(Cascade, TwoHitsSharingACellDestroyItOnce) {
    auto config = Config({2, 2, 2});
    KVSlotLinesManager lines(config.get());
    // A line gives one row per reel: {0, 1, 1} runs through (0, 0), (1, 1) and (2, 1).
    lines.lines = {{0, 0, 0}, {0, 1, 1}};
    NormalLineHitChecker checker(*config, &lines);
    ScriptedSymbolsProvider provider(*config);
    FallingSymbolsSession session(checker, config->ReelsSizes());
    session.OverrideSymbolsProvider(&provider);

    // The first three strings fill the reels and the last three refill them. Reel 0 loses only its
    // top cell, with B already below it, so it needs one letter and nothing falls on any reel.
    provider.next = "AB" "AA" "AA" "B" "BC" "CB";
    const auto round = session.ComputeRound(false, false);
    ASSERT_EQ(round.Respins().size(), 2u);
    EXPECT_EQ(round.Respins()[0].LineHitResults().size(), 2u);
    EXPECT_EQ(Describe(round.Respins()[0].AfterHitResultsActions()[0]), "D0.0A | D1.1A D1.0A | D2.1A D2.0A");
    EXPECT_EQ(Describe(round.Respins()[0].AfterHitResultsActions()[1]), " |  | ");
    EXPECT_EQ(Names(round.FinalSymbolsState()), "BB|BC|CB");
}

// Plays the same hit, A with a wild in the middle, with different persisting symbols. A kept hit
// is recorded like any other, but its cells stay, and with nothing destroyed there is no further
// step.
TEST_F(Cascade, PersistingSymbolKeepsItsHitsStandingAndEndsTheRound) {
    auto config = Config({1, 1, 1});
    KVSlotLinesManager lines(config.get());
    lines.lines = {{0, 0, 0}};
    NormalLineHitChecker checker(*config, &lines);
    struct Case {
        const char* persisting;
        bool active;
        bool kept;
    };
    const Case cases[] = {
        {"W", true, true},    // a wild persisting symbol keeps every hit with a wild
        {"W", false, false},  // only while persisting symbols are active
        {"A", true, true},    // another persisting symbol keeps the hits it is the hit symbol of
        {"B", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.persisting) + (c.active ? " active" : " inactive"));
        // Each case gets a new provider and session. In a kept case the refill "BCB" is never
        // drawn, and letters left over would otherwise end up in the next case's grid.
        ScriptedSymbolsProvider provider(*config);
        FallingSymbolsSession session(checker, config->ReelsSizes(), config->GetSymbolByName(c.persisting));
        session.OverrideSymbolsProvider(&provider);
        provider.next = "AWA" "BCB";
        const auto round = session.ComputeRound(c.active, false);
        // A kept hit ends the round in its only step. A destroyed one is followed by the step that
        // checks the refilled B C B, which finds nothing.
        ASSERT_EQ(round.Respins().size(), c.kept ? 1u : 2u);
        const auto& pass = round.Respins()[0];
        ASSERT_EQ(pass.LineHitResults().size(), 1u);  // recorded either way
        EXPECT_TRUE(pass.LineHitResults()[0].HitWithWild);
        EXPECT_EQ(Describe(pass.AfterHitResultsActions()[0]), c.kept ? " |  | " : "D0.0A | D1.0W | D2.0A");
        EXPECT_EQ(Names(round.FinalSymbolsState()), c.kept ? "A|W|A" : "B|C|B");
    }
}

// Three rounds on one session: the first leaves wilds on the grid, the second lets them stay, and
// the third clears them. The order matters because each round starts from the grid of the one
// before.
TEST_F(Cascade, StayingPersistingSymbolsSinkToTheBottomOfTheirReels) {
    auto config = Config({3, 3});
    ClusterLineHitChecker checker(*config, nullptr);
    ScriptedSymbolsProvider provider(*config);
    FallingSymbolsSession session(checker, config->ReelsSizes(), config->GetSymbolByName("W"));
    session.OverrideSymbolsProvider(&provider);

    provider.next = "WAB" "BWC";
    ASSERT_EQ(session.ComputeRound(true, false).Respins().size(), 1u);  // every cluster holds a wild

    // Two letters per reel are enough, since the wild that stays takes the third cell.
    provider.next = "AB" "BA";
    const auto round = session.ComputeRound(true, true);
    const auto& pre = round.Respins()[0].PreHitResultsActions();
    // Staying wilds move within the clearing group, before anything new is created. The bottom-up
    // order makes this work: on reel 1 the C leaves row 2 first, then W drops from row 1 into it,
    // then the B in row 0 goes.
    EXPECT_EQ(Describe(pre[0]), "R0.2B R0.1A M0.0>0.2W | R1.2C M1.1>1.2W R1.0B");
    EXPECT_EQ(Describe(pre[1]), "C0.1B C0.0A | C1.1A C1.0B");
    EXPECT_EQ(Names(round.FinalSymbolsState()), "ABW|BAW");

    provider.next = "ABC" "CAB";  // without the round flag nothing stays
    EXPECT_EQ(Describe(session.ComputeRound(true, false).Respins()[0].PreHitResultsActions()[0]),
              "R0.2W R0.1B R0.0A | R1.2W R1.1A R1.0B");
}

// A grid that always pays would cascade forever, so a round stops after 100 passes. It still
// closes with a step of its own, giving 101 steps with indexes 0 to 100.
TEST_F(Cascade, RoundEndsAfterAHundredPassesWithAnEmptyLastStep) {
    auto config = Config({3});
    ClusterLineHitChecker checker(*config, nullptr);
    ScriptedSymbolsProvider provider(*config);
    FallingSymbolsSession session(checker, config->ReelsSizes());
    session.OverrideSymbolsProvider(&provider);
    provider.repeat = "A";  // every refill rebuilds the same cluster

    const auto round = session.ComputeRound(false, false);
    ASSERT_EQ(round.Respins().size(), 101u);
    for (std::int32_t i = 0; i < 100; ++i) {
        const auto& step = round.Respins()[static_cast<std::size_t>(i)];
        EXPECT_EQ(step.Index(), i);
        EXPECT_EQ(step.LineHitResults().size(), 1u);
        EXPECT_EQ(step.AfterHitResultsActions().size(), 3u);
    }
    // The grid is A A A again at this point, but the closing step records no hit: it marks the end
    // of the round and is not another check.
    const auto& last = round.Respins().back();
    EXPECT_EQ(last.Index(), 100);
    EXPECT_TRUE(last.LineHitResults().empty());
    EXPECT_TRUE(last.PreHitResultsActions().empty());
    EXPECT_TRUE(last.AfterHitResultsActions().empty());
    // Three draws for the fill and three for each of the 100 passes make 303. The hundredth pass
    // still refills, so the round ends on a full grid.
    EXPECT_EQ(provider.requests.size(), 3u * 101u);  // the fill and one refill per pass
}

// The limit covers the whole reel, including symbols that were there before the refill, so each
// draw must be told what its reel already holds.
TEST_F(Cascade, RefillNeverDrawsASecondOnePerReelSymbolOnAReel) {
    auto config = Config({4, 4});
    ClusterLineHitChecker checker(*config, nullptr);
    ScriptedSymbolsProvider provider(*config);
    FallingSymbolsSession session(checker, config->ReelsSizes());
    session.OverrideSymbolsProvider(&provider);

    // Reel 0 starts as S above three A. The A cluster is destroyed, S drops from row 0 to row 3,
    // and the three cells above it are refilled with B C B.
    provider.next = "SAAA" "BCBC" "BCB";
    const auto round = session.ComputeRound(false, false);
    EXPECT_EQ(Names(round.FinalSymbolsState()), "BCBS|BCBC");
    // Each entry is the reel number followed by the symbols that draw had to skip: "0" is a free
    // draw on reel 0 and "0S" one that must not give S.
    std::vector<std::string> skipped;
    for (const auto& request : provider.requests) skipped.push_back(std::to_string(request.reel) + request.skipped);
    // The fill learns of the S it drew; the refill finds the S that fell to the bottom.
    EXPECT_EQ(skipped, (std::vector<std::string>{"0", "0S", "0S", "0S", "1", "1", "1", "1", "0S", "0S", "0S"}));
}

// Separates what counts from what stands on the grid. The laid-over W joins in the hit check,
// while falls, refills and destroys work on the symbols below it.
TEST_F(Cascade, LaidOverSymbolCountsUntilItTakesPartInAHit) {
    auto config = Config({3, 3, 3});
    KVSlotLinesManager lines(config.get());
    lines.lines = {{2, 2, 2}, {0, 0, 0}};
    NormalLineHitChecker checker(*config, &lines);
    ScriptedSymbolsProvider provider(*config);
    FallingSymbolsSession session(checker, config->ReelsSizes());
    session.OverrideSymbolsProvider(&provider);

    // Row 2 reads A A A and pays in the first step. The top row is B C with W over B, which pays
    // nothing, so the W is not used up yet.
    const SlotGrid draw = Grid(*config, {"BCA", "CBA", "BCA"});
    std::vector<KVSlotDrawnReel> reels(3);
    for (std::size_t r = 0; r < 3; ++r) reels[r].symbols = draw[r];
    // A dot is a cell with nothing laid over it. The only symbol here is the W at (2, 0), the same
    // cell the call below lists.
    const SlotGrid laidOver = Grid(*config, {"...", "...", "W.."});
    // The given reels replace the first fill, so the script serves refills only, one letter per
    // reel and pass. The first pass puts A A C in the top row, which pays with W over the C, and
    // the second puts B B A there.
    provider.next = "AAC" "BBA";  // B B A on top: a hit only if the W were still laid over

    const auto round = session.ComputeRoundReplacingSymbols(reels, &laidOver, {{2, 0}}, std::nullopt);
    ASSERT_EQ(round.Respins().size(), 3u);
    EXPECT_EQ(Describe(round.Respins()[0].PreHitResultsActions()[1]), "C0.2A C0.1C C0.0B | C1.2A C1.1B C1.0C | C2.2A C2.1C C2.0B");
    const auto& first = round.Respins()[0].LineHitResults();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(Positions(first[0]), (std::vector<SlotPosition>{{0, 2}, {1, 2}, {2, 2}}));
    // Pass 1: the W still stands at (2, 0) over the refilled C, and completes the top line.
    const auto& second = round.Respins()[1].LineHitResults();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_TRUE(second[0].HitWithWild);
    EXPECT_EQ(Positions(second[0]), (std::vector<SlotPosition>{{0, 0}, {1, 0}, {2, 0}}));
    // The hit counted W at (2, 0), but the destroy names the C below it, because actions describe
    // the symbols of the grid itself.
    EXPECT_EQ(Describe(round.Respins()[1].AfterHitResultsActions()[0]), "D0.0A | D1.0A | D2.0C");
    // Consumed: pass 2 sees the grid alone.
    EXPECT_TRUE(round.Respins()[2].LineHitResults().empty());
    EXPECT_EQ(Names(round.FinalSymbolsState()), "BBC|BCB|ABC");
}

// Unlike a laid-over symbol that is used up by its first hit, the guaranteed one counts in each
// pass, and the grid symbol below it is left out of the destroy.
TEST_F(Cascade, GuaranteedWildCountsInEveryPassAndItsCellIsNeverDestroyed) {
    auto config = Config({3, 3, 3});
    KVSlotLinesManager lines(config.get());
    lines.lines = {{2, 2, 2}};
    NormalLineHitChecker checker(*config, &lines);
    ScriptedSymbolsProvider provider(*config);
    FallingSymbolsSession session(checker, config->ReelsSizes());
    session.OverrideSymbolsProvider(&provider);

    std::vector<KVSlotDrawnReel> reels(3);
    // Row 2 reads A C A, which pays only with W over the C. Each pass destroys the two outer A,
    // and the symbols above them drop: the first pass brings A down on both reels and the hit
    // repeats, the second brings B and C and it ends.
    const SlotGrid draw = Grid(*config, {"BAA", "BCC", "CAA"});
    for (std::size_t r = 0; r < 3; ++r) reels[r].symbols = draw[r];
    const SlotGrid laidOver = Grid(*config, {"...", "..W", "..."});
    // Each pass draws two letters, A for reel 0 and B for reel 2. Reel 1 loses nothing and so
    // takes nothing from the script.
    provider.next = "AB" "AB";

    const auto round = session.ComputeRoundReplacingSymbols(reels, &laidOver, {}, SlotPosition{1, 2});
    ASSERT_EQ(round.Respins().size(), 3u);
    for (std::size_t pass = 0; pass < 2; ++pass) {
        const auto& hits = round.Respins()[pass].LineHitResults();
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_TRUE(hits[0].HitWithWild);
        EXPECT_EQ(Describe(round.Respins()[pass].AfterHitResultsActions()[0]), "D0.2A |  | D2.2A");
    }
    EXPECT_TRUE(round.Respins()[2].LineHitResults().empty());
    // The C drawn at (1, 2) is still the same instance after two passes, so it was neither
    // destroyed and drawn again nor moved.
    EXPECT_EQ(round.FinalSymbolsState()[1][2].Serial(), draw[1][2].Serial());
    EXPECT_EQ(Names(round.FinalSymbolsState()), "AAB|BCC|BBC");
}

// Covers wrong use of the session first, then rounds whose arguments do not fit the grid, and last
// a draw that cannot succeed.
TEST_F(Cascade, InputThatDoesNotFitIsRefusedBeforeTheGridChanges) {
    auto config = Config({3, 3});
    ClusterLineHitChecker checker(*config, nullptr);
    FallingSymbolsSession session(checker, config->ReelsSizes());
    EXPECT_THROW(session.ComputeRound(false, false), std::logic_error);  // no provider yet
    EXPECT_THROW(session.OverrideSymbolsProvider(nullptr), std::invalid_argument);
    auto otherShape = Config({3, 3, 3});
    ScriptedSymbolsProvider wrongReels(*otherShape);
    EXPECT_THROW(session.OverrideSymbolsProvider(&wrongReels), std::invalid_argument);
    EXPECT_THROW(FallingSymbolsSession(checker, {3, -1}), std::invalid_argument);

    ScriptedSymbolsProvider provider(*config);
    session.OverrideSymbolsProvider(&provider);
    provider.next = "ABCBCA";
    session.ComputeRound(false, false);
    // Takes a copy, so that the comparison below has the earlier grid even if a refused call were
    // to change the session's own.
    const SlotGrid before = session.CurrentSymbolsState();

    const auto reels = [&](const std::vector<std::string>& names) {
        std::vector<KVSlotDrawnReel> drawn;
        for (const auto& reel : Grid(*config, names)) drawn.push_back({reel});
        return drawn;
    };
    const SlotGrid laidOver = Grid(*config, {"...", "..."});
    struct Case {
        const char* label;
        std::vector<KVSlotDrawnReel> draw;
        std::vector<SlotPosition> additional;
        std::optional<SlotPosition> guaranteed;
    };
    // Each case breaks one rule and keeps the rest valid. The grid has reels 0 to 1 and rows 0 to
    // 2, so {1, 3} is one row too low and {2, 0} one reel too far.
    const Case cases[] = {
        {"too few reels", reels({"ABC"}), {}, std::nullopt},
        {"too many symbols on a reel", reels({"ABCA", "ABC"}), {}, std::nullopt},
        {"laid-over cell below the grid", reels({"ABC", "BCA"}), {{1, 3}}, std::nullopt},
        {"guaranteed cell beyond the reels", reels({"ABC", "BCA"}), {}, SlotPosition{2, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(session.ComputeRoundReplacingSymbols(c.draw, &laidOver, c.additional, c.guaranteed),
                     std::invalid_argument)
            << c.label;
        // Serials are compared because names could agree by chance: a grid built again from "ABC"
        // and "BCA" would look the same but hold other instances.
        for (std::size_t r = 0; r < before.size(); ++r)
            for (std::size_t i = 0; i < before[r].size(); ++i)
                EXPECT_EQ(session.CurrentSymbolsState()[r][i].Serial(), before[r][i].Serial()) << c.label;
    }

    // A refill with nothing to draw stops the round with the draw's error.
    platform::Random random{std::make_shared<platform::SeededRandomSource>(1)};
    RandomSymbolsProvider empty(config.get(), random);
    empty.ValidateConfiguration();  // every weight 0
    session.OverrideSymbolsProvider(&empty);
    EXPECT_THROW(session.ComputeRound(false, false), std::out_of_range);
}

// The input mixes reels, rows and action types. The result has one list per reel for the number of
// reels asked for, so reel 2 gets an empty list although no action names it.
TEST(FallingSymbolsUtils, GroupsByReelAndOrdersEachReelFromTheBottomUp) {
    auto config = MakeConfig({{"A"}});
    const SlotSymbolInstance a(*config->GetSymbolByName("A"));
    const std::vector<FallingSymbolsAction> actions{
        {a, Type::CREATE, std::nullopt, SlotPosition{0, 0}},   {a, Type::REMOVE, SlotPosition{0, 2}, std::nullopt},
        {a, Type::CREATE, std::nullopt, SlotPosition{1, 3}},   {a, Type::MOVE, SlotPosition{0, 1}, SlotPosition{0, 2}},
        {a, Type::DESTROY, SlotPosition{0, 1}, std::nullopt},
    };
    EXPECT_EQ(Describe(FallingSymbolsUtils::ToActionGroup(actions, 3)), "R0.2A M0.1>0.2A D0.1A C0.0A | C1.3A | ");
    // With a count of one, only reel 0 exists, and the action at (1, 3) is refused instead of
    // being dropped.
    EXPECT_THROW(FallingSymbolsUtils::ToActionGroup(actions, 1), std::out_of_range);
    // An action needs at least one position; with neither there would be no reel to sort it under.
    EXPECT_THROW(FallingSymbolsAction(a, Type::CREATE, std::nullopt, std::nullopt), std::invalid_argument);
}

// Catches a group filled again that keeps old actions of a reel, or loses another reel's when one
// reel needs more room than it had and the group's storage is laid out again.
TEST(FallingSymbolsUtils, AGroupFilledAgainHoldsOnlyItsNewActions) {
    auto config = MakeConfig({{"A"}});
    const SlotSymbolInstance a(*config->GetSymbolByName("A"));
    const auto create = [&](std::int32_t reel, std::int32_t row) {
        return FallingSymbolsAction(a, Type::CREATE, std::nullopt, SlotPosition{reel, row});
    };
    // Starts with one action on each reel, so the three that reel 1 gets next need more room than
    // it had.
    auto group = FallingSymbolsUtils::ToActionGroup(std::vector<FallingSymbolsAction>{create(0, 0), create(1, 0)}, 2);
    FallingSymbolsUtils::FillActionGroup(
        std::vector<FallingSymbolsAction>{create(1, 0), create(1, 1), create(1, 2), {a, Type::REMOVE, SlotPosition{0, 1}, std::nullopt}},
        2, group);
    EXPECT_EQ(Describe(group), "R0.1A | C1.2A C1.1A C1.0A");
    // Reserving changes the room per reel and can add reels, here a third one, which shows as the
    // extra separator at the end.
    group.Reserve({4, 6, 2});  // more room and a reel more: the actions stay
    EXPECT_EQ(Describe(group), "R0.1A | C1.2A C1.1A C1.0A | ");
    // Filling with an empty list for two reels drops the old actions and also brings the reel
    // count back from three to two. Reel 2 is therefore out of range below, although room was
    // reserved for it.
    FallingSymbolsUtils::FillActionGroup({}, 2, group);
    EXPECT_TRUE(group.IsEmpty());
    EXPECT_EQ(Describe(group), " | ");
    EXPECT_THROW(group.GetReelActions(2), std::out_of_range);
    EXPECT_THROW(group.GetReelActions(-1), std::out_of_range);
}

// Replays every group of many seeded rounds on a model grid: each action must find the cell as it
// claims (the instance it moves or destroys, an empty target), and the replay must end on the round's
// final grid, which the next round starts from.
TEST(FallingSymbolsReplay, ActionsRebuildEveryRoundsFinalGrid) {
    auto config = MakeConfig({{"A"}, {"B"}, {"C"}, {"W", "0", MT::WILD}, {"S", "0", MT::SCATTER, PT::FREE_SPINS, 1, "", true}},
                             {5, 5, 5, 5, 5});
    ClusterLineHitChecker checker(*config, nullptr);
    // A fixed seed makes the rounds the same on each run, so a failure can be repeated from the
    // round number it prints.
    platform::Random random{std::make_shared<platform::SeededRandomSource>(99)};
    RandomSymbolsProvider provider(config.get(), random);
    provider.ValidateConfiguration();
    // The weights start at 0 and must be set before the first draw. W gets 1 against 4 for the
    // others, so wilds turn up but stay rarer than the rest.
    for (std::size_t reel = 0; reel < 5; ++reel)
        for (std::size_t entry = 0; entry < provider.symbolDrawWeights.size(); ++entry)
            provider.UpdateSymbolDrawWeight(entry, reel, provider.symbolDrawWeights[entry].symbolName == "W" ? 1 : 4, true);
    FallingSymbolsSession session(checker, config->ReelsSizes(), config->GetSymbolByName("W"));
    session.OverrideSymbolsProvider(&provider);

    // Starts empty, as the session does, and lives outside the round loop. The next round's
    // clearing actions must match what the last replay left, so one missed action shows up in
    // later rounds too.
    SlotGrid model = SlotUtils::CreateEmpty2DListOfSlotSize(config->ReelsSizes());
    const auto cell = [&](const SlotPosition& p) -> SlotSymbolInstance& {
        return model.at(static_cast<std::size_t>(p.first)).at(static_cast<std::size_t>(p.second));
    };
    // A failed ASSERT in here returns from the lambda only, not from the test. The rest of that
    // group is skipped, and the grid comparison after the round still runs.
    const auto play = [&](const FallingSymbolsActionGroup& group) {
        for (std::int32_t reel = 0; reel < group.ReelsCount(); ++reel)
            for (const auto& action : group.GetReelActions(reel)) {
                switch (action.ActionType()) {
                    case Type::CREATE:
                        ASSERT_TRUE(cell(*action.AfterActionPosition()).IsEmpty()) << Describe(action);
                        cell(*action.AfterActionPosition()) = action.SymbolInstance();
                        break;
                    case Type::MOVE:
                        // The serial, not the name, must match: a move that named another A would
                        // look right on screen but carry the wrong instance.
                        ASSERT_EQ(cell(*action.StartPosition()).Serial(), action.SymbolInstance().Serial());
                        ASSERT_TRUE(cell(*action.AfterActionPosition()).IsEmpty()) << Describe(action);
                        // Rows count downward, so a fall always ends in a higher row number than
                        // it started from.
                        ASSERT_GT(action.AfterActionPosition()->second, action.StartPosition()->second);
                        cell(*action.AfterActionPosition()) = action.SymbolInstance();
                        // The source cell is emptied at once, so that the symbol above can fall
                        // into it later in the same list. This is where the bottom-up order
                        // matters: from the top down, the target would still be occupied.
                        cell(*action.StartPosition()) = SlotSymbolInstance();
                        break;
                    case Type::DESTROY:
                    case Type::REMOVE:
                        // The first round's removes name empty instances in an empty model, so
                        // this comparison also needs all empty instances to have the same serial.
                        ASSERT_EQ(cell(*action.StartPosition()).Serial(), action.SymbolInstance().Serial());
                        cell(*action.StartPosition()) = SlotSymbolInstance();
                        break;
                }
            }
    };
    int passes = 0;
    for (int round = 0; round < 300; ++round) {
        // The two flags change with different periods, so all four combinations occur within six
        // rounds, and each meets a grid left by another combination.
        const auto result = session.ComputeRound(round % 3 != 0, round % 2 == 0);
        for (const auto& step : result.Respins()) {
            for (const auto& group : step.PreHitResultsActions()) play(group);
            for (const auto& group : step.AfterHitResultsActions()) play(group);
            // Counts each step with a hit, including those whose hits a persisting wild keeps
            // standing.
            passes += !step.LineHitResults().empty();
        }
        // Names are compared first because a mismatch then prints both grids in readable form. The
        // serials checked below are stricter but say little in a message.
        ASSERT_EQ(Names(model), Names(result.FinalSymbolsState())) << "round " << round;
        for (std::size_t r = 0; r < model.size(); ++r) {
            int scatters = 0;
            for (std::size_t i = 0; i < model[r].size(); ++i) {
                ASSERT_EQ(model[r][i].Serial(), result.FinalSymbolsState()[r][i].Serial());
                // Reads the symbol without checking for an empty cell, which relies on each round
                // ending with a full grid.
                scatters += model[r][i].Symbol()->symbolName == "S";
            }
            ASSERT_LE(scatters, 1) << "round " << round;
        }
    }
    EXPECT_GT(passes, 300);  // the seed gives cascades, not just single fills

    // A machine's round result carries the cascade round beside the base record.
    auto cascade = session.ComputeRound(false, false);
    // The grid is copied in a statement of its own, before the round is moved into the wrapper;
    // after the move the round's contents can no longer be relied on.
    SlotGrid firstDraw = cascade.FinalSymbolsState();
    const FallingSymbolsSlotRoundResult wrapped(std::move(firstDraw), std::move(cascade), {}, {}, 100);
    EXPECT_FALSE(wrapped.HasBonusGameResult());
    EXPECT_FALSE(wrapped.FallingSymbolsRoundResult.Respins().empty());
}

// A result computed into again must hold that round alone: steps, groups or hits left over from a
// longer round before it, or a refused round that half-changed it, would show here. Two kept results
// take turns, as a machine's pool hands them out, and the session shares their steps' storage: a
// round computed into one must leave the round the other holds (still being shown) as it was.
TEST(FallingSymbolsReuse, RoundsComputedIntoKeptResultsMatchFreshRoundsAndLeaveTheOtherAsItWas) {
    auto config = MakeConfig({{"A"}, {"B"}, {"C"}, {"W", "0", MT::WILD}, {"S", "0", MT::SCATTER, PT::FREE_SPINS, 1, "", true}},
                             {5, 5, 5, 5, 5});
    ClusterLineHitChecker checker(*config, nullptr);
    // A random source, provider and session that belong together. The members are initialised in
    // the order they are declared, and the provider is built from the random source, so random has
    // to stay above provider.
    struct Player {
        platform::Random random;
        RandomSymbolsProvider provider;
        FallingSymbolsSession session;
        Player(const BaseSlotConfig& config, const KVSlotLineHitChecker& checker)
            : random(std::make_shared<platform::SeededRandomSource>(5)), provider(&config, random),
              session(checker, config.ReelsSizes(), config.GetSymbolByName("W")) {
            provider.ValidateConfiguration();
            for (std::size_t reel = 0; reel < 5; ++reel)
                for (std::size_t entry = 0; entry < provider.symbolDrawWeights.size(); ++entry)
                    provider.UpdateSymbolDrawWeight(entry, reel, provider.symbolDrawWeights[entry].symbolName == "W" ? 1 : 4, true);
            session.OverrideSymbolsProvider(&provider);
        }
    };
    // Both players start from the same seed and are asked for the same rounds, so their draws stay
    // in step. An extra draw by either would make all later random rounds differ.
    Player fresh(*config, checker), reused(*config, checker);
    FallingSymbolsRoundResult results[2];
    // Holds the text of the result the current round does not write to. Round 0 writes results[0],
    // so this starts as the text of the still empty results[1].
    std::string held = Describe(results[1]);

    const SlotGrid draw = Grid(*config, {"AABBC", "ABCAB", "CCABA", "BACBA", "ABACC"});
    std::vector<KVSlotDrawnReel> reels(5);
    for (std::size_t r = 0; r < 5; ++r) reels[r].symbols = draw[r];
    const SlotGrid laidOver = Grid(*config, {".....", ".....", "..W..", ".....", "....."});
    // The shortest length starts above any possible one, since the pass cap limits a round to 101
    // steps.
    std::size_t longest = 0, shortest = 1000;
    for (int round = 0; round < 200; ++round) {
        FallingSymbolsRoundResult& kept = results[round % 2];
        const FallingSymbolsRoundResult& other = results[1 - round % 2];
        // Rounds 3, 10, 17 and so on use given reels. As 7 is odd, they fall on the two kept
        // results in turn.
        if (round % 7 == 3) {
            const auto expected = fresh.session.ComputeRoundReplacingSymbols(reels, &laidOver, {{2, 2}}, std::nullopt);
            reused.session.ComputeRoundReplacingSymbolsInto(kept, reels, &laidOver, {{2, 2}}, std::nullopt);
            ASSERT_EQ(Describe(kept), Describe(expected)) << "round " << round;
            const std::string before = Describe(kept);
            // Reel 5 is one past the last, so the call is refused. Only the reused player makes
            // it, which means it must not use up a random draw either, or the next rounds would no
            // longer match the fresh player's.
            EXPECT_THROW(reused.session.ComputeRoundReplacingSymbolsInto(kept, reels, &laidOver, {{5, 0}}, std::nullopt),
                         std::invalid_argument);
            ASSERT_EQ(Describe(kept), before);
            ASSERT_EQ(Describe(other), held) << "round " << round;
            // This result becomes the other one in the next round, so its text is saved before the
            // loop goes on.
            held = before;
            continue;
        }
        const bool active = round % 3 != 0, persisting = round % 2 == 0;
        const auto expected = fresh.session.ComputeRound(active, persisting);
        reused.session.ComputeRoundInto(kept, active, persisting);
        ASSERT_EQ(Describe(kept), Describe(expected)) << "round " << round;
        ASSERT_EQ(Describe(other), held) << "round " << round;
        held = Describe(kept);
        longest = std::max(longest, kept.Respins().size());
        shortest = std::min(shortest, kept.Respins().size());
    }
    EXPECT_GT(longest, shortest + 1);  // long rounds were followed by shorter ones
}

// The presentation plays the recorded steps (groups, per-reel lists, hits with their cells) as they
// are: a faster session that reorders an action, a cell of a hit or a hit, or draws in another order,
// changes this digest of many seeded rounds of every kind (cluster and pay-line hits, a persisting
// wild kept and staying, laid-over and guaranteed wilds), recorded from the session before it was
// made faster.
TEST(FallingSymbolsRecord, SeededRoundsRecordTheSameStepsAsBefore) {
    // FNV-1a: xor one byte in, then multiply, wrapping at 64 bits. The result depends on the order
    // of the bytes, so two swapped actions change it. Reading each character as unsigned keeps the
    // value the same whether or not char is signed.
    const auto digest = [](std::uint64_t hash, const std::string& text) {
        for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ULL;
        return hash;
    };
    // Plays 400 rounds on one session and returns a single hash of them all. Each round's text is
    // hashed on top of the previous value, so the first difference carries through to the end.
    const auto play = [&](const KVSlotLineHitChecker& checker, const BaseSlotConfig& config, std::uint64_t seed) {
        platform::Random random{std::make_shared<platform::SeededRandomSource>(seed)};
        RandomSymbolsProvider provider(&config, random);
        provider.ValidateConfiguration();
        for (std::size_t reel = 0; reel < config.ReelsSizes().size(); ++reel)
            for (std::size_t entry = 0; entry < provider.symbolDrawWeights.size(); ++entry)
                provider.UpdateSymbolDrawWeight(entry, reel, provider.symbolDrawWeights[entry].symbolName == "W" ? 1 : 4, true);
        FallingSymbolsSession session(checker, config.ReelsSizes(), config.GetSymbolByName("W"));
        session.OverrideSymbolsProvider(&provider);
        // One result is used for all rounds, so anything left over from an earlier round would
        // also change the digest.
        FallingSymbolsRoundResult kept;
        const SlotGrid laidOver = SlotUtils::CreateEmpty2DListOfSlotSize(config.ReelsSizes());
        SlotGrid wilds = laidOver;
        for (auto& reel : wilds)
            for (auto& cell : reel) cell = SlotSymbolInstance(*config.GetSymbolByName("W"));
        std::vector<KVSlotDrawnReel> draw(config.ReelsSizes().size());
        std::uint64_t hash = 14695981039346656037ULL;
        for (int round = 0; round < 400; ++round) {
            if (round % 5 == 4) {
                // Every fifth round is given the grid the session currently holds as its draw, so
                // its input depends on all rounds before it and not on a fixed grid.
                for (std::size_t reel = 0; reel < draw.size(); ++reel) draw[reel].symbols = session.CurrentSymbolsState()[reel];
                // The cells reach to reel 3 and row 2, so both configs need at least four reels
                // and three rows, or the call would be refused with an exception.
                session.ComputeRoundReplacingSymbolsInto(kept, draw, &wilds, {{0, 1}, {3, 2}}, SlotPosition{2, 1});
            } else {
                session.ComputeRoundInto(kept, round % 3 != 0, round % 2 == 0);
            }
            hash = digest(hash, Describe(kept));
        }
        return hash;
    };
    auto clusters = MakeConfig({{"A"}, {"B"}, {"C"}, {"W", "0", MT::WILD}, {"S", "0", MT::SCATTER, PT::FREE_SPINS, 1, "", true}},
                               {5, 5, 5, 5, 5});
    ClusterLineHitChecker clusterChecker(*clusters, nullptr);
    auto lines = MakeConfig({{"A", "0,0,5,10,20"}, {"B", "0,0,5,10,20"}, {"C", "0,0,5,10,20"}, {"W", "0", MT::WILD},
                             {"S", "0", MT::SCATTER, PT::FREE_SPINS, 1, "", true}});
    KVSlotLinesManager manager(lines.get());
    // Three straight rows and two bent lines, down and up again and the reverse. They cross in
    // shared cells, so one symbol can take part in several hits of a step.
    manager.lines = {{0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2}};
    NormalLineHitChecker lineChecker(*lines, &manager);
    // These values hold only for this combination of seeds, weights, configs, lines and text
    // format. Changing any of them changes the digest even when the session behaves the same, so a
    // mismatch tells that something differs but not what.
    EXPECT_EQ(play(clusterChecker, *clusters, 21), 137423326315948720u);
    EXPECT_EQ(play(lineChecker, *lines, 22), 3723442344279337424u);
}
