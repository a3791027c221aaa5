/*
 * Gathers the machine's statistics round by round and turns them into report groups. Each round
 * goes through the common counts first, then through this class's own; a paid round is judged by
 * itself, while free-spin rounds add up to a session judged at its last spin. Statistics can be
 * merged or saved and loaded again, but the running session's sum belongs to neither.
 */
#include "slots/machines/RaduvOzud/RaduvOzudSimulationData.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <typeinfo>

#include "slots/engine/KVSlotController.h"
#include "slots/machines/RaduvOzud/RaduvOzudRoundResult.h"
#include "slots/machines/common/LongStatisticsCounters.h"

namespace game {
namespace {

// "{0:0.##}": at most two decimals, no trailing zeros.
std::string UpToTwoDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    // Two decimals are printed at first, so the trimming stops at the point at the latest: 12.50
    // becomes 12.5, and 100.00 becomes 100 with its own zeros kept.
    std::string out = text;
    while (!out.empty() && out.back() == '0') out.pop_back();
    if (!out.empty() && out.back() == '.') out.pop_back();
    return out;
}

// Counts over the whole grid, wherever the symbols lie; cells without a symbol are skipped.
std::int64_t FreeSpinsSymbols(const SlotGrid& grid) {
    std::int64_t count = 0;
    for (const auto& reel : grid)
        for (const auto& cell : reel)
            if (cell.Symbol() != nullptr && cell.Symbol()->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS) ++count;
    return count;
}

}  // namespace

void RaduvOzudSimulationData::CountWinEffects(const KVSlotController& controller, std::int64_t coins, std::int64_t bet) {
    // The configuration's effects of the corrected names, found once per list rather than by name
    // every round.
    const auto& effects = controller.Config().WinEffectsThresholds();
    // The cached pointers lead into the configuration's own list, so they hold only while that
    // list keeps its address, size and contents. A controller with another list causes a new
    // search.
    if (_correctedOf != &effects || _correctedOfSize != effects.size()) {
        _corrected.clear();
        for (const auto& effect : effects)
            for (const char* name : CorrectedWinEffectNames)
                if (effect.name == name) _corrected.push_back(&effect);
        _correctedOf = &effects;
        _correctedOfSize = effects.size();
    }
    // A win counts for each effect it reaches, not just the highest: with a bet of 100 and
    // thresholds of 10 and 25, a win of 2500 adds one to both, and a win of 1000 only to the
    // first.
    for (const auto* effect : _corrected)
        if (coins >= CheckedMul(bet, effect->threshold)) ++_correctedWinEffects[effect->name];
}

void RaduvOzudSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                             std::int64_t freeSpins, bool wasFreeSpin) {
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    // The exact type is compared, which makes the static cast below valid; other results stay in
    // the common counts only.
    if (typeid(result) != typeid(RaduvOzudRoundResult)) return;
    const auto& round = static_cast<const RaduvOzudRoundResult&>(result);
    const std::int64_t coins = result.WonCoins();
    // The first draw is the screen before any free-spin wilds are laid over it. Paid and free-spin
    // rounds both count here.
    ++_freeSpinsSymbols[FreeSpinsSymbols(result.FirstDraw)];
    ++_correctedRounds;
    const auto passes = static_cast<std::int64_t>(round.FallingSymbolsRoundResult.Respins().size());
    _maximumWin = std::max(_maximumWin, coins);
    if (!wasFreeSpin) {
        _normalPasses.AddValue(passes);
        // A paid round drops any sum left open, so the next session starts from 0.
        _sessionCoins = 0;
        CountWinEffects(controller, coins, result.Bet());
        return;
    }
    _bonusPasses.AddValue(passes);
    _additionalWilds.AddValue(static_cast<std::int64_t>(round.AdditionalWildsPositionsRoundResult.size()));
    _sessionCoins = CheckedAdd(_sessionCoins, coins);
    // The last spin closes the session: wins of 200, 0 and 500 counted with 3, 2 and 1 spins left
    // give one session win of 700. The effects see that sum once, not the three rounds.
    if (freeSpins == 1) {
        _maximumWin = std::max(_maximumWin, _sessionCoins);
        CountWinEffects(controller, _sessionCoins, result.Bet());
        _sessionCoins = 0;
    }
}

