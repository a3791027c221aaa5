// ZiviVizori's simulator statistics: the common counts plus one report group, "Bonus Game": the sticky
// wilds a bonus game ends with ("StickyWilds count"), the multiplier of every line hit ("Bonus Line
// Hit X") and the multiplier of every sticky wild a bonus game ends with ("StickyWilds
// multipliers"). Merged, saved and loaded with the common counters.
#pragma once

#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class ZiviVizoriSimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    const BasicLongStatistics& StickyWildsCount() const { return _stickyWildsCount; }
    const BasicLongStatistics& BonusHitMultipliers() const { return _bonusHitMultipliers; }
    const BasicLongStatistics& BonusSymbolMultipliers() const { return _bonusSymbolMultipliers; }

private:
    BasicLongStatistics _stickyWildsCount;
    BasicLongStatistics _bonusHitMultipliers;
    BasicLongStatistics _bonusSymbolMultipliers;
};

class ZiviVizoriSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<ZiviVizoriSimulationData>();
    }
};

}  // namespace game
