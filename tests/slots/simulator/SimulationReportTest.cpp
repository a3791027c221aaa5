// Reports: saved JSON loads back exactly and merges into the statistics of both runs (a machine's own
// counters included, its groups recomputed), the text form is pinned, and reports that cannot be
// merged or read are refused naming why.
#include <nlohmann/json.hpp>

#include <cmath>

#include "SimulatorFixture.h"

using namespace game;
using namespace simtest;

namespace {

// A machine's own counter beside the base ones: paid rounds that won anything.
class GroupedData final : public BaseSlotSimulationData {
public:
    // A counter added here also has to go through AddRoundResult, Merge, SaveCounters and
    // LoadCounters; left out of one of them, it would be lost on merging or on a save and load.
    std::int64_t winningPaidRounds = 0;

    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override {
        BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
        // Free-spin rounds are left out so that the count matches the paid rounds
        // GetAdditionalStatGroups divides by.
        if (!wasFreeSpin && result.WonCoins() > 0) ++winningPaidRounds;
    }
    // Builds the texts from the current counters at each call and stores none, so merged or loaded
    // data shows figures for all its rounds.
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override {
        // Rounds counts paid and free rounds together. With 318 rounds, 18 of them free, and 22
        // winning paid rounds, the share is 22 / 300 = 7.33%, while the second entry divides all
        // rounds: 318 / 22 = 14.45.
        const std::int64_t paid = Rounds - FreeSpinRounds;
        // Data without a paid round yields a share of 0 rather than dividing by zero.
        const double share = paid > 0 ? static_cast<double>(winningPaidRounds) / static_cast<double>(paid) : 0;
        return {SimulatorStatGroup(
            "Paid wins", {SimulatorStatEntry("Winning paid rounds", std::to_string(winningPaidRounds) + " (" +
                                                                        SimulatorStatEntry::Percent(share) + ")"),
                          SimulatorStatEntry("Rounds per winning paid round",
                                             winningPaidRounds > 0 ? static_cast<double>(Rounds) /
                                                                         static_cast<double>(winningPaidRounds)
                                                                   : 0.0)})};
    }
    // The static_cast requires other to be a GroupedData too. SimulationReport::Merge refuses
    // reports of different machines, which keeps data of another type from getting here.
    void Merge(const BaseSlotSimulationData& other) override {
        BaseSlotSimulationData::Merge(other);
        winningPaidRounds += static_cast<const GroupedData&>(other).winningPaidRounds;
    }
    void SaveCounters(nlohmann::json& out) const override {
        BaseSlotSimulationData::SaveCounters(out);
        out["winningPaidRounds"] = winningPaidRounds;
    }
    void LoadCounters(const nlohmann::json& in) override {
        // Read before the base counters are loaded and assigned after them: a missing key throws
        // while this object is still unchanged.
        const auto wins = ReadCounter(in, "winningPaidRounds");
        BaseSlotSimulationData::LoadCounters(in);
        winningPaidRounds = wins;
    }
};

// Has the signature SimulatorMachines::Register takes. It builds the ordinary machine and swaps
// only its data object, so the game plays as tiny_line does while the rounds are counted in a
// GroupedData.
SimulatedMachine MakeGrouped(const platform::Resources& resources, const std::string& file, std::uint64_t seed) {
    auto machine = PlainSimulatedMachine::Make(resources, file, seed);
    machine.data = std::make_unique<GroupedData>();
    return machine;
}

// Adds a second machine to the base fixture's tiny_line, with the same configuration but its own
// name and counters. That gives the tests two machines that differ in nothing the reels do.
class Reports : public SimulatorTest {
protected:
    Reports() {
        Write("grouped_tiny", TinyMachineJson());
        SimulatorMachines::Register("grouped_tiny", &MakeGrouped);
    }
    // The last argument names the source, and error messages begin with it.
    SimulationReport Load(const std::string& text) { return SimulationReport::FromJsonText(text, tinyData, "saved.json"); }
};

}  // namespace

