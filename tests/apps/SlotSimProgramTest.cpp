// The slot simulator as its users run it: the standard output holds the report alone, saved reports
// merge but never twice, bad input is refused in one line with status 2, and an interrupt still
// reports what was run.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <utility>

#include "apps/slot-sim/ProgressLine.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

using testsupport::RunProgram;

// Takes the arguments by value so the caller's list stays as it was, and adds the data folder at
// the end, after any file names given to --merge. Tests that need another data folder call
// RunProgram themselves, since this helper would pass --data a second time.
testsupport::ProgramRun SlotSim(std::vector<std::string> args) {
    args.insert(args.end(), {"--data", KV_DATA_DIR});
    return RunProgram(KV_SLOT_SIM_PROGRAM, args);
}

// Counts newline characters, so an unfinished last line is not counted: "a\nb" gives 1 and "a"
// gives 0. A test that expects 1 therefore also demands that the message ends its line.
std::size_t Lines(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

// Trace lines or anything else on the standard output would make the saved report unreadable.
TEST(SlotSimProgram, JsonReportAloneOnTheOutputMergesButNotWithItself) {
    testsupport::TempDir dir;
    // No seed is passed, yet the refusal at the end of this test names seed 1, so the test also
    // relies on that default.
    auto run = SlotSim({"--machine", "deveveredezur", "--spins", "10000", "--workers", "2", "--json", "--trace", "3"});
    ASSERT_EQ(run.status, 0) << run.err;
    // With exceptions turned off, text that is not JSON gives a discarded value, which is no
    // object. The assertion below then fails and shows the start of the output.
    const auto report = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_TRUE(report.is_object()) << run.out.substr(0, 500);
    EXPECT_EQ(report["spinStatistics"]["spins"], 10000);
    EXPECT_GT(report["timing"]["wallSeconds"].get<double>(), 0);
    EXPECT_GT(report["timing"]["paidSpinsPerSecond"].get<double>(), 0);
    EXPECT_FALSE(report["counters"].contains("CurrentFreeSpinsSessionCoins")) << "a scratch counter was saved";
    // The three traced spins are a total for the run: two workers still write three lines, not
    // six.
    EXPECT_EQ(Lines(run.err), 3u) << "the trace goes to the standard error:\n" << run.err;
    EXPECT_TRUE(nlohmann::json::accept(run.err.substr(0, run.err.find('\n'))));

    const auto saved = (dir.path() / "a.json").string();
    // The temporary stream closes at the end of this statement, so the report is complete on disk
    // before a later run reads it.
    std::ofstream(saved) << run.out;
    // Same machine, size and workers as the first run; only the seed differs, which is enough for
    // the merge to accept both.
    auto again = SlotSim({"--machine", "deveveredezur", "--spins", "10000", "--workers", "2", "--seed", "2", "--json"});
    ASSERT_EQ(again.status, 0) << again.err;
    const auto other = (dir.path() / "b.json").string();
    std::ofstream(other) << again.out;

    auto merged = SlotSim({"--merge", saved, other});
    EXPECT_EQ(merged.status, 0) << merged.err;
    // 10 000 and 10 000 spins add up to 20 000; the text report groups digits with a space, while
    // the progress line tested below uses commas.
    EXPECT_NE(merged.out.find("Spins: 20 000"), std::string::npos) << merged.out;
    EXPECT_NE(merged.out.find("Run time (the runs together): "), std::string::npos) << merged.out;

    auto twice = SlotSim({"--merge", saved, saved});
    EXPECT_EQ(twice.status, 2);
    EXPECT_TRUE(twice.out.empty());
    EXPECT_EQ(Lines(twice.err), 1u) << twice.err;
    EXPECT_NE(twice.err.find("the run of seed 1 on 2 workers (10000 spins) is in both reports"), std::string::npos)
        << twice.err;
}

TEST(SlotSimProgram, TraceFileTakesTheTraceAndTheTextReportTellsTheRunTime) {
    testsupport::TempDir dir;
    const auto traceFile = (dir.path() / "trace.jsonl").string();
    auto run = SlotSim({"--machine", "test_machine", "--spins", "200", "--workers", "1", "--trace", "5",
                        "--trace-file", traceFile});
    ASSERT_EQ(run.status, 0) << run.err;
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // the output begins with this heading and nothing is printed before it.
    EXPECT_EQ(run.out.rfind("Slot simulation: test_machine\n", 0), 0u) << run.out.substr(0, 200);
    EXPECT_NE(run.out.find("\nRun time: "), std::string::npos);
    EXPECT_NE(run.out.find(" paid spins per second\n"), std::string::npos);
    EXPECT_NE(run.out.find("  Total won: "), std::string::npos);
    EXPECT_EQ(run.out.find("Profit"), std::string::npos) << "the totals won are not profits";
    std::ifstream in(traceFile);
    std::size_t lines = 0;
    // Unlike Lines, getline also returns a last line without a newline, so each traced spin is
    // counted and checked as JSON on its own.
    for (std::string line; std::getline(in, line); ++lines) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    EXPECT_EQ(lines, 5u);
    EXPECT_TRUE(run.err.empty()) << run.err;
}

// Each would once have run anyway (clamped, wrapped, rounded) or failed with the parser's own status.
TEST(SlotSimProgram, BadInputIsRefusedInOneLineWithStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    };
    // The largest number of spins is 2^63 - 1 divided by the bet, rounded down:
    // 9223372036854775807 / 100 gives 92233720368547758, and with a bet of 1000 it gives
    // 9223372036854775. Rows without --bet expect the limit for a bet of 100.
    const Case cases[] = {
        {{"--bet", "1"}, "the bet 1 is not one of the game's bets (100, 200, 500"},
        {{"--spins", "1e21"}, "--spins must be a whole number (got \"1e21\")"},
        // Beyond 64 bits once read "must be at least 1"; the spins' bound follows from the bet.
        {{"--spins", "1000000000000000000000"},
         "--spins is too large (got 1000000000000000000000; the largest allowed is 92233720368547758, as the spins "
         "times the bet of 100 must stay below 2^63 coins)"},
        {{"--spins", "100000000000000000", "--bet", "1000"},
         "the largest allowed is 9223372036854775, as the spins times the bet of 1000"},
        {{"--spins", "0"}, "--spins must be at least 1 (got 0)"},
        {{"--bet", "99999999999999999999"},
         "--bet is too large (got 99999999999999999999; the largest allowed is 9223372036854775807)"},
        {{"--seed", "-1"}, "--seed must be at least 0 (got -1)"},
        {{"--seed", "18446744073709551616"},
         "--seed is too large (got 18446744073709551616; the largest allowed is 18446744073709551615)"},
        {{"--workers", "5000"}, "--workers is too large (got 5000; the largest allowed is 1024)"},
        {{"--workers", "-99999999999999999999"}, "--workers must be between 1 and 1024 (got -99999999999999999999)"},
        {{"--trace", "-1"}, "--trace must be at least 0 (got -1)"},
        {{"--machine", "nowhere"}, "unknown machine \"nowhere\""},
        {{"--no-such-option"}, "--no-such-option"},
        {{"--trace-file", "x.jsonl"}, "--trace"},
    };
    for (const auto& c : cases) {
        // Adds the expected reason to each failure in this pass, since the status check alone
        // would not tell which row failed.
        SCOPED_TRACE(c.reason);
        auto run = SlotSim(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty()) << run.out.substr(0, 200);
        EXPECT_EQ(Lines(run.err), 1u) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    }

    // The bet of 1 refused in the first row above runs once --any-bet is given.
    auto anyBet = SlotSim({"--machine", "test_machine", "--bet", "1", "--any-bet", "--spins", "100", "--workers", "1"});
    EXPECT_EQ(anyBet.status, 0) << anyBet.err;
    EXPECT_NE(anyBet.out.find("Bet: 1\n"), std::string::npos);

    // A missing data folder or machine file is named once, plainly.
    testsupport::TempDir empty;
    const auto missing = (empty.path() / "gone").string();
    auto noFolder = RunProgram(KV_SLOT_SIM_PROGRAM, {"--data", missing});
    EXPECT_EQ(noFolder.status, 2);
    EXPECT_EQ(noFolder.err, "slot-sim: the data folder " + missing + " does not exist\n");
    // This folder exists but is empty, so the run gets past the folder check and stops at the
    // machine file. Comparing the whole error text also rules out a second message.
    auto noFile = RunProgram(KV_SLOT_SIM_PROGRAM, {"--data", empty.path().string(), "--machine", "classic"});
    EXPECT_EQ(noFile.status, 2);
    EXPECT_EQ(noFile.err, "slot-sim: classic: the machine file " + (empty.path() / "slots/classic.json").string() +
                              " is missing\n");

    // A machine file cut short once read "worker 0: slots/zer81.json: (file): " and the parser's text.
    testsupport::TempDir copy;
    // The damage is done to a copy, because the other tests read the shared data folder.
    std::filesystem::copy(KV_DATA_DIR, copy.path(), std::filesystem::copy_options::recursive);
    const auto machineFile = copy.path() / "slots" / "zer81.json";
    std::string text;
    {
        // The inner block closes the reader before the same path is opened again and truncated.
        std::ifstream in(machineFile);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Half of a JSON object lacks its closing brace, so the parser meets the end of the file
    // inside the object.
    std::ofstream(machineFile, std::ios::trunc) << text.substr(0, text.size() / 2);
    // Four workers are asked for, yet the checks below want one line that mentions no worker: the
    // fault must not be repeated per worker.
    auto cutShort = RunProgram(KV_SLOT_SIM_PROGRAM, {"--data", copy.path().string(), "--machine", "zer81", "--workers",
                                                     "4", "--spins", "100"});
    EXPECT_EQ(cutShort.status, 2);
    // Only the beginning is compared, because the line number that follows depends on the machine
    // file's contents.
    EXPECT_EQ(cutShort.err.rfind("slot-sim: zer81: the machine file " + machineFile.string() +
                                     " is cut short: its JSON ends unfinished at line ",
                                 0),
              0u)
        << cutShort.err;
    EXPECT_EQ(Lines(cutShort.err), 1u) << cutShort.err;
    EXPECT_EQ(cutShort.err.find("worker"), std::string::npos) << cutShort.err;
}

TEST(SlotSimProgram, AnInterruptedRunReportsTheSpinsItRanMarkedInterrupted) {
    // A trillion spins cannot finish within the second waited below, so the signal meets a run in
    // progress. ChildProcess is used because RunProgram returns only the finished run.
    testsupport::ChildProcess sim(KV_SLOT_SIM_PROGRAM, {"--machine", "test_machine", "--spins", "1000000000000",
                                                        "--workers", "2", "--json", "--data", KV_DATA_DIR});
    // The program must have started and played some spins by the time the signal arrives, or the
    // check for more than 0 spins fails.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    sim.Signal(SIGINT);
    // 128 plus the signal number is the shell's convention for a program ended by a signal; SIGINT
    // is 2, so the status is 130.
    EXPECT_EQ(sim.Wait(), 128 + SIGINT) << sim.Err();
    const auto report = nlohmann::json::parse(sim.Out(), nullptr, false);
    ASSERT_TRUE(report.is_object()) << sim.Out().substr(0, 500) << sim.Err();
    ASSERT_EQ(report["runs"].size(), 1u);
    const auto& run = report["runs"][0];
    EXPECT_TRUE(run["interrupted"].get<bool>());
    const auto spins = run["spins"].get<std::int64_t>();
    EXPECT_GT(spins, 0);
    EXPECT_LT(spins, 1'000'000'000'000);
    EXPECT_EQ(report["spinStatistics"]["spins"], spins);
    // The default bet is 100, so the cost must be exactly 100 times the spins reported. A spin
    // counted in one place but not in the other would break the equality.
    EXPECT_EQ(report["counters"]["Cost"].get<std::int64_t>(), spins * 100) << "the counts cover the spins reported";
    EXPECT_NE(sim.Err().find("interrupted after " + std::to_string(spins) + " of 1000000000000 spins"), std::string::npos)
        << sim.Err();
}

// The bar once showed neither the time left nor digit groups ("420000 / 1000000 spins").
TEST(SlotSimProgress, TheLineShowsSpinsInDigitGroupsAndTheTimeLeft) {
    // -12,345 checks that no comma follows the sign. INT64_MIN has no positive counterpart in 64
    // bits, so simply negating it would overflow.
    const std::pair<std::int64_t, const char*> groups[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1'000'000, "1,000,000"}, {-12345, "-12,345"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : groups) EXPECT_EQ(slotsim::DigitGroups(value), text);

    struct Case {
        std::int64_t done, total;
        double seconds;
        std::vector<std::string> shows;
    };
    // Time left is the elapsed time times the spins remaining over the spins done: 10 s * 750,000
    // / 250,000 = 30 s, and 10 s * 900 / 100 = 90 s, shown as 1m 30s. The first row's 25,000 spins
    // per second round to 0.03M. With 0 done there is no rate to go by, and a finished run tells
    // the time it took.
    const Case cases[] = {
        {250'000, 1'000'000, 10, {"]  25%  250,000 / 1,000,000 spins  0.03M spins/s  30s left"}},
        {1, 3'601, 1, {"1h 00m left"}},
        {600, 1'000, 60, {"40s left"}},
        {100, 1'000, 10, {"1m 30s left"}},
        {0, 1'000'000, 0, {"  0%  0 / 1,000,000 spins", "time left unknown"}},
        {1'000'000, 1'000'000, 100, {"100%  1,000,000 / 1,000,000 spins", "took 1m 40s"}},
    };
    for (const auto& c : cases) {
        const auto line = slotsim::ProgressLine(c.done, c.total, c.seconds);
        for (const auto& part : c.shows) EXPECT_NE(line.find(part), std::string::npos) << line;
    }
}

}  // namespace

// The sample machines as their maintainers check them: a 1 000 000-spin run lands in the 92 % to 97 %
// band and prints the machine's own groups (a configuration edit that left the band would fail here).
TEST(SlotSimProgram, SampleMachinesReturnBetween92And97PercentAndPrintTheirGroups) {
    struct Machine {
        const char* name;
        std::vector<const char*> groups;
    };
    const Machine machines[] = {
        {"zer81", {"Multiways", "Wild hits"}},
        {"vadadavezurev", {"Multipliers", "FreeSpin Multipliers"}},
        {"deredadoriridure", {"Free Spins WR by Scatters Count", "Bonus game sticky symbols", "Respins"}},
        {"zuderuvuzadarezi", {"Max gnome symbol size in bonus game", "Wilds statistics", "Win rate", "Bonus Game"}},
        {"roviravevovurera", {"Bonus Game"}},
        {"dodozovov",
         {"Free Spins WR by Scatters Count", "Multiways hit in Bonus Game per respin by Scatters Count - excluding Wall Feature",
          "Multiways hit in normal game - excluding Wall Feature"}},
        {"dadededurevidu", {"Free Spins Hits", "Bonus Game Reward", "Lines with Multiplier", "Distributed Multipliers - Feature"}},
        {"raduvozud", {"Free Spins Symbol Hits - Normal Game", "Respins stats", "Corrected Win Effects", "Additional wilds"}},
        {"zazidoduruvav", {"Respins", "Wilds", "Wild Jackpot"}},
        {"duzuzuzezazav", {"Respins", "Multipliers", "Multipliers Count"}},
    };
    for (const auto& machine : machines) {
        auto run = SlotSim({"--machine", machine.name, "--spins", "1000000", "--seed", "7", "--workers", "4"});
        // A failed run ends the whole test here, while a return outside the band or a missing
        // group is noted and the remaining machines still run.
        ASSERT_EQ(run.status, 0) << machine.name << ": " << run.err;
        const std::string label = "Return to player: ";
        const auto at = run.out.find(label);
        ASSERT_NE(at, std::string::npos) << run.out;
        // stod reads the leading number and ignores what follows it. The text report gives a
        // percentage, hence limits of 92.0 and 97.0 rather than fractions.
        const double rtp = std::stod(run.out.substr(at + label.size()));
        EXPECT_GE(rtp, 92.0) << machine.name;
        EXPECT_LE(rtp, 97.0) << machine.name;
        // The newlines on both sides require the name to fill its line, so "FreeSpin Multipliers"
        // cannot pass for "Multipliers". Groups beyond those listed do not fail the test.
        for (const char* group : machine.groups)
            EXPECT_NE(run.out.find("\n" + std::string(group) + "\n"), std::string::npos) << machine.name << ": " << group;
    }
}

// Would catch the test cascade machine missing from slot-sim or failing on its cascades and card games.
TEST(SlotSimProgram, RunsTheTestCascadeMachine) {
    // Only the exit status, the heading and the presence of the return are checked; its value is
    // not held to a band here.
    auto run = SlotSim({"--machine", "test_cascade", "--spins", "3000", "--workers", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("Slot simulation: test_cascade\n", 0), 0u) << run.out.substr(0, 200);
    EXPECT_NE(run.out.find("Return to player: "), std::string::npos) << run.out;
}
