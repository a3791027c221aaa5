// Saving and loading a machine's BasicLongStatistics beside the common counters of its simulator
// statistics: an object of its count, total, smallest and largest value; the average is the total
// over the count again when loaded. A member that is missing or not such an object throws
// std::invalid_argument naming it.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

void SaveLongStatistics(nlohmann::json& out, const char* key, const BasicLongStatistics& statistics);
BasicLongStatistics LoadLongStatistics(const nlohmann::json& in, const char* key);
// The same for BasicDoubleStatistics (its values are numbers, its count an integer).
void SaveDoubleStatistics(nlohmann::json& out, const char* key, const BasicDoubleStatistics& statistics);
BasicDoubleStatistics LoadDoubleStatistics(const nlohmann::json& in, const char* key);

}  // namespace game
