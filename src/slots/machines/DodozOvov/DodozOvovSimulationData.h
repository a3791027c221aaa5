// DodozOvov's simulator statistics: the common counts plus three report groups. "Free Spins WR by
// Scatters Count": the free-spins sessions by the size of the scatter hit that started them, their
// coins (the winning paid round's and every free spin's) over the bet; a session is closed by the next
// paid round, so a worker's unfinished last session is not counted. "Multiways hit in Bonus Game per
// respin by Scatters Count - excluding Wall Feature": per such size, the ways every respin of the
// free spins hit. "Multiways hit in normal game - excluding Wall Feature": kept empty for the report.
// Merged, saved and loaded with the common counters.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class DodozOvovSimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    const std::map<std::int64_t, BasicDoubleStatistics>& WinRateByScatters() const { return wrByFsScatters; }
    const std::map<std::int64_t, BasicLongStatistics>& MultiwaysByScatters() const { return multiwaysByFsScatters; }

private:
    std::map<std::int64_t, BasicDoubleStatistics> wrByFsScatters;
    std::map<std::int64_t, BasicLongStatistics> multiwaysByFsScatters;
    BasicLongStatistics _multiwaysNormalGame;
    // The open session: its scatter count (none open: no bet), its coins and bet.
    std::int64_t _currentFreeSpinsSessionScatters = 0;
    std::int64_t _currentFreeSpinsSessionCoins = 0;
    std::int64_t _sessionBet = 0;
};

class DodozOvovSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<DodozOvovSimulationData>();
    }
};

}  // namespace game
