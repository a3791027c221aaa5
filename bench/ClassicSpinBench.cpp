// Whole paid spins of the shipped Classic machine (data/slots/classic.json: 3 reels of 3 rows, 5 pay
// lines, the grid-filling feature), single thread: the controller's chain of rounds as a paid spin
// runs it, the symbol draw, the feature test and the hit evaluation included. Items are spins, so the
// reported items per second are paid spins per second. Seeded, so every run draws the same screens.
#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "foundation/GameData.h"
#include "slots/machines/Classic/ClassicSimulatedMachine.h"

namespace game {
namespace {

// KV_DATA_DIR when set, else the data folder beside this source tree.
platform::Resources Data() {
    if (const char* set = std::getenv("KV_DATA_DIR"); set && *set) return platform::Resources(set);
    return platform::Resources(std::filesystem::path(__FILE__).parent_path().parent_path() / "data");
}

void BM_ClassicPaidSpin(benchmark::State& state) {
    {
        auto machine = MakeClassicSimulatedMachine(Data(), "slots/classic.json", 12345);
        std::int64_t won = 0;
        for (auto _ : state) {
            const auto full = machine.controller->SimulateFullRound(100, 100, false, nullptr);
            won += full.WonCoins;
            benchmark::DoNotOptimize(full.RoundResult.data());
        }
        state.SetItemsProcessed(state.iterations());
        state.counters["rtp"] = static_cast<double>(won) / (100.0 * static_cast<double>(state.iterations()));
    }
    GameData::Reset();
}
BENCHMARK(BM_ClassicPaidSpin);

}  // namespace
}  // namespace game
