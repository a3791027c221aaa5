// The simulator's Classic: built from the shipped file with its own seeded generator, so the same
// seed gives the same statistics, and machines spinning on separate threads share nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "foundation/GameData.h"
#include "slots/machines/Classic/ClassicSimulatedMachine.h"
#include "slots/machines/Classic/ClassicSlotSimulationData.h"
#include "slots/machines/Classic/ClassicSlotSlotController.h"

using namespace game;

namespace {

SimulatedMachine Make(std::uint64_t seed) {
    return MakeClassicSimulatedMachine(platform::Resources(KV_DATA_DIR), "slots/classic.json", seed);
}

nlohmann::json Spin(SimulatedMachine& machine, int spins) {
    for (int i = 0; i < spins; ++i) {
        const auto full = machine.controller->SimulateFullRound(100, 100, false, nullptr);
        for (std::size_t r = 0; r < full.RoundResult.size(); ++r)
            machine.data->AddRoundResult(*machine.controller, *full.RoundResult[r], full.FreeSpinsHistory[r],
                                         full.FreeSpinsHistory[r] > 0);
    }
    nlohmann::json counters;
    machine.data->SaveCounters(counters);
    return counters;
}

class ClassicSimulatedMachineTest : public ::testing::Test {
protected:
    ~ClassicSimulatedMachineTest() override { GameData::Reset(); }
};

}  // namespace

TEST_F(ClassicSimulatedMachineTest, TheShippedMachineRunsReproduciblyOnSeparateThreads) {
    auto first = Make(11), second = Make(12);
    ASSERT_NE(dynamic_cast<ClassicSlotSlotController*>(first.controller.get()), nullptr);
    ASSERT_NE(dynamic_cast<ClassicSlotSimulationData*>(first.data.get()), nullptr);
    const auto one = Spin(first, 3000), two = Spin(second, 3000);
    EXPECT_NE(one, two);
    EXPECT_GT(one["FeatureHits"].get<std::int64_t>(), 0);

    // Made one at a time, spun at the same time: each thread gets what it got alone.
    auto again = Make(11), againSecond = Make(12);
    nlohmann::json threadOne, threadTwo;
    std::thread a([&] { threadOne = Spin(again, 3000); });
    std::thread b([&] { threadTwo = Spin(againSecond, 3000); });
    a.join();
    b.join();
    EXPECT_EQ(threadOne, one);
    EXPECT_EQ(threadTwo, two);
}
