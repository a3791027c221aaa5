// DidovErU's simulator statistics (RereruroVizizadi's too): the common counts plus the wheel's
// ("Bonus Game": rounds with a game, the summed bet multiplier, the spins and the initial spins per
// game) and how often each reward was hit ("Wheel Spin Results", most frequent first, ties in the
// order first seen). Merge, SaveCounters and LoadCounters carry every figure, so workers and saved
// runs add up exactly. A new reward pair is the only thing that allocates.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"
#include "slots/machines/DidovErU/BonusGame/WheelSegment.h"

namespace game {

class DidovErUSimulationData : public BaseSlotSimulationData {
public:
    struct RewardCount {
        WheelSegment::Reward type = WheelSegment::Reward::BET_MULTIPLIER;
        std::int64_t value = 0;
        std::int64_t count = 0;
    };

    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    std::int64_t BonusGames() const { return _bonusGames; }
    std::int64_t BonusWheelSpins() const { return _bonusWheelSpins; }
    const std::vector<RewardCount>& BonusGameResults() const { return _bonusGameResults; }
    const BasicLongStatistics& WheelMultiplierStats() const { return _wheelMultiplierStats; }
    const BasicLongStatistics& WheelSpinsStats() const { return _wheelSpinsStats; }
    const BasicLongStatistics& InitialWheelSpinsStats() const { return _initialWheelSpinsStats; }

private:
    void Count(WheelSegment::Reward type, std::int64_t value, std::int64_t count);

    std::int64_t _bonusGames = 0;
    // In the order first seen.
    std::vector<RewardCount> _bonusGameResults;
    std::int64_t _bonusWheelSpins = 0;
    BasicLongStatistics _wheelMultiplierStats;
    BasicLongStatistics _wheelSpinsStats;
    BasicLongStatistics _initialWheelSpinsStats;
};

class DidovErUSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<DidovErUSimulationData>();
    }
};

}  // namespace game
