/*
 * Gathers the machine's statistics over many simulated rounds, turns them into report groups, and
 * merges, saves and loads them. Rounds must arrive in playing order, because a bonus game's reward
 * is summed across calls: a paid round that wins free spins opens it, each free spin adds its
 * coins, and the last one files the sum under the number of symbols that triggered it.
 */
#include "slots/machines/DadedeDurevidu/DadedeDureviduSimulationData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "slots/machines/DadedeDurevidu/DadedeDureviduRoundResult.h"
#include "slots/machines/common/LongStatisticsCounters.h"

namespace game {
namespace {

// Counts over the whole screen, whatever the reel or row; empty cells are skipped before their
// symbol is touched.
std::int64_t FreeSpinsSymbolsOnScreen(const SlotGrid& grid) {
    std::int64_t count = 0;
    for (const auto& reel : grid)
        for (const auto& cell : reel)
            count += !cell.IsEmpty() && cell.Symbol()->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS ? 1 : 0;
    return count;
}

// Most frequent first; equal counts by symbol count.
std::vector<SimulatorStatEntry> SymbolHitEntries(const std::map<std::int64_t, std::int64_t>& hits) {
    // The map yields ascending symbol counts and the stable sort keeps that order among ties: {3:
    // 10, 4: 25, 5: 10} comes out as x4, x3, x5.
    std::vector<std::pair<std::int64_t, std::int64_t>> sorted(hits.begin(), hits.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<SimulatorStatEntry> entries;
    for (const auto& [symbols, count] : sorted) entries.emplace_back("x" + std::to_string(symbols), std::to_string(count));
    return entries;
}

std::vector<SimulatorStatEntry> MultiplierEntries(const std::map<std::int64_t, std::int64_t>& multipliers) {
    // The total is the base of each share: {2: 30, 3: 10} gives 30 of 40 and 10 of 40. With an
    // empty map no share is computed, so the total is never 0 when used.
    std::int64_t all = 0;
    for (const auto& [value, count] : multipliers) all += count;
    std::vector<SimulatorStatEntry> entries;
    for (const auto& [value, count] : multipliers)
        entries.emplace_back("x" + std::to_string(value),
                             std::to_string(count) + " -> " +
                                 SimulatorStatEntry::Share(static_cast<double>(count), static_cast<double>(all)));
    return entries;
}

}  // namespace

void DadedeDureviduSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                                  std::int64_t freeSpins, bool wasFreeSpin) {
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    // The round class is final: a type comparison is enough, and cheaper than a cast on every round.
    if (typeid(result) != typeid(DadedeDureviduRoundResult)) return;
    const auto& round = static_cast<const DadedeDureviduRoundResult&>(result);
    // freeSpins still includes the round being added, so 1 means the last free spin.
    const bool bonusGame = freeSpins > 0;
    if (round.WonFreeSpins() > 0) {
        const auto symbols = FreeSpinsSymbolsOnScreen(round.FirstDraw);
        ++(bonusGame ? _bonusGameSymbolHits : _normalGameSymbolHits)[symbols];
        // Only a paid round opens a new reward. Free spins won during the bonus game extend the
        // running one, which stays under its first trigger count.
        if (!bonusGame) {
            _triggerCount = symbols;
            // The triggering round's own coins are not part of the reward; the sum starts with the
            // first free spin.
            _prize = 0;
        }
    }
    // A paid round without the feature has no meaningful multiplier data, so it is passed over.
    if (round.IsFeatureHit || bonusGame) {
        auto& byValue = bonusGame ? _bonusGameMultipliers : _featureMultipliers;
        for (const auto& [serial, multiplier] : round.MultipliedSymbolsInfo.MultipliedSymbolsMultipliersBySymbolInstanceId)
            ++byValue[multiplier];
    }
    _lineHits += static_cast<std::int64_t>(round.LineHitResults.size());
    // Counts lines whose product is above 1: products 1, 6 and 0 add one. _lineHits counts all of
    // them and is the base of the reported share.
    for (const auto multiplier : round.LinesMultipliers) _multipliedLines += multiplier > 1 ? 1 : 0;
    if (bonusGame) {
        _prize = AddChecked(_prize, round.WonCoins());
        // Closes the reward on the last free spin unless that spin won more. Three spins paying
        // 100, 0 and 250 at bet 50 file 350 / 50 = 7.
        if (freeSpins == 1 && round.WonFreeSpins() == 0) {
            // A bet of 0 is replaced by 1 to avoid a division by zero; the reward is then the
            // plain coin sum.
            const double bet = round.Bet() > 0 ? static_cast<double>(round.Bet()) : 1.0;
            _rewardByTrigger[_triggerCount].AddValue(static_cast<double>(_prize) / bet);
            _prize = 0;
        }
    }
}

std::vector<SimulatorStatGroup> DadedeDureviduSimulationData::GetAdditionalStatGroups() const {
    std::int64_t normal = 0;
    std::int64_t bonus = 0;
    for (const auto& [symbols, count] : _normalGameSymbolHits) normal += count;
    for (const auto& [symbols, count] : _bonusGameSymbolHits) bonus += count;
    std::vector<SimulatorStatEntry> rewards;
    for (const auto& [symbols, stats] : _rewardByTrigger)
        rewards.emplace_back("Bet Multiplier for x" + std::to_string(symbols) + " Free Spins Symbols", stats.ToString());
    // Without any line hit there is no base for a share, so a text stands in its place.
    const std::string lines =
        _lineHits == 0 ? std::string("No Lines Hits")
                       : std::to_string(_multipliedLines) + " -> " +
                             SimulatorStatEntry::Share(static_cast<double>(_multipliedLines), static_cast<double>(_lineHits));

    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Free Spins Hits", std::vector<SimulatorStatEntry>{{"Free Spins hits in normal game", std::to_string(normal)},
                                                                          {"Free Spins hits in bonus game", std::to_string(bonus)}});
    groups.emplace_back("Free Spins Symbol Hits - Normal Game", SymbolHitEntries(_normalGameSymbolHits));
    groups.emplace_back("Free Spins Symbol Hits - Bonus Game", SymbolHitEntries(_bonusGameSymbolHits));
    groups.emplace_back("Bonus Game Reward", std::move(rewards));
    groups.emplace_back("Lines with Multiplier", std::vector<SimulatorStatEntry>{{"% of multiplied lines hits", lines}});
    groups.emplace_back("Distributed Multipliers - Feature", MultiplierEntries(_featureMultipliers));
    groups.emplace_back("Distributed Multipliers - Bonus Game", MultiplierEntries(_bonusGameMultipliers));
    return groups;
}

