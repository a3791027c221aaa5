// Saving and loading a machine's BasicLongStatistics (and BasicDoubleStatistics) beside the common
// counters of its simulator statistics: an object of its count, total, smallest and largest value;
// the average is the total over the count again when loaded; the reports' one-decimal percentage; and
// the free-spin chains' win rates by the scatters that started them. A member that is missing or not
// such an object throws std::invalid_argument naming it.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

void SaveLongStatistics(nlohmann::json& out, const char* key, const BasicLongStatistics& statistics);
BasicLongStatistics LoadLongStatistics(const nlohmann::json& in, const char* key);
void SaveDoubleStatistics(nlohmann::json& out, const char* key, const BasicDoubleStatistics& statistics);
BasicDoubleStatistics LoadDoubleStatistics(const nlohmann::json& in, const char* key);

// "{0:P1}" in the invariant culture: 0.1234 is "12.3%".
std::string PercentOneDecimal(double fraction);

// The free-spin scatters of a round whose hit paid free spins: how many started its chain.
std::int64_t FreeSpinsScatters(const BaseSlotRoundResult& round);
// The "Free Spins WR by Scatters Count" entries: per scatter count "{count} ({chains}, {share:P1})",
// the chains' win rates, ordered by title.
std::vector<SimulatorStatEntry> WinRateByScattersEntries(const std::map<std::int64_t, BasicDoubleStatistics>& winRates);

// The free-spin chains' win rates by the scatters that started them, for machines whose paid round
// wins its free spins with scatters: a chain is the paid round that won free spins and its free
// rounds; its coins over its bet are recorded under its scatter count (the hit instances of the
// trigger's first scatter hit, -1 without one) once the next paid round arrives, so the last chain
// of a run is not recorded. A trigger right after a chain closes that chain first, its own coins
// starting the chain it opens.
class FreeSpinsChainWinRates {
public:
    void AddRound(const BaseSlotRoundResult& round, bool wasFreeSpin);
    const std::map<std::int64_t, BasicDoubleStatistics>& ByScatters() const { return _byScatters; }
    std::vector<SimulatorStatEntry> Entries() const { return WinRateByScattersEntries(_byScatters); }
    // The open chain is not carried: workers and saved runs each close their own.
    void Merge(const FreeSpinsChainWinRates& other);
    void Save(nlohmann::json& out, const char* key) const;
    // Throws std::invalid_argument when the member is missing or not such a table.
    void Load(const nlohmann::json& in, const char* key);

private:
    std::map<std::int64_t, BasicDoubleStatistics> _byScatters;
    std::int64_t _currentScatters = 0;
    std::int64_t _currentCoins = 0;
    std::int64_t _currentBet = 0;
};

}  // namespace game
