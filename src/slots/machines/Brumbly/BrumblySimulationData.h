// Brumbly's simulator statistics: the common counts plus the bonus game's ("Bonus Game"): the
// collectors of each bonus game, the money symbols drawn in free spins, the total bet multiple each
// bonus game collected (collectors × multiple × money multiplier), the money symbols collected (once
// per collector) and their share by bet multiple. A bonus game closes at its last free spin that wins
// no more. Merge, SaveCounters and LoadCounters carry every closed figure.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class BrumblySimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    std::int64_t CollectedMoneySymbols() const { return _collectedMoneySymbols; }
    std::int64_t DrawnMoneySymbolsDuringBonusGames() const { return _sumOfDrawnMoneySymbolsDuringBonusGames; }
    const BasicLongStatistics& CollectorsPerBonusGame() const { return _collectedWildsStats; }
    const BasicLongStatistics& TotalMultiplierPerBonusGame() const { return _totalCollectedMoneySymbolsMultiplierInSingleBonusGameStats; }
    const std::map<std::int64_t, std::int64_t>& CollectedByBetMultiplier() const { return _sumOfCollectedMoneySymbolsByBetMultiplierValue; }

private:
    std::int64_t _collectedMoneySymbols = 0;
    std::int64_t _sumOfDrawnMoneySymbolsDuringBonusGames = 0;
    BasicLongStatistics _collectedWildsStats;
    std::map<std::int64_t, std::int64_t> _sumOfCollectedMoneySymbolsByBetMultiplierValue;
    BasicLongStatistics _totalCollectedMoneySymbolsMultiplierInSingleBonusGameStats;
    // The open bonus game.
    std::int64_t _sumOfDrawnCollectorSymbolInBonusGame = 0;
    std::int64_t _totalCollectedMoneySymbolsMultiplierInSingleBonusGame = 0;
};

class BrumblySimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<BrumblySimulationData>();
    }
};

}  // namespace game
