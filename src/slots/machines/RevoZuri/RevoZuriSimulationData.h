// RevoZuri's simulator statistics: the common counts plus two report groups. "Free Spins": the rounds
// that won free spins against the paid spins, and the count and multiplier sum of the sticky wilds at
// the end of each run of free spins (smallest, average, largest). "Wild's Multipliers": how often each
// multiplier was on the screen, most frequent first (a sticky wild counts in every round it is shown).
// Merged, saved and loaded with the common counters.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class RevoZuriSimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    std::int64_t PaidSpins() const { return _paidSpins; }
    std::int64_t FreeSpinsHits() const { return _freeSpinsHits; }
    const std::map<std::int64_t, std::int64_t>& MultipliersCountByMultiplier() const { return _multipliersCountByMultiplier; }
    // Per run of free spins, at its end.
    const BasicLongStatistics& StickyWildsCount() const { return _stickyWildsCount; }
    const BasicLongStatistics& StickyWildsMultipliersSum() const { return _multipliersSum; }

private:
    std::int64_t _paidSpins = 0;
    std::int64_t _freeSpinsHits = 0;
    std::int64_t _totalWildsCount = 0;
    std::map<std::int64_t, std::int64_t> _multipliersCountByMultiplier;
    BasicLongStatistics _stickyWildsCount;
    BasicLongStatistics _multipliersSum;
};

class RevoZuriSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<RevoZuriSimulationData>();
    }
};

}  // namespace game
