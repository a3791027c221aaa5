// What a simulation run found: the machine's statistics (its own kind, with its report groups), the
// per-spin moments behind the volatility, the batches behind the confidence intervals, and the runs
// it covers. Reports of the same machine and bet merge exactly: every count is an integer sum (the sum
// of squared wins a 128-bit one), the batches are both reports' in order, and the machine's groups
// are recomputed from its merged counters.
// The text form is for people; the JSON form is for saving and merging separate runs. A run is merged
// once: a report that holds a run of the other's (same seed, workers and spins) is refused. The run
// time is kept apart ("timing" in the JSON), since it is all that differs between two runs of the
// same seed and worker count.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/services/Resources.h"
#include "slots/engine/RoundResults.h"
#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

// A refused run or report: bad options, an unknown machine, a machine that failed, a bad report file.
class SimulationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

__extension__ typedef __int128 SimInt128;
__extension__ typedef unsigned __int128 SimUInt128;

// Per paid spin (the whole chain of rounds), in coins.
struct SpinStatistics {
    std::int64_t spins = 0;
    std::int64_t winningSpins = 0;      // won more than 0
    std::int64_t freeSpinTriggers = 0;  // the chain had free-spin rounds
    std::int64_t maxWin = 0;
    SimInt128 sumWin = 0;
    SimUInt128 sumWinSquared = 0;

    // Inline: the simulator's loop adds every spin.
    void Add(const SlotFullResult& spin) {
        const std::int64_t won = spin.WonCoins;
        ++spins;
        if (spin.FreeSpinsHistory.size() > 1) ++freeSpinTriggers;
        maxWin = won > maxWin ? won : maxWin;
        // Most spins win nothing, which adds nothing to the sums.
        if (won != 0) AddWin(won);
    }
    void Merge(const SpinStatistics& other);
    bool operator==(const SpinStatistics&) const = default;

private:
    // The sums of a spin that won or lost coins.
    void AddWin(std::int64_t won);
};

// A stretch of consecutive paid spins of one worker. Pays are heavily skewed on some machines, and a
// machine may carry state from spin to spin, so the intervals come from the spread of the batches'
// returns rather than from the per-spin moments. The batches of a run are fixed by its spins and
// workers (BatchSpins), never by timing, so that a run stays reproducible.
struct SpinBatch {
    std::int64_t spins = 0;
    std::int64_t won = 0;           // coins won over the batch's spins, free spins included
    std::int64_t freeSpinsWon = 0;  // of which in free-spin rounds
    bool operator==(const SpinBatch&) const = default;
};

struct SimulationRun {
    std::uint64_t seed = 0;
    std::int64_t spins = 0;  // the paid spins it ran
    std::int32_t workers = 0;
    // Stopped before the spins asked for: spins is what the workers had done by then.
    bool interrupted = false;
    bool operator==(const SimulationRun&) const = default;
};

class SimulationReport {
public:
    // The z value of a two-sided 95 % interval; the volatility index is this times the standard
    // deviation of the win per spin, in bets.
    static constexpr double Z95 = 1.96;
    // A run's batches: each worker splits its spins into BatchesPerRun / workers batches (rounded
    // up), so that a run has about this many whatever its workers. Enough that the interval's width
    // is itself known within a few percent, few enough that a batch holds thousands of spins.
    static constexpr std::int32_t BatchesPerRun = 256;

    enum class IntervalMethod {
        // Student's t on the spread of the batches' returns (the batches cover every spin; below two
        // batches the interval is empty, as below two spins for the other).
        BatchMeans,
        // The normal approximation from the per-spin moments: a report with spins in no batch (saved
        // before batches were kept, or merged with one such).
        SampleStandardDeviation,
    };

    std::string machine;
    std::int64_t bet = 0;
    std::vector<SimulationRun> runs;
    SpinStatistics spins;
    // The runs' batches in run order, then worker order, then spin order.
    std::vector<SpinBatch> batches;
    std::unique_ptr<BaseSlotSimulationData> data;
    // The machine's win effects in threshold order, as the report lists them.
    std::vector<std::pair<std::string, std::int64_t>> winEffectThresholds;
    // Wall time of the run, or the sum of the merged runs' (0: not measured).
    double wallSeconds = 0;

    bool Interrupted() const;
    // Paid spins per second of wall time (0 when not measured).
    double SpinsPerSecond() const;

    // Total won / cost, and its parts from the paid rounds and from the free-spin rounds.
    double ReturnToPlayer() const;
    double BaseGameReturn() const;
    double FreeSpinsReturn() const;
    // Sample standard deviation of the win per spin, in bets (0 below two spins).
    double StandardDeviation() const;
    // Half the width of the 95 % interval of the return, by Interval().
    double ConfidenceHalfWidth() const;
    // Half the widths of the 95 % intervals of the base game's and the free spins' parts of the
    // return (batch means only: the per-spin moments are of the whole win; nullopt without batches).
    std::optional<double> BaseGameHalfWidth() const;
    std::optional<double> FreeSpinsHalfWidth() const;
    // Batch means when the batches cover every spin, else the sample standard deviation.
    IntervalMethod Interval() const;
    double VolatilityIndex() const { return Z95 * StandardDeviation(); }
    double HitFrequency() const;
    double FreeSpinTriggerFrequency() const;
    double LargestWinInBets() const;

    // Adds a report of the same machine and bet that shares no run with this one (SimulationError
    // otherwise).
    void Merge(const SimulationReport& other);

    std::string ToText() const;
    std::string ToJsonText() const;
    // The JSON form without its run time: equal for two runs of the same seed and worker count.
    std::string ReproducibleJsonText() const;
    // A saved report; the machine's registered factory makes the statistics object its counters load
    // into, so the machine's configuration must be readable from the resources. SimulationError on
    // anything wrong with the text, naming where.
    static SimulationReport FromJsonText(std::string_view text, const platform::Resources& resources,
                                         const std::string& source = "report");

    // The batches a worker of a run on `workers` workers splits its share of spins into (one spin
    // each at the least), and the spins of its batch `batch`.
    static std::int32_t WorkerBatches(std::int64_t share, std::int32_t workers);
    static std::int64_t BatchSpins(std::int64_t share, std::int32_t batches, std::int32_t batch);
    // The 97.5 % quantile of Student's t with `degrees` degrees of freedom (at least 1).
    static double StudentT975(std::int64_t degrees);

private:
    std::string JsonText(bool withTiming) const;
    // The interval's method as the text report names it.
    std::string IntervalText() const;
    // The batch-means half width of the part of the return `part` gives of a batch.
    template <typename Part>
    double BatchHalfWidth(Part part) const;
};

}  // namespace game
