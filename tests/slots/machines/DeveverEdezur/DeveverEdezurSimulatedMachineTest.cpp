// The simulator's DeveverEdezur: built from the shipped file, it plays free spins.
#include <gtest/gtest.h>

#include "foundation/GameData.h"
#include "slots/machines/DeveverEdezur/DeveverEdezurSimulatedMachine.h"
#include "slots/machines/DeveverEdezur/DeveverEdezurSimulationData.h"

using namespace game;

namespace {

class DeveverEdezurSimulatedMachineTest : public ::testing::Test {
protected:
    // GameData is static state shared by the whole test program, so it is cleared here. A
    // destructor also runs when an ASSERT leaves the test early.
    ~DeveverEdezurSimulatedMachineTest() override { GameData::Reset(); }
};

}  // namespace

TEST_F(DeveverEdezurSimulatedMachineTest, TheShippedMachineRunsItsFreeSpins) {
    const platform::Resources data(KV_DATA_DIR);
    auto machine = MakeDeveverEdezurSimulatedMachine(data, "slots/deveveredezur.json", 3);
    ASSERT_NE(dynamic_cast<DeveverEdezurSimulationData*>(machine.data.get()), nullptr);
    std::int64_t freeSpinRounds = 0;
    for (int i = 0; i < 2000; ++i) {
        const auto full = machine.controller->SimulateFullRound(100, 100, false, nullptr);
        for (std::size_t r = 0; r < full.RoundResult.size(); ++r) {
            // FreeSpinsHistory runs parallel to RoundResult: 0 marks the paid round, a positive
            // value a free-spin round.
            const std::int64_t f = full.FreeSpinsHistory[r];
            freeSpinRounds += f > 0 ? 1 : 0;
            machine.data->AddRoundResult(*machine.controller, *full.RoundResult[r], f, f > 0);
        }
    }
    EXPECT_GT(freeSpinRounds, 0);
    EXPECT_EQ(machine.data->FreeSpinRounds, freeSpinRounds);
    // Free rounds go through AddRoundResult too but must add no cost, so only the 2000 paid spins
    // of 100 count, 200,000 in all.
    EXPECT_EQ(machine.data->Cost, 2000 * 100);
}
