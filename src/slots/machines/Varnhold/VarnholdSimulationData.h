// Varnhold's simulator statistics: the common counts plus, for the paid rounds ("Normal Game") and
// the free spins ("Bonus Game") apart, the reels with a duel per round, each duel's winning
// multiplier and the multiplier of each line hit that reaches the duel reels in an expanded round;
// the bonus group adds each free-spin chain's coins in bets, recorded at its last free spin. Merge,
// SaveCounters and LoadCounters carry every figure.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class VarnholdSimulationData : public BaseSlotSimulationData {
public:
    struct Group {
        BasicLongStatistics pvpSymbolsPerSpin;
        BasicLongStatistics pvpMultiplier;
        BasicLongStatistics multipliedLinesMultiplier;
        void Merge(const Group& other);
    };

    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    const Group& NormalGame() const { return _normal; }
    const Group& BonusGame() const { return _bonus; }
    const BasicDoubleStatistics& BonusGameReward() const { return _bonusReward; }

private:
    Group _normal;
    Group _bonus;
    BasicDoubleStatistics _bonusReward;
    // The coins of the free-spin chain running on this worker.
    std::int64_t _chainCoins = 0;
};

class VarnholdSimulationDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<VarnholdSimulationData>();
    }
};

}  // namespace game
