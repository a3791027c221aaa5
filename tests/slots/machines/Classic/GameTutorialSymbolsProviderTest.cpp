// The tutorial's scripted screens: indexes laid out reel by reel until each reel is full, new instances
// every time, and scripts that do not fit the machine refused when the provider is built.
#include <gtest/gtest.h>

#include <stdexcept>

#include "slots/SlotTestSupport.h"
#include "slots/engine/tutorial/GameTutorialSymbolsProvider.h"

using namespace game;
using namespace slotstest;

TEST(GameTutorialSymbolsProviderTest, IndexesFillTheReelsInOrderWithNewInstances) {
    // T is two rows tall: reel 0 takes A then T, reel 1 takes T then B.
    const auto config = MakeConfig({{"A"}, {"B"}, {"T", "0,0,50", MT::LINE, PT::COINS, 2}}, {3, 3});
    GameTutorialSymbolsProvider provider(*config, {{1, {0, 2, 2, 1}}, {2, {0, 0, 0, 1, 1, 1}}});
    const auto first = provider.GetSymbolsForRound(1);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(first[0].Length(), 2u);
    EXPECT_EQ(first[0][0].Symbol()->symbolName, "A");
    EXPECT_EQ(first[0][1].Symbol()->symbolName, "T");
    EXPECT_EQ(first[1][0].Symbol()->symbolName, "T");
    EXPECT_EQ(first[1][1].Symbol()->symbolName, "B");
    EXPECT_NE(provider.GetSymbolsForRound(1)[0][0].InstanceId(), first[0][0].InstanceId());
    EXPECT_EQ(provider.GetSymbolsForRound(2)[1].Length(), 3u);
    EXPECT_THROW(provider.GetSymbolsForRound(5), std::out_of_range);
}

TEST(GameTutorialSymbolsProviderTest, ScriptsThatDoNotFitTheMachineAreRefused) {
    const auto config = MakeConfig({{"A"}, {"B"}, {"T", "0,0,50", MT::LINE, PT::COINS, 2}}, {3, 3});
    const std::vector<std::int32_t> scripts[] = {
        {0, 0, 0, 1, 1},        // too few for the second reel
        {0, 0, 0, 1, 1, 1, 0},  // one left over
        {0, 0, 0, 1, 1, 7},     // no symbol 7
        {0, 0, 2, 1, 1, 1},     // T overruns the first reel
    };
    for (const auto& script : scripts)
        EXPECT_THROW(GameTutorialSymbolsProvider(*config, {{3, script}}), std::invalid_argument) << script.size();
}