TEST_F(Reports, SavedReportsLoadExactlyAndMergeIntoTheStatisticsOfBoth) {
    // Left non-const because the second report is merged into it below. The runs differ in seed,
    // since merging refuses a run that both reports hold.
    auto first = Run(Options("grouped_tiny", 5000, 1, 2)).report;
    const auto second = Run(Options("grouped_tiny", 3001, 2, 3)).report;
    const std::string firstText = first.ToJsonText();
    // Comparing the whole text covers each saved field at once, the run time included.
    EXPECT_EQ(Load(firstText).ToJsonText(), firstText);

    auto merged = Load(firstText);
    // The same merge is done twice, once on reports that went through JSON and once on those still
    // in memory; equal texts show that saving loses nothing a merge needs.
    merged.Merge(Load(second.ToJsonText()));
    first.Merge(second);
    EXPECT_EQ(merged.ToJsonText(), first.ToJsonText());

    // 5000 + 3001 spins, and at a bet of 100 a cost of 800 100 coins.
    EXPECT_EQ(merged.spins.spins, 8001);
    EXPECT_EQ(merged.data->Cost, 800'100);
    // Each run reads seed, spins, workers, and the runs stay in merge order.
    EXPECT_EQ(merged.runs, (std::vector<SimulationRun>{{1, 5000, 2}, {2, 3001, 3}}));
    // A cast to a reference throws if loading had made plain base data instead of the machine's
    // own type.
    const auto& grouped = dynamic_cast<const GroupedData&>(*merged.data);
    EXPECT_GT(grouped.winningPaidRounds, 0);
    // One group, recomputed from the merged counters rather than one per run.
    const auto groups = nlohmann::json::parse(merged.ToJsonText()).at("groups");
    ASSERT_EQ(groups.size(), 1u);
    // A prefix test: the value must open with the merged count, followed by the share in brackets.
    EXPECT_EQ(groups[0]["entries"][0]["value"].get<std::string>().rfind(std::to_string(grouped.winningPaidRounds) + " (", 0), 0u);
}

TEST_F(Reports, OnlyReportsOfTheSameMachineAndBetMerge) {
    auto tiny = Run(Options("tiny_line", 100, 1, 1)).report;
    const auto grouped = Run(Options("grouped_tiny", 100, 1, 1)).report;
    auto otherBet = Options("tiny_line", 100, 1, 1);
    // This bet passes because the fixture's Options sets anyBet.
    otherBet.bet = 250;
    const auto richer = Run(otherBet).report;

    // Passes only if the merge throws a SimulationError whose message contains why; a merge that
    // returns is reported as a failure.
    const auto refused = [&](const SimulationReport& other, const std::string& why) {
        try {
            tiny.Merge(other);
            ADD_FAILURE() << "merged";
        } catch (const SimulationError& error) {
            EXPECT_NE(std::string(error.what()).find(why), std::string::npos) << error.what();
        }
    };
    refused(grouped, "reports of different machines cannot be merged (\"tiny_line\" and \"grouped_tiny\")");
    refused(richer, "reports of different bets cannot be merged (100 and 250)");
    // The same run twice would count its spins twice.
    refused(Load(tiny.ToJsonText()), "the run of seed 1 on 1 worker (100 spins) is in both reports");
    EXPECT_EQ(tiny.spins.spins, 100) << "a refused merge changes nothing";
}

TEST_F(Reports, BadSavedReportsAreRefusedNamingWhere) {
    // The starting point is a report from a real run, so each case below fails for its one spoiled
    // field alone.
    const auto good = nlohmann::json::parse(Run(Options("grouped_tiny", 200, 1, 1)).report.ToJsonText());
    struct Case {
        const char* label;
        std::function<void(nlohmann::json&)> spoil;
        const char* inMessage;
    };
    // Some values depend on the good report of 200 one-spin batches: a further batch of 5 spins
    // makes 205, more than were run, and a run of 7 spins no longer agrees with the 200 in the
    // spin statistics. Forty nines exceed 2^128, which has 39 digits.
    const Case cases[] = {
        {"another kind of file", [](nlohmann::json& j) { j["report"] = "player"; }, "report: is not a slot simulation report"},
        {"a later version", [](nlohmann::json& j) { j["version"] = 2; }, "version: must be 1"},
        {"unknown machine", [](nlohmann::json& j) { j["machine"] = "gone"; }, "machine: \"gone\" is not a known machine"},
        {"bet of 0", [](nlohmann::json& j) { j["bet"] = 0; }, "bet: must be at least 1"},
        {"spins not matching the runs", [](nlohmann::json& j) { j["runs"][0]["spins"] = 7; },
         "spinStatistics.spins: does not match"},
        {"sum not in digits", [](nlohmann::json& j) { j["spinStatistics"]["sumWin"] = "12a"; }, "spinStatistics.sumWin"},
        {"square beyond 128 bits", [](nlohmann::json& j) { j["spinStatistics"]["sumWinSquared"] = std::string(40, '9'); },
         "spinStatistics.sumWinSquared"},
        {"machine counter missing", [](nlohmann::json& j) { j["counters"].erase("winningPaidRounds"); },
         "counters: simulation counters: winningPaidRounds: is missing"},
        {"base counter of the wrong type", [](nlohmann::json& j) { j["counters"]["Cost"] = 1.5; }, "Cost: must be an integer"},
        {"runs missing", [](nlohmann::json& j) { j.erase("runs"); }, "runs: is missing"},
        {"batch without its free spins", [](nlohmann::json& j) { j["batches"][0] = {1, 0}; },
         "batches[0]: must list the spins"},
        {"batches beyond the spins", [](nlohmann::json& j) { j["batches"].push_back({5, 0, 0}); },
         "batches: hold more spins than were run"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh copy for each case, so that one case's damage does not reach the next.
        auto spoiled = good;
        c.spoil(spoiled);
        try {
            Load(spoiled.dump());
            ADD_FAILURE() << "loaded";
        } catch (const SimulationError& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("saved.json: ") ), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.inMessage), std::string::npos) << error.what();
        }
    }
    // Broken JSON and a root that is not an object must both surface as SimulationError, not as
    // the JSON library's own exceptions.
    EXPECT_THROW(Load("{ not json"), SimulationError);
    EXPECT_THROW(Load("[]"), SimulationError);
}

