// Rozoz27's simulator statistics: the common counts plus the paid rounds' multipliers ("Standard Game"),
// and per free-spin chain the free spins its free-spin symbols added and the multiplier it ended on
// ("Bonus Game"). Merge, SaveCounters and LoadCounters carry the three figures, so workers and saved
// runs add up exactly; the running chain's count is a worker's own.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class Rozoz27SimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    const BasicLongStatistics& StandardGameMultiplier() const { return _standardGameMultiplier; }
    const BasicLongStatistics& BonusGameAdditionalFreeSpins() const { return _bonusGameAdditionalFreeSpins; }
    const BasicLongStatistics& BonusGameMultiplier() const { return _bonusGameMultiplier; }

private:
    BasicLongStatistics _standardGameMultiplier;
    BasicLongStatistics _bonusGameAdditionalFreeSpins;
    BasicLongStatistics _bonusGameMultiplier;
    std::int64_t _additionalFreeSpins = 0;
};

class Rozoz27SimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<Rozoz27SimulationData>();
    }
};

}  // namespace game
