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

namespace {

std::invalid_argument Bad(const char* key, const std::string& problem) {
    return std::invalid_argument(std::string("the saved counter ") + key + " " + problem);
}

const nlohmann::json& Saved(const nlohmann::json& in, const char* key) {
    const auto found = in.find(key);
    if (found == in.end()) throw Bad(key, "is missing");
    if (!found->is_object()) throw Bad(key, "must be an object");
    return *found;
}

}  // namespace

BasicLongStatistics LoadLongStatistics(const nlohmann::json& in, const char* key) {
    const auto bad = [key](const std::string& problem) { return Bad(key, problem); };
    const nlohmann::json& saved = Saved(in, key);
    const auto integer = [&](const char* member) {
        const auto value = saved.find(member);
        if (value == saved.end() || !value->is_number_integer()) throw bad(std::string("needs the integer ") + member);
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

void SaveDoubleStatistics(nlohmann::json& out, const char* key, const BasicDoubleStatistics& statistics) {
    out[key] = {{"Count", statistics.Count},
                {"TotalValue", statistics.TotalValue},
                {"Min", statistics.Min},
                {"Max", statistics.Max}};
}

BasicDoubleStatistics LoadDoubleStatistics(const nlohmann::json& in, const char* key) {
    const nlohmann::json& saved = Saved(in, key);
    const auto number = [&](const char* member) {
        const auto value = saved.find(member);
        if (value == saved.end() || !value->is_number()) throw Bad(key, std::string("needs the number ") + member);
        return value->get<double>();
    };
    const auto count = saved.find("Count");
    if (count == saved.end() || !count->is_number_integer()) throw Bad(key, "needs the integer Count");
    BasicDoubleStatistics statistics;
    statistics.Count = count->get<std::int64_t>();
    statistics.TotalValue = number("TotalValue");
    statistics.Min = number("Min");
    statistics.Max = number("Max");
    if (statistics.Count < 0) throw Bad(key, "has a negative count");
    if (statistics.Count > 0) statistics.Average = statistics.TotalValue / static_cast<double>(statistics.Count);
    return statistics;
}

}  // namespace game
