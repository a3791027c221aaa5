// RezudUzurOzivo's simulator statistics: the common counts plus the major and mini jackpots won, in one
// report group "Jackpot". Merge, SaveCounters and LoadCounters carry both counters, so workers and
// saved runs add up exactly.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class RezudUzurOzivoSimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    std::int64_t MajorJackpots() const { return _majorJackpotsCounter; }
    std::int64_t MiniJackpots() const { return _miniJackpotsCounter; }

private:
    std::int64_t _majorJackpotsCounter = 0;
    std::int64_t _miniJackpotsCounter = 0;
};

class RezudUzurOzivoSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<RezudUzurOzivoSimulationData>();
    }
};

}  // namespace game
