/*
 * Collects jackpot counts and payouts round by round on top of the common statistics and turns
 * them into win rates for the report. Four counters hold all the state added here; the percentages
 * and rates are computed from them and the base totals when the report is asked for. Merging and
 * loading check their input before they change anything.
 */
#include "slots/machines/Quillon/QuillonSimulationData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "platform/services/NumberFormat.h"
#include "slots/machines/Quillon/QuillonRoundResult.h"

namespace game {
namespace {

// The invariant format keeps the report's decimal separator the same under any locale.
std::string Format(double value, const char* pattern) {
    return platform::FormatNumber(value, pattern, platform::NumberFormatInfo::InvariantInfo());
}

// a / b, 0 when there is nothing to divide by yet.
double Ratio(std::int64_t a, std::int64_t b) { return b != 0 ? static_cast<double>(a) / static_cast<double>(b) : 0.0; }

}  // namespace

void QuillonSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                           std::int64_t freeSpins, bool wasFreeSpin) {
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    // The exact type test is what makes the static_cast below valid; other results count only in
    // the base statistics.
    if (typeid(result) != typeid(QuillonRoundResult)) return;
    const auto& round = static_cast<const QuillonRoundResult&>(result);
    // A round is counted under one kind only, with the full jackpot taking precedence.
    if (round.IsJackpot) {
        ++_jackpotsCount;
        _jackpotProfit = AddChecked(_jackpotProfit, round.JackpotReward);
    } else if (round.IsMiniJackpot) {
        ++_miniJackpotsCount;
        _miniJackpotProfit = AddChecked(_miniJackpotProfit, round.JackpotReward);
    }
}

std::vector<SimulatorStatGroup> QuillonSimulationData::GetAdditionalStatGroups() const {
    // Jackpot payouts are part of the profit, so they are taken out to get the base rate. With a
    // cost of 1000, a profit of 900, 200 from jackpots and 100 from mini jackpots, the base rate
    // is 0.6, the rate without mini jackpots 0.8 and without jackpots 0.7; the decomposition reads
    // 0.6 + 0.1 + 0.2.
    const double baseRate = Ratio(Profit - _jackpotProfit - _miniJackpotProfit, Cost);
    // Counts are multiplied by 100 before the division to give percentages: 3 mini jackpots in
    // 2000 rounds show as 0.15%. The decomposition's terms are rounded one by one, so their
    // printed sum can differ slightly from the total rate.
    std::vector<SimulatorStatEntry> entries{
        {"Mini Jackpot",
         std::to_string(_miniJackpotsCount) + " (" + Format(Ratio(_miniJackpotsCount * 100, Rounds), "0.###") + "%)"},
        {"Jackpot", std::to_string(_jackpotsCount) + " (" + Format(Ratio(_jackpotsCount * 100, Rounds), "0.####") + "%)"},
        {"WR without Jackpots", Format(baseRate, "0.##")},
        {"WR without MiniJackpot", Format(Ratio(Profit - _miniJackpotProfit, Cost), "0.##")},
        {"WR without Jackpot", Format(Ratio(Profit - _jackpotProfit, Cost), "0.##")},
        {"WR decomposition", Format(baseRate, "0.##") + " + " + Format(Ratio(_miniJackpotProfit, Cost), "0.##") + " + " +
                                 Format(Ratio(_jackpotProfit, Cost), "0.##") + "  (BaseWR + MiniJackpot + Jackpot)"},
    };
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Jackpots", std::move(entries));
    return groups;
}

void QuillonSimulationData::Merge(const BaseSlotSimulationData& other) {
    // The type is tested before the base merge, so refused statistics leave these counters and the
    // common ones untouched.
    const auto* quillon = dynamic_cast<const QuillonSimulationData*>(&other);
    if (quillon == nullptr) throw std::invalid_argument("Quillon statistics can only merge Quillon statistics");
    BaseSlotSimulationData::Merge(other);
    _miniJackpotsCount = AddChecked(_miniJackpotsCount, quillon->_miniJackpotsCount);
    _jackpotsCount = AddChecked(_jackpotsCount, quillon->_jackpotsCount);
    _miniJackpotProfit = AddChecked(_miniJackpotProfit, quillon->_miniJackpotProfit);
    _jackpotProfit = AddChecked(_jackpotProfit, quillon->_jackpotProfit);
}

void QuillonSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    // These keys must stay the same as those LoadCounters reads, or saved statistics can no longer
    // be restored.
    out["MiniJackpotsCount"] = _miniJackpotsCount;
    out["JackpotsCount"] = _jackpotsCount;
    out["MiniJackpotProfit"] = _miniJackpotProfit;
    out["JackpotProfit"] = _jackpotProfit;
}

void QuillonSimulationData::LoadCounters(const nlohmann::json& in) {
    // All four values are read into locals before the base class loads, so an exception from any
    // read leaves the object as it was.
    const auto mini = ReadCounter(in, "MiniJackpotsCount");
    const auto jackpots = ReadCounter(in, "JackpotsCount");
    const auto miniProfit = ReadCounter(in, "MiniJackpotProfit");
    const auto jackpotProfit = ReadCounter(in, "JackpotProfit");
    BaseSlotSimulationData::LoadCounters(in);
    _miniJackpotsCount = mini;
    _jackpotsCount = jackpots;
    _miniJackpotProfit = miniProfit;
    _jackpotProfit = jackpotProfit;
}

}  // namespace game
