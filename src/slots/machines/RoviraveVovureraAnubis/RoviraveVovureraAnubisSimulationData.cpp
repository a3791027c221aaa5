/*
 * Turns a stream of simulated rounds into per-session statistics. AddRoundResult gathers the
 * running session in plain fields, and CloseSession files them as one sample in each map under the
 * session's key. Reporting, merging and saving read those maps, so the figures of a session still
 * running don't appear in them. Rounds must arrive in play order, because a free spin is credited
 * to whichever session is open.
 */
#include "slots/machines/RoviraveVovureraAnubis/RoviraveVovureraAnubisSimulationData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "slots/machines/RoviraveVovureraAnubis/RoviraveVovureraAnubisRoundResult.h"
#include "slots/machines/common/LongStatisticsCounters.h"

namespace game {
namespace {

// "{key} ({sessions}, {share:P1})" per key, ordered by title.
template <class Stats>
std::vector<SimulatorStatEntry> ByKey(const std::map<std::int64_t, Stats>& samples) {
    // The session total is the divisor of each share, so it needs a pass of its own first. With
    // counts of 30 and 10 the total is 40 and the shares are 75% and 25%. An empty map skips every
    // loop and divides nothing.
    std::int64_t sessions = 0;
    for (const auto& [key, stats] : samples) sessions += stats.Count;
    // Titles sort as text, not as numbers: key -1 comes first, and a key of 10 would come before
    // 3.
    std::map<std::string, std::string> byTitle;
    for (const auto& [key, stats] : samples)
        byTitle.emplace(std::to_string(key) + " (" + std::to_string(stats.Count) + ", " +
                            PercentOneDecimal(static_cast<double>(stats.Count) / static_cast<double>(sessions)) + ")",
                        stats.ToString());
    std::vector<SimulatorStatEntry> entries;
    for (auto& [title, value] : byTitle) entries.emplace_back(title, value);
    return entries;
}

template <class Stats, class Save>
void SaveMap(nlohmann::json& out, const char* name, const std::map<std::int64_t, Stats>& samples, Save save) {
    // Assigning a fresh object replaces whatever stood under this name, and an empty map is still
    // written as an empty object, which LoadMap requires to be present.
    auto& table = out[name] = nlohmann::json::object();
    for (const auto& [key, stats] : samples) save(table, std::to_string(key).c_str(), stats);
}

template <class Stats, class Load>
std::map<std::int64_t, Stats> LoadMap(const nlohmann::json& in, const char* name, Load load) {
    // A missing table is an error and not an empty map, so saved data lacking one of the counters
    // is refused.
    const auto table = in.find(name);
    if (table == in.end() || !table->is_object())
        throw std::invalid_argument(std::string("the saved counter ") + name + " must be an object");
    std::map<std::int64_t, Stats> samples;
    for (const auto& [key, value] : table->items()) {
        // JSON keys are text, so each is parsed back to a number. std::stoll throws
        // invalid_argument when it finds no number and out_of_range for one past 64 bits; both are
        // logic_errors, so one catch covers them.
        try {
            samples[std::stoll(key)] = load(*table, key.c_str());
        } catch (const std::logic_error&) {
            throw std::invalid_argument(std::string("the saved counter ") + name + " has the key \"" + key +
                                        "\", not a scatter count");
        }
    }
    return samples;
}

template <class Stats>
void MergeMap(std::map<std::int64_t, Stats>& into, const std::map<std::int64_t, Stats>& from) {
    // A key known only to the other side gets an empty entry here first, so its samples are taken
    // over rather than dropped.
    for (const auto& [key, stats] : from) into[key].Merge(stats);
}

}  // namespace

// Does nothing without an open session, so a run of paid rounds that win no free spins adds no
// samples.
void RoviraveVovureraAnubisSimulationData::CloseSession() {
    if (!_open) return;
    // A bet of 0 has no win rate and would divide by zero. Such a session still counts in the
    // other four maps, so their counts can be higher than this one's.
    if (_bet > 0) _sessions.winRate[_key].AddValue(static_cast<double>(_coins) / static_cast<double>(_bet));
    _sessions.multiplier[_key].AddValue(_multiplier);
    _sessions.addSymbols[_key].AddValue(_adds);
    _sessions.multiplySymbols[_key].AddValue(_multiplies);
    _sessions.clustersWithX[_key].AddValue(_withX);
    _open = false;
}

void RoviraveVovureraAnubisSimulationData::AddRoundResult(const KVSlotController& controller,
                                                          const BaseSlotRoundResult& result, std::int64_t freeSpins,
                                                          bool wasFreeSpin) {
    // The result class is final, so an exact type match is enough for the static_cast. Any other
    // result type reaches only the base counts below.
    if (typeid(result) == typeid(RoviraveVovureraAnubisRoundResult)) {
        const auto& round = static_cast<const RoviraveVovureraAnubisRoundResult&>(result);
        const bool won = round.WonFreeSpins() > 0;
        if (round.IsJackpot) ++_jackpotHits;
        // A paid round ends the previous session before it can open its own; the order matters,
        // since opening overwrites the fields that CloseSession reads.
        if (freeSpins <= 0) {
            CloseSession();
            if (won) {
                _open = true;
                _key = round.ScatterHitResults.empty() ? -1 : static_cast<std::int64_t>(round.ScatterHitResults.front().HitSymbols.size());
                _bet = round.Bet();
                _coins = 0;
                _adds = _multiplies = _withX = 0;
                _multiplier = 1;
            }
        }
        // The paid round that opens a session counts towards it too. At a bet of 100, an opening
        // win of 50 and free spins winning 200 and 150 make 400 coins, a win rate of 4. Free spins
        // won during the session extend it and keep its key.
        if (_open && (freeSpins > 0 || won)) {
            _coins = AddChecked(_coins, round.WonCoins());
            for (const auto& entry : round.MultiplierSymbolsHitInfo)
                ++(entry.MultiplierType() == MultiplierType::ADD ? _adds : _multiplies);
            _withX += round.ClustersWithXHit;
            // Overwritten and not summed, so the last round's value is what remains at closing.
            _multiplier = round.FreeSpinsMultiplier;
        }
    }
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
}

std::vector<SimulatorStatGroup> RoviraveVovureraAnubisSimulationData::GetAdditionalStatGroups() const {
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Free Spins WR by Scatters Count", ByKey(_sessions.winRate));
    groups.emplace_back("Jackpot", std::vector<SimulatorStatEntry>{{"Jackpot hits", std::to_string(_jackpotHits)}});
    groups.emplace_back("Total multiplier by Scatters Count", ByKey(_sessions.multiplier));
    groups.emplace_back("+ type Multiplier Symbols by Scatters Count", ByKey(_sessions.addSymbols));
    groups.emplace_back("x type Multiplier Symbols by Scatters Count", ByKey(_sessions.multiplySymbols));
    groups.emplace_back("Clasters with X Symbol by Scatters Count", ByKey(_sessions.clustersWithX));
    return groups;
}

void RoviraveVovureraAnubisSimulationData::Merge(const BaseSlotSimulationData& other) {
    // The kind is checked before anything is added, so a refused merge leaves these statistics
    // unchanged.
    const auto* mine = dynamic_cast<const RoviraveVovureraAnubisSimulationData*>(&other);
    if (mine == nullptr)
        throw std::invalid_argument("RoviraveVovureraAnubis statistics can only merge RoviraveVovureraAnubis statistics");
    BaseSlotSimulationData::Merge(other);
    _jackpotHits += mine->_jackpotHits;
    MergeMap(_sessions.winRate, mine->_sessions.winRate);
    MergeMap(_sessions.multiplier, mine->_sessions.multiplier);
    MergeMap(_sessions.addSymbols, mine->_sessions.addSymbols);
    MergeMap(_sessions.multiplySymbols, mine->_sessions.multiplySymbols);
    MergeMap(_sessions.clustersWithX, mine->_sessions.clustersWithX);
}

void RoviraveVovureraAnubisSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    // These names are the saved format: LoadCounters looks up the same ones, so both must change
    // together.
    out["JackpotHits"] = _jackpotHits;
    SaveMap(out, "FreeSpinsWinRateByScatters", _sessions.winRate, &SaveDoubleStatistics);
    SaveMap(out, "TotalMultiplierByScatters", _sessions.multiplier, &SaveLongStatistics);
    SaveMap(out, "AddSymbolsByScatters", _sessions.addSymbols, &SaveLongStatistics);
    SaveMap(out, "MultiplySymbolsByScatters", _sessions.multiplySymbols, &SaveLongStatistics);
    SaveMap(out, "ClustersWithXByScatters", _sessions.clustersWithX, &SaveLongStatistics);
}

