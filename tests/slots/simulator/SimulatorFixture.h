// Resources for the simulator tests: the shipped test machine, and a tiny machine whose return can be
// worked out by hand, written to a temporary data folder and registered at run time.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "slots/simulator/PlainSimulatedMachine.h"
#include "slots/simulator/SimulatorMachines.h"
#include "slots/simulator/SlotSimulator.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace simtest {

// Three reels of one row and one pay line. Each reel draws A, B or S with equal weight. AAA pays 10
// bets, BBB 5 bets, SSS 2 free spins (drawn the same way). One round returns m = (10 + 5) / 27 bets
// and triggers with q = 1 / 27; each trigger (2 spins, each retriggering with q) adds 2 / (1 - 2q)
// rounds on average, so a paid spin returns m / (1 - 2q) = 15 / 25 = 0.6 of its bet.
inline constexpr double kTinyReturn = 0.6;
inline constexpr double kTinyTrigger = 1.0 / 27;
inline constexpr double kTinyFreeRoundsPerSpin = (2.0 / 27) / (25.0 / 27);

// weight: each symbol's draw weight on every reel.
inline std::string TinyMachineJson(int a = 1, int b = 1, int s = 1) {
    const auto weights = [](int w) {
        const auto t = std::to_string(w);
        return "[" + t + ", " + t + ", " + t + "]";
    };
    return R"({
  "slotData": {"id": 1, "name": "Tiny", "scene": "Tiny"},
  "reelsSizes": [1, 1, 1],
  "symbols": [
    {"symbolName": "A", "payouts": "0,0,1000"},
    {"symbolName": "B", "payouts": "0,0,500"},
    {"symbolName": "S", "payouts": "0,0,2", "matchType": "SCATTER", "payoutType": "FREE_SPINS"}
  ],
  "lines": [[0, 0, 0]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {"base": {"symbolDrawWeights": [
    {"symbolName": "A", "weightPerReel": )" +
           weights(a) + R"(},
    {"symbolName": "B", "weightPerReel": )" +
           weights(b) + R"(},
    {"symbolName": "S", "weightPerReel": )" +
           weights(s) + R"(}
  ]}}
})";
}

class SimulatorTest : public ::testing::Test {
protected:
    SimulatorTest() {
        std::filesystem::create_directories(temp.path() / "slots");
        Write("tiny_line", TinyMachineJson());
        game::SimulatorMachines::Register("tiny_line", &game::PlainSimulatedMachine::Make);
    }

    void Write(const std::string& machine, const std::string& text) {
        std::ofstream(temp.path() / "slots" / (machine + ".json")) << text;
    }

    static game::SimulationOptions Options(std::string machine, std::int64_t spins, std::uint64_t seed,
                                           std::int32_t workers) {
        game::SimulationOptions options;
        options.machine = std::move(machine);
        options.spins = spins;
        options.seed = seed;
        options.workers = workers;
        // The tiny machines' data folder has no bet list; the shipped one has, and 100 is in it.
        options.anyBet = true;
        return options;
    }

    game::SimulationResult Run(const game::SimulationOptions& options) {
        const bool shipped = options.machine == "test_machine";
        return game::SlotSimulator::Run(shipped ? shippedData : tinyData, options);
    }

    testsupport::LogCapture logs;
    testsupport::TempDir temp;
    platform::Resources shippedData{KV_DATA_DIR};
    platform::Resources tinyData{temp.path()};
};

}  // namespace simtest
