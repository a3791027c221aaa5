/*
 * Turns statistics into JSON and back, formats them for reports, and groups free-spin chains by
 * their scatter count. One pair of templates serves both the whole-number and the real statistics,
 * and the public functions only pick the type. FreeSpinsChainWinRates saves its table through the
 * same functions, with one member per scatter count. Its AddRound must see the rounds in play
 * order, because the chain being built lives in the object between calls.
 */
#include "slots/machines/common/LongStatisticsCounters.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "slots/engine/RoundResults.h"

namespace game {
namespace {

// The average is not written, since LoadStatistics derives it from the total and the count.
template <class Stats>
void SaveStatistics(nlohmann::json& out, const char* key, const Stats& statistics) {
    out[key] = {{"Count", statistics.Count},
                {"TotalValue", statistics.TotalValue},
                {"Min", statistics.Min},
                {"Max", statistics.Max}};
}

// Whole-number statistics read integers, real ones any number; the count is always an integer.
template <class Stats>
Stats LoadStatistics(const nlohmann::json& in, const char* key) {
    // Builds the exception without throwing it, so each check reads as "throw bad(...)" and every
    // message names the counter.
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
    // Real statistics accept integers too, because JSON may hold a whole value such as 5 without a
    // decimal point.
    const auto number = [&](const char* member) {
        if constexpr (std::is_same_v<Stats, BasicLongStatistics>) {
            return integer(member);
        } else {
            const auto value = found->find(member);
            if (value == found->end() || !value->is_number()) throw bad(std::string("needs the number ") + member);
            return value->template get<double>();
        }
    };
    Stats statistics;
    statistics.Count = integer("Count");
    statistics.TotalValue = number("TotalValue");
    statistics.Min = number("Min");
    statistics.Max = number("Max");
    if (statistics.Count < 0) throw bad("has a negative count");
    // A count of 0 leaves the average at its default and avoids a division by zero.
    if (statistics.Count > 0)
        statistics.Average = static_cast<double>(statistics.TotalValue) / static_cast<double>(statistics.Count);
    return statistics;
}

}  // namespace

void SaveLongStatistics(nlohmann::json& out, const char* key, const BasicLongStatistics& statistics) {
    SaveStatistics(out, key, statistics);
}

BasicLongStatistics LoadLongStatistics(const nlohmann::json& in, const char* key) {
    return LoadStatistics<BasicLongStatistics>(in, key);
}

void SaveDoubleStatistics(nlohmann::json& out, const char* key, const BasicDoubleStatistics& statistics) {
    SaveStatistics(out, key, statistics);
}

BasicDoubleStatistics LoadDoubleStatistics(const nlohmann::json& in, const char* key) {
    return LoadStatistics<BasicDoubleStatistics>(in, key);
}

std::string PercentOneDecimal(double fraction) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f%%", fraction * 100.0);
    return text;
}

std::int64_t FreeSpinsScatters(const BaseSlotRoundResult& round) {
    // Adds up every scatter hit that paid free spins, so two such hits of 3 symbols each give 6.
    std::int64_t count = 0;
    for (const auto& hit : round.ScatterHitResults)
        if (hit.Symbol != nullptr && hit.Symbol->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS &&
            hit.PayoutValue() > 0)
            count += static_cast<std::int64_t>(hit.HitSymbols.size());
    return count;
}

std::vector<SimulatorStatEntry> WinRateByScattersEntries(const std::map<std::int64_t, BasicDoubleStatistics>& winRates) {
    std::int64_t chains = 0;
    for (const auto& [scatters, stats] : winRates) chains += stats.Count;
    // Titles sort as text, so "10 (...)" comes before "3 (...)". With 2 of 8 chains under 3
    // scatters the title is "3 (2, 25.0%)".
    std::map<std::string, std::string> byTitle;
    for (const auto& [scatters, stats] : winRates)
        byTitle.emplace(std::to_string(scatters) + " (" + std::to_string(stats.Count) + ", " +
                            PercentOneDecimal(static_cast<double>(stats.Count) / static_cast<double>(chains)) + ")",
                        stats.ToString());
    std::vector<SimulatorStatEntry> entries;
    for (auto& [title, value] : byTitle) entries.emplace_back(title, value);
    return entries;
}

void FreeSpinsChainWinRates::AddRound(const BaseSlotRoundResult& round, bool wasFreeSpin) {
    // Only a paid round closes a chain. A bet of 100 that wins 50 with 3 scatters, then free
    // rounds of 150 and 200, records 400 / 100 = 4.0 under 3 when the next paid round arrives.
    if (!wasFreeSpin) {
        if (_currentScatters != 0 && _currentBet > 0)
            _byScatters[_currentScatters].AddValue(static_cast<double>(_currentCoins) / static_cast<double>(_currentBet));
        _currentScatters = 0;
        _currentCoins = 0;
        if (round.WonFreeSpins() <= 0) return;
        // Without a hit the count is -1 rather than 0, because 0 in _currentScatters means that no
        // chain is open.
        _currentScatters =
            round.ScatterHitResults.empty() ? -1 : static_cast<std::int64_t>(round.ScatterHitResults.front().HitSymbols.size());
        // Kept from the paid round, so the whole chain is measured against the bet that bought it.
        _currentBet = round.Bet();
    }
    if (_currentScatters != 0) _currentCoins = CheckedAdd(_currentCoins, round.WonCoins());
}

void FreeSpinsChainWinRates::Merge(const FreeSpinsChainWinRates& other) {
    for (const auto& [scatters, stats] : other._byScatters) _byScatters[scatters].Merge(stats);
}

void FreeSpinsChainWinRates::Save(nlohmann::json& out, const char* key) const {
    nlohmann::json table = nlohmann::json::object();
    // JSON member names are text, so the count is written as a string, and -1 becomes "-1".
    for (const auto& [scatters, stats] : _byScatters) SaveDoubleStatistics(table, std::to_string(scatters).c_str(), stats);
    out[key] = std::move(table);
}

void FreeSpinsChainWinRates::Load(const nlohmann::json& in, const char* key) {
    if (!in.contains(key) || !in.at(key).is_object())
        throw std::invalid_argument(std::string("the saved statistics have no table ") + key);
    // Filled aside and moved in only at the end, so a bad member throws and leaves the present
    // table as it was.
    std::map<std::int64_t, BasicDoubleStatistics> loaded;
    for (const auto& [name, value] : in.at(key).items()) {
        std::int64_t scatters = 0;
        try {
            scatters = std::stoll(name);
        } catch (const std::exception&) {
            throw std::invalid_argument(std::string("the saved table ") + key + " has the member " + name);
        }
        loaded[scatters] = LoadDoubleStatistics(in.at(key), name.c_str());
    }
    _byScatters = std::move(loaded);
    // Any chain open before the load is dropped, so its coins cannot be recorded into the loaded
    // table.
    _currentScatters = 0;
    _currentCoins = 0;
}

}  // namespace game
