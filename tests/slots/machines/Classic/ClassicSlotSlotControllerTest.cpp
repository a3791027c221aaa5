// Classic's round: the feature chance against the one real every round draws, the feature that fills
// the grid with one drawn symbol (instances kept), the tutorial's scripted rounds, and the refusals of
// a machine that cannot compute its round.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ClassicTestMachine.h"
#include "slots/engine/tutorial/GameTutorialSymbolsProvider.h"

using namespace game;
using namespace classictest;

namespace {

std::vector<std::uint64_t> Serials(const SlotGrid& grid) {
    std::vector<std::uint64_t> serials;
    for (const auto& reel : grid)
        for (const auto& instance : reel) serials.push_back(instance.Serial());
    return serials;
}

std::string Names(const SlotGrid& grid) {
    std::string text;
    for (const auto& reel : grid) {
        if (!text.empty()) text += '|';
        for (const auto& instance : reel) text += instance.Symbol()->symbolName;
    }
    return text;
}

}  // namespace

// The chance is tested against u in [0, 1]: u <= chance / 100 fires, and a chance of 0 never fires,
// not even on a draw of exactly 0. A round that does not fire takes exactly one real, one that fires
// takes one more for the feature symbol.
TEST_F(ClassicTest, TheFeatureChanceIsTestedAgainstOneRealPerRound) {
    struct Case {
        double chance;
        double u;
        bool fires;
    };
    const Case cases[] = {{100, 1.0, true}, {0, 0.0, false}, {1, 0.01, true}, {1, 0.0101, false}, {50, 0.5, true}};
    for (const auto& c : cases) {
        Config().featureHitChanceInPercents = c.chance;
        auto& classic = Make();
        script->QueueReal(c.u);
        if (c.fires) script->QueueReal(3.0);  // W
        const auto round = classic.PlayRoundWithSymbolsDraw(100, 100, 0, std::nullopt, Grid({"AAB", "BBA", "ABA"}));
        EXPECT_EQ(script->Remaining(), 0u) << c.chance << " " << c.u;
        EXPECT_EQ(round->FeatureResult.has_value(), c.fires) << c.chance << " " << c.u;
        EXPECT_EQ(Names(round->FirstDraw), c.fires ? "WWW|WWW|WWW" : "AAB|BBA|ABA");
    }
}

// A chance changed between rounds of one machine holds from the next round on.
TEST_F(ClassicTest, AChangedFeatureChanceHoldsFromTheNextRound) {
    auto& classic = Make();
    for (const auto& [chance, fires] : {std::pair{0.0, false}, {100.0, true}, {100.0, true}, {0.0, false}, {1.0, true}}) {
        Config().featureHitChanceInPercents = chance;
        script->QueueReal(chance == 1.0 ? 0.01 : 0.0);
        if (fires) script->QueueReal(3.0);  // W
        const auto round = classic.PlayRoundWithSymbolsDraw(100, 100, 0, std::nullopt, Grid({"AAB", "BBA", "ABA"}));
        EXPECT_EQ(round->FeatureResult.has_value(), fires) << chance;
        EXPECT_EQ(script->Remaining(), 0u) << chance;
    }
}

// The drawn symbol replaces every cell, the instances and their ids stay, and the hits are found on
// the replaced grid: a line symbol pays every line at full length, a grid of wilds pays nothing on
// the pay lines, a grid of one scatter is one scatter hit of every cell. A weight of 0 (A) never wins,
// not even on a target of 0.
TEST_F(ClassicTest, TheFeatureFillsTheGridWithTheDrawnSymbolAndKeepsTheInstances) {
    struct Case {
        double target;
        const char* symbol;
        std::size_t lineHits;
        std::size_t scatterHits;
        std::int64_t coins;
    };
    const Case cases[] = {
        {0.0, "B", 5, 0, 5 * 40}, {2.0, "B", 5, 0, 5 * 40}, {2.5, "W", 0, 0, 0}, {6.0, "S", 0, 1, 9},
    };
    Config().featureHitChanceInPercents = 100;
    for (const auto& c : cases) {
        auto& classic = Make();
        script->QueueReal(0.3).QueueReal(c.target);
        SlotGrid grid = Grid({"AAB", "SBA", "ABW"});
        const auto before = Serials(grid);
        const auto round = classic.PlayRoundWithSymbolsDraw(100, 100, 0, std::nullopt, std::move(grid));
        ASSERT_TRUE(round->FeatureResult) << c.target;
        EXPECT_EQ(round->FeatureResult->DrawnSymbolName, c.symbol);
        const std::string s(c.symbol);
        EXPECT_EQ(Names(round->FirstDraw), s + s + s + "|" + s + s + s + "|" + s + s + s);
        EXPECT_EQ(Serials(round->FirstDraw), before);
        EXPECT_EQ(round->LineHitResults.size(), c.lineHits) << c.symbol;
        for (const auto& hit : round->LineHitResults) EXPECT_EQ(hit.Length(), 3);
        ASSERT_EQ(round->ScatterHitResults.size(), c.scatterHits) << c.symbol;
        if (c.scatterHits) {
            EXPECT_EQ(round->ScatterHitResults[0].HitSymbols.size(), 9u);
        }
        EXPECT_EQ(round->WonCoins(), c.coins) << c.symbol;
        EXPECT_FALSE(round->HasBonusGameResult());
    }
}

