/*
 * Collects this machine's simulator statistics round by round and reports, merges, saves and
 * restores them. AddRoundResult keeps an open free-spins session in the _session fields across
 * calls, so rounds have to arrive in the order played; its totals move from there into the
 * statistics when they are closed. The reporting, merging and saving of this class's counts read
 * the statistics, not the open session.
 */
#include "slots/machines/DeredAdoriridure/DeredAdoriridureSimulationData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "slots/machines/DeredAdoriridure/DeredAdoriridureRoundResult.h"
#include "slots/machines/common/LongStatisticsCounters.h"

namespace game {
namespace {

// The keys have to match those LoadStats reads. Average is stored as well and taken back as it
// was, not recomputed.
template <class Stats>
nlohmann::json SaveStats(const Stats& stats) {
    return {{"Count", stats.Count}, {"Total", stats.TotalValue}, {"Min", stats.Min}, {"Max", stats.Max},
            {"Average", stats.Average}};
}

// find gives end() for a value that is not an object too, so such input is reported as a missing
// key. The returned reference lives only as long as the document.
const nlohmann::json& Member(const nlohmann::json& in, const char* key) {
    const auto it = in.find(key);
    if (it == in.end()) throw std::invalid_argument(std::string("the counters have no \"") + key + "\"");
    return *it;
}

double ReadReal(const nlohmann::json& in, const char* key) {
    const auto& value = Member(in, key);
    if (!value.is_number()) throw std::invalid_argument(std::string("the counter \"") + key + "\" is not a number");
    return value.get<double>();
}

// The base's counter reader, for the helpers outside the class.
struct BaseSlotSimulationDataReader : BaseSlotSimulationData {
    static std::int64_t Counter(const nlohmann::json& in, const char* key) { return ReadCounter(in, key); }
};

// Whole-number statistics read their values as counters, real ones as numbers.
template <class Stats>
Stats LoadStats(const nlohmann::json& value) {
    Stats stats;
    // if constexpr drops the other branch, so the lambda returns std::int64_t for whole-number
    // statistics and double for real ones; a plain if would give it two return types and not
    // compile.
    const auto read = [&](const char* key) {
        if constexpr (std::is_same_v<Stats, BasicLongStatistics>)
            return BaseSlotSimulationDataReader::Counter(value, key);
        else
            return ReadReal(value, key);
    };
    stats.Count = BaseSlotSimulationDataReader::Counter(value, "Count");
    stats.TotalValue = read("Total");
    stats.Min = read("Min");
    stats.Max = read("Max");
    stats.Average = ReadReal(value, "Average");
    return stats;
}

}  // namespace

// A paid round first closes the session before it, then opens one if it won free spins; a free
// spin adds to the open one. With bet 100, a starting round of 50 coins and free spins of 200 and
// 250, the next paid round adds 500 / 100 = 5 under the starting scatter count.
void DeredAdoriridureSimulationData::AddRoundResult(const KVSlotController& controller,
                                                    const BaseSlotRoundResult& result, std::int64_t freeSpins,
                                                    bool wasFreeSpin) {
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    // The round class is final: a type comparison is enough, and cheaper than a cast on every round.
    if (typeid(result) != typeid(DeredAdoriridureRoundResult)) return;
    const auto& mystery = static_cast<const DeredAdoriridureRoundResult&>(result).MysteryRoundResult();
    const std::int64_t coins = result.WonCoins();
    if (!wasFreeSpin) {
        // A zero scatter count means no session to close, and the bet test keeps the division away
        // from zero. _sessionBet is not reset below, as the zero count already bars its use.
        if (_sessionScatters > 0 && _sessionBet > 0)
            _winRateByScatters[_sessionScatters].AddValue(static_cast<double>(_sessionCoins) /
                                                          static_cast<double>(_sessionBet));
        _sessionScatters = 0;
        _sessionCoins = 0;
        _sessionStickySymbols = 0;
        if (!mystery.Respins().empty()) {
            ++_respinFires;
            // Each screen counts just the cells it added: 2, 1 and 0 make 3 for the chain.
            std::int64_t sticky = 0;
            for (const auto& screen : mystery.Respins())
                sticky += static_cast<std::int64_t>(screen.AddedMysterySymbolsPositions().size());
            _respinStickySymbols.AddValue(sticky);
        }
        // The starting round's own coins belong to the session. Its chain, if any, is in the
        // counts above but not in the plain-round statistic.
        if (result.WonFreeSpins() > 0) {
            _sessionScatters = FreeSpinsScatters(result);
            _sessionCoins = coins;
            _sessionBet = result.Bet();
        } else {
            // A round without a chain adds 0, so the average runs over plain rounds, not over
            // chains: 0, 0 and 3 screens average 1.
            _normalGameRespins.AddValue(static_cast<std::int64_t>(mystery.Respins().size()));
        }
        return;
    }
    _sessionCoins = AddChecked(_sessionCoins, coins);
    if (mystery.MysterySymbolsPositions())
        _sessionStickySymbols += static_cast<std::int64_t>(mystery.MysterySymbolsPositions()->size());
    if (freeSpins == 1) {
        _freeSpinsStickySymbols.AddValue(_sessionStickySymbols);
        _sessionStickySymbols = 0;
    }
}

std::vector<SimulatorStatGroup> DeredAdoriridureSimulationData::GetAdditionalStatGroups() const {
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Free Spins WR by Scatters Count", WinRateByScattersEntries(_winRateByScatters));
    groups.emplace_back("Bonus game sticky symbols",
                        std::vector<SimulatorStatEntry>{{"Sticky symbols stats", _freeSpinsStickySymbols.ToString()}});
    groups.emplace_back(
        "Respins", std::vector<SimulatorStatEntry>{
                       {"Respin fires", std::to_string(_respinFires)},
                       {"Sticky symbols per respins session", _respinStickySymbols.ToString()},
                       {"Normal game respins stats", _normalGameRespins.ToString()}});
    return groups;
}

// The type is checked before anything is added, so a refused merge leaves these statistics
// unchanged. A scatter count not yet present here is created by operator[] and then merged.
void DeredAdoriridureSimulationData::Merge(const BaseSlotSimulationData& other) {
    const auto* mine = dynamic_cast<const DeredAdoriridureSimulationData*>(&other);
    if (mine == nullptr)
        throw std::invalid_argument("DeredAdoriridure statistics can only merge DeredAdoriridure statistics");
    BaseSlotSimulationData::Merge(other);
    for (const auto& [scatters, stats] : mine->_winRateByScatters) _winRateByScatters[scatters].Merge(stats);
    _freeSpinsStickySymbols.Merge(mine->_freeSpinsStickySymbols);
    _respinFires = AddChecked(_respinFires, mine->_respinFires);
    _respinStickySymbols.Merge(mine->_respinStickySymbols);
    _normalGameRespins.Merge(mine->_normalGameRespins);
}

void DeredAdoriridureSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    nlohmann::json byScatters = nlohmann::json::object();
    // JSON object keys are strings, so the count is written in decimal and parsed back by
    // LoadCounters.
    for (const auto& [scatters, stats] : _winRateByScatters) byScatters[std::to_string(scatters)] = SaveStats(stats);
    out["FreeSpinsWinRateByScatters"] = byScatters;
    out["FreeSpinsStickySymbols"] = SaveStats(_freeSpinsStickySymbols);
    out["RespinFires"] = _respinFires;
    out["RespinStickySymbols"] = SaveStats(_respinStickySymbols);
    out["NormalGameRespins"] = SaveStats(_normalGameRespins);
}

