// ZuDeruvuzaDarezi's simulator statistics: the common counts plus, per finished bonus game, the
// gnome's final size, the wilds it collected and its prize over the bet. A bonus game ends on its last
// free spin (a count of 1 that won nothing). Four report groups: "Max gnome symbol size in bonus game",
// "Wilds statistics", "Win rate" and "Bonus Game". Merge, SaveCounters and LoadCounters carry the
// finished games' tables, so workers and saved runs add up exactly.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class ZuDeruvuzaDareziSimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    const std::map<std::int64_t, std::int64_t>& BonusGamesByFinalGnomeSize() const { return _gamesByFinalSize; }
    const BasicLongStatistics& CollectedWildsStats() const { return _collectedWildsStats; }
    const BasicDoubleStatistics& PrizePerBetStats() const { return _prizePerBetStats; }

private:
    std::map<std::int64_t, std::int64_t> _gamesByFinalSize;
    BasicLongStatistics _collectedWildsStats;
    BasicDoubleStatistics _prizePerBetStats;
    // The running bonus game.
    std::int64_t _collectedWilds = 0;
    std::int64_t _prize = 0;
};

class ZuDeruvuzaDareziSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<ZuDeruvuzaDareziSimulationData>();
    }
};

}  // namespace game
