// The simulation runner: N paid spins of a machine at one bet, split over W worker threads. Worker i
// makes its own machine from the registered factory with its own seed (WorkerSeed), runs its share
// of the spins (WorkerSpins: N / W, the first N % W workers one more), and feeds every round of each
// spin's chain to its statistics, in batches of consecutive spins (SimulationReport::WorkerBatches)
// whose returns give the report's intervals; the workers' results are then merged in worker order.
// So the same machine, bet, seed and worker count always give the same report. The trace covers the
// first rounds of worker 0, which runs with the seed itself: a trace does not depend on the worker
// count. A run asked to stop (the interrupt flag) ends within a few thousand spins per worker and
// reports the spins done, marked as interrupted. The bet must be one of the game's bets unless any bet is allowed:
// the payouts are percents of the bet, so an odd bet is rounded and measures another return.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/Resources.h"
#include "slots/simulator/SimulationReport.h"

namespace game {

struct SimulationOptions {
    std::string machine = "test_machine";
    std::int64_t bet = 100;
    std::int64_t spins = 100'000;
    std::uint64_t seed = 1;
    std::int32_t workers = 1;
    // Rounds of worker 0 to trace (0: none).
    std::int64_t traceRounds = 0;
    // Runs a bet that is not in the game's bet list.
    bool anyBet = false;
    // When given and set (from a signal handler, say), the workers stop and the run reports what they did.
    const std::atomic<bool>* interrupt = nullptr;
    // Called on the calling thread now and then while the workers run, and once at the end, with the
    // spins done and the spins asked for.
    std::function<void(std::int64_t done, std::int64_t total)> progress;
};

struct SimulationResult {
    SimulationReport report;
    // One JSON line per traced round (RoundTrace), in order.
    std::vector<std::string> trace;
};

// The bet is not one of the game's bets.
class BetNotOfferedError : public SimulationError {
public:
    using SimulationError::SimulationError;
};

class SlotSimulator {
public:
    SlotSimulator() = delete;

    static constexpr std::int32_t MaxWorkers = 1024;

    // Throws SimulationError for bad options, an unknown machine or one without its file, a bet not
    // offered (BetNotOfferedError), or a machine that failed to be made or to spin (the first failing
    // worker's error, with the machine's message).
    static SimulationResult Run(const platform::Resources& resources, const SimulationOptions& options);

    // Worker 0 takes the seed itself; the others a SplitMix64 mix of it and their index.
    // The game's bets, from the global slot file of the resources (SimulationError when unreadable).
    static std::vector<std::int64_t> OfferedBets(const platform::Resources& resources);

    static std::uint64_t WorkerSeed(std::uint64_t seed, std::int32_t worker);
    static std::int64_t WorkerSpins(std::int64_t spins, std::int32_t workers, std::int32_t worker);
};

}  // namespace game
