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

}  // namespace game