// A round without the tutorial draws its screen with the machine's provider and evaluates it as drawn.
TEST_F(ClassicTest, ARoundDrawsItsScreenAndFindsItsHits) {
    Config().featureHitChanceInPercents = 10;
    auto& classic = Make();
    script->QueueReal(0.9);
    const auto full = classic.SimulateFullRound(200, 200, false, nullptr);
    ASSERT_EQ(full.RoundResult.size(), 1u);
    const auto& round = dynamic_cast<const ClassicSlotRoundResult&>(*full.RoundResult[0]);
    EXPECT_FALSE(round.FeatureResult);
    ASSERT_EQ(round.FirstDraw.size(), 3u);
    EXPECT_EQ(round.LineHitResults.size(), checker->GetLinesHitResults(round.FirstDraw).size());
    EXPECT_EQ(round.ScatterHitResults.size(), checker->GetScatterHitResults(round.FirstDraw).size());
    EXPECT_EQ(script->Remaining(), 0u);
}

// While the tutorial is available the machine plays the scripted screen of the tutorial's spin as it
// is, even with a chance of 100; spin 4 is marked as the feature (naming the first symbol) without a
// symbol changing. Every tutorial round still takes its one real.
TEST_F(ClassicTest, TutorialRoundsPlayTheScriptedScreenAndSpinFourIsTheFeature) {
    Config().featureHitChanceInPercents = 100;
    // Indexes into the symbols: A 0, B 1, W 2, S 3.
    GameTutorialSymbolsProvider scripted(*machine.config, {{1, {1, 1, 0, 0, 1, 2, 3, 0, 1}},
                                                          {2, {0, 0, 0, 1, 1, 1, 0, 0, 0}},
                                                          {3, {3, 3, 3, 0, 0, 0, 1, 1, 1}},
                                                          {4, {1, 0, 1, 1, 0, 1, 1, 0, 1}}});
    FakeTutorialSpin spin;
    auto& classic = Make({&spin, &scripted});
    tutorial.available = true;
    const char* expected[] = {"BBA|ABW|SAB", "AAA|BBB|AAA", "SSS|AAA|BBB", "BAB|BAB|BAB"};
    for (std::int32_t n = 1; n <= 4; ++n) {
        spin.spin = n;
        script->QueueReal(0.0);
        const auto full = classic.SimulateFullRound(100, 0, false, nullptr);
        EXPECT_EQ(script->Remaining(), 0u) << n;
        const auto& round = dynamic_cast<const ClassicSlotRoundResult&>(*full.RoundResult.at(0));
        EXPECT_EQ(Names(round.FirstDraw), expected[n - 1]) << n;
        EXPECT_EQ(round.FeatureResult.has_value(), n == 4) << n;
        if (n == 4) {
            EXPECT_EQ(round.FeatureResult->DrawnSymbolName, "A");
        }
        EXPECT_EQ(round.LineHitResults.size(), checker->GetLinesHitResults(round.FirstDraw).size()) << n;
    }
}

// A machine that cannot compute its round says why instead of crashing: tutorial rounds without the
// tutorial's parts, a configuration of another kind, a feature with no weight to draw.
TEST_F(ClassicTest, RoundsThatCannotBeComputedThrowClearErrors) {
    tutorial.available = true;
    EXPECT_THROW(Make().SimulateFullRound(100, 0, false, nullptr), std::logic_error);
    tutorial.available = false;

    for (auto& entry : Config().featureSymbolsConfiguration) entry.weight = 0;
    Config().featureHitChanceInPercents = 100;
    script->QueueReal(0.5);
    try {
        Make().PlayRoundWithSymbolsDraw(100, 100, 0, std::nullopt, Grid({"AAA", "AAA", "AAA"}));
        ADD_FAILURE() << "drew a feature symbol without weights";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()), "Failed to draw random item by it's weight -> target=0 sum=0");
    }

    auto plain = slotstest::MakeConfig({{"A"}, {"B"}}, {3, 3, 3});
    KVSlotController::Services s;
    s.config = plain.get();
    s.globalSlotsData = &global;
    s.symbolsProvider = provider.get();
    s.hitChecker = checker.get();
    ClassicSlotSlotController other(s, random);
    EXPECT_EQ(other.Configuration(), nullptr);
    EXPECT_THROW(other.SimulateFullRound(100, 100, false, nullptr), std::logic_error);
}
