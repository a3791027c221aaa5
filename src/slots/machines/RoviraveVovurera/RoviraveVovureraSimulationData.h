// RoviraveVovurera's simulator statistics: the common counts plus one report group, "Bonus Game": the
// bonus games played (against the simulated rounds) and those that won free spins (against the bonus
// games). Merged, saved and loaded with the common counters.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class RoviraveVovureraSimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    std::int64_t BonusGames() const { return _bonusGames; }
    std::int64_t BonusGamesWithFreeSpins() const { return _additionalFreeSpinsDuringBonusGamesCount; }

private:
    std::int64_t _additionalFreeSpinsDuringBonusGamesCount = 0;
    std::int64_t _bonusGames = 0;
};

class RoviraveVovureraSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<RoviraveVovureraSimulationData>();
    }
};

}  // namespace game
