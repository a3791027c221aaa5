/*
 * Collects RevoZuri's statistics round by round and turns them into report groups. AddRoundResult
 * feeds the counters, Merge joins those of separate runs, and SaveCounters and LoadCounters carry
 * them through JSON. Each of these also calls the base class, which keeps the common counts. The
 * sticky-wild figures are sampled once per run of free spins, the other counters in every RevoZuri
 * round.
 */
#include "slots/machines/RevoZuri/RevoZuriSimulationData.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "slots/machines/RevoZuri/RevoZuriRoundResult.h"
#include "slots/machines/common/LongStatisticsCounters.h"

namespace game {
namespace {

// Formats with two decimals, so 2.5 becomes "x2.50"; snprintf cuts text that would overrun the
// buffer.
std::string Times(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "x%.2f", value);
    return text;
}

}  // namespace

void RevoZuriSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                            std::int64_t freeSpins, bool wasFreeSpin) {
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    // The exact type match is what makes the static_cast below valid. Other results add to the
    // common counts alone.
    if (typeid(result) != typeid(RevoZuriRoundResult)) return;
    const auto& round = static_cast<const RevoZuriRoundResult&>(result);
    // freeSpins counts the spin being played, so a paid round arrives with 0.
    if (freeSpins <= 0) ++_paidSpins;
    const bool won = round.WonFreeSpins() > 0;
    if (won) ++_freeSpinsHits;
    for (const auto& entry : round.WildMultipliersBySymbolInstance) {
        ++_totalWildsCount;
        ++_multipliersCountByMultiplier[entry.second];
    }
    // The last free spin closes the run unless it wins more. The round then lists the wilds
    // gathered over the run: multipliers 2, 3 and 5 add a count of 3 and a sum of 10.
    if (freeSpins == 1 && !won) {
        std::int64_t sum = 0;
        for (const auto& entry : round.WildMultipliersBySymbolInstance) sum += entry.second;
        _stickyWildsCount.AddValue(static_cast<std::int64_t>(round.WildMultipliersBySymbolInstance.size()));
        _multipliersSum.AddValue(sum);
    }
}

std::vector<SimulatorStatGroup> RevoZuriSimulationData::GetAdditionalStatGroups() const {
    // Min and Max are used just when a sample exists; with no finished run the report shows 0.
    const auto minOf = [](const BasicLongStatistics& s) { return s.Count > 0 ? static_cast<double>(s.Min) : 0.0; };
    const auto maxOf = [](const BasicLongStatistics& s) { return s.Count > 0 ? static_cast<double>(s.Max) : 0.0; };
    // The guard avoids a division by zero before the first paid spin.
    const float ratio = _paidSpins > 0 ? static_cast<float>(_freeSpinsHits) / static_cast<float>(_paidSpins) : 0.0f;
    std::vector<SimulatorStatEntry> freeSpins{
        {"Free Spins hits", std::to_string(_freeSpinsHits) + " (" + SimulatorStatEntry::Percent(ratio) +
                                " -> Paid Spins / Free Spins hits)"},
        {"", ""},
        {"Min. sticky wilds count", Times(minOf(_stickyWildsCount))},
        {"Avg. sticky wilds count", Times(_stickyWildsCount.Average)},
        {"Max. sticky wilds count", Times(maxOf(_stickyWildsCount))},
        {"", ""},
        {"Min. sum of sticky wilds multipliers", Times(minOf(_multipliersSum))},
        {"Avg. sum of sticky wilds multipliers", Times(_multipliersSum.Average)},
        {"Max sum of sticky wilds multipliers", Times(maxOf(_multipliersSum))},
    };
    std::vector<std::pair<std::int64_t, std::int64_t>> byCount(_multipliersCountByMultiplier.begin(),
                                                               _multipliersCountByMultiplier.end());
    // The map hands over its entries by ascending multiplier and the stable sort keeps that order
    // among equal counts: with x2 seen 7 times, x3 9 times and x5 7 times, the report lists x3,
    // x2, x5.
    std::stable_sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<SimulatorStatEntry> multipliers;
    // AddRoundResult raises the total together with a table entry, so rounds that fill the table
    // also make the divisor positive. In the example above x3 has 9 of 23, about 0.39.
    for (const auto& [multiplier, count] : byCount)
        multipliers.emplace_back("x" + std::to_string(multiplier),
                                 std::to_string(count) + " (" +
                                     SimulatorStatEntry::Percent(static_cast<float>(count) / static_cast<float>(_totalWildsCount)) + ")");
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Free Spins", std::move(freeSpins));
    groups.emplace_back("Wild's Multipliers", std::move(multipliers));
    return groups;
}

