// VadadAvezurev's simulator statistics: the common counts plus how often each multiplier value was
// drawn, paid rounds and free-spin rounds apart. Two report groups, "Multipliers" and "FreeSpin
// Multipliers", each with the average drawn multiplier and a line per value. Merge, SaveCounters and
// LoadCounters carry the tables, so workers and saved runs add up exactly.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class VadadAvezurevSimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    const std::map<std::int64_t, std::int64_t>& MultipliersCount() const { return _multipliersCountByMultiplier; }
    const std::map<std::int64_t, std::int64_t>& FreeSpinsMultipliersCount() const {
        return _freeSpinsMultipliersCountByMultiplier;
    }

private:
    std::map<std::int64_t, std::int64_t> _multipliersCountByMultiplier;
    std::map<std::int64_t, std::int64_t> _freeSpinsMultipliersCountByMultiplier;
};

class VadadAvezurevSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<VadadAvezurevSimulationData>();
    }
};

}  // namespace game
