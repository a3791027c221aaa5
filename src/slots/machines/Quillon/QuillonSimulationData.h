// Quillon's simulator statistics: the common counts plus the jackpots and mini jackpots won and what
// they paid, in one report group "Jackpots": their counts with their shares of the rounds, the win
// rate without them, and the win rate split into the base game, the mini jackpots and the jackpots.
// Merge, SaveCounters and LoadCounters carry the four counters.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class QuillonSimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    std::int64_t MiniJackpots() const { return _miniJackpotsCount; }
    std::int64_t Jackpots() const { return _jackpotsCount; }
    std::int64_t MiniJackpotProfit() const { return _miniJackpotProfit; }
    std::int64_t JackpotProfit() const { return _jackpotProfit; }

private:
    std::int64_t _miniJackpotsCount = 0;
    std::int64_t _jackpotsCount = 0;
    std::int64_t _miniJackpotProfit = 0;
    std::int64_t _jackpotProfit = 0;
};

class QuillonSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<QuillonSimulationData>();
    }
};

}  // namespace game
