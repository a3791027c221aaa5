/*
 * Gathers wheel statistics on top of the common simulation counts and turns them into report
 * groups. Rounds, merged workers and saved runs feed the same counters, with rewards keyed by type
 * and value in a list that keeps first-seen order. Loading replaces the counters instead of adding
 * to them.
 */
#include "slots/machines/DidovErU/DidovErUSimulationData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "platform/services/NumberFormat.h"
#include "slots/machines/DidovErU/BonusGame/DidovErUUtils.h"
#include "slots/machines/DidovErU/DidovErURoundResult.h"
#include "slots/machines/common/LongStatisticsCounters.h"

namespace game {

namespace {

// "{0} ({1:0.0#} %)", the share in single precision as the report has always shown it.
std::string CountAndShare(std::int64_t count, std::int64_t of) {
    // 3 of 7 is shown as "3 (42.86 %)", 1 of 8 as "1 (12.5 %)".
    const float share = static_cast<float>(count) * 100.0f / static_cast<float>(of);
    return std::to_string(count) + " (" +
           platform::FormatNumber(static_cast<double>(share), "0.0#", platform::NumberFormatInfo::InvariantInfo()) + " %)";
}

}  // namespace

// Finds the pair by linear search and adds to it, or appends a new entry. Rounds add 1, Merge adds
// another worker's whole count; both must come through here to keep each pair unique.
void DidovErUSimulationData::Count(WheelSegment::Reward type, std::int64_t value, std::int64_t count) {
    for (auto& entry : _bonusGameResults)
        if (entry.type == type && entry.value == value) {
            entry.count = AddChecked(entry.count, count);
            return;
        }
    _bonusGameResults.push_back({type, value, count});
}

void DidovErUSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                            std::int64_t freeSpins, bool wasFreeSpin) {
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    // Other result types count in the common figures alone. The exact type match is what makes the
    // static_cast below valid.
    if (typeid(result) != typeid(DidovErURoundResult)) return;
    const auto* game = static_cast<const DidovErURoundResult&>(result).BonusGameResult();
    if (game == nullptr) return;
    ++_bonusGames;
    const auto& spins = game->WheelSpins();
    _wheelSpinsStats.AddValue(static_cast<std::int64_t>(spins.size()));
    _wheelMultiplierStats.AddValue(game->GetValue(WheelSegment::Reward::BET_MULTIPLIER));
    // The first entry's SpinsLeft was stored after its own spin was taken off, so adding 1
    // restores the starting count: 3 bonus symbols in multi-spin mode store 2 and count as 3. An
    // empty game has no first entry to read.
    if (!spins.empty()) _initialWheelSpinsStats.AddValue(spins.front().SpinsLeft + 1);
    for (const auto& spin : spins) {
        ++_bonusWheelSpins;
        // Components are counted singly, not summed per segment. A spin on a segment with two
        // rewards adds two counts but one wheel spin, so the reported shares can total more than
        // 100 %.
        for (const auto& component : spin.SegmentData->RewardComponents())
            Count(component.RewardType(), component.RewardValue(), 1);
    }
}

std::vector<SimulatorStatGroup> DidovErUSimulationData::GetAdditionalStatGroups() const {
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Bonus Game", std::vector<SimulatorStatEntry>{
                                          {"Bonus hits", CountAndShare(_bonusGames, Rounds)},
                                          {"Multiplier Results", _wheelMultiplierStats.ToString()},
                                          {"Wheel spins", _wheelSpinsStats.ToString()},
                                          {"Initial wheel spins", _initialWheelSpinsStats.ToString()},
                                      });
    // Sorts a copy, since the member list must keep its first-seen order for ties and for saving.
    // The stable sort leaves equal counts in that order.
    auto ordered = _bonusGameResults;
    std::stable_sort(ordered.begin(), ordered.end(), [](const RewardCount& a, const RewardCount& b) { return a.count > b.count; });
    std::vector<SimulatorStatEntry> entries;
    for (const auto& entry : ordered)
        entries.emplace_back(std::string(DidovErUUtils::GetPrefix(entry.type)) + std::to_string(entry.value) +
                                 DidovErUUtils::GetSuffix(entry.type),
                             CountAndShare(entry.count, _bonusWheelSpins));
    groups.emplace_back("Wheel Spin Results", std::move(entries));
    return groups;
}

