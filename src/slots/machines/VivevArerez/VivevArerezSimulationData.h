// VivevArerez's simulator statistics: the common counts plus the finished bonus games, their final
// points and, per checkpoint row (0 points, then 5, 10, 15), how many games passed the row and how
// many ended on it. A bonus game is counted when the next paid spin is added, with the points its last
// round reached. Two report groups, "Bonus Game" and "Bonus Game Checkpoint Stats". Merge,
// SaveCounters and LoadCounters carry the counts (a worker's unfinished last game is not counted).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class VivevArerezSimulationData : public BaseSlotSimulationData {
public:
    struct CheckpointData {
        std::int32_t Index = 0;
        std::int32_t Points = 0;
        std::int64_t HitCount = 0;
        std::int64_t CompleteCount = 0;
        void IncrementHit() { ++HitCount; }
        void IncrementCompleted() { ++CompleteCount; }
    };

    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    std::int64_t BonusGames() const { return _bonusGames; }
    const BasicLongStatistics& BonusPointsStats() const { return _bonusPointsStats; }
    const std::vector<CheckpointData>& Checkpoints() const;

private:
    void UpdateCheckpoints(std::int32_t points);

    // The points of the last round added, when it had a bonus result (the result itself may be
    // reused by the machine once the spin is let go).
    std::optional<std::int32_t> _previousRoundBonusPoints;
    BasicLongStatistics _bonusPointsStats;
    mutable std::vector<CheckpointData> _checkpoints;
    std::int64_t _bonusGames = 0;
};

class VivevArerezSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<VivevArerezSimulationData>();
    }
};

}  // namespace game
