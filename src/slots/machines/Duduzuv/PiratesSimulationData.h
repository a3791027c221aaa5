// Duduzuv's simulator statistics: the common counts plus the bonus games and the multiplier each drew,
// in "Free Spins" ("Free Spins hits") and "Free Spins Multiplier".
#pragma once

#include <memory>
#include <optional>

#include "slots/machines/common/BonusDrawSimulationData.h"

namespace game {

class PiratesSimulationData : public BonusDrawSimulationData {
public:
    PiratesSimulationData() : BonusDrawSimulationData({"Free Spins", "Free Spins hits", "Free Spins Multiplier"}) {}

protected:
    std::optional<std::int64_t> DrawnValue(const BaseSlotRoundResult& result) const override;
};

class PiratesSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<PiratesSimulationData>();
    }
};

}  // namespace game
