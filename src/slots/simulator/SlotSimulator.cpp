#include "slots/simulator/SlotSimulator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "foundation/GameData.h"
#include "slots/engine/SlotConfigLoader.h"
#include "slots/simulator/RoundTrace.h"
#include "slots/simulator/SimulatorMachines.h"

namespace game {
namespace {

// Spins between two reports of a worker's progress.
constexpr std::int64_t kProgressStep = 4096;

struct WorkerOutput {
    std::unique_ptr<BaseSlotSimulationData> data;
    SpinStatistics spins;
    std::vector<SpinBatch> batches;
    std::vector<std::pair<std::string, std::int64_t>> thresholds;
    std::vector<std::string> trace;
    std::exception_ptr error;
};

// The interval between two calls of the progress callback.
constexpr std::chrono::milliseconds kProgressInterval{200};

struct Shared {
    std::mutex mutex;
    std::condition_variable finished;
    std::int32_t running = 0;
    std::atomic<std::int64_t> done{0};
    std::atomic<bool> stop{false};
    // A worker on the calling thread calls the progress callback itself, and keeps what it threw.
    bool progressOnWorker = false;
    std::chrono::steady_clock::time_point lastProgress;
    std::exception_ptr progressError;
};

// The progress callback as a worker on the calling thread calls it, at most once per interval. What
// it throws stops the run and is the run's error.
void ProgressFromWorker(const SimulationOptions& options, Shared& shared) {
    const auto now = std::chrono::steady_clock::now();
    if (now - shared.lastProgress < kProgressInterval) return;
    shared.lastProgress = now;
    try {
        options.progress(shared.done.load(std::memory_order_relaxed), options.spins);
    } catch (...) {
        shared.progressError = std::current_exception();
        shared.stop = true;
    }
}

// Destroys the machine under the lock however the worker leaves.
class MachineHolder {
public:
    explicit MachineHolder(SimulatedMachine machine) : _machine(std::move(machine)) {}
    ~MachineHolder() {
        const std::lock_guard lock(SimulatorMachines::LifeMutex());
        _machine.data.reset();
        _machine.controller.reset();
        _machine.keepAlive.reset();
    }
    MachineHolder(const MachineHolder&) = delete;
    MachineHolder& operator=(const MachineHolder&) = delete;
    SimulatedMachine* operator->() { return &_machine; }

private:
    SimulatedMachine _machine;
};

void RunWorker(const platform::Resources& resources, const SimulationOptions& options,
               const SimulatedMachineFactory& factory, std::int32_t index, WorkerOutput& out, Shared& shared) {
    const std::int64_t share = SlotSimulator::WorkerSpins(options.spins, options.workers, index);
    if (share == 0) return;
    std::unique_ptr<MachineHolder> machine;
    {
        const std::lock_guard lock(SimulatorMachines::LifeMutex());
        machine = std::make_unique<MachineHolder>(factory(resources, SimulatorMachines::ConfigFile(options.machine),
                                                          SlotSimulator::WorkerSeed(options.seed, index)));
    }
    KVSlotController* controller = (*machine)->controller.get();
    BaseSlotSimulationData* data = (*machine)->data.get();
    if (controller == nullptr || data == nullptr)
        throw SimulationError("the machine's factory made no controller or no statistics");
    for (const auto& effect : controller->Config().WinEffectsThresholds())
        out.thresholds.emplace_back(effect.name, effect.threshold);

    std::int64_t traceLeft = index == 0 ? options.traceRounds : 0;
    // One record for every spin: the machine hands the rounds of the last spin out again.
    SlotFullResult full;
    // Counted here and handed over at the end: the workers' outputs lie side by side, and counting
    // into them would make the workers share cache lines.
    SpinStatistics spins;
    // A batch's coins are the counters' differences between its ends, so nothing more is counted
    // per spin: one countdown leads to the next stop, a batch's end or a progress report.
    const std::int32_t batchCount = SimulationReport::WorkerBatches(share, options.workers);
    std::vector<SpinBatch> batches;
    batches.reserve(static_cast<std::size_t>(batchCount));
    std::int32_t batch = 0;
    std::int64_t batchEnd = SimulationReport::BatchSpins(share, batchCount, 0);
    SpinBatch batchStart{0, data->Profit, data->FreeSpinProfit};
    const auto endBatch = [&](std::int64_t ran) {
        batches.push_back({ran - batchStart.spins, data->Profit - batchStart.won,
                           data->FreeSpinProfit - batchStart.freeSpinsWon});
        batchStart = {ran, data->Profit, data->FreeSpinProfit};
    };
    std::int64_t reportAt = kProgressStep;
    std::int64_t untilStop = std::min(batchEnd, reportAt);
    // The last batch ends at the share: the loop ends at a stop too.
    for (;;) {
        // The spin's index in the worker's run.
        const std::int64_t spin = spins.spins;
        controller->SimulateFullRoundInto(full, options.bet, options.bet, false, nullptr);
        // The lists read once: the statistics take the record by const reference.
        const auto* const rounds = full.RoundResult.data();
        const std::int64_t* const freeSpins = full.FreeSpinsHistory.data();
        const std::size_t roundCount = full.RoundResult.size();
        // Most chains are the paid round alone: one call, without the loop around it.
        if (roundCount == 1) [[likely]] {
            data->AddRoundResult(*controller, *rounds[0], freeSpins[0], freeSpins[0] > 0);
        } else {
            for (std::size_t round = 0; round < roundCount; ++round)
                data->AddRoundResult(*controller, *rounds[round], freeSpins[round], freeSpins[round] > 0);
        }
        if (traceLeft > 0) [[unlikely]] {
            for (std::size_t round = 0; round < roundCount && traceLeft > 0; ++round, --traceLeft)
                out.trace.push_back(
                    RoundTrace::Line(spin, static_cast<std::int64_t>(round), freeSpins[round], *rounds[round]));
        }
        spins.Add(full);
        if (--untilStop == 0) [[unlikely]] {
            const std::int64_t ran = spins.spins;
            if (ran == batchEnd) {
                endBatch(ran);
                if (++batch == batchCount) break;
                batchEnd = ran + SimulationReport::BatchSpins(share, batchCount, batch);
            }
            if (ran == reportAt) {
                shared.done.fetch_add(kProgressStep, std::memory_order_relaxed);
                reportAt += kProgressStep;
                if (shared.progressOnWorker) [[unlikely]]
                    ProgressFromWorker(options, shared);
                if (shared.stop.load(std::memory_order_relaxed)) return;
                // Interrupted: what this worker did so far is its part of the report.
                if (options.interrupt && options.interrupt->load(std::memory_order_relaxed)) break;
            }
            untilStop = std::min(batchEnd, reportAt) - ran;
        }
    }
    // The batch an interrupt cut short.
    if (spins.spins > batchStart.spins) endBatch(spins.spins);
    shared.done.fetch_add(spins.spins - (reportAt - kProgressStep), std::memory_order_relaxed);
    out.spins = spins;
    out.batches = std::move(batches);
    out.data = std::move((*machine)->data);
}

void Validate(const SimulationOptions& options) {
    if (options.bet <= 0) throw SimulationError("the bet must be above 0 (got " + std::to_string(options.bet) + ")");
    if (options.spins <= 0)
        throw SimulationError("the number of spins must be above 0 (got " + std::to_string(options.spins) + ")");
    if (options.workers <= 0 || options.workers > SlotSimulator::MaxWorkers)
        throw SimulationError("the number of workers must lie between 1 and " + std::to_string(SlotSimulator::MaxWorkers) +
                              " (got " + std::to_string(options.workers) + ")");
    if (options.traceRounds < 0) throw SimulationError("the number of traced rounds must not be negative");
    // The run's cost is summed in 64 bits.
    if (options.spins > INT64_MAX / options.bet)
        throw SimulationError("the spins times the bet must stay below 2^63 coins (got " +
                              std::to_string(options.spins) + " spins of " + std::to_string(options.bet) + ")");
}

std::string KnownMachines() {
    std::string names;
    for (const auto& name : SimulatorMachines::Names()) names += (names.empty() ? "" : ", ") + name;
    return names;
}

}  // namespace

std::vector<std::int64_t> SlotSimulator::OfferedBets(const platform::Resources& resources) {
    const std::string file = "slots/global_slots.json";
    const auto text = resources.LoadText(file);
    if (!text) throw SimulationError("the game's bet list " + (resources.root() / file).string() + " is missing");
    std::vector<std::int64_t> bets;
    try {
        for (const auto& bet : SlotConfigLoader::ParseGlobal(file, *text).bets) bets.push_back(bet.value);
    } catch (const SlotConfigError& error) {
        throw SimulationError(error.what());
    }
    return bets;
}

std::uint64_t SlotSimulator::WorkerSeed(std::uint64_t seed, std::int32_t worker) {
    if (worker == 0) return seed;
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(worker);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::int64_t SlotSimulator::WorkerSpins(std::int64_t spins, std::int32_t workers, std::int32_t worker) {
    return spins / workers + (worker < spins % workers ? 1 : 0);
}

SimulationResult SlotSimulator::Run(const platform::Resources& resources, const SimulationOptions& options) {
    Validate(options);
    const auto factory = SimulatorMachines::Find(options.machine);
    if (!factory)
        throw SimulationError("unknown machine \"" + options.machine + "\" (known: " + KnownMachines() + ")");
    // Named once here rather than by every worker that fails to read it.
    const std::string configFile = SimulatorMachines::ConfigFile(options.machine);
    if (!resources.LoadText(configFile))
        throw SimulationError(options.machine + ": the machine file " + (resources.root() / configFile).string() +
                              " is missing");
    if (!options.anyBet) {
        const auto bets = OfferedBets(resources);
        if (std::find(bets.begin(), bets.end(), options.bet) == bets.end()) {
            std::string list;
            for (const auto bet : bets) list += (list.empty() ? "" : ", ") + std::to_string(bet);
            throw BetNotOfferedError("the bet " + std::to_string(options.bet) + " is not one of the game's bets (" +
                                     list + ")");
        }
    }

    // The game-wide state controllers read is set up here, on the calling thread, not by a worker.
    (void)GameData::User();

    std::vector<WorkerOutput> outputs(static_cast<std::size_t>(options.workers));
    Shared shared;
    shared.running = options.workers;
    std::vector<std::thread> threads;
    threads.reserve(outputs.size());
    const auto started = std::chrono::steady_clock::now();
    const auto work = [&](std::int32_t i) {
        auto& out = outputs[static_cast<std::size_t>(i)];
        try {
            RunWorker(resources, options, *factory, i, out, shared);
        } catch (...) {
            out.error = std::current_exception();
            shared.stop = true;
        }
        const std::lock_guard lock(shared.mutex);
        --shared.running;
        shared.finished.notify_all();
    };
    if (options.workers == 1) {
        // One worker runs on the calling thread and reports the progress itself. A program that
        // starts no thread then counts the references of its round results without atomic
        // instructions.
        shared.progressOnWorker = static_cast<bool>(options.progress);
        shared.lastProgress = started;
        work(0);
        if (shared.progressError) std::rethrow_exception(shared.progressError);
    } else {
        try {
            for (std::int32_t i = 0; i < options.workers; ++i) threads.emplace_back(work, i);
        } catch (const std::system_error& error) {
            // The system refused a thread: stop the workers already started and report it.
            shared.stop = true;
            for (auto& thread : threads) thread.join();
            throw SimulationError(std::string("cannot start ") + std::to_string(options.workers) +
                                  " worker threads: " + error.what());
        }
        try {
            std::unique_lock lock(shared.mutex);
            while (shared.running > 0) {
                shared.finished.wait_for(lock, kProgressInterval);
                if (options.progress && shared.running > 0) {
                    lock.unlock();
                    options.progress(shared.done.load(), options.spins);
                    lock.lock();
                }
            }
        } catch (...) {
            // The progress callback failed: the workers stop, and its error is the run's.
            shared.stop = true;
            for (auto& thread : threads) thread.join();
            throw;
        }
        for (auto& thread : threads) thread.join();
    }
    const auto finished = std::chrono::steady_clock::now();

    for (std::size_t i = 0; i < outputs.size(); ++i) {
        if (!outputs[i].error) continue;
        try {
            std::rethrow_exception(outputs[i].error);
        } catch (const SimulationError& error) {
            throw SimulationError(options.machine + ": " + error.what());
        } catch (const SlotConfigError& error) {
            // Every worker reads the file and fails alike: the file is what is wrong, not the worker.
            // Named as the resources resolve it, the folder as it was given.
            throw SimulationError(options.machine + (error.file() == configFile ? ": the machine file " : ": the file ") +
                                  (resources.root() / error.file()).string() +
                                  (error.field().empty() ? " " : ": " + error.field() + ": ") + error.problem());
        } catch (const std::exception& error) {
            throw SimulationError(options.machine + ": worker " + std::to_string(i) + ": " + error.what());
        } catch (...) {
            throw SimulationError(options.machine + ": worker " + std::to_string(i) + " failed");
        }
    }
    std::int64_t done = 0;
    for (const auto& out : outputs) done += out.spins.spins;
    if (options.progress) options.progress(done, options.spins);

    SimulationResult result;
    auto& report = result.report;
    report.machine = options.machine;
    report.bet = options.bet;
    report.runs.push_back({options.seed, done, options.workers, done < options.spins});
    report.wallSeconds = std::chrono::duration<double>(finished - started).count();
    for (auto& out : outputs) {
        if (!out.data) continue;
        if (report.data) {
            report.data->Merge(*out.data);
        } else {
            report.data = std::move(out.data);
            report.winEffectThresholds = std::move(out.thresholds);
        }
        report.spins.Merge(out.spins);
        report.batches.insert(report.batches.end(), out.batches.begin(), out.batches.end());
    }
    result.trace = std::move(outputs.front().trace);
    return result;
}

}  // namespace game
