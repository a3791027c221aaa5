// Grid operations the machines share: empty grids, drawn reels to grids, the symbols along a line
// hit and the scatter tallies.
#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "slots/engine/SlotUtils.h"

using namespace game;
using namespace slotstest;

// Checks the helpers that carry symbol instances between drawn reels, grids and hits. Serial
// numbers are compared rather than names, because they show that the very same instance was passed
// on and not another one of the same symbol.
TEST(SlotUtilsTest, GridsFromSizesAndFromDrawnReels) {
    const auto empty = SlotUtils::CreateEmpty2DListOfSlotSize({3, 4, 3});
    ASSERT_EQ(empty.size(), 3u);
    EXPECT_EQ(empty[1].size(), 4u);
    EXPECT_TRUE(empty[1][3].IsEmpty());

    auto config = MakeConfig({{"A"}, {"B"}});
    const SlotSymbolInstance a(*config->GetSymbolByName("A")), b(*config->GetSymbolByName("B"));
    // Reels of unequal length must stay so: the grid gets columns of two cells and one.
    const std::vector<KVSlotDrawnReel> reels{{{a, b}}, {{b}}};
    SlotGrid grid = KvSlotExtensionMethods::ToLists(reels);
    ASSERT_EQ(grid.size(), 2u);
    EXPECT_EQ(grid[0][1].Serial(), b.Serial());
    EXPECT_EQ(grid[1].size(), 1u);
    // This overload writes into an existing grid, and the surplus second reel has to disappear.
    KvSlotExtensionMethods::ToLists({{{a}}}, grid);
    EXPECT_EQ(grid.size(), 1u);
    EXPECT_EQ(grid[0].size(), 1u);
}

TEST(SlotUtilsTest, LineHitInstancesAndScatterTallies) {
    auto config = MakeConfig({{"A"}, {"S", "0,0,8", MT::SCATTER, PT::FREE_SPINS}, {"X", "5", MT::SCATTER, PT::CUSTOM}});
    const auto grid = Grid(*config, {"AAA", "SAA", "ASA", "AAA", "AAS"});
    // Each entry is the row on that reel. A hit of 3 covers reels 0 to 2, so the instances come
    // from rows 1, 0 and 2.
    const std::vector<std::int32_t> line{1, 0, 2, 1, 1};
    const KVSlotLinesHitResult hit(0, line, 3, {}, 0, config->GetSymbolByName("A"), 50);
    const auto instances = SlotUtils::GetSymbolsInstancesFromLineHit(hit, grid);
    ASSERT_EQ(instances.size(), 3u);
    EXPECT_EQ(instances[1].Serial(), grid[1][0].Serial());
    EXPECT_EQ(instances[2].Serial(), grid[2][2].Serial());

    EXPECT_EQ(KvSlotExtensionMethods::GetWonFreeSpins({}), 0);
    const std::vector<KVSlotScatterHitResult> hits{{config->GetSymbolByName("S"), {grid[1][0], grid[2][1], grid[4][2]}},
                                                   {config->GetSymbolByName("X"), {grid[0][0]}}};
    // Three S pay the third entry, 8; the custom payout of 5 is no free spin.
    EXPECT_EQ(KvSlotExtensionMethods::GetWonFreeSpins(hits), 8);
    EXPECT_EQ(KvSlotExtensionMethods::GetHitSymbolsCountOfPayoutType(hits, PT::FREE_SPINS), 3);
    EXPECT_EQ(KvSlotExtensionMethods::GetHitSymbolsCountOfPayoutType(hits, PT::CUSTOM), 1);
    EXPECT_TRUE(KvSlotExtensionMethods::IsWild(MT::WILD_LINE));
    EXPECT_FALSE(KvSlotExtensionMethods::IsWild(MT::SCATTER));
}
