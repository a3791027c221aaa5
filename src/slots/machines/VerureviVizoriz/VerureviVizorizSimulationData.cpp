/*
 * Collects the machine's statistics round by round and turns them into report groups, merged
 * totals or saved counters. AddRoundResult keeps a running chain that a paid round opens, free
 * spins extend and the last free spin closes; only then do the chain's figures enter the
 * statistics. Rounds must therefore arrive in the order played, and one object can follow only one
 * sequence at a time. Saving and loading share the key tables below.
 */
#include "slots/machines/VerureviVizoriz/VerureviVizorizSimulationData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "slots/machines/VerureviVizoriz/VerureviVizorizRoundResult.h"
#include "slots/machines/common/LongStatisticsCounters.h"

namespace game {
namespace {

// The order matches the indexes of the wild arrays: single, double, triple, and for free spins the
// sum of all. Changing a key makes older saved counters unreadable.
constexpr const char* kNormalWildKeys[] = {"NormalGameSingleWilds", "NormalGameDoubleWilds", "NormalGameTripleWilds"};
constexpr const char* kFreeSpinsWildKeys[] = {"FreeSpinsSingleWilds", "FreeSpinsDoubleWilds", "FreeSpinsTripleWilds",
                                              "FreeSpinsAllWilds"};

}  // namespace

void VerureviVizorizSimulationData::AddRoundResult(const KVSlotController& controller,
                                                   const BaseSlotRoundResult& result, std::int64_t freeSpins,
                                                   bool wasFreeSpin) {
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    // The base counts are already taken here, so a result of another type adds only to those. The
    // exact type test is enough because the round class is final, and it makes the static_cast
    // valid.
    if (typeid(result) != typeid(VerureviVizorizRoundResult)) return;
    const auto& round = static_cast<const VerureviVizorizRoundResult&>(result);
    const bool won = round.WonFreeSpins() > 0;
    // A paid round is recorded at once and also restarts the chain, which drops any chain that had
    // not reached its last free spin.
    if (freeSpins <= 0) {
        _normalGameMultiplier.AddValue(round.RoundMultiplier);
        _normalGameWilds[0].AddValue(round.SingleWildsHit);
        _normalGameWilds[1].AddValue(round.DoubleWildsHit);
        _normalGameWilds[2].AddValue(round.TripleWildsHit);
        _chainScatters = won ? FreeSpinsScatters(round) : 0;
        // The paid round's own coins belong to the chain it starts, so they are part of the win
        // rate below.
        _chainCoins = won ? round.WonCoins() : 0;
        _chainBet = round.Bet();
        _chainWilds = {};
        return;
    }
    _chainCoins = AddChecked(_chainCoins, round.WonCoins());
    // Only cells that became sticky in this round are listed, so a wild that stays for several
    // spins is added once per chain.
    _chainWilds[0] += static_cast<std::int64_t>(round.SingleStickyWildsPositions.size());
    _chainWilds[1] += static_cast<std::int64_t>(round.DoubleStickyWildsPositions.size());
    _chainWilds[2] += static_cast<std::int64_t>(round.TripleStickyWildsPositions.size());
    // A count of 1 marks the last free spin, unless it won more and so prolongs the chain.
    if (freeSpins != 1 || won) return;
    // The controller carries the multiplier on through the chain, so the last round's value
    // already holds every increase, including that of the paid round.
    _bonusGameMultiplier.AddValue(round.RoundMultiplier);
    for (std::size_t kind = 0; kind < 3; ++kind) _freeSpinsWilds[kind].AddValue(_chainWilds[kind]);
    _freeSpinsWilds[3].AddValue(_chainWilds[0] + _chainWilds[1] + _chainWilds[2]);
    // With a bet of 100, a paid win of 50 on 3 scatters and free spins winning 120 and 80, the
    // entry for 3 receives 250 / 100 = 2.5. A bet of 0 would make the division meaningless, so it
    // adds no sample.
    if (_chainBet > 0)
        _winRateByScatters[_chainScatters].AddValue(static_cast<double>(_chainCoins) / static_cast<double>(_chainBet));
}

std::vector<SimulatorStatGroup> VerureviVizorizSimulationData::GetAdditionalStatGroups() const {
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Free Spins WR by Scatters Count", WinRateByScattersEntries(_winRateByScatters));
    groups.emplace_back("Multipliers added",
                        std::vector<SimulatorStatEntry>{
                            {"Multipliers added in normal game per spin", _normalGameMultiplier.ToString()},
                            {"Multipliers added in bonus game total", _bonusGameMultiplier.ToString()}});
    groups.emplace_back("Wilds", std::vector<SimulatorStatEntry>{
                                     {"Single wilds in normal game", _normalGameWilds[0].ToString()},
                                     {"Double wilds in normal game", _normalGameWilds[1].ToString()},
                                     {"Triple wilds in normal game", _normalGameWilds[2].ToString()}});
    groups.emplace_back("Free spins Wilds", std::vector<SimulatorStatEntry>{
                                                {"Total single wilds amount", _freeSpinsWilds[0].ToString()},
                                                {"Total double wilds amount", _freeSpinsWilds[1].ToString()},
                                                {"Total triple wilds amount", _freeSpinsWilds[2].ToString()},
                                                {"Total all type wilds amount", _freeSpinsWilds[3].ToString()}});
    return groups;
}

void VerureviVizorizSimulationData::Merge(const BaseSlotSimulationData& other) {
    // Despite its name this is the other object, seen as this type. It is checked before the base
    // merge so that a refused merge changes nothing.
    const auto* mine = dynamic_cast<const VerureviVizorizSimulationData*>(&other);
    if (mine == nullptr)
        throw std::invalid_argument("VerureviVizoriz statistics can only merge VerureviVizoriz statistics");
    BaseSlotSimulationData::Merge(other);
    // The index operator creates an empty entry for a scatter count seen only by the other object.
    for (const auto& [scatters, stats] : mine->_winRateByScatters) _winRateByScatters[scatters].Merge(stats);
    _normalGameMultiplier.Merge(mine->_normalGameMultiplier);
    _bonusGameMultiplier.Merge(mine->_bonusGameMultiplier);
    for (std::size_t i = 0; i < _normalGameWilds.size(); ++i) _normalGameWilds[i].Merge(mine->_normalGameWilds[i]);
    for (std::size_t i = 0; i < _freeSpinsWilds.size(); ++i) _freeSpinsWilds[i].Merge(mine->_freeSpinsWilds[i]);
}

void VerureviVizorizSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    // Created even when no chain was finished, because LoadCounters refuses a missing table.
    auto& byScatters = out["FreeSpinsWinRateByScatters"] = nlohmann::json::object();
    for (const auto& [scatters, stats] : _winRateByScatters)
        SaveDoubleStatistics(byScatters, std::to_string(scatters).c_str(), stats);
    SaveLongStatistics(out, "NormalGameMultiplier", _normalGameMultiplier);
    SaveLongStatistics(out, "BonusGameMultiplier", _bonusGameMultiplier);
    for (std::size_t i = 0; i < _normalGameWilds.size(); ++i) SaveLongStatistics(out, kNormalWildKeys[i], _normalGameWilds[i]);
    for (std::size_t i = 0; i < _freeSpinsWilds.size(); ++i) SaveLongStatistics(out, kFreeSpinsWildKeys[i], _freeSpinsWilds[i]);
}

