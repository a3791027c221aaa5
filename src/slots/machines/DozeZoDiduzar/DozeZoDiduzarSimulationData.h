// DozeZoDiduzar's simulator statistics: the common counts plus the bonus games ("Bonus Game": the
// activations, the multipliers drawn, the free spins the wheel added, and the multiplier once per
// added free spin). Merge, SaveCounters and LoadCounters carry every figure, so workers and saved
// runs add up exactly.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class DozeZoDiduzarSimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    std::int64_t BonusGameActivations() const { return _bonusGameActivations; }
    const BasicLongStatistics& MultiplierStats() const { return _multiplierStats; }
    const BasicLongStatistics& FreeSpinsStats() const { return _freeSpinsStats; }
    const BasicLongStatistics& FreeSpinMultiplierStats() const { return _freeSpinMultiplierStats; }

private:
    std::int64_t _bonusGameActivations = 0;
    BasicLongStatistics _multiplierStats;
    BasicLongStatistics _freeSpinsStats;
    BasicLongStatistics _freeSpinMultiplierStats;
};

class DozeZoDiduzarSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<DozeZoDiduzarSimulationData>();
    }
};

}  // namespace game
