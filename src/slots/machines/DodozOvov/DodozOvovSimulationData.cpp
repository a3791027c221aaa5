/*
 * Gathers win rates and ways counts by scatter count while rounds are simulated, then reports,
 * merges, saves and loads them. AddRoundResult is fed the rounds in play order, because a session
 * is spread over several calls: a paid round opens it, free spins add to it, and the next paid
 * round files it in the win-rate table. The ways table is filled at once, respin by respin, so it
 * can hold a scatter count that has no closed session yet. Merging and saving cover the tables but
 * not the open session.
 */
#include "slots/machines/DodozOvov/DodozOvovSimulationData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "slots/machines/DodozOvov/DodozOvovRoundResult.h"
#include "slots/machines/common/LongStatisticsCounters.h"

namespace game {
namespace {

// The ways one respin hit: per hit, the product over its reels of the hit symbols on each reel.
std::int64_t WaysHit(const DodozOvovStickySymbolsRespinResult& respin) {
    // A hit on cells of reels 0, 0, 1, 2, 2 counts 2 × 1 × 2 = 4 ways, and the ways of all hits
    // are added up.
    std::int64_t sum = 0;
    for (const auto& hit : respin.LineHitResults) {
        std::int64_t ways = 1;
        std::int64_t onReel = 0;
        std::int32_t reel = -1;
        for (const auto& cell : hit.HitPositions) {  // the checker lists them reel by reel
            if (cell.first != reel) {
                // Nothing has been counted yet at the first cell, so the guard keeps the product
                // from becoming 0.
                if (onReel > 0) ways *= onReel;
                reel = cell.first;
                onReel = 0;
            }
            ++onReel;
        }
        // No change of reel follows the last one, so its count is multiplied in here.
        if (onReel > 0) ways *= onReel;
        // A hit without positions would still have ways at its starting 1, so it is left out of
        // the sum.
        if (!hit.HitPositions.empty()) sum += ways;
    }
    return sum;
}

template <class Stats>
nlohmann::json SaveByScatters(const std::map<std::int64_t, Stats>& table) {
    // Starts as an object so that an empty table is written as {} and not as null, which
    // LoadByScatters would refuse.
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [scatters, stats] : table) {
        if constexpr (std::is_same_v<Stats, BasicLongStatistics>)
            SaveLongStatistics(out, std::to_string(scatters).c_str(), stats);
        else
            SaveDoubleStatistics(out, std::to_string(scatters).c_str(), stats);
    }
    return out;
}

// Reverses SaveByScatters: each key is turned back into a scatter count and its value read by the
// loader that fits Stats. A missing table, one that is not an object, or a key that does not start
// with a number throws std::invalid_argument, and the caller gets no half-filled table.
template <class Stats>
std::map<std::int64_t, Stats> LoadByScatters(const nlohmann::json& in, const char* key) {
    const auto found = in.find(key);
    if (found == in.end() || !found->is_object())
        throw std::invalid_argument(std::string("the counters have no table \"") + key + "\"");
    std::map<std::int64_t, Stats> table;
    for (const auto& [name, value] : found->items()) {
        std::int64_t scatters = 0;
        try {
            scatters = std::stoll(name);
        } catch (const std::exception&) {
            throw std::invalid_argument("the scatter count \"" + name + "\" of the counters is not a number");
        }
        if constexpr (std::is_same_v<Stats, BasicLongStatistics>)
            table[scatters] = LoadLongStatistics(*found, name.c_str());
        else
            table[scatters] = LoadDoubleStatistics(*found, name.c_str());
    }
    return table;
}

}  // namespace

void DodozOvovSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                             std::int64_t freeSpins, bool wasFreeSpin) {
    // The common counts take in every round, even one whose type the check below turns away.
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    // The round class is final: a type comparison is enough, and cheaper than a cast on every round.
    if (typeid(result) != typeid(DodozOvovRoundResult)) return;
    const auto& round = static_cast<const DodozOvovRoundResult&>(result);
    const std::int64_t coins = result.WonCoins();
    if (!wasFreeSpin) {
        // A bet above 0 marks an open session, which is filed before this paid round may open its
        // own. With a bet of 100, 50 coins in the paid round and 200 and 250 in its free spins,
        // the value added is 500 / 100 = 5.
        if (_sessionBet > 0)
            wrByFsScatters[_currentFreeSpinsSessionScatters].AddValue(static_cast<double>(_currentFreeSpinsSessionCoins) /
                                                                      static_cast<double>(_sessionBet));
        _sessionBet = 0;
        _currentFreeSpinsSessionCoins = 0;
        if (result.WonFreeSpins() > 0) {
            // -1 collects sessions whose paid round won free spins without any scatter hit.
            _currentFreeSpinsSessionScatters =
                result.ScatterHitResults.empty()
                    ? -1
                    : static_cast<std::int64_t>(result.ScatterHitResults.front().HitSymbols.size());
            _currentFreeSpinsSessionCoins = coins;
            _sessionBet = result.Bet();
        }
        return;
    }
    // Free spins leave the scatter count and bet alone, so free spins won during free spins stay
    // in the session that the paid round opened.
    _currentFreeSpinsSessionCoins = AddChecked(_currentFreeSpinsSessionCoins, coins);
    if (const auto& session = round.StickySymbolsRoundResult())
        for (const auto& respin : session->Respins)
            multiwaysByFsScatters[_currentFreeSpinsSessionScatters].AddValue(WaysHit(respin));
}

