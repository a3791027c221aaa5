// ZidezirOziz's simulator statistics: the common counts plus the card games and the multiplier each
// won, in "Bonus Game" ("Bonus hits") and "Bonus Game Results".
#pragma once

#include <memory>
#include <optional>

#include "slots/machines/common/BonusDrawSimulationData.h"

namespace game {

class ZidezirOzizSimulationData : public BonusDrawSimulationData {
public:
    ZidezirOzizSimulationData() : BonusDrawSimulationData({"Bonus Game", "Bonus hits", "Bonus Game Results"}) {}

protected:
    std::optional<std::int64_t> DrawnValue(const BaseSlotRoundResult& result) const override;
};

class ZidezirOzizSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<ZidezirOzizSimulationData>();
    }
};

}  // namespace game