// Reads everything into locals before assigning, so a counter that fails to load leaves this
// class's figures as they were. The running chain is neither saved nor restored.
void VerureviVizorizSimulationData::LoadCounters(const nlohmann::json& in) {
    std::map<std::int64_t, BasicDoubleStatistics> byScatters;
    const auto table = in.find("FreeSpinsWinRateByScatters");
    if (table == in.end() || !table->is_object())
        throw std::invalid_argument("the saved counter FreeSpinsWinRateByScatters must be an object");
    for (const auto& [key, value] : table->items()) {
        std::int64_t scatters = 0;
        try {
            // JSON keys are text, so the count is parsed back. Text that is no number and a number
            // beyond 64 bits both end in the same exception, which names the key.
            scatters = std::stoll(key);
        } catch (const std::exception&) {
            throw std::invalid_argument("the saved counter FreeSpinsWinRateByScatters has the key \"" + key +
                                        "\", not a scatter count");
        }
        byScatters[scatters] = LoadDoubleStatistics(*table, key.c_str());
    }
    auto normal = LoadLongStatistics(in, "NormalGameMultiplier");
    auto bonus = LoadLongStatistics(in, "BonusGameMultiplier");
    std::array<BasicLongStatistics, 3> normalWilds;
    for (std::size_t i = 0; i < normalWilds.size(); ++i) normalWilds[i] = LoadLongStatistics(in, kNormalWildKeys[i]);
    std::array<BasicLongStatistics, 4> freeWilds;
    for (std::size_t i = 0; i < freeWilds.size(); ++i) freeWilds[i] = LoadLongStatistics(in, kFreeSpinsWildKeys[i]);
    // The base counters load after the local reads and before the assignments: a bad counter above
    // stops the load before the base is touched.
    BaseSlotSimulationData::LoadCounters(in);
    _winRateByScatters = std::move(byScatters);
    _normalGameMultiplier = normal;
    _bonusGameMultiplier = bonus;
    _normalGameWilds = normalWilds;
    _freeSpinsWilds = freeWilds;
}

}  // namespace game