std::vector<SimulatorStatGroup> RaduvOzudSimulationData::GetAdditionalStatGroups() const {
    std::vector<std::pair<std::int64_t, std::int64_t>> byRounds(_freeSpinsSymbols.begin(), _freeSpinsSymbols.end());
    // The map hands over its entries by rising symbol count, and the stable sort keeps that order
    // among equals: 0 on 50 rounds, 1 on 80 and 2 on 50 are listed as x1, x0, x2.
    std::stable_sort(byRounds.begin(), byRounds.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<SimulatorStatEntry> symbolHits;
    for (const auto& [symbols, rounds] : byRounds)
        symbolHits.emplace_back("x" + std::to_string(symbols), std::to_string(rounds));

    std::vector<SimulatorStatEntry> effects;
    for (const char* name : CorrectedWinEffectNames) {
        // An effect that was never reached has no entry and is reported as 0; looking it up with
        // find leaves the map unchanged, as this const method must.
        const auto found = _correctedWinEffects.find(name);
        const std::int64_t count = found == _correctedWinEffects.end() ? 0 : found->second;
        // The share is taken of all rounds of this machine, free spins included, although a
        // session adds to an effect at most once: 3 in 400 rounds print as 0.75%. No rounds give 0
        // instead of a division by zero.
        const double percent =
            _correctedRounds == 0 ? 0.0 : 100.0 * static_cast<double>(count) / static_cast<double>(_correctedRounds);
        effects.emplace_back(name, " " + std::to_string(count) + " - (" + UpToTwoDecimals(percent) + "%)");
    }

    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Free Spins Symbol Hits - Normal Game", std::move(symbolHits));
    groups.emplace_back("Respins stats", std::vector<SimulatorStatEntry>{
                                             {"Normal game respins stats", _normalPasses.ToString()},
                                             {"Bonus game respins stats", _bonusPasses.ToString()}});
    // The stored win is divided by 100 for display, so 12350 is shown as 123.5.
    groups.emplace_back("Correctes spin stats",
                        std::vector<SimulatorStatEntry>{
                            {"Maximum win reached", UpToTwoDecimals(static_cast<double>(_maximumWin) / 100.0)}});
    groups.emplace_back("Corrected Win Effects", std::move(effects));
    groups.emplace_back("Additional wilds", std::vector<SimulatorStatEntry>{
                                                {"Additional wilds per spin stats", _additionalWilds.ToString()}});
    return groups;
}

void RaduvOzudSimulationData::Merge(const BaseSlotSimulationData& other) {
    const auto* mine = dynamic_cast<const RaduvOzudSimulationData*>(&other);
    // The kind is checked before the common counts are merged, so a refused merge changes nothing.
    if (mine == nullptr) throw std::invalid_argument("RaduvOzud statistics can only merge RaduvOzud statistics");
    BaseSlotSimulationData::Merge(other);
    AddCounts(_freeSpinsSymbols, mine->_freeSpinsSymbols);
    _normalPasses.Merge(mine->_normalPasses);
    _bonusPasses.Merge(mine->_bonusPasses);
    _additionalWilds.Merge(mine->_additionalWilds);
    // The greater maximum is kept, since the largest win of two runs is not their sum.
    _maximumWin = std::max(_maximumWin, mine->_maximumWin);
    AddCounts(_correctedWinEffects, mine->_correctedWinEffects);
    _correctedRounds = AddChecked(_correctedRounds, mine->_correctedRounds);
}

// The open session's sum is left out, so a save in mid-session does not carry the wins gathered so
// far.
void RaduvOzudSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    SaveNumberedCounterTable(out, "FreeSpinsSymbolCounts", _freeSpinsSymbols);
    SaveLongStatistics(out, "NormalGamePasses", _normalPasses);
    SaveLongStatistics(out, "BonusGamePasses", _bonusPasses);
    SaveLongStatistics(out, "AdditionalWilds", _additionalWilds);
    out["MaximumWin"] = _maximumWin;
    out["CorrectedWinEffects"] = _correctedWinEffects;
    out["CorrectedRounds"] = _correctedRounds;
}

void RaduvOzudSimulationData::LoadCounters(const nlohmann::json& in) {
    // Everything is read into locals first and the base class loads next; if one of these reads
    // throws, this object still has its former counts.
    auto symbols = ReadNumberedCounterTable(in, "FreeSpinsSymbolCounts");
    const auto normal = LoadLongStatistics(in, "NormalGamePasses");
    const auto bonus = LoadLongStatistics(in, "BonusGamePasses");
    const auto wilds = LoadLongStatistics(in, "AdditionalWilds");
    const auto maximum = ReadCounter(in, "MaximumWin");
    auto effects = ReadCounterTable(in, "CorrectedWinEffects");
    const auto rounds = ReadCounter(in, "CorrectedRounds");
    BaseSlotSimulationData::LoadCounters(in);
    _freeSpinsSymbols = std::move(symbols);
    _normalPasses = normal;
    _bonusPasses = bonus;
    _additionalWilds = wilds;
    _maximumWin = maximum;
    _correctedWinEffects = std::move(effects);
    _correctedRounds = rounds;
    // No session is open after loading, and a sum from before must not run into the loaded
    // statistics.
    _sessionCoins = 0;
}

}  // namespace game
