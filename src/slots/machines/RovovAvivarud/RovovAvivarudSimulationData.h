// RovovAvivarud's simulator statistics: the common counts plus the symbol walls, in one report group
// "Symbols Wall". Merge, SaveCounters and LoadCounters carry the count.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class RovovAvivarudSimulationData : public BaseSlotSimulationData {
public:
    std::int64_t SymbolWallCount = 0;

    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;
};

class RovovAvivarudSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<RovovAvivarudSimulationData>();
    }
};

}  // namespace game
