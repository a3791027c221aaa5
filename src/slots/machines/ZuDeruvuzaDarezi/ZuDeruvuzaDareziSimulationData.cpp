/*
 * Gathers bonus game statistics round by round, then reports, merges, saves and restores them.
 * AddRoundResult keeps running totals of wilds and coins, and moves them into the finished-game
 * statistics when a bonus game ends, so rounds must arrive in the order they were played. Merging
 * and saving carry the finished games and leave out a game still running.
 */
#include "slots/machines/ZuDeruvuzaDarezi/ZuDeruvuzaDareziSimulationData.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "slots/machines/ZuDeruvuzaDarezi/ZuDeruvuzaDareziRoundResult.h"

namespace game {
namespace {

// Text longer than 63 characters would be cut to fit the buffer.
std::string Fixed3(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// The reference points into the given JSON, which must outlive its use.
const nlohmann::json& RequireObject(const nlohmann::json& in, const char* key) {
    const auto found = in.find(key);
    if (found == in.end() || !found->is_object())
        throw std::invalid_argument(std::string("the counters have no \"") + key + "\"");
    return *found;
}

double ReadReal(const nlohmann::json& in, const char* key) {
    const auto found = in.find(key);
    if (found == in.end() || !found->is_number())
        throw std::invalid_argument(std::string("the counters have no number \"") + key + "\"");
    return found->get<double>();
}

// A statistics record as the counters keep it, and back.
template <class Stats>
nlohmann::json SaveStats(const Stats& stats) {
    return {{"Count", stats.Count}, {"Total", stats.TotalValue}, {"Min", stats.Min}, {"Max", stats.Max},
            {"Average", stats.Average}};
}

// Long statistics read their total and bounds through readCounter, as integers, and the others
// read them as reals. Count goes through readCounter for both kinds, and Average is a real for
// both.
template <class Stats>
Stats LoadStats(const nlohmann::json& in, const char* key,
                std::int64_t (*readCounter)(const nlohmann::json&, const char*)) {
    const auto& saved = RequireObject(in, key);
    Stats stats;
    stats.Count = readCounter(saved, "Count");
    stats.Average = ReadReal(saved, "Average");
    if constexpr (std::is_same_v<Stats, BasicLongStatistics>) {
        stats.TotalValue = readCounter(saved, "Total");
        stats.Min = readCounter(saved, "Min");
        stats.Max = readCounter(saved, "Max");
    } else {
        stats.TotalValue = ReadReal(saved, "Total");
        stats.Min = ReadReal(saved, "Min");
        stats.Max = ReadReal(saved, "Max");
    }
    return stats;
}

}  // namespace

void ZuDeruvuzaDareziSimulationData::AddRoundResult(const KVSlotController& controller,
                                                    const BaseSlotRoundResult& result, std::int64_t freeSpins,
                                                    bool wasFreeSpin) {
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    // The round class is final: a type comparison is enough, and cheaper than a cast on every round.
    if (typeid(result) != typeid(ZuDeruvuzaDareziRoundResult)) return;
    const auto& round = static_cast<const ZuDeruvuzaDareziRoundResult&>(result);
    // The paid round that starts the bonus game can already collect wilds, so this sum is not
    // limited to free spins.
    for (const auto& step : round.WildsCollections) _collectedWilds += step.CollectedWilds;
    // Coins count only in free spins, so the prize leaves out the line wins of the paid round that
    // started the game.
    if (freeSpins > 0) _prize = AddChecked(_prize, round.WonCoins());
    // A count of 1 is the last spin left, unless this round won more. With 1 left and 3 won the
    // game goes on, and the totals keep growing.
    if (freeSpins == 1 && round.WonFreeSpins() == 0) {
        // CurrentGnomeSymbolSize is the size before this round's wilds were collected, so the last
        // step, if there is one, holds the newer size. A round at size 3 whose last step reached 4
        // counts as 4.
        const auto size = round.WildsCollections.empty() ? round.CurrentGnomeSymbolSize
                                                         : round.WildsCollections.back().GnomeSymbolSizeAfterWildsCollection;
        ++_gamesByFinalSize[size];
        _collectedWildsStats.AddValue(_collectedWilds);
        // A bet of 0 is replaced by 1 to avoid dividing by zero.
        const double bet = round.Bet() > 0 ? static_cast<double>(round.Bet()) : 1.0;
        _prizePerBetStats.AddValue(static_cast<double>(_prize) / bet);
        _collectedWilds = 0;
        _prize = 0;
    }
}

std::vector<SimulatorStatGroup> ZuDeruvuzaDareziSimulationData::GetAdditionalStatGroups() const {
    std::vector<SimulatorStatEntry> sizes;
    for (const auto& [size, count] : _gamesByFinalSize)
        sizes.emplace_back(std::to_string(size) + "x" + std::to_string(size), std::to_string(count));
    const double cost = Cost > 0 ? static_cast<double>(Cost) : 1.0;
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Max gnome symbol size in bonus game", std::move(sizes));
    groups.emplace_back("Wilds statistics",
                        std::vector<SimulatorStatEntry>{{"Collected wilds", _collectedWildsStats.ToString()}});
    // Takes the free-spin share out of the profit: a cost of 1000, a profit of 900 and a free-spin
    // profit of 300 give 0.600.
    groups.emplace_back("Win rate", std::vector<SimulatorStatEntry>{
                                        {"Win rate comes from normal game",
                                         Fixed3(static_cast<double>(Profit - FreeSpinProfit) / cost)}});
    groups.emplace_back("Bonus Game",
                        std::vector<SimulatorStatEntry>{{"Bet Multiplier (Total Reward)", _prizePerBetStats.ToString()}});
    return groups;
}

void ZuDeruvuzaDareziSimulationData::Merge(const BaseSlotSimulationData& other) {
    // Despite its name, this pointer is the other object seen as this class. The type is checked
    // before the base merge, so a refused merge changes no counters.
    const auto* mine = dynamic_cast<const ZuDeruvuzaDareziSimulationData*>(&other);
    if (mine == nullptr)
        throw std::invalid_argument("ZuDeruvuzaDarezi statistics can only merge ZuDeruvuzaDarezi statistics");
    BaseSlotSimulationData::Merge(other);
    AddCounts(_gamesByFinalSize, mine->_gamesByFinalSize);
    _collectedWildsStats.Merge(mine->_collectedWildsStats);
    _prizePerBetStats.Merge(mine->_prizePerBetStats);
}

void ZuDeruvuzaDareziSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    SaveNumberedCounterTable(out, "BonusGamesByFinalGnomeSize", _gamesByFinalSize);
    out["CollectedWilds"] = SaveStats(_collectedWildsStats);
    out["PrizePerBet"] = SaveStats(_prizePerBetStats);
}

// This class's values are read into locals before the base loads, so a missing or malformed entry
// among them throws while the object is still unchanged. The fields are assigned last, when
// nothing is left to read.
void ZuDeruvuzaDareziSimulationData::LoadCounters(const nlohmann::json& in) {
    auto bySize = ReadNumberedCounterTable(in, "BonusGamesByFinalGnomeSize");
    const auto wildsStats = LoadStats<BasicLongStatistics>(in, "CollectedWilds", &ReadCounter);
    const auto prizeStats = LoadStats<BasicDoubleStatistics>(in, "PrizePerBet", &ReadCounter);
    BaseSlotSimulationData::LoadCounters(in);
    _gamesByFinalSize = std::move(bySize);
    _collectedWildsStats = wildsStats;
    _prizePerBetStats = prizeStats;
}

}  // namespace game
