// The simulator statistics of the book machines (BookOfX and ZevaReRivadavad): the common counts and,
// for now, no report group of their own.
#pragma once

#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class BookOfXSimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override { return {}; }
};

class BookOfXSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<BookOfXSimulationData>();
    }
};

}  // namespace game
