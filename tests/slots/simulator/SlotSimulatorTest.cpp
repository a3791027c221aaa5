// The simulation runner: the measured return of a hand-computable machine lies in its interval, runs
// are reproducible, the split over workers is exactly the merge of single-worker runs, the trace
// describes the rounds it lists, and bad options or machines are refused with a clear error.
#include <nlohmann/json.hpp>

#include <atomic>
#include <cmath>
#include <set>
#include <thread>

#include "SimulatorFixture.h"

using namespace game;
using namespace simtest;

TEST_F(SimulatorTest, MeasuredReturnLiesInItsIntervalAroundTheExactValue) {
    const auto result = Run(Options("tiny_line", 400'000, 5, 4));
    const auto& report = result.report;
    const double half = report.ConfidenceHalfWidth();
    EXPECT_GT(half, 0);
    EXPECT_LT(half, 0.02) << "enough spins for a narrow interval";
    EXPECT_NEAR(report.ReturnToPlayer(), kTinyReturn, half);

    // Trigger frequency and free rounds per spin, within four standard errors.
    const double n = static_cast<double>(report.spins.spins);
    EXPECT_NEAR(report.FreeSpinTriggerFrequency(), kTinyTrigger, 4 * std::sqrt(kTinyTrigger / n));
    EXPECT_NEAR(static_cast<double>(report.data->FreeSpinRounds) / n, kTinyFreeRoundsPerSpin, 0.005);
    EXPECT_DOUBLE_EQ(report.VolatilityIndex(), 1.96 * report.StandardDeviation());
    EXPECT_DOUBLE_EQ(report.LargestWinInBets(), static_cast<double>(report.spins.maxWin) / 100);
}

TEST_F(SimulatorTest, TheSameSeedAndWorkerCountGiveTheSameReport) {
    auto options = Options("test_machine", 20'000, 5, 3);
    options.traceRounds = 5;
    const auto first = Run(options);
    const auto second = Run(options);
    EXPECT_EQ(first.report.ReproducibleJsonText(), second.report.ReproducibleJsonText());
    EXPECT_TRUE(first.trace == second.trace);
    options.seed = 6;
    EXPECT_NE(Run(options).report.ReproducibleJsonText(), first.report.ReproducibleJsonText());
    // Only the run time differs, and only the full form carries it.
    EXPECT_GT(first.report.wallSeconds, 0);
    EXPECT_NE(first.report.ToJsonText().find("\"timing\""), std::string::npos);
    EXPECT_EQ(first.report.ReproducibleJsonText().find("\"timing\""), std::string::npos);
}

// Worker i runs WorkerSpins(i) spins with WorkerSeed(i), and worker 0's seed is the run's own, so a
// run on four workers must equal four single-worker runs merged in order.
TEST_F(SimulatorTest, AMultiWorkerRunIsTheMergeOfItsWorkersRuns) {
    const std::uint64_t seed = 99;
    const auto parallel = Run(Options("test_machine", 10'003, seed, 4)).report;

    SimulationReport merged;
    for (std::int32_t worker = 0; worker < 4; ++worker) {
        auto single = Run(Options("test_machine", SlotSimulator::WorkerSpins(10'003, 4, worker),
                                  SlotSimulator::WorkerSeed(seed, worker), 1))
                          .report;
        if (worker == 0)
            merged = std::move(single);
        else
            merged.Merge(single);
    }
    merged.runs = parallel.runs;
    // Save the batches: a worker of four splits its share into a quarter of a run's batches.
    const auto withoutBatches = [](const SimulationReport& report) {
        auto json = nlohmann::json::parse(report.ReproducibleJsonText());
        json.erase("batches");
        json["summary"].erase("confidence95");
        json["summary"].erase("confidenceBatches");
        json["summary"].erase("baseGameConfidence95");
        json["summary"].erase("freeSpinsConfidence95");
        return json;
    };
    EXPECT_EQ(withoutBatches(merged), withoutBatches(parallel));

    // And the totals of the run hold together.
    const auto& data = *parallel.data;
    EXPECT_EQ(parallel.spins.spins, 10'003);
    EXPECT_EQ(data.Cost, 10'003 * 100);
    EXPECT_EQ(data.Rounds, 10'003 + data.FreeSpinRounds);
    EXPECT_EQ(static_cast<std::int64_t>(parallel.spins.sumWin), data.Profit);
    EXPECT_EQ(data.MaxProfitPerFSSession, parallel.spins.maxWin) << "a session is one paid spin's chain";
    EXPECT_GT(parallel.spins.freeSpinTriggers, 0);
}

TEST_F(SimulatorTest, SpinsAreSplitEvenlyAndWorkersWithoutSpinsAreHarmless) {
    struct Case {
        std::int64_t spins;
        std::int32_t workers;
        std::vector<std::int64_t> shares;
    };
    const Case cases[] = {{10, 4, {3, 3, 2, 2}}, {3, 5, {1, 1, 1, 0, 0}}, {8, 1, {8}}};
    for (const auto& c : cases)
        for (std::int32_t w = 0; w < c.workers; ++w)
            EXPECT_EQ(SlotSimulator::WorkerSpins(c.spins, c.workers, w), c.shares[static_cast<std::size_t>(w)])
                << c.spins << " spins on " << c.workers << " workers, worker " << w;

    // A run has about BatchesPerRun batches whatever its workers, and a batch at least one spin.
    struct Batches {
        std::int64_t share;
        std::int32_t workers;
        std::int32_t batches;
        std::int64_t firstSpins, lastSpins;
    };
    const Batches batchCases[] = {{1000, 1, 256, 4, 3}, {1000, 6, 43, 24, 23}, {1000, 4, 64, 16, 15},
                                  {10, 1, 10, 1, 1},    {5, 2048, 1, 5, 5},     {0, 3, 0, 0, 0}};
    for (const auto& c : batchCases) {
        const auto count = SimulationReport::WorkerBatches(c.share, c.workers);
        EXPECT_EQ(count, c.batches) << c.share << " on " << c.workers;
        if (count == 0) continue;
        EXPECT_EQ(SimulationReport::BatchSpins(c.share, count, 0), c.firstSpins) << c.share << " on " << c.workers;
        EXPECT_EQ(SimulationReport::BatchSpins(c.share, count, count - 1), c.lastSpins) << c.share << " on " << c.workers;
    }

    const auto result = Run(Options("tiny_line", 3, 1, 5));
    EXPECT_EQ(result.report.spins.spins, 3);
    EXPECT_EQ(result.report.data->Cost, 300);
    EXPECT_NE(SlotSimulator::WorkerSeed(1, 1), SlotSimulator::WorkerSeed(1, 2));
    EXPECT_EQ(SlotSimulator::WorkerSeed(1, 0), 1u);
}

// One worker runs on the calling thread and reports the progress from its loop; the callback is
// called on the calling thread either way, and what it throws is the run's error as it was thrown.
TEST_F(SimulatorTest, ProgressEndsAtTheSpinsAskedFor) {
    struct Refused {};
    for (const std::int32_t workers : {1, 2}) {
        auto options = Options("tiny_line", 50'000, 1, workers);
        std::int64_t last = -1;
        const auto caller = std::this_thread::get_id();
        options.progress = [&](std::int64_t done, std::int64_t total) {
            EXPECT_EQ(std::this_thread::get_id(), caller) << workers;
            EXPECT_EQ(total, 50'000);
            EXPECT_GE(done, last);
            last = done;
        };
        Run(options);
        EXPECT_EQ(last, 50'000) << workers;

        options.progress = [](std::int64_t, std::int64_t) { throw Refused{}; };
        EXPECT_THROW(Run(options), Refused) << workers;
    }
}

// An interrupt once lost the whole run. Raised before the start, each worker stops at its first check.
TEST_F(SimulatorTest, AnInterruptedRunReportsExactlyTheSpinsItRan) {
    auto options = Options("tiny_line", 1'000'000, 1, 2);
    const std::atomic<bool> interrupt{true};
    options.interrupt = &interrupt;
    const auto report = Run(options).report;
    ASSERT_EQ(report.runs.size(), 1u);
    EXPECT_TRUE(report.Interrupted());
    EXPECT_EQ(report.runs[0].spins, 2 * 4096);
    EXPECT_EQ(report.spins.spins, 2 * 4096);
    EXPECT_EQ(report.data->Cost, 2 * 4096 * 100);
    // Its last batches are cut short, and still cover every spin it ran.
    EXPECT_EQ(report.Interval(), SimulationReport::IntervalMethod::BatchMeans);
    EXPECT_EQ(report.batches.size(), 4u);
    EXPECT_NE(report.ToText().find("Spins: 8 192\nSeed: 1\nWorkers: 2\nInterrupted: "), std::string::npos) << report.ToText();

    // It saves and loads like any other, and its mark stays.
    const auto loaded = SimulationReport::FromJsonText(report.ToJsonText(), tinyData);
    EXPECT_TRUE(loaded.Interrupted());
    EXPECT_EQ(loaded.ToJsonText(), report.ToJsonText());

    options.spins = 100;  // done before the first check: not interrupted
    EXPECT_FALSE(Run(options).report.Interrupted());
}

// Every traced round must describe itself: line cells hold the hit symbol or a wild, scatter cells the
// scatter, and the hits' coins add up to the round's.
TEST_F(SimulatorTest, TheTraceListsWorkerZerosFirstRoundsConsistently) {
    auto options = Options("test_machine", 3000, 3, 1);
    options.traceRounds = 300;
    const auto single = Run(options).trace;
    ASSERT_EQ(single.size(), 300u);
    options.spins = 900;  // worker 0 of three still runs more than 300 rounds
    options.workers = 3;
    EXPECT_TRUE(Run(options).trace == single) << "worker 0 runs with the run's seed whatever the worker count";

    std::int64_t previousSpin = -1;
    bool sawFreeSpin = false;
    for (const auto& text : single) {
        const auto round = nlohmann::json::parse(text);
        const auto& grid = round.at("grid");
        ASSERT_EQ(grid.size(), 5u);
        const std::int64_t spin = round.at("spin");
        EXPECT_GE(spin, previousSpin);
        if (spin != previousSpin) {
            EXPECT_EQ(round.at("round"), 0) << text;
        }
        previousSpin = spin;
        sawFreeSpin = sawFreeSpin || round.at("freeSpins").get<int>() > 0;

        std::int64_t coins = 0;
        for (const auto& hit : round.at("lines")) {
            ASSERT_EQ(hit.at("positions").size(), hit.at("length").get<std::size_t>());
            for (const auto& cell : hit.at("positions")) {
                const std::string name = grid.at(cell[0].get<std::size_t>()).at(cell[1].get<std::size_t>());
                EXPECT_TRUE(name == hit.at("symbol").get<std::string>() || name == "WILD") << text;
            }
            EXPECT_EQ(hit.at("coins").get<std::int64_t>(), hit.at("payout").get<std::int64_t>() * 100 / 100);
            coins += hit.at("coins").get<std::int64_t>();
        }
        for (const auto& hit : round.at("scatters")) {
            ASSERT_EQ(hit.at("positions").size(), hit.at("count").get<std::size_t>());
            for (const auto& cell : hit.at("positions"))
                EXPECT_EQ(grid.at(cell[0].get<std::size_t>()).at(cell[1].get<std::size_t>()), hit.at("symbol")) << text;
            coins += hit.at("coins").get<std::int64_t>();
        }
        EXPECT_EQ(round.at("coins").get<std::int64_t>(), coins) << text;
    }
    EXPECT_TRUE(sawFreeSpin) << "the seed should reach a free-spin chain within the traced rounds";
}

TEST_F(SimulatorTest, BadOptionsAndMachinesAreRefusedWithAClearError) {
    Write("broken", "{ \"slotData\": ");
    Write("no_candidates", TinyMachineJson(0, 0, 0));
    SimulatorMachines::Register("broken", &PlainSimulatedMachine::Make);
    SimulatorMachines::Register("no_candidates", &PlainSimulatedMachine::Make);
    SimulatorMachines::Register("missing_file", &PlainSimulatedMachine::Make);

    struct Case {
        const char* label;
        SimulationOptions options;
        std::vector<std::string> inMessage;
    };
    auto withBet = Options("tiny_line", 10, 1, 1);
    withBet.bet = 0;
    auto withTrace = Options("tiny_line", 10, 1, 1);
    withTrace.traceRounds = -1;
    auto oddBet = Options("test_machine", 10, 1, 1);
    oddBet.bet = 150;
    oddBet.anyBet = false;
    auto costly = Options("tiny_line", INT64_MAX / 100 + 1, 1, 1);
    const Case cases[] = {
        {"unknown machine", Options("nowhere", 10, 1, 1), {"unknown machine \"nowhere\"", "test_machine", "tiny_line"}},
        {"bet of 0", withBet, {"the bet must be above 0"}},
        {"no spins", Options("tiny_line", 0, 1, 1), {"spins must be above 0"}},
        {"no workers", Options("tiny_line", 10, 1, 0), {"workers must lie between 1 and 1024 (got 0)"}},
        {"too many workers", Options("tiny_line", 10, 1, 5000), {"workers must lie between 1 and 1024 (got 5000)"}},
        {"negative trace", withTrace, {"traced rounds"}},
        // Each worker's failure once named the worker and the parser's text.
        {"bad configuration", Options("broken", 10, 1, 2),
         {"broken: the machine file ", "slots/broken.json is cut short: its JSON ends unfinished at line 1, column 15"}},
        {"missing configuration", Options("missing_file", 10, 1, 2),
         {"missing_file: the machine file ", "slots/missing_file.json is missing"}},
        {"a bet the game does not offer", oddBet, {"the bet 150 is not one of the game's bets (100, 200, 500, "}},
        {"a cost beyond 64 bits", costly, {"the spins times the bet must stay below 2^63 coins"}},
        {"a draw without candidates", Options("no_candidates", 10, 1, 2),
         {"no_candidates: the machine file ",
          "slots/no_candidates.json: symbolsProviders.base.symbolDrawWeights: reel 0 has no symbol with a weight"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            Run(c.options);
            ADD_FAILURE() << "ran";
        } catch (const SimulationError& error) {
            for (const auto& part : c.inMessage)
                EXPECT_NE(std::string(error.what()).find(part), std::string::npos) << error.what();
        }
    }
}

// Workers draw at the same time; each takes symbol serials in blocks of its own, never a shared one.
TEST(SymbolSerials, InstancesMadeOnParallelThreadsAreAllDistinct) {
    const SlotSymbol symbol("A", "0,0,10", "");
    constexpr int kThreads = 4;
    constexpr int kEach = 10'000;
    std::vector<std::vector<std::uint64_t>> serials(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) serials[static_cast<std::size_t>(t)].push_back(SlotSymbolInstance(symbol).Serial());
        });
    for (auto& thread : threads) thread.join();
    std::set<std::uint64_t> all;
    for (const auto& list : serials) all.insert(list.begin(), list.end());
    EXPECT_EQ(all.size(), static_cast<std::size_t>(kThreads * kEach));
    EXPECT_FALSE(all.contains(0)) << "0 is the empty instance's serial";
}
