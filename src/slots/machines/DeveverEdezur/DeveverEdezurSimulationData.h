// DeveverEdezur's simulator statistics: the common counts and no report group of its own.
#pragma once

#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class DeveverEdezurSimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override { return {}; }
};

class DeveverEdezurSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<DeveverEdezurSimulationData>();
    }
};

}  // namespace game
