/*
 * Collects the bonus-game statistics of a simulation. AddRoundResult remembers the points of the
 * latest round and books a game once the next paid spin shows that it has ended; UpdateCheckpoints
 * then spreads its points over the checkpoint rows. The rows are built on first use by
 * Checkpoints, which the other methods call before they touch _checkpoints. Counts from several
 * workers are joined by Merge and travel as JSON through SaveCounters and LoadCounters.
 */
#include "slots/machines/VivevArerez/VivevArerezSimulationData.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "slots/machines/VivevArerez/VivevArerezConfiguration.h"
#include "slots/machines/VivevArerez/VivevArerezRoundResult.h"

namespace game {
namespace {

std::string Fixed3(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

}  // namespace

const std::vector<VivevArerezSimulationData::CheckpointData>& VivevArerezSimulationData::Checkpoints() const {
    // Built lazily, which is why the vector is mutable: even a const call may fill it. Row 0
    // stands for 0 points, so a game that misses the first checkpoint still has a row to end on.
    if (_checkpoints.empty()) {
        _checkpoints.push_back({0, 0, 0, 0});
        std::int32_t index = 1;
        for (const auto points : VivevArerezConfiguration::BonusGame::BonusPointsCheckpoints)
            _checkpoints.push_back({index++, points, 0, 0});
    }
    return _checkpoints;
}

// Books one finished game. With 7 points the rows for 0 and 5 are hit and the row for 5 is
// completed; with 15 all four are hit and the last is completed.
void VivevArerezSimulationData::UpdateCheckpoints(std::int32_t points) {
    Checkpoints();
    CheckpointData* last = nullptr;
    for (auto& row : _checkpoints) {
        // Stopping at the first row out of reach relies on the rows being in ascending order of
        // points.
        if (row.Points > points) break;
        row.IncrementHit();
        last = &row;
    }
    if (last != nullptr) last->IncrementCompleted();
}

void VivevArerezSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                               std::int64_t freeSpins, bool wasFreeSpin) {
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    // Makes the rows exist even if no bonus game is ever booked.
    Checkpoints();
    // The round class is final: a type comparison is enough, and cheaper than a cast on every round.
    if (typeid(result) != typeid(VivevArerezRoundResult)) return;
    const auto& round = static_cast<const VivevArerezRoundResult&>(result);
    // This must run before the stored points are replaced below. If a paid spin starts a game at 2
    // points and its free spins reach 4 and then 7, only the 7 is booked, when the next paid spin
    // arrives.
    if (!wasFreeSpin && _previousRoundBonusPoints) {
        ++_bonusGames;
        _bonusPointsStats.AddValue(*_previousRoundBonusPoints);
        UpdateCheckpoints(*_previousRoundBonusPoints);
    }
    const auto* bonus = round.BonusGameResult();
    // A round without a bonus result clears the value, so the same game cannot be booked twice.
    _previousRoundBonusPoints = bonus ? std::optional<std::int32_t>(bonus->BonusPoints()) : std::nullopt;
}

std::vector<SimulatorStatGroup> VivevArerezSimulationData::GetAdditionalStatGroups() const {
    // A divisor of 1 stands in for zero, so a report made before any spin prints 0.000 instead of
    // dividing by zero.
    const double cost = Cost > 0 ? static_cast<double>(Cost) : 1.0;
    std::vector<SimulatorStatEntry> bonus;
    // Free-spin winnings are taken out first: with a profit of 900, 300 of it from free spins, and
    // a cost of 1000, the rate is 0.600.
    bonus.emplace_back("Base Win Rate", Fixed3(static_cast<double>(Profit - FreeSpinProfit) / cost));
    bonus.emplace_back("Bonus points", _bonusPointsStats.ToString());
    const double games = _bonusGames > 0 ? static_cast<double>(_bonusGames) : 1.0;
    std::vector<SimulatorStatEntry> rows;
    for (const auto& row : Checkpoints())
        rows.emplace_back("Checkpoint #" + std::to_string(row.Index) + " (" + std::to_string(row.Points) + ")",
                          "Hits / bonus: " + Fixed3(static_cast<double>(row.HitCount) / games) +
                              "\t Completions / bonus: " + Fixed3(static_cast<double>(row.CompleteCount) / games));
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Bonus Game", std::move(bonus));
    groups.emplace_back("Bonus Game Checkpoint Stats", std::move(rows));
    return groups;
}

void VivevArerezSimulationData::Merge(const BaseSlotSimulationData& other) {
    const auto* mine = dynamic_cast<const VivevArerezSimulationData*>(&other);
    // Despite its name, mine is the other object after the cast. The type is tested before
    // anything is added, so a mismatch leaves these counts untouched.
    if (mine == nullptr) throw std::invalid_argument("VivevArerez statistics can only merge VivevArerez statistics");
    BaseSlotSimulationData::Merge(other);
    _bonusGames = AddChecked(_bonusGames, mine->_bonusGames);
    _bonusPointsStats.Merge(mine->_bonusPointsStats);
    Checkpoints();
    const auto& theirs = mine->Checkpoints();
    // Rows pair up by position, since both sides build them from the same checkpoint table.
    for (std::size_t i = 0; i < _checkpoints.size() && i < theirs.size(); ++i) {
        _checkpoints[i].HitCount = AddChecked(_checkpoints[i].HitCount, theirs[i].HitCount);
        _checkpoints[i].CompleteCount = AddChecked(_checkpoints[i].CompleteCount, theirs[i].CompleteCount);
    }
}

void VivevArerezSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    out["BonusGames"] = _bonusGames;
    out["BonusPoints"] = {{"Count", _bonusPointsStats.Count},
                          {"Total", _bonusPointsStats.TotalValue},
                          {"Min", _bonusPointsStats.Min},
                          {"Max", _bonusPointsStats.Max},
                          {"Average", _bonusPointsStats.Average}};
    nlohmann::json rows = nlohmann::json::array();
    // Only the two counts are stored, hits first; Index and Points come from the checkpoint table
    // again on loading. Ten games could give [[10, 6], [4, 3], [1, 1], [0, 0]].
    for (const auto& row : Checkpoints()) rows.push_back({row.HitCount, row.CompleteCount});
    out["Checkpoints"] = rows;
}