// The type is checked before anything is added, so statistics of another kind leave these counters
// unchanged.
void DidovErUSimulationData::Merge(const BaseSlotSimulationData& other) {
    const auto* mine = dynamic_cast<const DidovErUSimulationData*>(&other);
    if (mine == nullptr) throw std::invalid_argument("DidovErU statistics can only merge DidovErU statistics");
    BaseSlotSimulationData::Merge(other);
    _bonusGames = AddChecked(_bonusGames, mine->_bonusGames);
    _bonusWheelSpins = AddChecked(_bonusWheelSpins, mine->_bonusWheelSpins);
    // Pairs new to this side are appended after its own, so the order of merging decides how ties
    // are listed.
    for (const auto& entry : mine->_bonusGameResults) Count(entry.type, entry.value, entry.count);
    _wheelMultiplierStats.Merge(mine->_wheelMultiplierStats);
    _wheelSpinsStats.Merge(mine->_wheelSpinsStats);
    _initialWheelSpinsStats.Merge(mine->_initialWheelSpinsStats);
}

void DidovErUSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    out["BonusGames"] = _bonusGames;
    out["BonusWheelSpins"] = _bonusWheelSpins;
    auto results = nlohmann::json::array();
    // Each entry is a list of three integers: RESPIN 3 hit 12 times is saved as [1, 3, 12]. The
    // enum's numbers are thus part of the saved format, and renumbering them would change the
    // meaning of old files.
    for (const auto& entry : _bonusGameResults)
        results.push_back({static_cast<std::int32_t>(entry.type), entry.value, entry.count});
    out["BonusGameResults"] = std::move(results);
    SaveLongStatistics(out, "WheelMultiplierStats", _wheelMultiplierStats);
    SaveLongStatistics(out, "WheelSpinsStats", _wheelSpinsStats);
    SaveLongStatistics(out, "InitialWheelSpinsStats", _initialWheelSpinsStats);
}

// Parses the wheel's figures into locals first and assigns them last, so a missing or malformed
// one throws before any counter, common ones included, has changed.
void DidovErUSimulationData::LoadCounters(const nlohmann::json& in) {
    const auto games = ReadCounter(in, "BonusGames");
    const auto spins = ReadCounter(in, "BonusWheelSpins");
    const auto it = in.find("BonusGameResults");
    if (it == in.end() || !it->is_array()) throw std::invalid_argument("BonusGameResults: missing or not a list");
    std::vector<RewardCount> results;
    for (const auto& item : *it) {
        // The size test must precede the indexing. The range 0 to 3 matches the Reward values, so
        // the cast below yields a named type.
        if (!item.is_array() || item.size() != 3 || !item[0].is_number_integer() || item[0].get<int>() < 0 ||
            item[0].get<int>() > 3 || !item[1].is_number_integer() || !item[2].is_number_integer())
            throw std::invalid_argument("BonusGameResults: an entry is not [type, value, count]");
        results.push_back({static_cast<WheelSegment::Reward>(item[0].get<int>()), item[1].get<std::int64_t>(),
                           item[2].get<std::int64_t>()});
    }
    auto multiplier = LoadLongStatistics(in, "WheelMultiplierStats");
    auto wheelSpins = LoadLongStatistics(in, "WheelSpinsStats");
    auto initial = LoadLongStatistics(in, "InitialWheelSpinsStats");
    // Runs before the wheel's members are assigned, so if it throws they keep their old values.
    BaseSlotSimulationData::LoadCounters(in);
    _bonusGames = games;
    _bonusWheelSpins = spins;
    _bonusGameResults = std::move(results);
    _wheelMultiplierStats = multiplier;
    _wheelSpinsStats = wheelSpins;
    _initialWheelSpinsStats = initial;
}

}  // namespace game
