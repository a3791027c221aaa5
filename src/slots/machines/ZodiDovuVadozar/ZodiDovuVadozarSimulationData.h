// ZodiDovuVadozar's simulator statistics: the common counts plus one report group, "Bonus Game": the
// bonus hits, the bonus totals as bet multiples, and per prize kind how many of it landed during a
// bonus (trigger screen included), largest average first. Merged, saved and loaded with the common
// counters.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class ZodiDovuVadozarSimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    std::int64_t BonusGameHits() const { return _bonusGameHits; }
    const BasicDoubleStatistics& BonusGameTotalBetMultiplier() const { return _bonusGameTotalBetMultiplierStats; }
    const std::map<std::string, BasicLongStatistics>& PrizeSymbolsAtEndOfBonusGame() const {
        return _numberOfPrizeSymbolsBySymbolNameAtEndOfBonusGame;
    }

private:
    BasicDoubleStatistics _bonusGameTotalBetMultiplierStats;
    std::map<std::string, BasicLongStatistics> _numberOfPrizeSymbolsBySymbolNameAtEndOfBonusGame;
    std::int64_t _bonusGameHits = 0;
};

class ZodiDovuVadozarDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<ZodiDovuVadozarSimulationData>();
    }
};

}  // namespace game
