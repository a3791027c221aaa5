/*
 * Collects statistics from finished rounds and turns them into report groups, merged totals or
 * JSON. Each round passes through the base class first and then adds to this machine's counters,
 * which the other methods only combine, store, restore or format. Percentages are worked out when
 * the groups are requested, so merging needs to add counts alone. A new counter has to be carried
 * through Merge, SaveCounters and LoadCounters alike, or it is lost on one of those paths.
 */
#include "slots/machines/VudiraDadurude/VudiraDadurudeSimulationData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "slots/machines/VudiraDadurude/VudiraDadurudeRoundResult.h"
#include "slots/machines/common/LongStatisticsCounters.h"

namespace game {
namespace {

// "x{0}", "{0} ({1:P})" per key, ascending.
void AddShares(std::vector<SimulatorStatEntry>& entries, const std::map<std::int64_t, std::int64_t>& counts, std::int64_t of) {
    // The map's order gives the ascending keys. A count of 3 out of 8 passes 0.375 to Percent, and
    // a total of 0 gives 0 instead of dividing by zero.
    for (const auto& [key, count] : counts)
        entries.emplace_back("x" + std::to_string(key),
                             std::to_string(count) + " (" +
                                 SimulatorStatEntry::Percent(of > 0 ? static_cast<double>(count) / static_cast<double>(of) : 0.0) +
                                 ")");
}

}  // namespace

void VudiraDadurudeSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                                  std::int64_t freeSpins, bool wasFreeSpin) {
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    // The round class is final: a type comparison is enough, and cheaper than a cast on every round.
    if (typeid(result) != typeid(VudiraDadurudeRoundResult)) return;
    const auto& round = static_cast<const VudiraDadurudeRoundResult&>(result);
    if (round.IsJackpotHitInNormalGame) ++_normalGameJackpots;
    // Key 0 gathers the rounds without an insertion, which includes free spins, and those where a
    // quantity of 0 was drawn.
    ++_roundsByInserted[round.NumberOfJackpotSymbolsInDraw];
    // The empty check keeps back() valid below.
    if (const auto* bonus = round.BonusGameResult(); bonus != nullptr && !bonus->BonusGameRounds.empty()) {
        ++_bonusGames;
        // Rounds hold running totals, so the last opened gift alone has the final count and tells
        // whether the jackpot was reached.
        const auto& last = bonus->BonusGameRounds.back();
        if (last.IsJackpot) ++_bonusGameJackpots;
        ++_bonusGamesByCollected[last.SumOfCurrentlyCollectedJackpotSymbols];
    }
    for (const auto& hit : round.LineHitResults) {
        // A hit worth 600 on a symbol paying 200 for that length records 3; the division drops any
        // remainder. A missing symbol or a payout of 0 records 0, so the hit still adds a value.
        const std::int64_t payout = hit.HitSymbol != nullptr ? hit.HitSymbol->GetPayoutForChainHitLength(hit.Length()) : 0;
        _multiways.AddValue(payout != 0 ? hit.PayoutValue / payout : 0);
    }
}

std::vector<SimulatorStatGroup> VudiraDadurudeSimulationData::GetAdditionalStatGroups() const {
    std::vector<SimulatorStatEntry> normal{{"Jackpot Hits", std::to_string(_normalGameJackpots)},
                                           {"", ""},
                                           {"Number of jackpot symbols at single spin", "Number of hits"}};
    // The share here is of the base class's Rounds, whereas the collected counts below are shares
    // of the bonus games only.
    AddShares(normal, _roundsByInserted, Rounds);
    std::vector<SimulatorStatEntry> bonus{{"Bonus Game Hits", std::to_string(_bonusGames)},
                                          {"Jackpot Hits", std::to_string(_bonusGameJackpots)},
                                          {"", ""},
                                          {"Number of collected jackpot symbols at the end of the bonus game", "Number of hits"}};
    AddShares(bonus, _bonusGamesByCollected, _bonusGames);
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Normal Game", std::move(normal));
    groups.emplace_back("Bonus Game", std::move(bonus));
    groups.emplace_back("Multiways", std::vector<SimulatorStatEntry>{{"Stats", _multiways.ToString()}});
    return groups;
}

void VudiraDadurudeSimulationData::Merge(const BaseSlotSimulationData& other) {
    // The type is tested before the base class merges, so statistics of another kind are refused
    // with these totals unchanged.
    const auto* theirs = dynamic_cast<const VudiraDadurudeSimulationData*>(&other);
    if (theirs == nullptr) throw std::invalid_argument("VudiraDadurude statistics can only merge VudiraDadurude statistics");
    BaseSlotSimulationData::Merge(other);
    _normalGameJackpots = AddChecked(_normalGameJackpots, theirs->_normalGameJackpots);
    _bonusGames = AddChecked(_bonusGames, theirs->_bonusGames);
    _bonusGameJackpots = AddChecked(_bonusGameJackpots, theirs->_bonusGameJackpots);
    AddCounts(_roundsByInserted, theirs->_roundsByInserted);
    AddCounts(_bonusGamesByCollected, theirs->_bonusGamesByCollected);
    _multiways.Merge(theirs->_multiways);
}

void VudiraDadurudeSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    // LoadCounters looks the values up by these same key names, so the two methods must change
    // together.
    out["NormalGameJackpots"] = _normalGameJackpots;
    out["BonusGames"] = _bonusGames;
    out["BonusGameJackpots"] = _bonusGameJackpots;
    SaveNumberedCounterTable(out, "RoundsByInsertedSymbols", _roundsByInserted);
    SaveNumberedCounterTable(out, "BonusGamesByCollectedSymbols", _bonusGamesByCollected);
    SaveLongStatistics(out, "Multiways", _multiways);
}

void VudiraDadurudeSimulationData::LoadCounters(const nlohmann::json& in) {
    // Everything is read into locals first. If one of these reads throws, neither the base
    // counters nor the members below have been touched.
    const auto normal = ReadCounter(in, "NormalGameJackpots");
    const auto games = ReadCounter(in, "BonusGames");
    const auto jackpots = ReadCounter(in, "BonusGameJackpots");
    auto inserted = ReadNumberedCounterTable(in, "RoundsByInsertedSymbols");
    auto collected = ReadNumberedCounterTable(in, "BonusGamesByCollectedSymbols");
    const auto multiways = LoadLongStatistics(in, "Multiways");
    BaseSlotSimulationData::LoadCounters(in);
    // Assigned only once the base class has loaded, so an exception from it leaves these members
    // at their former values.
    _normalGameJackpots = normal;
    _bonusGames = games;
    _bonusGameJackpots = jackpots;
    _roundsByInserted = std::move(inserted);
    _bonusGamesByCollected = std::move(collected);
    _multiways = multiways;
}

}  // namespace game
