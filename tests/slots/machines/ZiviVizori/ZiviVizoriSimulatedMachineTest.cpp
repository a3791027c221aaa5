// The simulator's ZiviVizori: built from the shipped file, it plays bonus games, and its statistics
// merge, save and load their own counters with the common ones.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../common/MachineRulesFixture.h"
#include "foundation/GameData.h"
#include "slots/machines/ZiviVizori/ZiviVizoriSimulatedMachine.h"
#include "slots/machines/ZiviVizori/ZiviVizoriSimulationData.h"

using namespace game;

namespace {

class ZiviVizoriSimulatedMachineTest : public ::testing::Test {
protected:
    ~ZiviVizoriSimulatedMachineTest() override { GameData::Reset(); }
};

}  // namespace

// Would catch bonus games never counted, counters lost in a merge or a save, and a saved report that
// loads with a counter missing.
TEST_F(ZiviVizoriSimulatedMachineTest, TheShippedMachineCountsItsBonusGamesAndTheCountsTravel) {
    const platform::Resources data(KV_DATA_DIR);
    auto machine = MakeZiviVizoriSimulatedMachine(data, "slots/zivivizori.json", 3);
    auto* stats = dynamic_cast<ZiviVizoriSimulationData*>(machine.data.get());
    ASSERT_NE(stats, nullptr);
    machinerules::PlaySpins(machine, 3000);
    EXPECT_GT(stats->StickyWildsCount().Count, 0) << "no bonus game ended";
    EXPECT_GT(stats->BonusSymbolMultipliers().Count, 0);
    EXPECT_GT(stats->BonusHitMultipliers().Count, 0);
    const auto groups = stats->GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].GroupName, "Bonus Game");
    ASSERT_EQ(groups[0].Entries().size(), 3u);
    EXPECT_EQ(groups[0].Entries()[1].Title, "Bonus Line Hit X");

    ZiviVizoriSimulationData merged;
    merged.Merge(*stats);
    merged.Merge(*stats);
    EXPECT_EQ(merged.StickyWildsCount().TotalValue, 2 * stats->StickyWildsCount().TotalValue);
    EXPECT_EQ(merged.BonusHitMultipliers().Max, stats->BonusHitMultipliers().Max);

    nlohmann::json saved;
    merged.SaveCounters(saved);
    ZiviVizoriSimulationData loaded;
    loaded.LoadCounters(saved);
    EXPECT_EQ(loaded.BonusSymbolMultipliers().Count, merged.BonusSymbolMultipliers().Count);
    EXPECT_EQ(loaded.BonusSymbolMultipliers().Min, merged.BonusSymbolMultipliers().Min);
    EXPECT_EQ(loaded.Profit, merged.Profit);
    saved.erase("BonusHitMultipliers");
    EXPECT_THROW(loaded.LoadCounters(saved), std::invalid_argument);
}
