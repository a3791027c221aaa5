/*
 * Gathers the bonus and wild figures of simulated rounds on top of the base statistics. Each round
 * result is added once, and the counters of separate runs can be merged or saved and loaded again.
 * The report is computed from the counters when asked for, so nothing derived is stored. A new
 * counter has to be added to the adding, merging, saving and loading code alike, or it is lost on
 * one of those paths.
 */
#include "slots/machines/DaDadaDaraduvur/DaDadaDaraduvurSimulationData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <typeinfo>

#include "slots/machines/DaDadaDaraduvur/DaDadaDaraduvurRoundResult.h"
#include "slots/machines/DaDadaDaraduvur/DaDadaDaraduvurSlotController.h"
#include "slots/machines/common/LongStatisticsCounters.h"

namespace game {
namespace {

// Records the plain sum, not the factor the payout was multiplied by. A hit over wilds of 2 and 3
// adds 5, while a hit made only with wilds that carry no values adds 0, although its payout stays
// as it was.
void AddLineHitMultipliers(BasicLongStatistics& into, const std::vector<KVSlotLinesHitResult>& hits,
                           const std::vector<WildMultiplierInfo>& wilds) {
    for (const auto& hit : hits)
        if (hit.HitWithWild) into.AddValue(DaDadaDaraduvurSlotController::WildMultiplierSum(hit, wilds));
}

}  // namespace

void DaDadaDaraduvurSimulationData::AddRoundResult(const KVSlotController& controller,
                                                   const BaseSlotRoundResult& result, std::int64_t freeSpins,
                                                   bool wasFreeSpin) {
    // The exact type is compared, which is enough because the result class is final, and it makes
    // the static cast valid. A result of another type reaches only the base counts.
    if (typeid(result) == typeid(DaDadaDaraduvurRoundResult)) {
        const auto& round = static_cast<const DaDadaDaraduvurRoundResult&>(result);
        AddLineHitMultipliers(_lineHitMultiplier, round.LineHitResults, round.MultipliersInfo);
        for (const auto& wild : round.MultipliersInfo) _normalWildMultiplier.AddValue(wild.Multiplier);
        // Screens without a wild add a 0 here, so they count towards the figures per spin.
        _normalWildsPerSpin.AddValue(static_cast<std::int64_t>(round.MultipliersInfo.size()));
        if (const auto* bonus = round.BonusGameResult()) {
            ++_bonusGames;
            _bonusRespins.AddValue(static_cast<std::int64_t>(bonus->BonusRounds.size()));
            // The coins of the whole round, so the paid screen's own hits are included and not
            // just those of the respins.
            _bonusProfit.AddValue(round.WonCoins());
            for (const auto& respin : bonus->BonusRounds) {
                // The respin's full sticky list is used, new wilds included, because its hits were
                // multiplied with that same list.
                AddLineHitMultipliers(_lineHitMultiplier, respin.LineHitResults, respin.StickyWilds);
                _bonusWildsPerSpin.AddValue(static_cast<std::int64_t>(respin.StickyWildsAdded.size()));
            }
            // The last respin's list already holds every wild of the bonus game. Counting the
            // earlier lists too would count a wild once per respin it stayed. The check also keeps
            // back() from being called on an empty list.
            if (!bonus->BonusRounds.empty()) {
                std::int64_t sum = 0;
                for (const auto& wild : bonus->BonusRounds.back().StickyWilds) {
                    _bonusWildMultiplier.AddValue(wild.Multiplier);
                    sum += wild.Multiplier;
                }
                _bonusMultipliersSum.AddValue(sum);
            }
        }
    }
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
}

// The profit share is a fraction, 0 when there is no profit to divide by: 250 bonus coins out of
// 1000 give 0.25, which is then formatted as a percentage.
std::vector<SimulatorStatGroup> DaDadaDaraduvurSimulationData::GetAdditionalStatGroups() const {
    const double share =
        Profit > 0 ? static_cast<double>(_bonusProfit.TotalValue) / static_cast<double>(Profit) : 0.0;
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Multipliers", std::vector<SimulatorStatEntry>{
                                           {"Multiplier per line hit with Wilds", _lineHitMultiplier.ToString()}});
    groups.emplace_back("Bonus Game", std::vector<SimulatorStatEntry>{
                                          {"Bonus games", std::to_string(_bonusGames)},
                                          {"Free spins", _bonusRespins.ToString()},
                                          {"Free spins profit", _bonusProfit.ToString()},
                                          {"Free spins profit %", PercentOneDecimal(share)},
                                          {"Multiplier per Wild Symbol", _bonusWildMultiplier.ToString()},
                                          {"Multipliers sum at the end of Bonus Game", _bonusMultipliersSum.ToString()},
                                          {"Wilds per spin", _bonusWildsPerSpin.ToString()}});
    groups.emplace_back("Normal Game", std::vector<SimulatorStatEntry>{
                                           {"Multiplier per Wild Symbol", _normalWildMultiplier.ToString()},
                                           {"Wilds per spin", _normalWildsPerSpin.ToString()}});
    return groups;
}

