// The simulator on the shared test machine: paid spins per second of the whole runner on one worker
// and on every hardware thread (wall-clock time, so the threaded figure shows the speed-up), and the
// statistics alone (every round of a spin's chain added to the machine's counters and the per-spin
// moments), so that their share of a spin can be told apart from the draw and the hit evaluation
// measured in SlotSpinBench. Items are paid spins.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/services/Log.h"
#include "slots/simulator/PlainSimulatedMachine.h"
#include "slots/simulator/SlotSimulator.h"

namespace game {
namespace {

platform::Resources Data() {
    if (const char* set = std::getenv("KV_DATA_DIR"); set && *set) return platform::Resources(set);
    return platform::Resources(std::filesystem::path(__FILE__).parent_path().parent_path() / "data");
}

// Runs of `spins` paid spins of the machine on state.range(0) workers.
void RunSimulator(benchmark::State& state, const std::string& machine, std::int64_t spins) {
    // Without an engine the game-wide state logs that it has no build description; not news here.
    platform::Log::SetConsoleEnabled(false);
    const auto resources = Data();
    SimulationOptions options;
    options.machine = machine;
    options.spins = spins;
    options.workers = static_cast<std::int32_t>(state.range(0));
    std::uint64_t seed = 1;
    for (auto _ : state) {
        options.seed = seed++;
        auto result = SlotSimulator::Run(resources, options);
        benchmark::DoNotOptimize(result.report.data->Profit);
    }
    state.SetItemsProcessed(state.iterations() * spins);
    state.counters["workers"] = static_cast<double>(options.workers);
}

void BM_SimulatorRun(benchmark::State& state) { RunSimulator(state, "test_machine", 200'000); }
// slot-sim on Classic, for its speed against the reference kernel of SpinPathBench and its parallel
// efficiency (spins per second at 8 workers ÷ 8 × at 1).
// Each worker plays 2 M spins, so that the start of the workers weighs the same at every count.
void BM_SlotSimClassic(benchmark::State& state) { RunSimulator(state, "classic", 2'000'000 * state.range(0)); }
BENCHMARK(BM_SlotSimClassic)->ArgName("workers")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SimulatorRun)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SimulatorRun)
    ->Arg(static_cast<std::int64_t>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_SimulatorStatistics(benchmark::State& state) {
    platform::Log::SetConsoleEnabled(false);
    auto machine = PlainSimulatedMachine::Make(Data(), "slots/test_machine.json", 7);
    std::vector<SlotFullResult> spins;
    for (int i = 0; i < 1024; ++i) spins.push_back(machine.controller->SimulateFullRound(100, 100, false, nullptr));
    SpinStatistics moments;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& full = spins[next++ & 1023];
        for (std::size_t round = 0; round < full.RoundResult.size(); ++round) {
            const std::int64_t freeSpins = full.FreeSpinsHistory[round];
            machine.data->AddRoundResult(*machine.controller, *full.RoundResult[round], freeSpins, freeSpins > 0);
        }
        moments.Add(full);
    }
    benchmark::DoNotOptimize(machine.data->Profit);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SimulatorStatistics);

}  // namespace
}  // namespace game
