// RodAzudedi's simulator statistics: the common counts plus the card games and the multiplier each
// won, in "Bonus Game" ("Bonus hits") and "Bonus Game Results", and the jackpot rounds in "Jackpot"
// ("Jackpot hits"). Merge, SaveCounters and LoadCounters carry every figure.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "slots/machines/common/BonusDrawSimulationData.h"

namespace game {

class RodAzudediSimulationData : public BonusDrawSimulationData {
public:
    RodAzudediSimulationData() : BonusDrawSimulationData({"Bonus Game", "Bonus hits", "Bonus Game Results"}) {}

    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    std::int64_t JackpotHits() const { return _jackpotHits; }

protected:
    std::optional<std::int64_t> DrawnValue(const BaseSlotRoundResult& result) const override;

private:
    std::int64_t _jackpotHits = 0;
};

class RodAzudediSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<RodAzudediSimulationData>();
    }
};

}  // namespace game
