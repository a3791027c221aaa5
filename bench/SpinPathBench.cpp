// The paid-spin path as slot-sim runs it, against a reference kernel of Classic's base game written
// for speed, in the same run:
//  - BM_EnginePaidSpin/<machine>: one worker's loop of slot-sim (the whole paid spin into a kept
//    record, every round added to the machine's statistics, the per-spin moments) after a warm-up,
//    with allocs_per_spin, the heap allocations per spin counted by the program's global allocator
//    (AllocationCounter.cpp); it must read 0.
//  - BM_EnginePaidSpin_Cascade: a cascade round of the cascade test machine with its hit passes,
//    computed into a round result of a pool as a machine does; allocs_per_spin must read 0 too.
//  - BM_ClassicReferenceKernel: Classic's round on flat arrays (the same weighted draw per cell from
//    the same generator, the same five lines, the feature, the truncation per hit), nothing allocated.
//  - BM_SlotSimClassic/workers:N (SimulatorBench.cpp): slot-sim itself on Classic.
// Items are paid spins, so items_per_second is paid spins per second; rtp shows that the kernel and
// the engine play the same game.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "foundation/GameData.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "slots/engine/SlotConfigLoader.h"
#include "slots/engine/cascade/FallingSymbolsSession.h"
#include "slots/engine/cascade/FallingSymbolsSlotRoundResult.h"
#include "slots/machines/Classic/ClassicSlotConfiguration.h"
#include "slots/simulator/SimulationReport.h"
#include "slots/simulator/SimulatorMachines.h"

