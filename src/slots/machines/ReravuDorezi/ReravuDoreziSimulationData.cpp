/*
 * Counts the drawn round multipliers and turns the counts into report groups and JSON.
 * AddRoundResult files each round of this machine under its multiplier in tenths, in one of two
 * maps picked by wasFreeSpin. Integer keys let equal multipliers meet in one entry and keep the
 * maps in ascending numeric order, which Group passes on to the report. SaveCounters and
 * LoadCounters must use the same two table names. Each override runs the base class's part as
 * well, so the common counts stay in step with the tables.
 */
#include "slots/machines/ReravuDorezi/ReravuDoreziSimulationData.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "foundation/extensions/DictExtensions.h"
#include "slots/machines/ReravuDorezi/ReravuDoreziRoundResult.h"

namespace game {
namespace {

// Writes tenths as a decimal without a trailing ".0": 25 gives "2.5" and 30 gives "3". Integer
// division drops the sign of values between -1 and 0, so it is put back by hand: -5 has whole part
// "0" and fraction -5, and gives "-0.5".
std::string TenthsText(ReravuDoreziSimulationData::Tenths tenths) {
    const std::string whole = std::to_string(tenths / 10);
    const auto fraction = tenths % 10;
    if (fraction == 0) return whole;
    return (tenths < 0 && tenths / 10 == 0 ? "-" : "") + whole + "." + std::to_string(fraction < 0 ? -fraction : fraction);
}

// The average is taken over the rounded multipliers, not the drawn ones. Three rounds at 10 tenths
// and one at 25 give (3 + 2.5) / 4 = 1.375, shown as "x1.4".
SimulatorStatGroup Group(const char* name, const std::map<ReravuDoreziSimulationData::Tenths, std::int64_t>& counts) {
    double weighted = 0;
    double total = 0;
    for (const auto& [tenths, count] : counts) {
        weighted += static_cast<double>(tenths) / 10 * static_cast<double>(count);
        total += static_cast<double>(count);
    }
    char average[64];
    // An empty table reports "x0.0" instead of dividing by zero.
    std::snprintf(average, sizeof average, "x%.1f", total > 0 ? weighted / total : 0.0);
    std::vector<SimulatorStatEntry> entries;
    entries.emplace_back("Average", average);
    entries.emplace_back("Multipliers", "");
    for (const auto& [tenths, count] : counts) entries.emplace_back("x" + TenthsText(tenths), std::to_string(count));
    return SimulatorStatGroup(name, std::move(entries));
}

// JSON object names are strings, so the tenths are written as text: 25 becomes "25", which
// LoadTable parses back.
nlohmann::json SaveTable(const std::map<ReravuDoreziSimulationData::Tenths, std::int64_t>& counts) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [tenths, count] : counts) out[std::to_string(tenths)] = count;
    return out;
}

// Reads what SaveTable wrote. A missing table is an error, while an empty object is a valid table
// without counts.
std::map<ReravuDoreziSimulationData::Tenths, std::int64_t> LoadTable(const nlohmann::json& in, const char* key) {
    const auto found = in.find(key);
    if (found == in.end() || !found->is_object())
        throw std::invalid_argument(std::string("the counters have no table \"") + key + "\"");
    std::map<ReravuDoreziSimulationData::Tenths, std::int64_t> counts;
    for (const auto& [name, value] : found->items()) {
        std::size_t used = 0;
        ReravuDoreziSimulationData::Tenths tenths = 0;
        try {
            // stoll stops at the first character that is not part of the number, so "25x" yields
            // 25 with used at 2. Comparing used with the name's length of 3 is what refuses it.
            tenths = std::stoll(name, &used);
        } catch (const std::exception&) {
            // Text that is no number, or one too large for the type, ends in the same bad-entry
            // error below.
            used = 0;
        }
        if (used == 0 || used != name.size() || !value.is_number_integer())
            throw std::invalid_argument(std::string("the counters' table \"") + key + "\" has a bad entry \"" + name + "\"");
        counts[tenths] = value.get<std::int64_t>();
    }
    return counts;
}

}  // namespace

// Rounding also absorbs the drift of the sampled steps: 0.30000001 becomes 3 and 9.9000015 becomes
// 99. Halves show with 0.25, which becomes 2, and 0.75, which becomes 8.
ReravuDoreziSimulationData::Tenths ReravuDoreziSimulationData::RoundToTenths(double multiplier) {
    // The default rounding mode takes halves to the even neighbour.
    return static_cast<Tenths>(std::nearbyint(multiplier * 10));
}

void ReravuDoreziSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                                std::int64_t freeSpins, bool wasFreeSpin) {
    // The common counts take in every result, even one of another class that the type test below
    // then leaves out of the multiplier tables.
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    // The round class is final: a type comparison is enough, and cheaper than a cast on every round.
    if (typeid(result) != typeid(ReravuDoreziRoundResult)) return;
    const auto& round = static_cast<const ReravuDoreziRoundResult&>(result);
    auto& table = wasFreeSpin ? _freeSpinsMultipliersCountByMultiplier : _normalGameMultipliersCountByMultiplier;
    DictExtensions::IncrementDictValueOrSetDefault(table, RoundToTenths(round.RoundMultiplier), 1);
}

std::vector<SimulatorStatGroup> ReravuDoreziSimulationData::GetAdditionalStatGroups() const {
    std::vector<SimulatorStatGroup> groups;
    groups.push_back(Group("Normal Game Multipliers", _normalGameMultipliersCountByMultiplier));
    groups.push_back(Group("FreeSpins Multipliers", _freeSpinsMultipliersCountByMultiplier));
    return groups;
}

void ReravuDoreziSimulationData::Merge(const BaseSlotSimulationData& other) {
    const auto* mine = dynamic_cast<const ReravuDoreziSimulationData*>(&other);
    // Checked before the base merge, so a refused merge leaves these statistics unchanged.
    if (mine == nullptr) throw std::invalid_argument("ReravuDorezi statistics can only merge ReravuDorezi statistics");
    BaseSlotSimulationData::Merge(other);
    AddCounts(_normalGameMultipliersCountByMultiplier, mine->_normalGameMultipliersCountByMultiplier);
    AddCounts(_freeSpinsMultipliersCountByMultiplier, mine->_freeSpinsMultipliersCountByMultiplier);
}

void ReravuDoreziSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    out["NormalGameMultipliers"] = SaveTable(_normalGameMultipliersCountByMultiplier);
    out["FreeSpinsMultipliers"] = SaveTable(_freeSpinsMultipliersCountByMultiplier);
}

void ReravuDoreziSimulationData::LoadCounters(const nlohmann::json& in) {
    BaseSlotSimulationData::LoadCounters(in);
    // LoadTable builds a whole new map before the assignment: loading replaces the counts instead
    // of adding to them, and a bad table leaves the old one in place.
    _normalGameMultipliersCountByMultiplier = LoadTable(in, "NormalGameMultipliers");
    _freeSpinsMultipliersCountByMultiplier = LoadTable(in, "FreeSpinsMultipliers");
}

}  // namespace game
