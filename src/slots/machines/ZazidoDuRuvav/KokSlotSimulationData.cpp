/*
 * Collects cascade, wild and jackpot counters on top of the base statistics and turns them into
 * report text. Rounds enter one at a time through AddRoundResult, or as whole sets of counters
 * through Merge and LoadCounters; GetAdditionalStatGroups only reads them. The ratios are worked
 * out when the report is made, so only raw counters are merged and saved.
 */
#include "slots/machines/ZazidoDuRuvav/KokSlotSimulationData.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "slots/machines/ZazidoDuRuvav/KOKSlotController.h"
#include "slots/machines/common/LongStatisticsCounters.h"

namespace game {
namespace {

// The exact type is tested first, which costs one comparison; a type derived from it takes the cast.
template <class T, class Base>
const T* As(const Base& value) {
    // Equal typeids prove the exact dynamic type, which makes the static_cast valid. The pointer
    // form of dynamic_cast gives null for an unrelated type instead of throwing, and the callers
    // test for that.
    return typeid(value) == typeid(T) ? static_cast<const T*>(&value) : dynamic_cast<const T*>(&value);
}

std::string Fixed(double value, int decimals) {
    // snprintf is given the buffer's size, so a text of more than 63 characters is cut short and
    // still ends in a null.
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

void KokSlotSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                           std::int64_t freeSpins, bool wasFreeSpin) {
    // All three type checks come before the first counter changes, so a rejected round leaves the
    // statistics as they were.
    if (As<KOKSlotController>(controller) == nullptr) throw std::invalid_argument("SlotController is of an invalid type");
    if (As<KOKSlotConfig>(controller.Config()) == nullptr)
        throw std::invalid_argument("SlotControllerConfig is of an invalid type");
    const auto* round = As<KOKSlotRoundResult>(result);
    if (round == nullptr) throw std::invalid_argument("SlotRoundResult is of an invalid type");

    const auto passes = static_cast<std::int64_t>(round->FallingSymbolsRoundResult.Respins().size());
    if (!wasFreeSpin) {
        _normalPasses.AddValue(passes);
    } else if (freeSpins > 1) {
        // A free spin that arrives with freeSpins at 1 or less goes into neither distribution, but
        // its jackpot and its base counts are still taken below.
        _freeSpinPasses.AddValue(passes);
        std::int64_t wilds = 0;
        for (const auto& reel : round->FallingSymbolsRoundResult.FinalSymbolsState())
            for (const auto& cell : reel)
                if (cell.Symbol() != nullptr && cell.Symbol()->matchType == SlotSymbol::KVMatchType::WILD) ++wilds;
        _freeSpinWilds.AddValue(wilds);
    }
    if (round->WildJackpot) {
        ++_wildJackpots;
        // Valued at this round's own bet, as GetWonCoins does: a bet of 10 with a multiplier of
        // 500 adds 5000 coins.
        _wildJackpotCoins = AddChecked(_wildJackpotCoins, CheckedMul(round->Bet(), round->WildJackpotMultiplier()));
    }
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
}

std::vector<SimulatorStatGroup> KokSlotSimulationData::GetAdditionalStatGroups() const {
    // With no rounds the ratio is 0 instead of a division by zero. For example, 2 jackpots in 1000
    // rounds give 0.002, printed with five decimals as 0.00200.
    const double perRound = Rounds == 0 ? 0.0 : static_cast<double>(_wildJackpots) / static_cast<double>(Rounds);
    // The jackpots' own coins come off the profit, at the bet each was won at.
    const double withoutJackpots =
        Cost == 0 ? 0.0 : static_cast<double>(Profit - _wildJackpotCoins) / static_cast<double>(Cost);
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Respins", std::vector<SimulatorStatEntry>{
                                       {"Respins per single normal spin (including initial spin) ", _normalPasses.ToString()},
                                       {"Respins per single free spin (including initial spin) ", _freeSpinPasses.ToString()}});
    groups.emplace_back("Wilds", std::vector<SimulatorStatEntry>{
                                     {"Wilds on screen per single free spin ", _freeSpinWilds.ToString()}});
    // With Cost 1000, Profit 950 and 200 jackpot coins, the last entry is (950 - 200) / 1000 and
    // prints as 0.75.
    groups.emplace_back("Wild Jackpot", std::vector<SimulatorStatEntry>{
                                            {"Wild Jackpots", std::to_string(_wildJackpots)},
                                            {"WJ per spin", Fixed(perRound, 5)},
                                            {"Win rate without WJ", Fixed(withoutJackpots, 2)}});
    return groups;
}

void KokSlotSimulationData::Merge(const BaseSlotSimulationData& other) {
    // The cast is tested before the base merge, so statistics of another kind throw while nothing
    // has been added yet.
    const auto* mine = dynamic_cast<const KokSlotSimulationData*>(&other);
    if (mine == nullptr) throw std::invalid_argument("ZazidoDuRuvav statistics can only merge ZazidoDuRuvav statistics");
    BaseSlotSimulationData::Merge(other);
    _normalPasses.Merge(mine->_normalPasses);
    _freeSpinPasses.Merge(mine->_freeSpinPasses);
    _freeSpinWilds.Merge(mine->_freeSpinWilds);
    _wildJackpots = AddChecked(_wildJackpots, mine->_wildJackpots);
    _wildJackpotCoins = AddChecked(_wildJackpotCoins, mine->_wildJackpotCoins);
}

void KokSlotSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    // These keys are the ones LoadCounters reads back; a key changed on one side only would break
    // the round trip.
    SaveLongStatistics(out, "NormalPasses", _normalPasses);
    SaveLongStatistics(out, "FreeSpinPasses", _freeSpinPasses);
    SaveLongStatistics(out, "FreeSpinWilds", _freeSpinWilds);
    out["WildJackpots"] = _wildJackpots;
    out["WildJackpotCoins"] = _wildJackpotCoins;
}

void KokSlotSimulationData::LoadCounters(const nlohmann::json& in) {
    // Everything is read into locals first and the base loads before any member is assigned, so an
    // exception from either leaves this class's own counters unchanged.
    const auto normal = LoadLongStatistics(in, "NormalPasses");
    const auto free = LoadLongStatistics(in, "FreeSpinPasses");
    const auto wilds = LoadLongStatistics(in, "FreeSpinWilds");
    const auto jackpots = ReadCounter(in, "WildJackpots");
    const auto jackpotCoins = ReadCounter(in, "WildJackpotCoins");
    BaseSlotSimulationData::LoadCounters(in);
    _normalPasses = normal;
    _freeSpinPasses = free;
    _freeSpinWilds = wilds;
    _wildJackpots = jackpots;
    _wildJackpotCoins = jackpotCoins;
}

}  // namespace game