void RoviraveVovureraAnubisSimulationData::LoadCounters(const nlohmann::json& in) {
    const auto jackpot = in.find("JackpotHits");
    if (jackpot == in.end() || !jackpot->is_number_integer())
        throw std::invalid_argument("the saved counter JackpotHits must be an integer");
    // All maps are read into a local first and the base counters after them, so a bad map throws
    // before any member has changed.
    Sessions sessions;
    sessions.winRate = LoadMap<BasicDoubleStatistics>(in, "FreeSpinsWinRateByScatters", &LoadDoubleStatistics);
    sessions.multiplier = LoadMap<BasicLongStatistics>(in, "TotalMultiplierByScatters", &LoadLongStatistics);
    sessions.addSymbols = LoadMap<BasicLongStatistics>(in, "AddSymbolsByScatters", &LoadLongStatistics);
    sessions.multiplySymbols = LoadMap<BasicLongStatistics>(in, "MultiplySymbolsByScatters", &LoadLongStatistics);
    sessions.clustersWithX = LoadMap<BasicLongStatistics>(in, "ClustersWithXByScatters", &LoadLongStatistics);
    BaseSlotSimulationData::LoadCounters(in);
    _jackpotHits = jackpot->get<std::int64_t>();
    _sessions = std::move(sessions);
}

}  // namespace game
