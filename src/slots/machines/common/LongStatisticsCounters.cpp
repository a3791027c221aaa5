#include "slots/machines/common/LongStatisticsCounters.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace game {

void SaveLongStatistics(nlohmann::json& out, const char* key, const BasicLongStatistics& statistics) {
    out[key] = {{"Count", statistics.Count},
                {"TotalValue", statistics.TotalValue},
                {"Min", statistics.Min},
                {"Max", statistics.Max}};
}

BasicLongStatistics LoadLongStatistics(const nlohmann::json& in, const char* key) {
    const auto bad = [key](const std::string& problem) {
        return std::invalid_argument(std::string("the saved counter ") + key + " " + problem);
    };
    const auto found = in.find(key);
    if (found == in.end()) throw bad("is missing");
    if (!found->is_object()) throw bad("must be an object");
    const auto integer = [&](const char* member) {
        const auto value = found->find(member);
        if (value == found->end() || !value->is_number_integer()) throw bad(std::string("needs the integer ") + member);
        return value->get<std::int64_t>();
    };
    BasicLongStatistics statistics;
    statistics.Count = integer("Count");
    statistics.TotalValue = integer("TotalValue");
    statistics.Min = integer("Min");
    statistics.Max = integer("Max");
    if (statistics.Count < 0) throw bad("has a negative count");
    if (statistics.Count > 0)
        statistics.Average = static_cast<double>(statistics.TotalValue) / static_cast<double>(statistics.Count);
    return statistics;
}

}  // namespace game