// The figures are those of seed 3 since the generator became xoshiro256** (a change of seed, not of game).
TEST_F(Reports, TheTextForm) {
    auto report = Run(Options("grouped_tiny", 300, 3, 2)).report;
    // The measured time varies from run to run; fixed at 0.25 s, it gives 300 / 0.25 = 1 200 spins
    // per second.
    report.wallSeconds = 0.25;
    // The figures can be checked against each other. 9 AAA at 1 000 coins and 14 BBB at 500 make
    // 16 000 won, 53.33% of the 30 000 staked; the 500 won in free spins are 1.67% of it. The hit
    // frequency counts a paid spin together with its free spins, 23 / 300, whereas the paid wins
    // are 22 because one win came in a free round. Win effects are shares of all 318 rounds: 9 /
    // 318 = 2.83%.
    EXPECT_EQ(report.ToText(), R"(Slot simulation: grouped_tiny
Bet: 100
Spins: 300
Seed: 3
Workers: 2
Run time: 0.25 s, 1 200 paid spins per second

Return to player: 53.33%
  95% confidence interval: 30.53% to 76.14%
  Interval: batch means of 256 batches, Student's t with 255 degrees of freedom
  Base game: 51.67% (95% interval 29.48% to 73.85%)
  Free spins: 1.67% (95% interval -1.61% to 4.94%)
Standard deviation of the win per spin: 1.974 bets
Volatility index (1.96 x standard deviation): 3.868
Hit frequency: 7.67% (1 in 13.04 spins)
Free-spin trigger frequency: 2.67% (1 in 37.5 spins)
Largest win: 10 bets

Totals
  Total won: 16 000
  Cost: 30 000
  Rounds: 318
  Line hits: 23
  Wild hits: 0
  Free-spin symbol hits: 9
  Free-spin rounds: 18
  Total won in free spins: 500
  Longest hit: 3
  Largest round win: 1 000
  Largest session win (a paid round and its free spins): 1 000

Symbol hits (symbol x length: hits, frequency, return)
  A x3: 9, 1 in 33.33 spins, 30.00%
  B x3: 14, 1 in 21.43 spins, 23.33%

Win effects (rounds reaching the threshold)
  Big Win (10 x bet): 9 (2.83%)
  Massive Win (20 x bet): 0 (0.00%)
  Legendary Win (30 x bet): 0 (0.00%)

Paid wins
  Winning paid rounds: 22 (7.33%)
  Rounds per winning paid round: 14.45
)");
}