void DaDadaDaraduvurSimulationData::Merge(const BaseSlotSimulationData& other) {
    // Despite its name, this points to the other statistics. The kind is checked before anything
    // is added, so a refused merge changes nothing.
    const auto* mine = dynamic_cast<const DaDadaDaraduvurSimulationData*>(&other);
    if (mine == nullptr)
        throw std::invalid_argument("DaDadaDaraduvur statistics can only merge DaDadaDaraduvur statistics");
    BaseSlotSimulationData::Merge(other);
    _lineHitMultiplier.Merge(mine->_lineHitMultiplier);
    _bonusGames = AddChecked(_bonusGames, mine->_bonusGames);
    _bonusRespins.Merge(mine->_bonusRespins);
    _bonusProfit.Merge(mine->_bonusProfit);
    _bonusWildMultiplier.Merge(mine->_bonusWildMultiplier);
    _bonusMultipliersSum.Merge(mine->_bonusMultipliersSum);
    _bonusWildsPerSpin.Merge(mine->_bonusWildsPerSpin);
    _normalWildMultiplier.Merge(mine->_normalWildMultiplier);
    _normalWildsPerSpin.Merge(mine->_normalWildsPerSpin);
}

// The keys must stay the same as those in LoadCounters, and the base counters go into the same
// object, so a new key must not repeat one of theirs.
void DaDadaDaraduvurSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    SaveLongStatistics(out, "LineHitMultiplier", _lineHitMultiplier);
    out["BonusGames"] = _bonusGames;
    SaveLongStatistics(out, "BonusRespins", _bonusRespins);
    SaveLongStatistics(out, "BonusProfit", _bonusProfit);
    SaveLongStatistics(out, "BonusWildMultiplier", _bonusWildMultiplier);
    SaveLongStatistics(out, "BonusMultipliersSum", _bonusMultipliersSum);
    SaveLongStatistics(out, "BonusWildsPerSpin", _bonusWildsPerSpin);
    SaveLongStatistics(out, "NormalWildMultiplier", _normalWildMultiplier);
    SaveLongStatistics(out, "NormalWildsPerSpin", _normalWildsPerSpin);
}

// Everything is read into locals first and the base counters are loaded next. If one of these
// reads throws, no counter of this class has changed yet, so saved and old figures are not mixed
// in them.
void DaDadaDaraduvurSimulationData::LoadCounters(const nlohmann::json& in) {
    auto lineHit = LoadLongStatistics(in, "LineHitMultiplier");
    const auto games = ReadCounter(in, "BonusGames");
    auto respins = LoadLongStatistics(in, "BonusRespins");
    auto profit = LoadLongStatistics(in, "BonusProfit");
    auto bonusWild = LoadLongStatistics(in, "BonusWildMultiplier");
    auto sums = LoadLongStatistics(in, "BonusMultipliersSum");
    auto bonusWilds = LoadLongStatistics(in, "BonusWildsPerSpin");
    auto normalWild = LoadLongStatistics(in, "NormalWildMultiplier");
    auto normalWilds = LoadLongStatistics(in, "NormalWildsPerSpin");
    BaseSlotSimulationData::LoadCounters(in);
    _lineHitMultiplier = lineHit;
    _bonusGames = games;
    _bonusRespins = respins;
    _bonusProfit = profit;
    _bonusWildMultiplier = bonusWild;
    _bonusMultipliersSum = sums;
    _bonusWildsPerSpin = bonusWilds;
    _normalWildMultiplier = normalWild;
    _normalWildsPerSpin = normalWilds;
}

}  // namespace game
