/*
 * Counts the wilds and ways of simulated Zer81 hits, turns the counts into report text, and
 * carries them between workers and saved runs. AddRoundResult fills two tables and a maximum with
 * whole numbers; averages and shares are worked out only in GetAdditionalStatGroups, so Merge can
 * add the tables and keep the larger maximum. Merge, SaveCounters and LoadCounters each handle the
 * same three fields beside the base counters, and a new field would need a place in all three.
 */
#include "slots/machines/Zer81/Zer81SimulationData.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "platform/services/NumberFormat.h"
#include "slots/machines/Zer81/Zer81RoundResult.h"

namespace game {
namespace {

// "{0:0.00}" in the invariant culture; a division of 0 by 0 (no hit yet) reads "NaN".
std::string TwoDecimals(double value) {
    if (std::isnan(value)) return "NaN";
    return platform::FormatNumber(value, "0.00", platform::NumberFormatInfo::InvariantInfo());
}

}  // namespace

void Zer81SimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                         std::int64_t freeSpins, bool wasFreeSpin) {
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    // The round class is final: a type comparison is enough, and cheaper than a cast on every round.
    if (typeid(result) != typeid(Zer81RoundResult)) return;
    std::int64_t roundMaxWays = 0;
    for (const auto& hit : result.LineHitResults) {
        ++_hitsCountByWildsCount[hit.WildHits];
        // A hit of PayoutValue 60 on a symbol that pays 20 for this length counts as 3 ways. A hit
        // without a symbol, or with a payout of 0, is counted under 0 ways instead of dividing by
        // zero.
        const std::int64_t payout = hit.HitSymbol != nullptr ? hit.HitSymbol->GetPayoutForChainHitLength(hit.Length()) : 0;
        const std::int64_t ways = payout != 0 ? hit.PayoutValue / payout : 0;
        ++_multipliersCountByMultiwaysMultiplier[ways];
        roundMaxWays = std::max(roundMaxWays, ways);
    }
    _maxMultiwaysMultiplier = std::max(_maxMultiwaysMultiplier, roundMaxWays);
}

std::vector<SimulatorStatGroup> Zer81SimulationData::GetAdditionalStatGroups() const {
    double weighted = 0;
    double hits = 0;
    // The average is weighted by count: 3 hits of 1 way and 1 hit of 5 ways give 8 / 4, shown as
    // "x2.00".
    for (const auto& [ways, count] : _multipliersCountByMultiwaysMultiplier) {
        weighted += static_cast<double>(ways) * static_cast<double>(count);
        hits += static_cast<double>(count);
    }
    std::vector<SimulatorStatEntry> wilds;
    for (const auto& [wildsCount, count] : _hitsCountByWildsCount)
        wilds.emplace_back("x" + std::to_string(wildsCount),
                           std::to_string(count) + " (" +
                               SimulatorStatEntry::Percent(static_cast<double>(count) / static_cast<double>(LineHits)) +
                               ")");
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Multiways",
                        std::vector<SimulatorStatEntry>{{"Avg. multiplier", "x" + TwoDecimals(weighted / hits)},
                                                        {"Max multiplier", std::to_string(_maxMultiwaysMultiplier)}});
    groups.emplace_back("Wild hits", std::move(wilds));
    return groups;
}

void Zer81SimulationData::Merge(const BaseSlotSimulationData& other) {
    const auto* zer81 = dynamic_cast<const Zer81SimulationData*>(&other);
    // The type is checked before the base merge, so a refused object leaves these statistics
    // unchanged.
    if (zer81 == nullptr) throw std::invalid_argument("Zer81 statistics can only merge Zer81 statistics");
    BaseSlotSimulationData::Merge(other);
    AddCounts(_hitsCountByWildsCount, zer81->_hitsCountByWildsCount);
    AddCounts(_multipliersCountByMultiwaysMultiplier, zer81->_multipliersCountByMultiwaysMultiplier);
    _maxMultiwaysMultiplier = std::max(_maxMultiwaysMultiplier, zer81->_maxMultiwaysMultiplier);
}

void Zer81SimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    // LoadCounters reads these same three keys. The ways table is saved as "HitsCountByWays",
    // which differs from its field's name.
    SaveNumberedCounterTable(out, "HitsCountByWildsCount", _hitsCountByWildsCount);
    SaveNumberedCounterTable(out, "HitsCountByWays", _multipliersCountByMultiwaysMultiplier);
    out["MaxMultiwaysMultiplier"] = _maxMultiwaysMultiplier;
}

void Zer81SimulationData::LoadCounters(const nlohmann::json& in) {
    // The machine's own counters are read into locals first, so if one of these reads throws,
    // neither the base counters nor the tables have been replaced.
    auto byWilds = ReadNumberedCounterTable(in, "HitsCountByWildsCount");
    auto byWays = ReadNumberedCounterTable(in, "HitsCountByWays");
    const auto maxWays = ReadCounter(in, "MaxMultiwaysMultiplier");
    BaseSlotSimulationData::LoadCounters(in);
    _hitsCountByWildsCount = std::move(byWilds);
    _multipliersCountByMultiwaysMultiplier = std::move(byWays);
    _maxMultiwaysMultiplier = maxWays;
}

}  // namespace game