// Builds the report from the tables alone. Each title carries the scatter count, its closed
// sessions and their share of all closed sessions: 50 of 200 sessions begun with 3 scatters give
// "3 (50, " and then the share 0.25 as a percentage.
std::vector<SimulatorStatGroup> DodozOvovSimulationData::GetAdditionalStatGroups() const {
    std::int64_t sessions = 0;
    for (const auto& [scatters, stats] : wrByFsScatters) sessions += stats.Count;
    const auto title = [&](std::int64_t scatters) {
        const auto found = wrByFsScatters.find(scatters);
        // The ways table may know a scatter count whose session is still open; its title then
        // shows 0 sessions.
        const std::int64_t count = found == wrByFsScatters.end() ? 0 : found->second.Count;
        // The guard avoids dividing 0 by 0 before any session has closed.
        return std::to_string(scatters) + " (" + std::to_string(count) + ", " +
               PercentOneDecimal(sessions > 0 ? static_cast<double>(count) / static_cast<double>(sessions) : 0.0) + ")";
    };
    // Entries ordered by title.
    std::map<std::string, std::string> winRates, ways;
    // Titles begin with the scatter count, so no two are equal and emplace drops none. The order
    // is that of text, which puts 10 before 3.
    for (const auto& [scatters, stats] : wrByFsScatters) winRates.emplace(title(scatters), stats.ToString());
    for (const auto& [scatters, stats] : multiwaysByFsScatters) ways.emplace(title(scatters), stats.ToString());
    const auto entries = [](const std::map<std::string, std::string>& byTitle) {
        std::vector<SimulatorStatEntry> list;
        for (const auto& [name, value] : byTitle) list.emplace_back(name, value);
        return list;
    };
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Free Spins WR by Scatters Count", entries(winRates));
    groups.emplace_back("Multiways hit in Bonus Game per respin by Scatters Count - excluding Wall Feature", entries(ways));
    groups.emplace_back("Multiways hit in normal game - excluding Wall Feature",
                        std::vector<SimulatorStatEntry>{{"Multiways hit", _multiwaysNormalGame.ToString()}});
    return groups;
}

// The type is checked before anything is added, so refused statistics leave this object unchanged.
// A scatter count known only to the other side gets a fresh entry through operator[]. The other
// side's open session is not carried over.
void DodozOvovSimulationData::Merge(const BaseSlotSimulationData& other) {
    const auto* mine = dynamic_cast<const DodozOvovSimulationData*>(&other);
    if (mine == nullptr) throw std::invalid_argument("DodozOvov statistics can only merge DodozOvov statistics");
    BaseSlotSimulationData::Merge(other);
    for (const auto& [scatters, stats] : mine->wrByFsScatters) wrByFsScatters[scatters].Merge(stats);
    for (const auto& [scatters, stats] : mine->multiwaysByFsScatters) multiwaysByFsScatters[scatters].Merge(stats);
    _multiwaysNormalGame.Merge(mine->_multiwaysNormalGame);
}

// The three key names must match those in LoadCounters, or saved counters can't be read back.
void DodozOvovSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    out["FreeSpinsWinRateByScatters"] = SaveByScatters(wrByFsScatters);
    out["MultiwaysByScatters"] = SaveByScatters(multiwaysByFsScatters);
    SaveLongStatistics(out, "MultiwaysNormalGame", _multiwaysNormalGame);
}

// Everything of this class is read into locals first, then the common counters are loaded, and
// only then are the tables replaced. A missing or malformed table therefore throws before any
// member changes.
void DodozOvovSimulationData::LoadCounters(const nlohmann::json& in) {
    auto winRates = LoadByScatters<BasicDoubleStatistics>(in, "FreeSpinsWinRateByScatters");
    auto ways = LoadByScatters<BasicLongStatistics>(in, "MultiwaysByScatters");
    auto normal = LoadLongStatistics(in, "MultiwaysNormalGame");
    BaseSlotSimulationData::LoadCounters(in);
    wrByFsScatters = std::move(winRates);
    multiwaysByFsScatters = std::move(ways);
    _multiwaysNormalGame = normal;
}

}  // namespace game
