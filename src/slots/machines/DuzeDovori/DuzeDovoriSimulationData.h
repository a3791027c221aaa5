// DuzeDovori's simulator statistics: the common counts plus the report group "Row multipliers in Bonus
// Game": how often each row multiplier was on the screen in free spins (the share of rows, four rows a
// round), and the average multiplier of a free-spin line hit. Merged, saved and loaded with the common
// counters.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class DuzeDovoriSimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    const std::map<std::int64_t, std::int64_t>& RowMultipliersCount() const { return _rowMultipliersCount; }
    std::int64_t MultiplierSum() const { return _multiplierSum; }
    std::int64_t BonusGameLineHits() const { return _bonusGameLineHits; }

private:
    std::map<std::int64_t, std::int64_t> _rowMultipliersCount;
    std::int64_t _multiplierSum = 0;
    std::int64_t _bonusGameLineHits = 0;
};

class DuzeDovoriSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<DuzeDovoriSimulationData>();
    }
};

}  // namespace game
