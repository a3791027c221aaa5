/*
 * Gathers DuzeDovori's free-spin statistics on top of the common simulator counts. AddRoundResult
 * feeds a count per row multiplier, a multiplier sum and a line hit count; the report derives
 * percentages and an average from them. Merge, SaveCounters and LoadCounters carry the same three
 * values, so a new counter has to be added to each of them.
 */
#include "slots/machines/DuzeDovori/DuzeDovoriSimulationData.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "slots/machines/DuzeDovori/DuzeDovoriRoundResult.h"

namespace game {
namespace {

// Digits grouped by three with commas.
std::string Grouped(std::int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Works from the right so that earlier insertions do not shift later positions: 1234567
    // becomes 1234,567 at index 4, then 1,234,567 at index 1.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return value < 0 ? "-" + digits : digits;
}

// The format must take exactly one double; text beyond 47 characters is cut off.
std::string Fixed(double value, const char* format) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

void DuzeDovoriSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                              std::int64_t freeSpins, bool wasFreeSpin) {
    // The round class is final, so comparing the exact type misses no subclass and makes the
    // static cast valid.
    if (typeid(result) == typeid(DuzeDovoriRoundResult)) {
        const auto& round = static_cast<const DuzeDovoriRoundResult&>(result);
        if (const auto* bonus = round.BonusGameRoundResults()) {
            // Each row adds one count, including rows without wilds, which count under 1.
            for (const auto multiplier : bonus->RowMultipliers()) ++_rowMultipliersCount[multiplier];
            _bonusGameLineHits += static_cast<std::int64_t>(round.LineHitResults.size());
            _multiplierSum += round.MultipliersSum();
        }
    }
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
}

std::vector<SimulatorStatGroup> DuzeDovoriSimulationData::GetAdditionalStatGroups() const {
    std::vector<SimulatorStatEntry> entries;
    const double rounds = static_cast<double>(FreeSpinRounds);
    for (const auto& [multiplier, count] : _rowMultipliersCount) {
        // The factor 0.25 stands for four rows a round: 100 counts over 100 free-spin rounds are
        // 100 of 400 rows, or 25%.
        const double share = rounds > 0 ? static_cast<double>(count) * 100 * 0.25 / rounds : 0.0;
        entries.emplace_back("x" + std::to_string(multiplier), Grouped(count) + " (" + Fixed(share, "%.1f") + "%)");
    }
    // With no hits the divisor becomes 1, so the average reads x0.0 instead of dividing by zero.
    const double hits = _bonusGameLineHits > 0 ? static_cast<double>(_bonusGameLineHits) : 1.0;
    entries.emplace_back("Avg. multiplier per line hit", "x" + Fixed(static_cast<double>(_multiplierSum) / hits, "%.1f"));
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Row multipliers in Bonus Game", std::move(entries));
    return groups;
}

void DuzeDovoriSimulationData::Merge(const BaseSlotSimulationData& other) {
    const auto* mine = dynamic_cast<const DuzeDovoriSimulationData*>(&other);
    // Tested before the common counters are merged, so a mismatch changes nothing.
    if (mine == nullptr) throw std::invalid_argument("DuzeDovori statistics can only merge DuzeDovori statistics");
    BaseSlotSimulationData::Merge(other);
    AddCounts(_rowMultipliersCount, mine->_rowMultipliersCount);
    _multiplierSum = AddChecked(_multiplierSum, mine->_multiplierSum);
    _bonusGameLineHits = AddChecked(_bonusGameLineHits, mine->_bonusGameLineHits);
}

void DuzeDovoriSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    auto& counts = out["RowMultipliersCount"] = nlohmann::json::object();
    // JSON object keys are text, so the multipliers are written as strings and parsed back in
    // LoadCounters.
    for (const auto& [multiplier, count] : _rowMultipliersCount) counts[std::to_string(multiplier)] = count;
    out["MultiplierSum"] = _multiplierSum;
    out["BonusGameLineHits"] = _bonusGameLineHits;
}

// Parses its own counters into locals and assigns them after the common ones have loaded, so an
// exception on the way leaves these three fields as they were.
void DuzeDovoriSimulationData::LoadCounters(const nlohmann::json& in) {
    std::map<std::int64_t, std::int64_t> counts;
    for (const auto& [text, count] : ReadCounterTable(in, "RowMultipliersCount")) {
        try {
            std::size_t used = 0;
            const auto multiplier = std::stoll(text, &used);
            // stoll stops at the first character that is not a digit: for "5x" it returns 5 with
            // one character used, and this check refuses the key. The throw lands in the catch
            // below, which names the counter.
            if (used != text.size()) throw std::invalid_argument(text);
            counts[multiplier] = count;
        } catch (const std::exception&) {
            throw std::invalid_argument("the saved counter RowMultipliersCount has the key \"" + text +
                                        "\", not a multiplier");
        }
    }
    const auto sum = ReadCounter(in, "MultiplierSum");
    const auto hits = ReadCounter(in, "BonusGameLineHits");
    BaseSlotSimulationData::LoadCounters(in);
    _rowMultipliersCount = std::move(counts);
    _multiplierSum = sum;
    _bonusGameLineHits = hits;
}

}  // namespace game
