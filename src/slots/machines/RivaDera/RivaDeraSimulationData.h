// RivaDera's simulator statistics: the common counts plus the gift picks ("Bonus Game": their count and
// share of all rounds) and each prize drawn by name ("Bonus Game Symbols": most drawn first, with its
// share of all drawn prizes). Merge, SaveCounters and LoadCounters carry every figure.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class RivaDeraSimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    std::int64_t BonusGames() const { return _bonusGames; }
    const std::map<std::string, std::int64_t>& PrizesByName() const { return _prizesByName; }

private:
    std::int64_t _bonusGames = 0;
    std::map<std::string, std::int64_t> _prizesByName;
};

class RivaDeraSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<RivaDeraSimulationData>();
    }
};

}  // namespace game
