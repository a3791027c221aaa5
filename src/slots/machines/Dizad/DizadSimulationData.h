// Dizad's simulator statistics: the common counts plus the rounds with a free-spin hit and, for each,
// the multiplier in force, in two report groups, "Free Spins" (the hits and their share of all rounds)
// and "Reached Free Spins Multiplier" (per multiplier, most frequent first, its share of the hits).
// Merge, SaveCounters and LoadCounters carry them, so workers and saved runs add up exactly.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class DizadSimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    std::int64_t FreeSpinsHits() const { return _freeSpinsHits; }
    const std::map<std::int64_t, std::int64_t>& FreeSpinsMultipliers() const { return _freeSpinsMultiplier; }

private:
    std::map<std::int64_t, std::int64_t> _freeSpinsMultiplier;
    std::int64_t _freeSpinsHits = 0;
};

class DizadSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<DizadSimulationData>();
    }
};

}  // namespace game
