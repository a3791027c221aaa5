// Reports: saved JSON loads back exactly and merges into the statistics of both runs (a machine's own
// counters included, its groups recomputed), the text form is pinned, and reports that cannot be
// merged or read are refused naming why.
#include <nlohmann/json.hpp>

#include "SimulatorFixture.h"

using namespace game;
using namespace simtest;

namespace {

// A machine's own counter beside the base ones: paid rounds that won anything.
class GroupedData final : public BaseSlotSimulationData {
public:
    std::int64_t winningPaidRounds = 0;

    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override {
        BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
        if (!wasFreeSpin && result.WonCoins() > 0) ++winningPaidRounds;
    }
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override {
        const std::int64_t paid = Rounds - FreeSpinRounds;
        const double share = paid > 0 ? static_cast<double>(winningPaidRounds) / static_cast<double>(paid) : 0;
        return {SimulatorStatGroup(
            "Paid wins", {SimulatorStatEntry("Winning paid rounds", std::to_string(winningPaidRounds) + " (" +
                                                                        SimulatorStatEntry::Percent(share) + ")"),
                          SimulatorStatEntry("Rounds per winning paid round",
                                             winningPaidRounds > 0 ? static_cast<double>(Rounds) /
                                                                         static_cast<double>(winningPaidRounds)
                                                                   : 0.0)})};
    }
    void Merge(const BaseSlotSimulationData& other) override {
        BaseSlotSimulationData::Merge(other);
        winningPaidRounds += static_cast<const GroupedData&>(other).winningPaidRounds;
    }
    void SaveCounters(nlohmann::json& out) const override {
        BaseSlotSimulationData::SaveCounters(out);
        out["winningPaidRounds"] = winningPaidRounds;
    }
    void LoadCounters(const nlohmann::json& in) override {
        const auto wins = ReadCounter(in, "winningPaidRounds");
        BaseSlotSimulationData::LoadCounters(in);
        winningPaidRounds = wins;
    }
};

SimulatedMachine MakeGrouped(const platform::Resources& resources, const std::string& file, std::uint64_t seed) {
    auto machine = PlainSimulatedMachine::Make(resources, file, seed);
    machine.data = std::make_unique<GroupedData>();
    return machine;
}

class Reports : public SimulatorTest {
protected:
    Reports() {
        Write("grouped_tiny", TinyMachineJson());
        SimulatorMachines::Register("grouped_tiny", &MakeGrouped);
    }
    SimulationReport Load(const std::string& text) { return SimulationReport::FromJsonText(text, tinyData, "saved.json"); }
};

}  // namespace

TEST_F(Reports, SavedReportsLoadExactlyAndMergeIntoTheStatisticsOfBoth) {
    auto first = Run(Options("grouped_tiny", 5000, 1, 2)).report;
    const auto second = Run(Options("grouped_tiny", 3001, 2, 3)).report;
    const std::string firstText = first.ToJsonText();
    EXPECT_EQ(Load(firstText).ToJsonText(), firstText);

    auto merged = Load(firstText);
    merged.Merge(Load(second.ToJsonText()));
    first.Merge(second);
    EXPECT_EQ(merged.ToJsonText(), first.ToJsonText());

    EXPECT_EQ(merged.spins.spins, 8001);
    EXPECT_EQ(merged.data->Cost, 800'100);
    EXPECT_EQ(merged.runs, (std::vector<SimulationRun>{{1, 5000, 2}, {2, 3001, 3}}));
    const auto& grouped = dynamic_cast<const GroupedData&>(*merged.data);
    EXPECT_GT(grouped.winningPaidRounds, 0);
    // One group, recomputed from the merged counters rather than one per run.
    const auto groups = nlohmann::json::parse(merged.ToJsonText()).at("groups");
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]["entries"][0]["value"].get<std::string>().rfind(std::to_string(grouped.winningPaidRounds) + " (", 0), 0u);
}

TEST_F(Reports, OnlyReportsOfTheSameMachineAndBetMerge) {
    auto tiny = Run(Options("tiny_line", 100, 1, 1)).report;
    const auto grouped = Run(Options("grouped_tiny", 100, 1, 1)).report;
    auto otherBet = Options("tiny_line", 100, 1, 1);
    otherBet.bet = 250;
    const auto richer = Run(otherBet).report;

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
    const auto good = nlohmann::json::parse(Run(Options("grouped_tiny", 200, 1, 1)).report.ToJsonText());
    struct Case {
        const char* label;
        std::function<void(nlohmann::json&)> spoil;
        const char* inMessage;
    };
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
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
    EXPECT_THROW(Load("{ not json"), SimulationError);
    EXPECT_THROW(Load("[]"), SimulationError);
}

// The figures are those of seed 3 since the generator became xoshiro256** (a change of seed, not of game).
TEST_F(Reports, TheTextForm) {
    auto report = Run(Options("grouped_tiny", 300, 3, 2)).report;
    report.wallSeconds = 0.25;
    EXPECT_EQ(report.ToText(), R"(Slot simulation: grouped_tiny
Bet: 100
Spins: 300
Seed: 3
Workers: 2
Run time: 0.25 s, 1 200 paid spins per second

Return to player: 53.33%
  95% confidence interval: 31.00% to 75.67%
  Base game: 51.67%
  Free spins: 1.67%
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
