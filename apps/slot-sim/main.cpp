// The slot simulator: runs paid spins of a machine at one bet over several worker threads and prints
// what its statistics found (return to player with its confidence interval, volatility, hit and
// free-spin frequencies, the machine's own groups), as text or as JSON; saved JSON reports of separate
// runs of the same machine and bet merge into one (each run once). --trace writes the first rounds of
// worker 0 as JSON lines to the standard error or to --trace-file, so that the standard output holds
// the report alone. An interrupt (Ctrl-C) stops the workers; the report of the spins done is printed,
// marked as interrupted, and the status is 130. Exit status 0 on success, 2 on bad input (options,
// machine, configuration, report files), 1 on any other failure.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "apps/common/CommandLine.h"
#include "apps/slot-sim/ProgressLine.h"
#include "platform/engine/Engine.h"
#include "slots/engine/SlotConfigLoader.h"
#include "slots/simulator/SimulatorMachines.h"
#include "slots/simulator/SlotSimulator.h"

namespace {

// A bar on standard error, redrawn in place (the rest of the line cleared, as the line can shrink);
// only when standard error is a terminal.
class ProgressBar {
public:
    void operator()(std::int64_t done, std::int64_t total) {
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
        std::fprintf(stderr, "\r%s\033[K", slotsim::ProgressLine(done, total, seconds).c_str());
        if (done >= total) std::fputc('\n', stderr);
        std::fflush(stderr);
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

// Set by the first interrupt; the next one ends the program at once (the handler resets itself).
std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnInterrupt(int) { interrupted.store(true); }

void CatchInterrupt() {
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    ::sigaction(SIGINT, &action, nullptr);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw game::SimulationError(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw game::SimulationError(path + ": cannot be read");
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    constexpr const char* kProgram = "slot-sim";
    // From the start, so that an interrupt at any time ends in a report rather than in nothing.
    CatchInterrupt();
    CLI::App app{"Slot machine simulator: return to player and volatility of a machine"};
    game::SimulationOptions options;
    options.machine = game::SimulatorMachines::Find("classic") ? "classic" : "test_machine";
    const auto hardwareThreads = std::max(1u, std::thread::hardware_concurrency());
    // Numbers are read as text and converted strictly: the parser would clamp or wrap them.
    std::string bet = std::to_string(options.bet);
    std::string spins = "1000000";
    std::string seed = std::to_string(options.seed);
    std::string workers = std::to_string(std::min<unsigned>(hardwareThreads, game::SlotSimulator::MaxWorkers));
    std::string trace = "0";
    std::string traceFile;
    bool json = false;
    std::vector<std::string> mergeFiles;
    std::string dataDir = apps::DataDir(KV_DATA_DIR);

    std::string machines;
    for (const auto& name : game::SimulatorMachines::Names()) machines += (machines.empty() ? "" : ", ") + name;
    app.add_option("--machine", options.machine, "Machine to run: " + machines)->capture_default_str();
    app.add_option("--bet", bet, "Bet of every paid spin, in coins (one of the game's bets)")->capture_default_str();
    app.add_flag("--any-bet", options.anyBet, "Allow a bet that is not one of the game's bets");
    app.add_option("--spins", spins, "Paid spins to run")->capture_default_str();
    app.add_option("--seed", seed, "Seed of the run (0 to 2^64 - 1)")->capture_default_str();
    app.add_option("--workers", workers, "Worker threads (default: the hardware threads)")->capture_default_str();
    auto* traceOption =
        app.add_option("--trace", trace, "Write the first N rounds of worker 0 as JSON lines (to the standard error)");
    app.add_option("--trace-file", traceFile, "Write the traced rounds to this file instead")->needs(traceOption);
    app.add_flag("--json", json, "Print the report as JSON (the form --merge reads)");
    app.add_option("--merge", mergeFiles, "Merge saved JSON reports and print the merged report; runs nothing")
        ->expected(1, -1);
    app.add_option("--data", dataDir, "Folder of the game's resources (default: KV_DATA_DIR or the built-in one)")
        ->capture_default_str();
    if (const auto status = apps::ParseCommandLine(app, argc, argv, kProgram)) return *status;
    try {
        options.bet = apps::WholeNumber<std::int64_t>("--bet", bet, 1);
        // The run's cost is summed in 64 bits: the bet bounds the spins.
        options.spins = apps::WholeNumber<std::int64_t>(
            "--spins", spins, 1, std::numeric_limits<std::int64_t>::max() / options.bet,
            "as the spins times the bet of " + std::to_string(options.bet) + " must stay below 2^63 coins");
        options.seed = apps::WholeNumber<std::uint64_t>("--seed", seed);
        options.workers = apps::WholeNumber<std::int32_t>("--workers", workers, 1, game::SlotSimulator::MaxWorkers);
        options.traceRounds = apps::WholeNumber<std::int64_t>("--trace", trace, 0);
    } catch (const apps::OptionError& error) {
        return apps::RefuseOption(kProgram, error.what());
    }
    std::error_code folderError;
    if (!std::filesystem::is_directory(dataDir, folderError))
        return apps::RefuseOption(kProgram, "the data folder " + dataDir + " does not exist");

    // No frames run; the engine is there for the game-wide state the machines' controllers read
    // (the build description among the resources).
    platform::SteadyClock clock;
    platform::Engine engine(clock);
    engine.Service<platform::Resources>().SetRoot(dataDir);
    const platform::Resources resources{std::filesystem::path(dataDir)};
    try {
        game::SimulationReport report;
        if (!mergeFiles.empty()) {
            // A merge has nothing to report before its end: an interrupt ends it.
            std::signal(SIGINT, SIG_DFL);
            if (interrupted) return 128 + SIGINT;
            report = game::SimulationReport::FromJsonText(ReadFile(mergeFiles[0]), resources, mergeFiles[0]);
            for (std::size_t i = 1; i < mergeFiles.size(); ++i) {
                auto other = game::SimulationReport::FromJsonText(ReadFile(mergeFiles[i]), resources, mergeFiles[i]);
                try {
                    report.Merge(other);
                } catch (const game::SimulationError& error) {
                    throw game::SimulationError(mergeFiles[i] + ": " + error.what());
                }
            }
        } else {
            std::ofstream traceOut;
            if (!traceFile.empty()) {
                traceOut.open(traceFile, std::ios::trunc);
                if (!traceOut) return apps::RefuseOption(kProgram, "the trace file " + traceFile + " cannot be written");
            }
            ProgressBar bar;
            if (::isatty(STDERR_FILENO)) options.progress = std::ref(bar);
            options.interrupt = &interrupted;
            auto result = game::SlotSimulator::Run(resources, options);
            std::signal(SIGINT, SIG_DFL);
            std::ostream& traceTo = traceFile.empty() ? std::cerr : traceOut;
            for (const auto& line : result.trace) traceTo << line << '\n';
            traceTo.flush();
            if (!traceTo) throw std::runtime_error("the trace could not be written");
            report = std::move(result.report);
            if (report.Interrupted() && options.progress) std::fputc('\n', stderr);  // after the bar
            if (report.Interrupted())
                std::cerr << kProgram << ": interrupted after " << report.spins.spins << " of " << options.spins
                          << " spins; the report covers those" << std::endl;
        }
        std::cout << (json ? report.ToJsonText() : report.ToText());
        std::cout.flush();
        if (!std::cout) return 1;
        return report.Interrupted() && mergeFiles.empty() ? 128 + SIGINT : 0;
    } catch (const game::BetNotOfferedError& error) {
        return apps::RefuseOption(kProgram, std::string(error.what()) + "; --any-bet runs it anyway");
    } catch (const game::SimulationError& error) {
        return apps::RefuseOption(kProgram, error.what());
    } catch (const game::SlotConfigError& error) {
        return apps::RefuseOption(kProgram, error.what());
    } catch (const std::exception& error) {
        std::cerr << kProgram << ": " << error.what() << '\n';
        return 1;
    }
}