void VivevArerezSimulationData::LoadCounters(const nlohmann::json& in) {
    BaseSlotSimulationData::LoadCounters(in);
    _bonusGames = ReadCounter(in, "BonusGames");
    const auto points = in.find("BonusPoints");
    if (points == in.end() || !points->is_object()) throw std::invalid_argument("the counters have no \"BonusPoints\"");
    // Starting from a fresh object keeps nothing of the statistics held before.
    _bonusPointsStats = BasicLongStatistics{};
    _bonusPointsStats.Count = ReadCounter(*points, "Count");
    _bonusPointsStats.TotalValue = ReadCounter(*points, "Total");
    _bonusPointsStats.Min = ReadCounter(*points, "Min");
    _bonusPointsStats.Max = ReadCounter(*points, "Max");
    const auto average = points->find("Average");
    if (average == points->end() || !average->is_number()) throw std::invalid_argument("the counters have no bonus points average");
    _bonusPointsStats.Average = average->get<double>();
    // Clearing and rebuilding gives zeroed rows with the current points, whose number the saved
    // rows must then match exactly, because they carry no points to be matched by.
    _checkpoints.clear();
    Checkpoints();
    const auto rows = in.find("Checkpoints");
    if (rows == in.end() || !rows->is_array() || rows->size() != _checkpoints.size())
        throw std::invalid_argument("the counters have no checkpoint rows");
    for (std::size_t i = 0; i < _checkpoints.size(); ++i) {
        const auto& row = (*rows)[i];
        // Fractions are refused here, while the average above may be any JSON number.
        if (!row.is_array() || row.size() != 2 || !row[0].is_number_integer() || !row[1].is_number_integer())
            throw std::invalid_argument("a checkpoint row of the counters is not two counts");
        _checkpoints[i].HitCount = row[0].get<std::int64_t>();
        _checkpoints[i].CompleteCount = row[1].get<std::int64_t>();
    }
}

}  // namespace game
