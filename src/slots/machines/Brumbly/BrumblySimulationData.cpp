/*
 * Counts Brumbly's bonus games for the simulator round by round and turns the counts into a stat
 * group, a merge and a JSON form. AddRoundResult feeds two kinds of fields: figures of the whole
 * run, and two running sums of the bonus game still open, which go into the per-game statistics
 * when it closes. The rounds of one bonus game therefore have to reach the same object in the
 * order they were played. Merge, SaveCounters and LoadCounters work on the figures of the run and
 * do not touch the two running sums.
 */
#include "slots/machines/Brumbly/BrumblySimulationData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "slots/machines/Brumbly/BrumblyRoundResult.h"
#include "slots/machines/common/LongStatisticsCounters.h"

namespace game {

void BrumblySimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                           std::int64_t freeSpins, bool wasFreeSpin) {
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    // The static_cast below checks nothing itself, so the type is tested first. A result of
    // another type has by now been counted in the common figures and adds nothing more.
    if (typeid(result) != typeid(BrumblyRoundResult)) return;
    const auto& round = static_cast<const BrumblyRoundResult&>(result);
    // freeSpins is the supply before the round with this spin included. A paid round has 0, so its
    // money symbols, which are shown but not collected, stay out of the sum.
    if (freeSpins > 0)
        _sumOfDrawnMoneySymbolsDuringBonusGames += static_cast<std::int64_t>(round.MoneySymbolDataBySymbolInstance().size());
    const auto collectors = static_cast<std::int64_t>(round.MoneySymbolCollectors.size());
    // With 2 wilds, money symbols of 5 and 10 and a money multiplier of 3, this block adds 2 × 2 =
    // 4 collected symbols, 2 collectors, 2 to the count of x5 and 2 to that of x10, and 2 × 5 × 3
    // + 2 × 10 × 3 = 90 to the open game's total.
    if (collectors > 0) {
        const auto& collected = round.CollectedMoneySymbols();
        _collectedMoneySymbols += collectors * static_cast<std::int64_t>(collected.size());
        _sumOfDrawnCollectorSymbolInBonusGame += collectors;
        for (const auto& money : collected) {
            _sumOfCollectedMoneySymbolsByBetMultiplierValue[money.BetMultiplier] += collectors;
            _totalCollectedMoneySymbolsMultiplierInSingleBonusGame = AddChecked(
                _totalCollectedMoneySymbolsMultiplierInSingleBonusGame,
                collectors * money.BetMultiplier * static_cast<std::int64_t>(round.CurrentMoneySymbolsValueMultiplier));
        }
    }
    // On the last spin of the supply, newly won free spins keep the game open and its sums
    // running. A game that drew no wild closes too and enters both statistics as a 0.
    if (freeSpins == 1 && round.WonFreeSpins() == 0) {
        _collectedWildsStats.AddValue(_sumOfDrawnCollectorSymbolInBonusGame);
        _totalCollectedMoneySymbolsMultiplierInSingleBonusGameStats.AddValue(_totalCollectedMoneySymbolsMultiplierInSingleBonusGame);
        _sumOfDrawnCollectorSymbolInBonusGame = 0;
        _totalCollectedMoneySymbolsMultiplierInSingleBonusGame = 0;
    }
}

std::vector<SimulatorStatGroup> BrumblySimulationData::GetAdditionalStatGroups() const {
    std::vector<SimulatorStatEntry> entries{
        {"Drawn collectors", _collectedWildsStats.ToString()},
        {"", ""},
        {"Sum of drawn Money Symbols", std::to_string(_sumOfDrawnMoneySymbolsDuringBonusGames)},
        {"Total bet multiplier collected from Money Symbols", _totalCollectedMoneySymbolsMultiplierInSingleBonusGameStats.ToString()},
        {"Sum of collected Money Symbols", std::to_string(_collectedMoneySymbols)}};
    // Counts and total both count a symbol once per collector, so the shares fit together: counts
    // of 30 and 10 are 75% and 25% of 40. The map yields the multiples in ascending order.
    for (const auto& [multiple, count] : _sumOfCollectedMoneySymbolsByBetMultiplierValue)
        entries.emplace_back("x" + std::to_string(multiple),
                             std::to_string(count) + " (" +
                                 PercentOneDecimal(_collectedMoneySymbols > 0 ? static_cast<double>(count) /
                                                                                   static_cast<double>(_collectedMoneySymbols)
                                                                             : 0.0) +
                                 ")");
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Bonus Game", std::move(entries));
    return groups;
}

