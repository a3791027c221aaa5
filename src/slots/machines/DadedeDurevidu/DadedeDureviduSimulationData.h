// DadedeDurevidu's simulator statistics: the common counts plus the free-spins symbol hits of the
// paid rounds and of the free spins by symbol count, each finished bonus game's prize over the bet by
// the symbol count that started it, the share of line hits with a multiplier above 1, and the
// multipliers handed out by value in feature rounds and in free spins. A bonus game ends on its last
// free spin (a count of 1 that won nothing). Merge, SaveCounters and LoadCounters carry every table.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class DadedeDureviduSimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    const std::map<std::int64_t, std::int64_t>& NormalGameSymbolHits() const { return _normalGameSymbolHits; }
    const std::map<std::int64_t, std::int64_t>& BonusGameSymbolHits() const { return _bonusGameSymbolHits; }
    const std::map<std::int64_t, BasicDoubleStatistics>& RewardByTriggerCount() const { return _rewardByTrigger; }
    const std::map<std::int64_t, std::int64_t>& FeatureMultipliers() const { return _featureMultipliers; }
    const std::map<std::int64_t, std::int64_t>& BonusGameMultipliers() const { return _bonusGameMultipliers; }
    std::int64_t MultipliedLineHits() const { return _multipliedLines; }
    std::int64_t AllLineHits() const { return _lineHits; }

private:
    std::map<std::int64_t, std::int64_t> _normalGameSymbolHits;
    std::map<std::int64_t, std::int64_t> _bonusGameSymbolHits;
    std::map<std::int64_t, BasicDoubleStatistics> _rewardByTrigger;
    std::map<std::int64_t, std::int64_t> _featureMultipliers;
    std::map<std::int64_t, std::int64_t> _bonusGameMultipliers;
    std::int64_t _multipliedLines = 0;
    std::int64_t _lineHits = 0;
    // The running bonus game.
    std::int64_t _triggerCount = 0;
    std::int64_t _prize = 0;
};

class DadedeDureviduSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<DadedeDureviduSimulationData>();
    }
};

}  // namespace game
