// RovudoraDirOrezader's simulator statistics: jackpot hits, the free-spin chains' win rates by the
// bonus symbols that started them, and, in each round played with one free spin left (a chain's last
// round, or a retrigger's), the filled middle columns, the large wild, the shields' free spins and the
// sticky wilds of the session. Four groups, "Free Spins WR by Scatters Count", "Free spins", "Jackpot"
// and "Bonus game wilds"; Merge, SaveCounters and LoadCounters carry every counter.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "slots/engine/simulation/BaseSlotSimulationData.h"
#include "slots/machines/common/LongStatisticsCounters.h"

namespace game {

class RovudoraDirOrezaderSimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    std::vector<SimulatorStatEntry> WrByFSScatters() const { return _wrByFsScatters.Entries(); }
    std::int64_t JackpotHits() const { return _jackpotCounter; }
    const std::array<std::int64_t, 3>& WildColumns() const { return _wildColumnsCounter; }
    std::int64_t LargeWilds() const { return _largeWildCounter; }
    const BasicLongStatistics& ShieldFreeSpins() const { return _freeSpinsStats; }
    const BasicLongStatistics& StickyWilds() const { return _wildsInBonusGame; }

private:
    FreeSpinsChainWinRates _wrByFsScatters;
    BasicLongStatistics _wildsInBonusGame;
    BasicLongStatistics _freeSpinsStats;
    std::int64_t _jackpotCounter = 0;
    std::array<std::int64_t, 3> _wildColumnsCounter{};
    std::int64_t _largeWildCounter = 0;
};

class RovudoraDirOrezaderSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<RovudoraDirOrezaderSimulationData>();
    }
};

}  // namespace game