void RevoZuriSimulationData::Merge(const BaseSlotSimulationData& other) {
    const auto* mine = dynamic_cast<const RevoZuriSimulationData*>(&other);
    // Checked before the base class merges, so statistics of another kind are refused while this
    // object is still unchanged.
    if (mine == nullptr) throw std::invalid_argument("RevoZuri statistics can only merge RevoZuri statistics");
    BaseSlotSimulationData::Merge(other);
    _paidSpins = AddChecked(_paidSpins, mine->_paidSpins);
    _freeSpinsHits = AddChecked(_freeSpinsHits, mine->_freeSpinsHits);
    _totalWildsCount = AddChecked(_totalWildsCount, mine->_totalWildsCount);
    AddCounts(_multipliersCountByMultiplier, mine->_multipliersCountByMultiplier);
    _stickyWildsCount.Merge(mine->_stickyWildsCount);
    _multipliersSum.Merge(mine->_multipliersSum);
}

void RevoZuriSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    out["PaidSpins"] = _paidSpins;
    out["FreeSpinsHits"] = _freeSpinsHits;
    out["TotalWildsCount"] = _totalWildsCount;
    // JSON object keys are text, so multipliers are written as strings and LoadCounters parses
    // them back. Assigning an object first saves an empty table as {} and not as null.
    auto& counts = out["MultipliersCountByMultiplier"] = nlohmann::json::object();
    for (const auto& [multiplier, count] : _multipliersCountByMultiplier) counts[std::to_string(multiplier)] = count;
    SaveLongStatistics(out, "StickyWildsCount", _stickyWildsCount);
    SaveLongStatistics(out, "StickyWildsMultipliersSum", _multipliersSum);
}

// Values are read into locals and the base class loads before the first member here is assigned,
// so a failure on the way leaves this class's own counters as they were.
void RevoZuriSimulationData::LoadCounters(const nlohmann::json& in) {
    const auto paid = ReadCounter(in, "PaidSpins");
    const auto hits = ReadCounter(in, "FreeSpinsHits");
    const auto total = ReadCounter(in, "TotalWildsCount");
    std::map<std::int64_t, std::int64_t> counts;
    for (const auto& [text, count] : ReadCounterTable(in, "MultipliersCountByMultiplier")) {
        try {
            // stoll throws for a key that does not start with a number or does not fit; the
            // handler turns that into an error naming the counter and the key.
            counts[std::stoll(text)] = count;
        } catch (const std::exception&) {
            throw std::invalid_argument("the saved counter MultipliersCountByMultiplier has the key \"" + text +
                                        "\", not a multiplier");
        }
    }
    auto sticky = LoadLongStatistics(in, "StickyWildsCount");
    auto sums = LoadLongStatistics(in, "StickyWildsMultipliersSum");
    BaseSlotSimulationData::LoadCounters(in);
    _paidSpins = paid;
    _freeSpinsHits = hits;
    _totalWildsCount = total;
    _multipliersCountByMultiplier = std::move(counts);
    _stickyWildsCount = sticky;
    _multipliersSum = sums;
}

}  // namespace game
