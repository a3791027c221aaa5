// Ruvudevuv's simulator statistics: the common counts plus one "Bonus Game" group: the rounds with a
// bonus game and their share of all rounds, the bonus games' share of the whole profit, and per bonus
// game its multiplier, its collected wilds, its respins and its coins in bets. Merge, SaveCounters
// and LoadCounters carry every figure.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class RuvudevuvSimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    const BasicLongStatistics& BonusGameMultiplierStats() const { return _bonusGameMultiplierStats; }
    const BasicLongStatistics& BonusGameWildSymbolStats() const { return _bonusGameWildSymbolStats; }
    const BasicLongStatistics& BonusGameSpinsStats() const { return _bonusGameSpinsStats; }
    const BasicDoubleStatistics& BonusGameFinalRoundMultiplierStats() const { return _bonusGameFinalRoundMultiplierStats; }
    std::int64_t WonBonusGameCoins() const { return _wonBonusGameCoins; }
    std::int64_t BonusGameRoundsCount() const { return _bonusGameRoundsCount; }

private:
    BasicLongStatistics _bonusGameMultiplierStats;
    BasicLongStatistics _bonusGameWildSymbolStats;
    BasicLongStatistics _bonusGameSpinsStats;
    BasicDoubleStatistics _bonusGameFinalRoundMultiplierStats;
    std::int64_t _wonBonusGameCoins = 0;
    std::int64_t _bonusGameRoundsCount = 0;
};

class RuvudevuvSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<RuvudevuvSimulationData>();
    }
};

}  // namespace game