void BrumblySimulationData::Merge(const BaseSlotSimulationData& other) {
    // Checked before anything is added, so statistics of another kind leave these unchanged.
    const auto* mine = dynamic_cast<const BrumblySimulationData*>(&other);
    if (mine == nullptr) throw std::invalid_argument("Brumbly statistics can only merge Brumbly statistics");
    BaseSlotSimulationData::Merge(other);
    _collectedMoneySymbols += mine->_collectedMoneySymbols;
    _sumOfDrawnMoneySymbolsDuringBonusGames += mine->_sumOfDrawnMoneySymbolsDuringBonusGames;
    _collectedWildsStats.Merge(mine->_collectedWildsStats);
    _totalCollectedMoneySymbolsMultiplierInSingleBonusGameStats.Merge(mine->_totalCollectedMoneySymbolsMultiplierInSingleBonusGameStats);
    for (const auto& [multiple, count] : mine->_sumOfCollectedMoneySymbolsByBetMultiplierValue)
        _sumOfCollectedMoneySymbolsByBetMultiplierValue[multiple] += count;
}

void BrumblySimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    out["CollectedMoneySymbols"] = _collectedMoneySymbols;
    out["DrawnMoneySymbolsDuringBonusGames"] = _sumOfDrawnMoneySymbolsDuringBonusGames;
    SaveLongStatistics(out, "CollectorsPerBonusGame", _collectedWildsStats);
    SaveLongStatistics(out, "TotalMultiplierPerBonusGame", _totalCollectedMoneySymbolsMultiplierInSingleBonusGameStats);
    // JSON keys are text, so a multiple is written as a string and parsed again in LoadCounters.
    // The explicit empty object matters when nothing was collected: the entry would otherwise be
    // null, which LoadCounters refuses.
    auto& byMultiple = out["CollectedByBetMultiplier"] = nlohmann::json::object();
    for (const auto& [multiple, count] : _sumOfCollectedMoneySymbolsByBetMultiplierValue) byMultiple[std::to_string(multiple)] = count;
}

void BrumblySimulationData::LoadCounters(const nlohmann::json& in) {
    // A missing key, a text or a fraction such as 2.5 throws with the counter's name.
    const auto integer = [&in](const char* key) {
        const auto found = in.find(key);
        if (found == in.end() || !found->is_number_integer())
            throw std::invalid_argument(std::string("the saved counter ") + key + " must be an integer");
        return found->get<std::int64_t>();
    };
    // Everything is read into locals first and assigned after the base class has loaded, so an
    // exception on the way leaves this class's fields as they were.
    const auto collected = integer("CollectedMoneySymbols");
    const auto drawn = integer("DrawnMoneySymbolsDuringBonusGames");
    auto collectors = LoadLongStatistics(in, "CollectorsPerBonusGame");
    auto total = LoadLongStatistics(in, "TotalMultiplierPerBonusGame");
    std::map<std::int64_t, std::int64_t> byMultiple;
    const auto table = in.find("CollectedByBetMultiplier");
    if (table == in.end() || !table->is_object())
        throw std::invalid_argument("the saved counter CollectedByBetMultiplier must be an object");
    for (const auto& [key, value] : table->items()) {
        // A key that is no number, a number past 64 bits and a value of the wrong type throw
        // different exceptions; they all become one that names the entry.
        try {
            byMultiple[std::stoll(key)] = value.get<std::int64_t>();
        } catch (const std::exception&) {
            throw std::invalid_argument("the saved counter CollectedByBetMultiplier has the entry \"" + key +
                                        "\", not a bet multiple and a count");
        }
    }
    BaseSlotSimulationData::LoadCounters(in);
    _collectedMoneySymbols = collected;
    _sumOfDrawnMoneySymbolsDuringBonusGames = drawn;
    _collectedWildsStats = collectors;
    _totalCollectedMoneySymbolsMultiplierInSingleBonusGameStats = total;
    _sumOfCollectedMoneySymbolsByBetMultiplierValue = std::move(byMultiple);
}

}  // namespace game
