// Vaultix's simulator statistics: the common counts plus, per bonus tier, the closed bonus runs and
// what each returned in bets. A run opens with the round of a bonus (its coins, the bonus's own and
// the round's ordinary ones), takes the coins of the free-spin rounds after it, and closes at the
// next paid round, which divides the run's coins by its bet; a free-spin round that opens a bonus
// counts its coins under both tiers' runs. One group per tier (TIER_1, TIER_2, TIER_3) with "Hits"
// ("{runs} ({share of all rounds:0.00}%)") and "Open WR" ("Avg.: ..\tMin-Max: (.. - ..)"). Merge,
// SaveCounters and LoadCounters carry the closed runs; a run still open stays with its worker.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "slots/engine/SlotConfig.h"
#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class VaultixSimulationData : public BaseSlotSimulationData {
public:
    static constexpr std::size_t TiersCount = 3;

    struct BonusGamesStats {
        // Hits is Count; the ratios are of the run's coins to the closing paid round's bet.
        BasicDoubleStatistics returns;
        std::optional<std::int64_t> openRunCoins;
        std::int64_t Hits() const { return returns.Count; }
    };

    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    const BonusGamesStats& Stats(BonusGameTier tier) const { return _stats[static_cast<std::size_t>(tier)]; }

private:
    std::array<BonusGamesStats, TiersCount> _stats;
    std::optional<BonusGameTier> _openRunTier;
};

class VaultixSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<VaultixSimulationData>();
    }
};

}  // namespace game
