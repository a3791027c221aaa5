// DuzuzuzEzazav's simulator statistics: the common counts plus three report groups, "Respins" (the
// passes after the first per round: the most and the average), "Multipliers" (the ladder step each
// round's last pass reached, over all rounds, paid rounds and free-spin rounds) and "Multipliers
// Count" (rounds by that step, smallest first, with their share of all rounds). Merge, SaveCounters
// and LoadCounters carry every count.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class DuzuzuzEzazavSimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    // Passes after the first, per round.
    const BasicLongStatistics& Respins() const { return _respins; }
    const BasicLongStatistics& AllMultipliers() const { return _allMultipliers; }
    const BasicLongStatistics& StandardMultipliers() const { return _standardMultipliers; }
    const BasicLongStatistics& BonusMultipliers() const { return _bonusMultipliers; }
    // Step reached -> rounds.
    const std::map<std::int64_t, std::int64_t>& MultiplierCounts() const { return _multiplierCounts; }

private:
    BasicLongStatistics _respins;
    BasicLongStatistics _allMultipliers;
    BasicLongStatistics _standardMultipliers;
    BasicLongStatistics _bonusMultipliers;
    std::map<std::int64_t, std::int64_t> _multiplierCounts;
};

class DuzuzuzEzazavSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<DuzuzuzEzazavSimulationData>();
    }
};

}  // namespace game
