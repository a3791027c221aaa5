// The simulator's Classic: built from the shipped file with its own seeded generator, so the same
// seed gives the same statistics, and machines spinning on separate threads share nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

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

namespace {

// Every line hit's symbol and positions, and the screen, as plain values to compare after later spins.
std::vector<std::string> Snapshot(const BaseSlotRoundResult& round) {
    std::vector<std::string> cells;
    for (const auto& reel : round.FirstDraw)
        for (const auto& cell : reel) cells.push_back(cell.Symbol()->symbolName + "#" + std::to_string(cell.Serial()));
    for (const auto& hit : round.LineHitResults) {
        cells.push_back(hit.HitSymbol->symbolName + " x" + std::to_string(hit.Length()));
        for (const auto& [reel, row] : hit.HitPositions) cells.push_back(std::to_string(reel) + "," + std::to_string(row));
    }
    return cells;
}

}  // namespace

// Catches a pooled round result handed out again (and overwritten) while the client still holds it,
// and a record reused by the simulator giving other spins than fresh records do.
TEST_F(ClassicSimulatedMachineTest, ReusedStorageNeverChangesAHeldRoundAndGivesTheSameSpins) {
    auto held = Make(5);
    const auto first = held.controller->SimulateFullRound(100, 100, false, nullptr);
    const auto before = Snapshot(*first.RoundResult.front());
    const BaseSlotRoundResult* firstRound = first.RoundResult.front().get();
    for (int i = 0; i < 50; ++i) {
        const auto next = held.controller->SimulateFullRound(100, 100, false, nullptr);
        EXPECT_NE(next.RoundResult.front().get(), firstRound) << "spin " << i;
    }
    EXPECT_EQ(Snapshot(*first.RoundResult.front()), before);

    // One kept record for every spin, as the simulator runs: the same spins as fresh records, and the
    // rounds of the last spin handed out again.
    auto fresh = Make(9), reused = Make(9);
    SlotFullResult record;
    const BaseSlotRoundResult* lastRound = nullptr;
    bool handedOutAgain = false;
    for (int i = 0; i < 500; ++i) {
        const auto expected = fresh.controller->SimulateFullRound(100, 100, false, nullptr);
        reused.controller->SimulateFullRoundInto(record, 100, 100, false, nullptr);
        ASSERT_EQ(record.RoundResult.size(), expected.RoundResult.size());
        EXPECT_EQ(record.WonCoins, expected.WonCoins);
        EXPECT_EQ(record.BigWinIndex, expected.BigWinIndex);
        EXPECT_EQ(record.FreeSpinsHistory, expected.FreeSpinsHistory);
        EXPECT_EQ(record.RoundResult.front()->LineHitResults.size(), expected.RoundResult.front()->LineHitResults.size());
        handedOutAgain = handedOutAgain || record.RoundResult.front().get() == lastRound;
        lastRound = record.RoundResult.front().get();
    }
    EXPECT_TRUE(handedOutAgain);
}
