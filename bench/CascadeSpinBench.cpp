// Whole cascade rounds on a 5×5 cluster machine (data/slots/cascade_bench.json: five gems paying
// clusters of 5 or more, a wild, a one-per-reel scatter): the fill, every hit pass with its destroy,
// gravity and refill, and the recorded steps. Items are rounds, so items per second are rounds per
// second. Seeded, so every run draws the same rounds.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include "slots/engine/SlotConfigLoader.h"
#include "slots/engine/cascade/FallingSymbolsSession.h"
#include "slots/engine/cascade/FallingSymbolsSlotRoundResult.h"

namespace game {
namespace {

platform::Resources Data() {
    if (const char* set = std::getenv("KV_DATA_DIR"); set && *set) return platform::Resources(set);
    return platform::Resources(std::filesystem::path(__FILE__).parent_path().parent_path() / "data");
}

struct CascadeMachine {
    SlotMachineData data = SlotConfigLoader::LoadMachine(Data(), "slots/cascade_bench.json");
    platform::Random random{std::make_shared<platform::SeededRandomSource>(777)};
    std::unique_ptr<RandomSymbolsProvider> base = data.MakeProvider("base", random);
    std::unique_ptr<KVSlotLineHitChecker> checker = data.MakeHitChecker();
    FallingSymbolsSession session{*checker, data.config->ReelsSizes(), data.config->GetSymbolByName("WILD")};
    CascadeMachine() { session.OverrideSymbolsProvider(base.get()); }
};

void BM_CascadeRound(benchmark::State& state) {
    CascadeMachine m;
    RoundResultPool<FallingSymbolsSlotRoundResult> results;
    std::int64_t steps = 0;
    for (auto _ : state) {
        // As a machine's PlayRound does: compute the round into a round result of its pool.
        const auto result = results.Acquire(100);
        m.session.ComputeRoundInto(result->FallingSymbolsRoundResult, false, false);
        steps += static_cast<std::int64_t>(result->FallingSymbolsRoundResult.Respins().size());
        benchmark::DoNotOptimize(result.get());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["steps_per_round"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CascadeRound);

}  // namespace
}  // namespace game
