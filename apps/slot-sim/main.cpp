// The slot simulator: runs paid spins of a machine at one bet over several worker threads and prints
// what its statistics found (return to player with its confidence interval, volatility, hit and
// free-spin frequencies, the machine's own groups), as text or as JSON; saved JSON reports of separate
// runs of the same machine and bet merge into one. --trace prints the first rounds of worker 0 as
// JSON lines before the report. Exit status 0 on success, 2 on bad input (options, machine,
// configuration, report files), 1 on any other failure.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "platform/engine/Engine.h"
#include "slots/engine/SlotConfigLoader.h"
#include "slots/simulator/SimulatorMachines.h"
#include "slots/simulator/SlotSimulator.h"

namespace {

std::string DefaultDataDir() {
    if (const char* set = std::getenv("KV_DATA_DIR"); set && *set) return set;
    return KV_DATA_DIR;
}

// A bar on standard error, redrawn in place; only when standard error is a terminal.
class ProgressBar {
public:
    void operator()(std::int64_t done, std::int64_t total) {
        const double fraction = total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 1;
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
        constexpr int width = 40;
        const int filled = static_cast<int>(fraction * width);
        std::fprintf(stderr, "\r[%s%s] %3d%%  %lld / %lld spins  %.2fM spins/s ", std::string(filled, '#').c_str(),
                     std::string(width - filled, ' ').c_str(), static_cast<int>(fraction * 100),
                     static_cast<long long>(done), static_cast<long long>(total),
                     seconds > 0 ? static_cast<double>(done) / seconds / 1e6 : 0.0);
        if (done >= total) std::fputc('\n', stderr);
        std::fflush(stderr);
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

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
    CLI::App app{"Slot machine simulator: return to player and volatility of a machine"};
    game::SimulationOptions options;
    options.machine = game::SimulatorMachines::Find("classic") ? "classic" : "test_machine";
    options.spins = 1'000'000;
    options.workers = static_cast<std::int32_t>(std::max(1u, std::thread::hardware_concurrency()));
    bool json = false;
    std::vector<std::string> mergeFiles;
    std::string dataDir = DefaultDataDir();

    std::string machines;
    for (const auto& name : game::SimulatorMachines::Names()) machines += (machines.empty() ? "" : ", ") + name;
    app.add_option("--machine", options.machine, "Machine to run: " + machines)->capture_default_str();
    app.add_option("--bet", options.bet, "Bet of every paid spin, in coins")->capture_default_str();
    app.add_option("--spins", options.spins, "Paid spins to run")->capture_default_str();
    app.add_option("--seed", options.seed, "Seed of the run")->capture_default_str();
    app.add_option("--workers", options.workers, "Worker threads (default: the hardware threads)")->capture_default_str();
    app.add_option("--trace", options.traceRounds, "Print the first N rounds of worker 0 as JSON lines");
    app.add_flag("--json", json, "Print the report as JSON (the form --merge reads)");
    app.add_option("--merge", mergeFiles, "Merge saved JSON reports and print the merged report; runs nothing")
        ->expected(1, -1);
    app.add_option("--data", dataDir, "Folder of the game's resources (default: KV_DATA_DIR or the built-in one)")
        ->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error);
        return status == 0 ? 0 : 2;
    }

    // No frames run; the engine is there for the game-wide state the machines' controllers read
    // (the build description among the resources).
    platform::SteadyClock clock;
    platform::Engine engine(clock);
    engine.Service<platform::Resources>().SetRoot(dataDir);
    const platform::Resources resources{std::filesystem::path(dataDir)};
    try {
        game::SimulationReport report;
        if (!mergeFiles.empty()) {
            report = game::SimulationReport::FromJsonText(ReadFile(mergeFiles[0]), resources, mergeFiles[0]);
            for (std::size_t i = 1; i < mergeFiles.size(); ++i)
                report.Merge(game::SimulationReport::FromJsonText(ReadFile(mergeFiles[i]), resources, mergeFiles[i]));
        } else {
            ProgressBar bar;
            if (::isatty(STDERR_FILENO)) options.progress = std::ref(bar);
            auto result = game::SlotSimulator::Run(resources, options);
            for (const auto& line : result.trace) std::cout << line << '\n';
            report = std::move(result.report);
        }
        std::cout << (json ? report.ToJsonText() : report.ToText());
        std::cout.flush();
        return std::cout ? 0 : 1;
    } catch (const game::SimulationError& error) {
        std::cerr << "slot-sim: " << error.what() << '\n';
        return 2;
    } catch (const game::SlotConfigError& error) {
        std::cerr << "slot-sim: " << error.what() << '\n';
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "slot-sim: " << error.what() << '\n';
        return 1;
    }
}
