/*
 * Counts bonus games while the simulator plays, and formats, merges and stores those counts. Every
 * override also runs the base class's version, except the report group, which is built from this
 * class's counters and the common round count. Type checks guard both places where a base
 * reference is treated as this machine's own type.
 */
#include "slots/machines/RoviraveVovurera/RoviraveVovureraSimulationData.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "slots/machines/RoviraveVovurera/RoviraveVovureraRoundResult.h"

namespace game {
namespace {

// "{0} ({1:0.##} %)".
std::string CountAndShare(std::int64_t count, std::int64_t of) {
    // 25 of 200 gives 12.5; a total of 0 gives 0 instead of a division by zero, as in a run
    // without bonus games.
    const double share = of > 0 ? static_cast<double>(count) * 100.0 / static_cast<double>(of) : 0.0;
    return std::to_string(count) + " (" + SimulatorStatEntry::Number(share) + " %)";
}

}  // namespace

void RoviraveVovureraSimulationData::AddRoundResult(const KVSlotController& controller,
                                                    const BaseSlotRoundResult& result, std::int64_t freeSpins,
                                                    bool wasFreeSpin) {
    // The common counts take in any round, before the type test can return early.
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    // The round class is final: a type comparison is enough, and cheaper than a cast on every round.
    if (typeid(result) != typeid(RoviraveVovureraRoundResult)) return;
    const auto& bonus = static_cast<const RoviraveVovureraRoundResult&>(result).BonusGameRound();
    if (!bonus) return;
    ++_bonusGames;
    // Counts games, not spins: a game that won 10 free spins adds 1 here.
    if (bonus->WonFreeSpins > 0) ++_additionalFreeSpinsDuringBonusGamesCount;
}

std::vector<SimulatorStatGroup> RoviraveVovureraSimulationData::GetAdditionalStatGroups() const {
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Bonus Game",
                        std::vector<SimulatorStatEntry>{
                            {"Bonus games", CountAndShare(_bonusGames, Rounds)},
                            {"Free spins completed", CountAndShare(_additionalFreeSpinsDuringBonusGamesCount, _bonusGames)}});
    return groups;
}

void RoviraveVovureraSimulationData::Merge(const BaseSlotSimulationData& other) {
    // The cast comes before the base merge, so statistics of the wrong kind throw before any
    // counter has changed.
    const auto* mine = dynamic_cast<const RoviraveVovureraSimulationData*>(&other);
    if (mine == nullptr)
        throw std::invalid_argument("RoviraveVovurera statistics can only merge RoviraveVovurera statistics");
    BaseSlotSimulationData::Merge(other);
    _bonusGames = AddChecked(_bonusGames, mine->_bonusGames);
    _additionalFreeSpinsDuringBonusGamesCount =
        AddChecked(_additionalFreeSpinsDuringBonusGamesCount, mine->_additionalFreeSpinsDuringBonusGamesCount);
}

void RoviraveVovureraSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    // These key names are the saved format and must match the ones LoadCounters reads; they differ
    // from the member names.
    out["BonusGames"] = _bonusGames;
    out["BonusGamesWithFreeSpins"] = _additionalFreeSpinsDuringBonusGamesCount;
}

void RoviraveVovureraSimulationData::LoadCounters(const nlohmann::json& in) {
    // Both values are read into locals first and stored last, so an exception while reading or in
    // the base load leaves this class's two counters as they were.
    const auto games = ReadCounter(in, "BonusGames");
    const auto withFreeSpins = ReadCounter(in, "BonusGamesWithFreeSpins");
    BaseSlotSimulationData::LoadCounters(in);
    _bonusGames = games;
    _additionalFreeSpinsDuringBonusGamesCount = withFreeSpins;
}

}  // namespace game
