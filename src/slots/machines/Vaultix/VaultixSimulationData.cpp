/*
 * Sorts the coins of finished rounds into bonus runs per tier, then reports, merges and stores the
 * closed runs. Rounds must arrive in the order they were played, because _openRunTier and
 * openRunCoins carry a run from one AddRoundResult call to the next. The tier's number is the
 * index into both _stats and the tier names.
 */
#include "slots/machines/Vaultix/VaultixSimulationData.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "slots/machines/Vaultix/VaultixRoundResult.h"
#include "slots/machines/common/LongStatisticsCounters.h"

namespace game {
namespace {

// These names are the report's group titles and, behind "BonusGames_", the keys of the saved
// counters, so renaming one also changes which stored counters can be loaded.
constexpr std::array<const char*, VaultixSimulationData::TiersCount> kTierNames = {"TIER_1", "TIER_2", "TIER_3"};
// The smallest ratio before any run closed, as the report has always shown it.
constexpr double kNoMinimum = 9.223372036854776E18;

std::string Fixed2(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

void VaultixSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                           std::int64_t freeSpins, bool wasFreeSpin) {
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    // The run before is settled first, so a paid round that brings a new bonus closes the old run
    // without adding its own coins to it. Example: a bonus round of 200 coins, free spins of 50
    // and 0, then a paid round at bet 10 record 250 / 10 = 25.
    if (_openRunTier) {
        auto& open = _stats[static_cast<std::size_t>(*_openRunTier)];
        if (wasFreeSpin) {
            if (open.openRunCoins) open.openRunCoins = AddChecked(*open.openRunCoins, result.WonCoins());
        } else if (open.openRunCoins) {
            const double bet = static_cast<double>(result.Bet());
            open.returns.AddValue(bet != 0 ? static_cast<double>(*open.openRunCoins) / bet : 0.0);
            // _openRunTier stays set after the close; the emptied openRunCoins is what keeps later
            // rounds from closing the run again.
            open.openRunCoins.reset();
        }
    }
    if (!result.HasBonusGameResult()) return;
    const auto* round = dynamic_cast<const VaultixRoundResult*>(&result);
    if (round == nullptr || !round->BonusGameResult) return;
    const auto tier = round->BonusGameResult->BonusGameTier();
    auto& run = _stats[static_cast<std::size_t>(tier)];
    run.openRunCoins = AddChecked(run.openRunCoins.value_or(0), result.WonCoins());
    _openRunTier = tier;
}

std::vector<SimulatorStatGroup> VaultixSimulationData::GetAdditionalStatGroups() const {
    std::vector<SimulatorStatGroup> groups;
    for (std::size_t tier = 0; tier < TiersCount; ++tier) {
        const auto& stats = _stats[tier];
        const auto hits = stats.Hits();
        // Hits counts closed runs only: 5 of them in 2000 rounds read "5 (0.25%)".
        const double share = Rounds > 0 ? static_cast<double>(hits) * 100.0 / static_cast<double>(Rounds) : 0.0;
        const double average = hits > 0 ? stats.returns.Average : 0.0;
        const double min = hits > 0 ? stats.returns.Min : kNoMinimum;
        const double max = hits > 0 ? stats.returns.Max : 0.0;
        groups.emplace_back(kTierNames[tier],
                            std::vector<SimulatorStatEntry>{
                                {"Hits", std::to_string(hits) + " (" + Fixed2(share) + "%)"},
                                {"Open WR", "Avg.: " + Fixed2(average) + "\tMin-Max: (" + Fixed2(min) + " - " + Fixed2(max) + ")"}});
    }
    return groups;
}

void VaultixSimulationData::Merge(const BaseSlotSimulationData& other) {
    const auto* mine = dynamic_cast<const VaultixSimulationData*>(&other);
    // The kind is checked before the common counts are added, so a refused merge changes nothing.
    if (mine == nullptr) throw std::invalid_argument("Vaultix statistics can only merge Vaultix statistics");
    BaseSlotSimulationData::Merge(other);
    for (std::size_t tier = 0; tier < TiersCount; ++tier) _stats[tier].returns.Merge(mine->_stats[tier].returns);
}

void VaultixSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    for (std::size_t tier = 0; tier < TiersCount; ++tier)
        SaveDoubleStatistics(out, (std::string("BonusGames_") + kTierNames[tier]).c_str(), _stats[tier].returns);
}

void VaultixSimulationData::LoadCounters(const nlohmann::json& in) {
    // All tiers are read into a local array first, so a tier that fails to load leaves the present
    // counts as they were.
    std::array<BasicDoubleStatistics, TiersCount> loaded;
    for (std::size_t tier = 0; tier < TiersCount; ++tier)
        loaded[tier] = LoadDoubleStatistics(in, (std::string("BonusGames_") + kTierNames[tier]).c_str());
    BaseSlotSimulationData::LoadCounters(in);
    for (std::size_t tier = 0; tier < TiersCount; ++tier) _stats[tier] = BonusGamesStats{loaded[tier], std::nullopt};
    _openRunTier.reset();
}

}  // namespace game
