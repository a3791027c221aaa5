// ZazavedUdurer's simulator statistics: the common counts and no report group of its own.
#pragma once

#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class ZazavedUdurerSimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override { return {}; }
};

class ZazavedUdurerSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<ZazavedUdurerSimulationData>();
    }
};

}  // namespace game
