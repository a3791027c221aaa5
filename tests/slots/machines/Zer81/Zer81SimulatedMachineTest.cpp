// The simulator's Zer81: built from the shipped file, it plays free spins and counts its groups.
#include <gtest/gtest.h>

#include "foundation/GameData.h"
#include "slots/machines/Zer81/Zer81SimulatedMachine.h"
#include "slots/machines/Zer81/Zer81SimulationData.h"

using namespace game;

TEST(Zer81SimulatedMachineTest, TheShippedMachineRunsItsFreeSpinsAndCountsWildHits) {
    const platform::Resources data(KV_DATA_DIR);
    auto machine = MakeZer81SimulatedMachine(data, "slots/zer81.json", 3);
    // The cast pointer views the object machine.data owns, so rounds added below through
    // machine.data show up in these counters.
    auto* stats = dynamic_cast<Zer81SimulationData*>(machine.data.get());
    ASSERT_NE(stats, nullptr);
    for (int i = 0; i < 3000; ++i) {
        const auto full = machine.controller->SimulateFullRound(100, 100, false, nullptr);
        for (std::size_t r = 0; r < full.RoundResult.size(); ++r) {
            // FreeSpinsHistory is read with the same index as RoundResult; a value above zero
            // records that round as a free spin.
            const std::int64_t f = full.FreeSpinsHistory[r];
            machine.data->AddRoundResult(*machine.controller, *full.RoundResult[r], f, f > 0);
        }
    }
    EXPECT_GT(machine.data->FreeSpinRounds, 0);
    // 3000 paid spins at 100 make 300000, so the free rounds recorded with them must add nothing
    // to the cost.
    EXPECT_EQ(machine.data->Cost, 3000 * 100);
    EXPECT_GT(stats->HitsCountByWildsCount().size(), 1u);  // hits with and without wilds
    EXPECT_GT(stats->MaxMultiwaysMultiplier(), 1);
    GameData::Reset();
}