// Batch returns 0.5, 1, 1.5, 1 (free spins 0, 0.5, 0, 0.1) have sample variances 1/6 (0.17 / 3, the
// base game 0.67 / 3) and three degrees of freedom; batches of 10 and 30 spins winning 10 and 15 bets
// deviate by 3.75 bets each from the overall 0.625.
TEST(BatchMeans, TheIntervalOfAKnownSample) {
    struct Case {
        const char* label;
        std::vector<SpinBatch> batches;
        // Expected half widths as fractions of the bet: for the whole return, the base game and
        // the free spins.
        double half, baseHalf, freeHalf;
    };
    // The 97.5% quantile of Student's t for three degrees of freedom, one fewer than the four
    // equal batches.
    const double t3 = 3.182446305;
    // A batch lists its spins, coins won and the part won in free spins, so {10, 500, 0} at a bet
    // of 100 returns 0.5. For the unequal pair the overall return is 2500 coins over 40 spins,
    // 62.5 each: the batches lie 1000 - 625 = 375 above and 1500 - 1875 = -375 below it. The
    // standard error is sqrt(2 x 2 x 375^2) / 4000, hence 2 x 375 / 4000. A single batch has no
    // spread to measure and gives 0.
    const Case cases[] = {
        {"equal batches",
         {{10, 500, 0}, {10, 1000, 500}, {10, 1500, 0}, {10, 1000, 100}},
         t3 * std::sqrt(1.0 / 6 / 4), t3 * std::sqrt(0.67 / 3 / 4), t3 * std::sqrt(0.17 / 3 / 4)},
        {"unequal batches", {{10, 1000, 0}, {30, 1500, 0}}, 12.706204736 * 2 * 375.0 / 4000, 12.706204736 * 2 * 375.0 / 4000, 0},
        {"one batch", {{40, 1000, 0}}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SimulationReport report;
        report.bet = 100;
        report.batches = c.batches;
        // The batches must cover all the report's spins, or Interval would fall back to the sample
        // standard deviation.
        for (const auto& batch : c.batches) report.spins.spins += batch.spins;
        EXPECT_EQ(report.Interval(), SimulationReport::IntervalMethod::BatchMeans);
        EXPECT_NEAR(report.ConfidenceHalfWidth(), c.half, 1e-9);
        EXPECT_NEAR(report.BaseGameHalfWidth().value(), c.baseHalf, 1e-9);
        EXPECT_NEAR(report.FreeSpinsHalfWidth().value(), c.freeHalf, 1e-9);
    }
}

// Beyond the table the expansion takes over: a fault there shows as a jump at 31 or a drift far out.
TEST(BatchMeans, StudentsQuantilesMatchTheirTables) {
    const std::pair<std::int64_t, double> quantiles[] = {{1, 12.706204736}, {30, 2.042272456},  {31, 2.039513446},
                                                         {60, 2.000297822}, {120, 1.979930405}, {1000, 1.962339071},
                                                         {100'000'000, 1.959963985}};
    for (const auto& [degrees, t] : quantiles) EXPECT_NEAR(SimulationReport::StudentT975(degrees), t, 1e-7) << degrees;
    // Zero degrees of freedom has no quantile, so a report with one batch has to return its 0
    // width without asking for one.
    EXPECT_THROW(SimulationReport::StudentT975(0), std::invalid_argument);
}

// With batches of one spin each, batch means is the sample standard deviation's interval with t for z.
TEST_F(Reports, BatchesOfOneSpinGiveTheSampleDeviationsIntervalWithStudentsT) {
    const auto report = Run(Options("tiny_line", 200, 4, 1)).report;
    // 200 spins on one worker stay below the 256 batches of a run, so each spin becomes a batch.
    ASSERT_EQ(report.batches.size(), 200u);
    const double sampleHalf = SimulationReport::Z95 * report.StandardDeviation() / std::sqrt(200.0);
    // Rules out a run without any spread, where the comparison below would hold as 0 = 0.
    EXPECT_GT(sampleHalf, 0);
    // Dividing by Z95 takes the normal quantile out again before t with 200 - 1 degrees of freedom
    // goes in.
    EXPECT_NEAR(report.ConfidenceHalfWidth(), sampleHalf * SimulationReport::StudentT975(199) / SimulationReport::Z95,
                1e-12);
}

// A run's worker on shares below its batch count makes one-spin batches, as a single-worker run does:
// the two workers' runs merged must then hold the run's batches, in order, and its interval.
TEST_F(Reports, MergedRunsKeepEveryRunsBatches) {
    const std::uint64_t seed = 21;
    const auto parallel = Run(Options("grouped_tiny", 200, seed, 2)).report;
    // Worker 0 uses the run's seed unchanged, so this run repeats its 100 spins and has to come
    // first for the batches to line up.
    auto merged = Run(Options("grouped_tiny", 100, seed, 1)).report;
    // Goes through saved JSON on the way, so the batches must also survive saving and loading.
    merged.Merge(Load(Run(Options("grouped_tiny", 100, SlotSimulator::WorkerSeed(seed, 1), 1)).report.ToJsonText()));
    EXPECT_EQ(merged.batches.size(), 200u);
    // Batches are compared rather than whole reports, because the merged report lists two runs
    // where the parallel one lists a single run.
    EXPECT_TRUE(merged.batches == parallel.batches);
    EXPECT_DOUBLE_EQ(merged.ConfidenceHalfWidth(), parallel.ConfidenceHalfWidth());
}

// A report saved before batches were kept still loads and merges; its interval, and that of any report
// it is merged into, is then the sample standard deviation's, and the report says so.
TEST_F(Reports, ReportsWithoutBatchesFallBackToTheSampleDeviation) {
    auto saved = nlohmann::json::parse(Run(Options("grouped_tiny", 3000, 5, 2)).report.ToJsonText());
    saved.erase("batches");
    const auto old = Load(saved.dump());
    EXPECT_EQ(old.Interval(), SimulationReport::IntervalMethod::SampleStandardDeviation);
    EXPECT_DOUBLE_EQ(old.ConfidenceHalfWidth(), SimulationReport::Z95 * old.StandardDeviation() / std::sqrt(3000.0));
    // Without batches there is no separate interval for the base game, and the result is an empty
    // optional rather than 0.
    EXPECT_FALSE(old.BaseGameHalfWidth());

    auto merged = Run(Options("grouped_tiny", 1000, 6, 1)).report;
    EXPECT_EQ(merged.Interval(), SimulationReport::IntervalMethod::BatchMeans);
    // Only 1000 of the 4000 spins now lie in batches; an interval from those alone would ignore
    // the other run.
    merged.Merge(old);
    EXPECT_EQ(merged.Interval(), SimulationReport::IntervalMethod::SampleStandardDeviation);
    EXPECT_NE(merged.ToText().find("  Interval: normal approximation from the sample standard deviation (3 000 of the "
                                   "spins are in no batch"),
              std::string::npos)
        << merged.ToText();
    // Saved again, its batches still cover only the run that had them, and the method stays.
    const auto summary = nlohmann::json::parse(Load(merged.ToJsonText()).ToJsonText()).at("summary");
    EXPECT_EQ(summary["confidenceMethod"], "sampleStandardDeviation");
    EXPECT_TRUE(summary["baseGameConfidence95"].is_null());
    // confidence95 holds the lower and upper bound, so the upper one minus the return is the half
    // width.
    EXPECT_NEAR(summary["confidence95"][1].get<double>() - summary["returnToPlayer"].get<double>(),
                merged.ConfidenceHalfWidth(), 1e-12);
}
