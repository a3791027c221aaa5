// The simulator statistics of the book machines (BookOfX and ZevaReRivadavad): the common counts,
// then per round the expansions of the bonus symbols by symbol and number of reels, the free-spin
// chains' win rates by the books that started them, and the bonus symbols that were active at the
// end of each chain (counted when the next paid round arrives). Three groups, "Bonus Game Scatters",
// "Free Spins WR by Scatters Count" and "Active Bonus Symbols at the End of FreeSpins Round"; Merge,
// SaveCounters and LoadCounters carry every table.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"
#include "slots/machines/common/LongStatisticsCounters.h"

namespace game {

class BookOfXSimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    std::vector<SimulatorStatEntry> ScattersCount() const;
    std::vector<SimulatorStatEntry> WrByFSScatters() const { return _wrByFsScatters.Entries(); }
    std::vector<SimulatorStatEntry> MaxActiveBonusSymbols() const;

private:
    // symbol name -> number of reels -> expansions
    std::map<std::string, std::map<std::int64_t, std::int64_t>> _scatters;
    FreeSpinsChainWinRates _wrByFsScatters;
    std::map<std::int64_t, std::int64_t> _maxActiveBonusSymbols;
    // The earlier-active bonus symbols of the last round added when it had a bonus part, else -1: the
    // count is kept rather than the round, which the machine hands out again.
    std::int64_t _lastRoundActiveBonusSymbols = -1;
};

class BookOfXSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<BookOfXSimulationData>();
    }
};

}  // namespace game
