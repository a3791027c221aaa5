// Spins of the shared test machine (5 reels of 3 rows, 20 pay lines): the weighted draw alone, the
// hit evaluation alone, and whole paid spins with their free-spin chains; items are spins, so the
// reported items per second are spins per second. Seeded, so every run draws the same screens.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "slots/engine/KVSlotController.h"
#include "slots/engine/SlotConfigLoader.h"

namespace game {
namespace {

// KV_DATA_DIR when set, else the data folder beside this source tree.
platform::Resources Data() {
    if (const char* set = std::getenv("KV_DATA_DIR"); set && *set) return platform::Resources(set);
    return platform::Resources(std::filesystem::path(__FILE__).parent_path().parent_path() / "data");
}

struct Machine {
    SlotMachineData data = SlotConfigLoader::LoadMachine(Data(), "slots/test_machine.json");
    platform::Random random{std::make_shared<platform::SeededRandomSource>(12345)};
    std::unique_ptr<RandomSymbolsProvider> base = data.MakeProvider("base", random);
    std::unique_ptr<RandomSymbolsProvider> freeSpins = data.MakeProvider("freeSpins", random);
    std::unique_ptr<KVSlotLineHitChecker> checker = data.MakeHitChecker();
};

// The plain machine: base draw in the paid round, free-spin draw in free spins, line and scatter hits.
class BenchController final : public KVSlotController {
public:
    BenchController(Machine& m, const GlobalSlotsData& global)
        : KVSlotController(Services{m.data.config.get(), &global, m.base.get(), m.checker.get()}), _m(m) {}

protected:
    void Initialize() override {}
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t, std::int64_t freeSpins,
                                                         const SlotGrid*) override {
        (freeSpins > 0 ? _m.freeSpins : _m.base)->DrawSymbolsInto(_reels);
        SlotGrid grid = KvSlotExtensionMethods::ToLists(_reels);
        auto scatters = _m.checker->GetScatterHitResults(grid);
        auto lines = _m.checker->GetLinesHitResults(grid);
        return std::make_shared<SimpleSlotRoundResult>(std::move(grid), std::move(scatters), std::move(lines), bet);
    }

private:
    Machine& _m;
    std::vector<KVSlotDrawnReel> _reels;
};

void BM_DrawScreen(benchmark::State& state) {
    Machine m;
    std::vector<KVSlotDrawnReel> reels;
    SlotGrid grid;
    for (auto _ : state) {
        m.base->DrawSymbolsInto(reels);
        KvSlotExtensionMethods::ToLists(reels, grid);
        benchmark::DoNotOptimize(grid.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawScreen);

void BM_EvaluateScreen(benchmark::State& state) {
    Machine m;
    std::vector<SlotGrid> screens;
    for (int i = 0; i < 1024; ++i) screens.push_back(KvSlotExtensionMethods::ToLists(m.base->DrawSymbols()));
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& grid = screens[next++ & 1023];
        auto lines = m.checker->GetLinesHitResults(grid);
        auto scatters = m.checker->GetScatterHitResults(grid);
        benchmark::DoNotOptimize(lines.data());
        benchmark::DoNotOptimize(scatters.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateScreen);

void BM_FullPaidSpin(benchmark::State& state) {
    Machine m;
    GlobalSlotsData global;
    global.UpdateBetsList({{100, 1}});
    BenchController controller(m, global);
    std::int64_t rounds = 0;
    for (auto _ : state) {
        const auto full = controller.SimulateFullRound(100, 100, false, nullptr);
        rounds += static_cast<std::int64_t>(full.RoundResult.size());
        benchmark::DoNotOptimize(full.WonCoins);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["rounds_per_spin"] = static_cast<double>(rounds) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FullPaidSpin);

}  // namespace
}  // namespace game