void DeredAdoriridureSimulationData::LoadCounters(const nlohmann::json& in) {
    std::map<std::int64_t, BasicDoubleStatistics> byScatters;
    const auto& table = Member(in, "FreeSpinsWinRateByScatters");
    if (!table.is_object()) throw std::invalid_argument("the counter \"FreeSpinsWinRateByScatters\" is not a table");
    for (const auto& [key, value] : table.items()) {
        std::int64_t scatters = 0;
        // std::stoll throws one type for text and another for a number out of range; both become
        // one error naming the key.
        try {
            scatters = std::stoll(key);
        } catch (const std::exception&) {
            throw std::invalid_argument("the scatter count \"" + key + "\" of the counters is not a number");
        }
        byScatters[scatters] = LoadStats<BasicDoubleStatistics>(value);
    }
    auto freeSpinsSticky = LoadStats<BasicLongStatistics>(Member(in, "FreeSpinsStickySymbols"));
    const auto fires = ReadCounter(in, "RespinFires");
    auto respinSticky = LoadStats<BasicLongStatistics>(Member(in, "RespinStickySymbols"));
    auto normal = LoadStats<BasicLongStatistics>(Member(in, "NormalGameRespins"));
    // The base loads only after this class's counters have all parsed, and the members are
    // assigned last, so a malformed counter of this class throws with the object still unchanged.
    BaseSlotSimulationData::LoadCounters(in);
    _winRateByScatters = std::move(byScatters);
    _freeSpinsStickySymbols = freeSpinsSticky;
    _respinFires = fires;
    _respinStickySymbols = respinSticky;
    _normalGameRespins = normal;
}

}  // namespace game
