// DaDadaDaraduvur's simulator statistics: the common counts plus the summed wild multiplier of every
// line hit made with wilds ("Multipliers"); the bonus games, their respins, the coins of the rounds
// that had one and their share of all coins, the multipliers of the sticky wilds at the end and their
// sum, and the new wilds per respin ("Bonus Game"); and the multipliers and count of the paid
// screens' line wilds ("Normal Game"). Merge, SaveCounters and LoadCounters carry every figure.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class DaDadaDaraduvurSimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    const BasicLongStatistics& LineHitMultiplier() const { return _lineHitMultiplier; }
    std::int64_t BonusGames() const { return _bonusGames; }
    const BasicLongStatistics& BonusRespins() const { return _bonusRespins; }
    const BasicLongStatistics& BonusProfit() const { return _bonusProfit; }
    const BasicLongStatistics& BonusWildMultiplier() const { return _bonusWildMultiplier; }
    const BasicLongStatistics& BonusMultipliersSum() const { return _bonusMultipliersSum; }
    const BasicLongStatistics& BonusWildsPerSpin() const { return _bonusWildsPerSpin; }
    const BasicLongStatistics& NormalWildMultiplier() const { return _normalWildMultiplier; }
    const BasicLongStatistics& NormalWildsPerSpin() const { return _normalWildsPerSpin; }

private:
    BasicLongStatistics _lineHitMultiplier;
    std::int64_t _bonusGames = 0;
    BasicLongStatistics _bonusRespins;
    BasicLongStatistics _bonusProfit;
    BasicLongStatistics _bonusWildMultiplier;
    BasicLongStatistics _bonusMultipliersSum;
    BasicLongStatistics _bonusWildsPerSpin;
    BasicLongStatistics _normalWildMultiplier;
    BasicLongStatistics _normalWildsPerSpin;
};

class DaDadaDaraduvurSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<DaDadaDaraduvurSimulationData>();
    }
};

}  // namespace game
