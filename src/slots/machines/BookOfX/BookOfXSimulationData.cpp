/*
 * Gathers the book game's extra statistics while rounds are simulated: how many reels each bonus
 * symbol expanded over, win rates of free-spin chains, and how many symbols were active when a
 * chain ended. Rounds must arrive in playing order, because a chain's end is noticed at the next
 * paid round. The counters can be merged between workers, saved and loaded, and are turned into
 * text for the report.
 */
#include "slots/machines/BookOfX/BookOfXSimulationData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <typeinfo>

#include "slots/machines/BookOfX/BookOfXRoundResult.h"

namespace game {

void BookOfXSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                           std::int64_t freeSpins, bool wasFreeSpin) {
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    // The round class is final: a type comparison is enough, and cheaper than a cast on every round.
    if (typeid(result) != typeid(BookOfXRoundResult)) return;
    // The type check above makes the static cast valid. Each expansion counts once under its
    // symbol's name and its number of reels.
    const auto* bonus = static_cast<const BookOfXRoundResult&>(result).BonusGameResult();
    if (bonus != nullptr)
        for (const auto& expansion : bonus->ExpandedSymbols())
            if (expansion.Symbol != nullptr)
                ++_scatters[expansion.Symbol->symbolName][static_cast<std::int64_t>(expansion.ReelsIndexes.size())];
    _wrByFsScatters.AddRound(result, wasFreeSpin);
    // A paid round closes whatever came before it. If the last free spin had 3 active symbols, the
    // next paid round adds one to the entry for 3. A chain still running when the simulation stops
    // is therefore not counted.
    if (!wasFreeSpin && _lastRoundActiveBonusSymbols >= 0) ++_maxActiveBonusSymbols[_lastRoundActiveBonusSymbols];
    // Must follow the check above, which needs the previous round's value. -1 means no bonus part,
    // as distinct from 0, a part whose only symbol was added in that round.
    _lastRoundActiveBonusSymbols = bonus != nullptr ? static_cast<std::int64_t>(bonus->ActiveBonusSymbols.size()) : -1;
}

// Gives one row per symbol, such as "[3]: 12    [4]: 2" for 12 expansions over three reels and 2
// over four.
std::vector<SimulatorStatEntry> BookOfXSimulationData::ScattersCount() const {
    std::vector<SimulatorStatEntry> entries;
    for (const auto& [name, byReels] : _scatters) {
        std::string value;
        for (const auto& [reels, count] : byReels)
            value += (value.empty() ? "" : "    ") + ("[" + std::to_string(reels) + "]: " + std::to_string(count));
        entries.emplace_back(name, value);
    }
    return entries;
}

std::vector<SimulatorStatEntry> BookOfXSimulationData::MaxActiveBonusSymbols() const {
    std::int64_t total = 0;
    // The total comes first because each row shows its share of it: 3 of 4 chains passes 0.75 to
    // the formatter. With no counts the loops do nothing, so there is no division by 0.
    for (const auto& [symbols, count] : _maxActiveBonusSymbols) total += count;
    // Keyed by text, so rows are sorted as text: 10 comes before 2.
    std::map<std::string, std::string> byTitle;
    for (const auto& [symbols, count] : _maxActiveBonusSymbols)
        byTitle.emplace(std::to_string(symbols),
                        std::to_string(count) + ", " +
                            PercentOneDecimal(static_cast<double>(count) / static_cast<double>(total)));
    std::vector<SimulatorStatEntry> entries;
    for (auto& [title, value] : byTitle) entries.emplace_back(title, value);
    return entries;
}

std::vector<SimulatorStatGroup> BookOfXSimulationData::GetAdditionalStatGroups() const {
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Bonus Game Scatters", ScattersCount());
    groups.emplace_back("Free Spins WR by Scatters Count", WrByFSScatters());
    groups.emplace_back("Active Bonus Symbols at the End of FreeSpins Round", MaxActiveBonusSymbols());
    return groups;
}

// The type is checked before anything is added, so a mismatch leaves these statistics unchanged.
// The other side's last-round value is not taken over, since it belongs to that worker's own
// sequence of rounds.
void BookOfXSimulationData::Merge(const BaseSlotSimulationData& other) {
    const auto* book = dynamic_cast<const BookOfXSimulationData*>(&other);
    if (book == nullptr) throw std::invalid_argument("BookOfX statistics can only merge BookOfX statistics");
    BaseSlotSimulationData::Merge(other);
    for (const auto& [name, byReels] : book->_scatters) AddCounts(_scatters[name], byReels);
    _wrByFsScatters.Merge(book->_wrByFsScatters);
    AddCounts(_maxActiveBonusSymbols, book->_maxActiveBonusSymbols);
}

void BookOfXSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    // Nested as symbol name, then number of reels, then count. LoadCounters looks tables up by
    // these same keys, so a renamed key must change in both.
    nlohmann::json scatters = nlohmann::json::object();
    for (const auto& [name, byReels] : _scatters) SaveNumberedCounterTable(scatters, name.c_str(), byReels);
    out["BonusGameScatters"] = std::move(scatters);
    _wrByFsScatters.Save(out, "WrByFsScatters");
    SaveNumberedCounterTable(out, "MaxActiveBonusSymbols", _maxActiveBonusSymbols);
}

// Everything is read into locals first, and the base loads before the assignments. A missing or
// malformed table therefore throws while this class's own counters still hold their old values.
void BookOfXSimulationData::LoadCounters(const nlohmann::json& in) {
    if (!in.contains("BonusGameScatters") || !in.at("BonusGameScatters").is_object())
        throw std::invalid_argument("the saved statistics have no table BonusGameScatters");
    std::map<std::string, std::map<std::int64_t, std::int64_t>> scatters;
    for (const auto& [name, value] : in.at("BonusGameScatters").items())
        scatters[name] = ReadNumberedCounterTable(in.at("BonusGameScatters"), name.c_str());
    FreeSpinsChainWinRates rates;
    rates.Load(in, "WrByFsScatters");
    auto active = ReadNumberedCounterTable(in, "MaxActiveBonusSymbols");
    BaseSlotSimulationData::LoadCounters(in);
    _scatters = std::move(scatters);
    _wrByFsScatters = std::move(rates);
    _maxActiveBonusSymbols = std::move(active);
    // The last-round value is not saved. Without this reset, the first paid round after loading
    // could count a chain from before the load.
    _lastRoundActiveBonusSymbols = -1;
}

}  // namespace game
