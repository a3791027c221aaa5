/*
 * Adds gift-pick statistics to the common simulation counters: how many picks were opened and how
 * often each prize was drawn, by name. Rounds are added one at a time, other statistics of the
 * same type can be merged in, and the counters can be saved and loaded as JSON. Percentages are
 * worked out only when the report is made, so merging and loading deal in whole counts.
 */
#include "slots/machines/RivaDera/RivaDeraSimulationData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "slots/machines/RivaDera/RivaDeraRoundResult.h"

namespace game {
namespace {

// "{0} ({1:0.##}%)".
std::string CountAndShare(std::int64_t count, double percent) {
    return std::to_string(count) + " (" + SimulatorStatEntry::Number(percent) + "%)";
}

}  // namespace

void RivaDeraSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                            std::int64_t freeSpins, bool wasFreeSpin) {
    // Comes before the early returns, so a round without a gift pick still enters the common
    // counters.
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    // The round class is final: a type comparison is enough, and cheaper than a cast on every round.
    if (typeid(result) != typeid(RivaDeraRoundResult)) return;
    const auto* bonus = static_cast<const RivaDeraRoundResult&>(result).BonusGameResults();
    if (bonus == nullptr) return;
    ++_bonusGames;
    // Prizes are counted by name, so table entries that share a name share one counter.
    for (const auto* prize : bonus->Prizes) {
        const auto found = _prizesByName.find(prize->Name());
        if (found != _prizesByName.end())
            ++found->second;
        else
            _prizesByName.emplace(prize->Name(), 1);
    }
}

std::vector<SimulatorStatGroup> RivaDeraSimulationData::GetAdditionalStatGroups() const {
    // Falls back to 1 before any round is added, which avoids dividing by zero and reports 0%.
    const double rounds = Rounds > 0 ? static_cast<double>(Rounds) : 1.0;
    // Each pick draws three prizes, so the shares are taken of all draws: after 20 picks there are
    // 60, and a prize drawn 15 times has 25%.
    const double drawn = _bonusGames > 0 ? static_cast<double>(_bonusGames) * 3 : 1.0;
    std::vector<std::pair<std::string, std::int64_t>> sorted(_prizesByName.begin(), _prizesByName.end());
    // Most drawn first; prizes with equal counts keep the order they had in _prizesByName.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<SimulatorStatEntry> prizes;
    for (const auto& [name, count] : sorted)
        prizes.emplace_back(name, CountAndShare(count, static_cast<double>(count) * 100 / drawn));
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Bonus Game",
                        std::vector<SimulatorStatEntry>{
                            {"BonusGame activations", CountAndShare(_bonusGames, static_cast<double>(_bonusGames) * 100 / rounds)}});
    groups.emplace_back("Bonus Game Symbols", std::move(prizes));
    return groups;
}

void RivaDeraSimulationData::Merge(const BaseSlotSimulationData& other) {
    // The type is checked before anything is added, so a mismatch leaves these statistics as they
    // were.
    const auto* theirs = dynamic_cast<const RivaDeraSimulationData*>(&other);
    if (theirs == nullptr) throw std::invalid_argument("RivaDera statistics can only merge RivaDera statistics");
    BaseSlotSimulationData::Merge(other);
    _bonusGames = AddChecked(_bonusGames, theirs->_bonusGames);
    AddCounts(_prizesByName, theirs->_prizesByName);
}

void RivaDeraSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    // LoadCounters reads the same two keys, so a rename must be made in both methods.
    out["BonusGames"] = _bonusGames;
    out["PrizesByName"] = _prizesByName;
}

void RivaDeraSimulationData::LoadCounters(const nlohmann::json& in) {
    // Both values are read into locals first and stored only after the base has loaded, so an
    // exception from any of these reads leaves this class's own counters unchanged.
    const auto games = ReadCounter(in, "BonusGames");
    auto prizes = ReadCounterTable(in, "PrizesByName");
    BaseSlotSimulationData::LoadCounters(in);
    _bonusGames = games;
    _prizesByName = std::move(prizes);
}

}  // namespace game