namespace game {
namespace {

platform::Resources Data() {
    if (const char* set = std::getenv("KV_DATA_DIR"); set && *set) return platform::Resources(set);
    return platform::Resources(std::filesystem::path(__FILE__).parent_path().parent_path() / "data");
}

constexpr std::int64_t kBet = 100;
constexpr int kWarmUpSpins = 200'000;

void RunEngineSpins(benchmark::State& state, const std::string& machineName) {
    platform::Log::SetConsoleEnabled(false);
    {
        const auto factory = SimulatorMachines::Find(machineName);
        if (!factory) {
            state.SkipWithError("unknown machine");
            return;
        }
        auto machine = (*factory)(Data(), SimulatorMachines::ConfigFile(machineName), 12345);
        SlotFullResult full;
        SpinStatistics moments;
        const auto spin = [&] {
            machine.controller->SimulateFullRoundInto(full, kBet, kBet, false, nullptr);
            const auto* const rounds = full.RoundResult.data();
            const std::int64_t* const freeSpins = full.FreeSpinsHistory.data();
            const std::size_t roundCount = full.RoundResult.size();
            for (std::size_t round = 0; round < roundCount; ++round)
                machine.data->AddRoundResult(*machine.controller, *rounds[round], freeSpins[round], freeSpins[round] > 0);
            moments.Add(full);
        };
        for (int i = 0; i < kWarmUpSpins; ++i) spin();
        const std::int64_t warmWon = static_cast<std::int64_t>(moments.sumWin);
        const std::int64_t warmSpins = moments.spins;
        const std::uint64_t allocationsBefore = bench::AllocationCount();
        for (auto _ : state) spin();
        const std::uint64_t allocations = bench::AllocationCount() - allocationsBefore;
        const auto spins = static_cast<double>(state.iterations());
        state.SetItemsProcessed(state.iterations());
        state.counters["allocs_per_spin"] = static_cast<double>(allocations) / spins;
        state.counters["rtp"] = static_cast<double>(static_cast<std::int64_t>(moments.sumWin) - warmWon) /
                                (static_cast<double>(kBet) * static_cast<double>(moments.spins - warmSpins));
    }
    GameData::Reset();
}

void BM_EnginePaidSpin_Classic(benchmark::State& state) { RunEngineSpins(state, "classic"); }
void BM_EnginePaidSpin_ZazavedUdurer(benchmark::State& state) { RunEngineSpins(state, "zazavedudurer"); }
BENCHMARK(BM_EnginePaidSpin_Classic)->MinTime(1.0);
BENCHMARK(BM_EnginePaidSpin_ZazavedUdurer)->MinTime(1.0);
void BM_EnginePaidSpin_Zer81(benchmark::State& state) { RunEngineSpins(state, "zer81"); }
BENCHMARK(BM_EnginePaidSpin_Zer81)->MinTime(1.0);

// Mystery reveals and respin chains on 5×3 lines.
void BM_EnginePaidSpin_DeredAdoriridure(benchmark::State& state) { RunEngineSpins(state, "deredadoriridure"); }
BENCHMARK(BM_EnginePaidSpin_DeredAdoriridure)->MinTime(1.0);
// Sticky respin bonus games with wild multipliers on 5×3 lines.
void BM_EnginePaidSpin_RoviraveVovurera(benchmark::State& state) { RunEngineSpins(state, "roviravevovurera"); }
BENCHMARK(BM_EnginePaidSpin_RoviraveVovurera)->MinTime(1.0);
// Ways over drawn symbol sizes on 6×6, sticky free-spin sessions.
void BM_EnginePaidSpin_DodozOvov(benchmark::State& state) { RunEngineSpins(state, "dodozovov"); }
BENCHMARK(BM_EnginePaidSpin_DodozOvov)->MinTime(1.0);
void BM_EnginePaidSpin_VadadAvezurev(benchmark::State& state) { RunEngineSpins(state, "vadadavezurev"); }
BENCHMARK(BM_EnginePaidSpin_VadadAvezurev)->MinTime(1.0);
void BM_EnginePaidSpin_DeveverEdezur(benchmark::State& state) { RunEngineSpins(state, "deveveredezur"); }
void BM_EnginePaidSpin_ReravuDorezi(benchmark::State& state) { RunEngineSpins(state, "reravudorezi"); }
void BM_EnginePaidSpin_VivevArerez(benchmark::State& state) { RunEngineSpins(state, "vivevarerez"); }
BENCHMARK(BM_EnginePaidSpin_DeveverEdezur)->MinTime(1.0);
BENCHMARK(BM_EnginePaidSpin_ReravuDorezi)->MinTime(1.0);
BENCHMARK(BM_EnginePaidSpin_VivevArerez)->MinTime(1.0);
// The sticky-wild machines, beside the plain line machine they are measured against.
void BM_EnginePaidSpin_RevoZuri(benchmark::State& state) { RunEngineSpins(state, "revozuri"); }
void BM_EnginePaidSpin_ZiviVizori(benchmark::State& state) { RunEngineSpins(state, "zivivizori"); }
BENCHMARK(BM_EnginePaidSpin_RevoZuri)->MinTime(1.0);
BENCHMARK(BM_EnginePaidSpin_ZiviVizori)->MinTime(1.0);
void BM_EnginePaidSpin_DuzeDovori(benchmark::State& state) { RunEngineSpins(state, "duzedovori"); }
BENCHMARK(BM_EnginePaidSpin_DuzeDovori)->MinTime(1.0);
void BM_EnginePaidSpin_ZuDeruvuzaDarezi(benchmark::State& state) { RunEngineSpins(state, "zuderuvuzadarezi"); }
BENCHMARK(BM_EnginePaidSpin_ZuDeruvuzaDarezi)->MinTime(1.0);
void BM_EnginePaidSpin_DadedeDurevidu(benchmark::State& state) { RunEngineSpins(state, "dadededurevidu"); }
BENCHMARK(BM_EnginePaidSpin_DadedeDurevidu)->MinTime(1.0);
// The jackpot, chain-multiplier, run, wild-multiplier and cleared-reel machines, measured against
// DeveverEdezur.
void BM_EnginePaidSpin_RezudUzurOzivo(benchmark::State& state) { RunEngineSpins(state, "rezuduzurozivo"); }
void BM_EnginePaidSpin_Dizad(benchmark::State& state) { RunEngineSpins(state, "dizad"); }
void BM_EnginePaidSpin_RovovAvivarud(benchmark::State& state) { RunEngineSpins(state, "rovovavivarud"); }
void BM_EnginePaidSpin_Rozoz27(benchmark::State& state) { RunEngineSpins(state, "rozoz27"); }
BENCHMARK(BM_EnginePaidSpin_RezudUzurOzivo)->MinTime(1.0);
BENCHMARK(BM_EnginePaidSpin_Dizad)->MinTime(1.0);
BENCHMARK(BM_EnginePaidSpin_RovovAvivarud)->MinTime(1.0);
BENCHMARK(BM_EnginePaidSpin_Rozoz27)->MinTime(1.0);
void BM_EnginePaidSpin_Quillon(benchmark::State& state) { RunEngineSpins(state, "quillon"); }
BENCHMARK(BM_EnginePaidSpin_Quillon)->MinTime(1.0);
// The multi-wild and wild-respin machines, measured against DeveverEdezur.
void BM_EnginePaidSpin_VerureviVizoriz(benchmark::State& state) { RunEngineSpins(state, "verurevivizoriz"); }
BENCHMARK(BM_EnginePaidSpin_VerureviVizoriz)->MinTime(1.0);
void BM_EnginePaidSpin_DaDadaDaraduvur(benchmark::State& state) { RunEngineSpins(state, "dadadadaraduvur"); }
BENCHMARK(BM_EnginePaidSpin_DaDadaDaraduvur)->MinTime(1.0);
void BM_EnginePaidSpin_Varnhold(benchmark::State& state) { RunEngineSpins(state, "varnhold"); }
BENCHMARK(BM_EnginePaidSpin_Varnhold)->MinTime(1.0);
void BM_EnginePaidSpin_Ruvudevuv(benchmark::State& state) { RunEngineSpins(state, "ruvudevuv"); }
BENCHMARK(BM_EnginePaidSpin_Ruvudevuv)->MinTime(1.0);
// The prize-respin machine, measured against DeveverEdezur.
void BM_EnginePaidSpin_ZodiDovuVadozar(benchmark::State& state) { RunEngineSpins(state, "zodidovuvadozar"); }
BENCHMARK(BM_EnginePaidSpin_ZodiDovuVadozar)->MinTime(1.0);
// The wheel machines, measured against DeveverEdezur.
void BM_EnginePaidSpin_DidovErU(benchmark::State& state) { RunEngineSpins(state, "didoveru"); }
BENCHMARK(BM_EnginePaidSpin_DidovErU)->MinTime(1.0);
void BM_EnginePaidSpin_RereruroVizizadi(benchmark::State& state) { RunEngineSpins(state, "rererurovizizadi"); }
BENCHMARK(BM_EnginePaidSpin_RereruroVizizadi)->MinTime(1.0);
void BM_EnginePaidSpin_DozeZoDiduzar(benchmark::State& state) { RunEngineSpins(state, "dozezodiduzar"); }
BENCHMARK(BM_EnginePaidSpin_DozeZoDiduzar)->MinTime(1.0);
// The cluster and money-collector machines, measured against DeveverEdezur.
void BM_EnginePaidSpin_RoviraveVovureraAnubis(benchmark::State& state) { RunEngineSpins(state, "roviravevovureraanubis"); }
BENCHMARK(BM_EnginePaidSpin_RoviraveVovureraAnubis)->MinTime(1.0);
void BM_EnginePaidSpin_Brumbly(benchmark::State& state) { RunEngineSpins(state, "brumbly"); }
BENCHMARK(BM_EnginePaidSpin_Brumbly)->MinTime(1.0);
// The drawn-multiplier and card machines, measured against DeveverEdezur.
void BM_EnginePaidSpin_Duduzuv(benchmark::State& state) { RunEngineSpins(state, "duduzuv"); }
BENCHMARK(BM_EnginePaidSpin_Duduzuv)->MinTime(1.0);
void BM_EnginePaidSpin_ZidezirOziz(benchmark::State& state) { RunEngineSpins(state, "zideziroziz"); }
BENCHMARK(BM_EnginePaidSpin_ZidezirOziz)->MinTime(1.0);
void BM_EnginePaidSpin_RodAzudedi(benchmark::State& state) { RunEngineSpins(state, "rodazudedi"); }
BENCHMARK(BM_EnginePaidSpin_RodAzudedi)->MinTime(1.0);
void BM_EnginePaidSpin_VudiraDadurude(benchmark::State& state) { RunEngineSpins(state, "vudiradadurude"); }
BENCHMARK(BM_EnginePaidSpin_VudiraDadurude)->MinTime(1.0);
void BM_EnginePaidSpin_RivaDera(benchmark::State& state) { RunEngineSpins(state, "rivadera"); }
BENCHMARK(BM_EnginePaidSpin_RivaDera)->MinTime(1.0);
// The book machines, measured against DeveverEdezur.
void BM_EnginePaidSpin_BookOfX(benchmark::State& state) { RunEngineSpins(state, "bookofx"); }
BENCHMARK(BM_EnginePaidSpin_BookOfX)->MinTime(1.0);
void BM_EnginePaidSpin_ZevaReRivadavad(benchmark::State& state) { RunEngineSpins(state, "zevarerivadavad"); }
BENCHMARK(BM_EnginePaidSpin_ZevaReRivadavad)->MinTime(1.0);
void BM_EnginePaidSpin_Vaultix(benchmark::State& state) { RunEngineSpins(state, "vaultix"); }
BENCHMARK(BM_EnginePaidSpin_Vaultix)->MinTime(1.0);
void BM_EnginePaidSpin_ZedadodaRodaduzev(benchmark::State& state) { RunEngineSpins(state, "zedadodarodaduzev"); }
BENCHMARK(BM_EnginePaidSpin_ZedadodaRodaduzev)->MinTime(1.0);
void BM_EnginePaidSpin_RovudoraDirOrezader(benchmark::State& state) { RunEngineSpins(state, "rovudoradirorezader"); }
BENCHMARK(BM_EnginePaidSpin_RovudoraDirOrezader)->MinTime(1.0);

void BM_EnginePaidSpin_DuzuzuzEzazav(benchmark::State& state) { RunEngineSpins(state, "duzuzuzezazav"); }
BENCHMARK(BM_EnginePaidSpin_DuzuzuzEzazav)->MinTime(1.0);
// slot-sim's two test machines, so that every machine it knows has an allocation reading.
void BM_EnginePaidSpin_TestCascade(benchmark::State& state) { RunEngineSpins(state, "test_cascade"); }
void BM_EnginePaidSpin_TestMachine(benchmark::State& state) { RunEngineSpins(state, "test_machine"); }
BENCHMARK(BM_EnginePaidSpin_TestCascade)->MinTime(1.0);
BENCHMARK(BM_EnginePaidSpin_TestMachine)->MinTime(1.0);

// The cascade test machine (data/slots/cascade_bench.json, clusters on 5×5): one paid round of the
// cascade session with all its hit passes, computed into a round result the pool hands out again once
// the round is let go, as a machine's PlayRound does.
void BM_EnginePaidSpin_Cascade(benchmark::State& state) {
    auto data = SlotConfigLoader::LoadMachine(Data(), "slots/cascade_bench.json");
    platform::Random random{std::make_shared<platform::SeededRandomSource>(777)};
    auto base = data.MakeProvider("base", random);
    auto checker = data.MakeHitChecker();
    FallingSymbolsSession session{*checker, data.config->ReelsSizes(), data.config->GetSymbolByName("WILD")};
    session.OverrideSymbolsProvider(base.get());
    RoundResultPool<FallingSymbolsSlotRoundResult> results;
    const auto spin = [&] {
        const auto result = results.Acquire(kBet);
        session.ComputeRoundInto(result->FallingSymbolsRoundResult, false, false);
        benchmark::DoNotOptimize(result.get());
    };
    for (int i = 0; i < kWarmUpSpins; ++i) spin();
    const std::uint64_t allocationsBefore = bench::AllocationCount();
    for (auto _ : state) spin();
    // Read before the counters are set, whose names the benchmark library allocates.
    const std::uint64_t allocations = bench::AllocationCount() - allocationsBefore;
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs_per_spin"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EnginePaidSpin_Cascade)->MinTime(1.0);

// The two largest parts of Classic's paid spin on their own: the pay-line evaluation of screens drawn
// beforehand (into a kept hit list, as a pooled round result keeps it), and the draw of a screen into
// a kept grid.
void BM_ClassicLineHits(benchmark::State& state) {
    auto data = SlotConfigLoader::LoadMachine(Data(), "slots/classic.json");
    data.config->Initialize();
    platform::Random random{std::make_shared<platform::SeededRandomSource>(99)};
    auto provider = data.MakeProvider("base", random);
    auto checker = data.MakeHitChecker();
    std::vector<SlotGrid> screens(256);
    for (auto& screen : screens) provider->DrawSymbolsInto(screen);
    std::vector<KVSlotLinesHitResult> hits, spare;
    std::size_t next = 0, found = 0;
    for (auto _ : state) {
        RecycleHits(hits, spare);
        HitSink<KVSlotLinesHitResult> sink(hits, &spare);
        checker->FindLineHits(screens[next], sink);
        found += hits.size();
        next = (next + 1) & (screens.size() - 1);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["hits_per_screen"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ClassicLineHits)->MinTime(1.0);

void BM_ClassicDraw(benchmark::State& state) {
    auto data = SlotConfigLoader::LoadMachine(Data(), "slots/classic.json");
    data.config->Initialize();
    platform::Random random{std::make_shared<platform::SeededRandomSource>(99)};
    auto provider = data.MakeProvider("base", random);
    SlotGrid screen;
    for (auto _ : state) {
        provider->DrawSymbolsInto(screen);
        benchmark::DoNotOptimize(screen.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClassicDraw)->MinTime(1.0);

// Classic's base game on flat arrays: per reel a table from every draw value 1..total straight to the
// symbol (the engine bisects the cumulative weights: the same symbol for every value), lines and
// payouts by symbol index, the feature as the machine draws it.
class ClassicKernel {
public:
    explicit ClassicKernel(std::uint64_t seed) : _random(seed) {
        const auto kind = MachineConfigKind::Of<ClassicSlotConfiguration>();
        auto machine = SlotConfigLoader::LoadMachine(Data(), "slots/classic.json", &kind);
        const auto& config = dynamic_cast<const ClassicSlotConfiguration&>(*machine.config);
        const auto& symbols = config.Symbols();
        const auto indexOf = [&](const std::string& name) {
            for (std::size_t i = 0; i < symbols.size(); ++i)
                if (symbols[i]->symbolName == name) return static_cast<std::uint8_t>(i);
            throw std::logic_error("unknown symbol " + name);
        };
        for (std::size_t i = 0; i < symbols.size() && i < kMaxSymbols; ++i)
            for (int length = 1; length <= kReels; ++length)
                _pay[i][length] = symbols[i]->GetPayoutForChainHitLength(length);
        // The provider sorts and completes the weights exactly as the engine's draw reads them.
        platform::Random random(std::make_shared<platform::SeededRandomSource>(1));
        const auto provider = machine.MakeProvider("base", random);
        for (int reel = 0; reel < kReels; ++reel) {
            auto& table = _symbolOfDraw[reel];
            table.assign(1, 0);
            for (const auto& entry : provider->SymbolDrawWeights())
                for (std::int32_t w = 0; w < entry[static_cast<std::size_t>(reel)]; ++w)
                    table.push_back(indexOf(entry.symbolName));
            _totals[reel] = static_cast<std::int64_t>(table.size()) - 1;
        }
        const auto& lines = machine.linesManager->Lines();
        _linesCount = static_cast<int>(lines.size());
        for (int l = 0; l < _linesCount && l < kMaxLines; ++l)
            for (int reel = 0; reel < kReels; ++reel) _lines[l][reel] = static_cast<std::uint8_t>(lines[static_cast<std::size_t>(l)][static_cast<std::size_t>(reel)]);
        _featureProbability = config.FeatureHitProbability();
        for (const auto& entry : config.FeatureSymbolsConfiguration()) {
            _featureWeights.push_back(entry.weight);
            _featureSymbols.push_back(indexOf(entry.SymbolName()));
            _featureSum += static_cast<float>(entry.Weight());
        }
    }

    std::int64_t Spin(std::int64_t bet) {
        std::uint8_t grid[kReels][kRows];
        for (int reel = 0; reel < kReels; ++reel)
            for (int row = 0; row < kRows; ++row)
                grid[reel][row] = _symbolOfDraw[reel][static_cast<std::size_t>(_random.Int(1, _totals[reel] + 1))];
        const float u = _random.Float(0.0f, 1.0f);
        if (_featureProbability > 0 && static_cast<double>(u) <= _featureProbability) {
            const std::uint8_t symbol = FeatureSymbol();
            for (auto& reel : grid)
                for (auto& cell : reel) cell = symbol;
        }
        std::int64_t won = 0;
        for (int l = 0; l < _linesCount; ++l) {
            const std::uint8_t first = grid[0][_lines[l][0]];
            int length = 1;
            while (length < kReels && grid[length][_lines[l][length]] == first) ++length;
            won += _pay[first][length] * bet / 100;
        }
        return won;
    }

private:
    static constexpr int kReels = 3, kRows = 3, kMaxSymbols = 16, kMaxLines = 16;

    std::uint8_t FeatureSymbol() {
        double target = static_cast<double>(_random.Float(0.0f, _featureSum));
        for (std::size_t i = 0; i < _featureWeights.size(); ++i) {
            if (_featureWeights[i] <= 0) continue;
            target -= static_cast<double>(static_cast<float>(_featureWeights[i]));
            if (target <= static_cast<double>(0.00001f)) return _featureSymbols[i];
        }
        return _featureSymbols.back();
    }

    platform::SeededRandomSource _random;
    std::vector<std::uint8_t> _symbolOfDraw[kReels];
    std::int64_t _totals[kReels] = {};
    std::int64_t _pay[kMaxSymbols][kReels + 1] = {};
    std::uint8_t _lines[kMaxLines][kReels] = {};
    int _linesCount = 0;
    double _featureProbability = 0;
    std::vector<double> _featureWeights;
    std::vector<std::uint8_t> _featureSymbols;
    float _featureSum = 0;
};

void BM_ClassicReferenceKernel(benchmark::State& state) {
    ClassicKernel kernel(12345);
    std::int64_t won = 0;
    for (auto _ : state) won += kernel.Spin(kBet);
    benchmark::DoNotOptimize(won);
    state.SetItemsProcessed(state.iterations());
    state.counters["rtp"] = static_cast<double>(won) / (static_cast<double>(kBet) * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ClassicReferenceKernel)->MinTime(1.0);

// Cascades with extra free-spin wilds laid over the grid, and with wilds that stay while their count rises.
void BM_EnginePaidSpin_RaduvOzud(benchmark::State& state) { RunEngineSpins(state, "raduvozud"); }
BENCHMARK(BM_EnginePaidSpin_RaduvOzud)->MinTime(1.0);
void BM_EnginePaidSpin_ZazidoDuRuvav(benchmark::State& state) { RunEngineSpins(state, "zazidoduruvav"); }
BENCHMARK(BM_EnginePaidSpin_ZazidoDuRuvav)->MinTime(1.0);

}  // namespace
}  // namespace game
