// The simulator's ZazavedUdurer: built from the shipped file, its rounds counted by its statistics.
#include <gtest/gtest.h>

#include "foundation/GameData.h"
#include "slots/machines/ZazavedUdurer/ZazavedUdurerSimulatedMachine.h"
#include "slots/machines/ZazavedUdurer/ZazavedUdurerSimulationData.h"


using namespace game;

namespace {

// The fixture's destructor clears GameData after the test, even when an ASSERT leaves the body
// early, so the static state that a simulated machine sets up cannot reach the next test in the
// process.
class ZazavedUdurerSimulatedMachineTest : public ::testing::Test {
protected:
    ~ZazavedUdurerSimulatedMachineTest() override { GameData::Reset(); }
};

}  // namespace

TEST_F(ZazavedUdurerSimulatedMachineTest, TheShippedMachineRuns) {
    auto machine = MakeZazavedUdurerSimulatedMachine(platform::Resources(KV_DATA_DIR), "slots/zazavedudurer.json", 3);
    ASSERT_NE(dynamic_cast<ZazavedUdurerSimulationData*>(machine.data.get()), nullptr);
    EXPECT_TRUE(machine.data->GetAdditionalStatGroups().empty());
    for (int i = 0; i < 500; ++i) {
        const auto full = machine.controller->SimulateFullRound(100, 100, false, nullptr);
        ASSERT_EQ(full.RoundResult.size(), 1u);
        // Element 0 is the whole round here, because the assertion above allows exactly one result
        // per full round. With 500 rounds at a bet of 100, the counters must end at 500 rounds and
        // a cost of 50000.
        machine.data->AddRoundResult(*machine.controller, *full.RoundResult[0], 0, false);
    }
    EXPECT_EQ(machine.data->Rounds, 500);
    EXPECT_EQ(machine.data->Cost, 500 * 100);
}