void DadedeDureviduSimulationData::Merge(const BaseSlotSimulationData& other) {
    // Checked before anything is added, so a refused merge leaves these totals untouched.
    const auto* mine = dynamic_cast<const DadedeDureviduSimulationData*>(&other);
    if (mine == nullptr)
        throw std::invalid_argument("DadedeDurevidu statistics can only merge DadedeDurevidu statistics");
    BaseSlotSimulationData::Merge(other);
    AddCounts(_normalGameSymbolHits, mine->_normalGameSymbolHits);
    AddCounts(_bonusGameSymbolHits, mine->_bonusGameSymbolHits);
    AddCounts(_featureMultipliers, mine->_featureMultipliers);
    AddCounts(_bonusGameMultipliers, mine->_bonusGameMultipliers);
    // Only closed rewards are merged. The prize and trigger count of a bonus game still running in
    // the other statistics stay there.
    for (const auto& [symbols, stats] : mine->_rewardByTrigger) _rewardByTrigger[symbols].Merge(stats);
    _multipliedLines = AddChecked(_multipliedLines, mine->_multipliedLines);
    _lineHits = AddChecked(_lineHits, mine->_lineHits);
}

void DadedeDureviduSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    SaveNumberedCounterTable(out, "NormalGameFreeSpinsSymbolHits", _normalGameSymbolHits);
    SaveNumberedCounterTable(out, "BonusGameFreeSpinsSymbolHits", _bonusGameSymbolHits);
    SaveNumberedCounterTable(out, "FeatureMultipliers", _featureMultipliers);
    SaveNumberedCounterTable(out, "BonusGameMultipliers", _bonusGameMultipliers);
    auto rewards = nlohmann::json::object();
    // JSON object keys are text, so the trigger count is written as a string and LoadCounters
    // parses it back.
    for (const auto& [symbols, stats] : _rewardByTrigger) SaveDoubleStatistics(rewards, std::to_string(symbols).c_str(), stats);
    out["RewardByTriggerCount"] = std::move(rewards);
    out["MultipliedLineHits"] = _multipliedLines;
    out["AllLineHits"] = _lineHits;
}

// Reads everything into locals and assigns at the end, so a missing or malformed entry throws
// before any of this class's counters change. The names must match those in SaveCounters.
void DadedeDureviduSimulationData::LoadCounters(const nlohmann::json& in) {
    auto normal = ReadNumberedCounterTable(in, "NormalGameFreeSpinsSymbolHits");
    auto bonus = ReadNumberedCounterTable(in, "BonusGameFreeSpinsSymbolHits");
    auto feature = ReadNumberedCounterTable(in, "FeatureMultipliers");
    auto bonusMultipliers = ReadNumberedCounterTable(in, "BonusGameMultipliers");
    const auto found = in.find("RewardByTriggerCount");
    if (found == in.end() || !found->is_object())
        throw std::invalid_argument("simulation counters: RewardByTriggerCount: must be an object");
    std::map<std::int64_t, BasicDoubleStatistics> rewards;
    for (const auto& [key, value] : found->items()) {
        std::size_t used = 0;
        std::int64_t symbols = 0;
        try {
            // Stops at the first character that is not part of the number, so the length used is
            // compared with the whole key: "4x" uses 1 of 2 characters and is refused.
            symbols = std::stoll(key, &used);
        } catch (const std::exception&) {
            // Text without a number, or a number too large for 64 bits, throws; 0 sends it to the
            // same error as a partly read key.
            used = 0;
        }
        if (used == 0 || used != key.size())
            throw std::invalid_argument("simulation counters: RewardByTriggerCount: \"" + key + "\" is not a number");
        (void)value;
        rewards[symbols] = LoadDoubleStatistics(*found, key.c_str());
    }
    const auto multiplied = ReadCounter(in, "MultipliedLineHits");
    const auto lineHits = ReadCounter(in, "AllLineHits");
    // The base loads before the assignments below, so an exception from it also leaves this
    // class's counters as they were.
    BaseSlotSimulationData::LoadCounters(in);
    _normalGameSymbolHits = std::move(normal);
    _bonusGameSymbolHits = std::move(bonus);
    _featureMultipliers = std::move(feature);
    _bonusGameMultipliers = std::move(bonusMultipliers);
    _rewardByTrigger = std::move(rewards);
    _multipliedLines = multiplied;
    _lineHits = lineHits;
}

}  // namespace game
