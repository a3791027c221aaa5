/*
 * Counts what the rounds of a simulation pay in ways and in board games, and turns the counts into
 * report text. AddRoundResult feeds the counters, Merge joins those of another run, and
 * SaveCounters and LoadCounters carry them through JSON; these four also call the base class for
 * the common counters. Averages and percentages are worked out when the report is asked for, so
 * merging works on exact sums. A new counter needs its line in all four methods.
 */
#include "slots/machines/ZedadodaRodaduzev/ZedadodaRodaduzevSimulationData.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <typeinfo>

#include "platform/services/NumberFormat.h"
#include "slots/engine/KVSlotController.h"
#include "slots/machines/ZedadodaRodaduzev/ZedadodaRodaduzevConfiguration.h"
#include "slots/machines/ZedadodaRodaduzev/ZedadodaRodaduzevSlotRoundResult.h"

namespace game {
namespace {

// NaN is handled apart because a run without a board game divides 0 by 0; the invariant format
// keeps the text the same in every locale.
std::string Format(double value, const char* format) {
    if (std::isnan(value)) return "NaN";
    return platform::FormatNumber(value, format, platform::NumberFormatInfo::InvariantInfo());
}

double Ratio(std::int64_t a, std::int64_t b) { return static_cast<double>(a) / static_cast<double>(b); }

}  // namespace

// Key points 10, 50 and 200 give 0 to 10, 11 to 50 and 51 to 200, both ends included. A multiplier
// above the last point belongs to no range, so the range counts can add up to less than the games
// played.
std::vector<ZedadodaRodaduzevSimulationData::Range> ZedadodaRodaduzevSimulatorDataProvider::Ranges() const {
    std::vector<ZedadodaRodaduzevSimulationData::Range> ranges;
    std::int32_t from = 0;
    for (const auto point : multiplierRangesKeyPointsToDisplay) {
        ranges.emplace_back(from, point);
        from = point + 1;
    }
    return ranges;
}

// The count list takes its size from the member and not from the parameter, which has been moved
// from by then; this needs _bonusGameMultiplierRanges declared before
// _bonusGameMultiplierInRangesCount.
ZedadodaRodaduzevSimulationData::ZedadodaRodaduzevSimulationData(std::vector<Range> ranges)
    : _bonusGameMultiplierRanges(std::move(ranges)), _bonusGameMultiplierInRangesCount(_bonusGameMultiplierRanges.size(), 0) {}

void ZedadodaRodaduzevSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                                     std::int64_t freeSpins, bool wasFreeSpin) {
    // An exact type match, which makes the static_cast below valid; a result of another type, even
    // a derived one, goes to the base counters only.
    if (typeid(result) == typeid(ZedadodaRodaduzevSlotRoundResult)) {
        _config = dynamic_cast<const ZedadodaRodaduzevConfiguration*>(&controller.Config());
        std::int64_t roundMax = 0;
        for (const auto& hit : result.LineHitResults) {
            // The ways are worked back from the pay: a hit that paid 60 with a symbol paying 5 for
            // its length counts as 12. No symbol or a pay of 0 counts as 0 ways, which avoids
            // dividing by 0 and still adds a hit to the average.
            const std::int64_t payout = hit.HitSymbol != nullptr ? hit.HitSymbol->GetPayoutForChainHitLength(hit.Length()) : 0;
            const std::int64_t ways = payout != 0 ? hit.PayoutValue / payout : 0;
            _multiwaysMultipliersSum = AddChecked(_multiwaysMultipliersSum, ways);
            ++_multiwaysMultipliersCount;
            roundMax = std::max(roundMax, ways);
        }
        _maxMultiwaysMultiplier = std::max(_maxMultiwaysMultiplier, roundMax);
        if (const auto* game = static_cast<const ZedadodaRodaduzevSlotRoundResult&>(result).BonusGameResult()) {
            const std::int32_t m = game->FinalMultiplier;
            for (std::size_t i = 0; i < _bonusGameMultiplierRanges.size(); ++i)
                if (_bonusGameMultiplierRanges[i].first <= m && m <= _bonusGameMultiplierRanges[i].second)
                    ++_bonusGameMultiplierInRangesCount[i];
            ++_bonusGamesActivations;
            const auto rounds = game->Rounds();
            // No symbol leaves the board during a game, so the last round holds the highest count;
            // 19 means every cell is filled.
            if (!rounds.empty() && rounds.back().SymbolsCount >= GNBonusGameBoard::CellsCount) ++_fullScreens;
            _bonusGamesWinSum = AddChecked(_bonusGamesWinSum, game->WonCoins());
            _maxBonusGameMultiplier = std::max<std::int64_t>(_maxBonusGameMultiplier, m);
            // The final multiplier was capped before it was kept, so equality is enough to tell
            // that the cap was reached.
            if (_config != nullptr && m == _config->MaxBonusGameMultiplierValue()) ++_maxBonusGameMultiplierHitsCount;
            _bonusGameMultipliersSum = AddChecked(_bonusGameMultipliersSum, m);
            for (const auto& round : rounds)
                for (const auto& change : round.SymbolStateChanges()) {
                    // Effect changes name a symbol as well; skipping them counts a symbol once,
                    // when it lands, however often its value changes later.
                    if (!change.IsSymbolInitialization || change.Symbol == nullptr) continue;
                    // Matched by name and not by address, since Merge and LoadCounters can bring
                    // in counts that belong to another loaded configuration. New names go to the
                    // end of the list.
                    auto found = std::find_if(_bonusGameSymbols.begin(), _bonusGameSymbols.end(),
                                              [&](const auto& entry) { return entry.first == change.Symbol->name; });
                    if (found == _bonusGameSymbols.end())
                        _bonusGameSymbols.emplace_back(change.Symbol->name, 1);
                    else
                        ++found->second;
                    ++_bonusGameSymbolsCount;
                }
        }
    }
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
}

// Shares are of the games played: 25 hits in 200 games print as "25 (12.5%)".
std::vector<SimulatorStatEntry> ZedadodaRodaduzevSimulationData::GetBonusGameMultiplierRanges() const {
    std::vector<SimulatorStatEntry> entries;
    for (std::size_t i = 0; i < _bonusGameMultiplierRanges.size(); ++i) {
        const auto [min, max] = _bonusGameMultiplierRanges[i];
        const auto count = _bonusGameMultiplierInRangesCount[i];
        entries.emplace_back("<" + std::to_string(min) + ", " + std::to_string(max) + ">",
                             std::to_string(count) + " (" + Format(Ratio(count * 100, _bonusGamesActivations), "0.##") +
                                 "%)");
    }
    return entries;
}

std::vector<SimulatorStatGroup> ZedadodaRodaduzevSimulationData::GetAdditionalStatGroups() const {
    std::vector<SimulatorStatGroup> groups;
    const auto waysAverage = static_cast<float>(Ratio(_multiwaysMultipliersSum, _multiwaysMultipliersCount));
    groups.emplace_back("Multiways", std::vector<SimulatorStatEntry>{
                                         {"Avg. multiplier", "x" + Format(waysAverage, "0.00")},
                                         {"Max multiplier", std::to_string(_maxMultiwaysMultiplier)}});
    // The rate without the board game takes its wins from Profit first: a Profit of 950, wins of
    // 200 and a Cost of 1000 give 0.75.
    groups.emplace_back(
        "Bonus Game",
        std::vector<SimulatorStatEntry>{
            {"WinRate without BG", Format(Ratio(Profit - _bonusGamesWinSum, Cost), "0.00")},
            {"Bonus Game activations", std::to_string(_bonusGamesActivations) + " (" +
                                           Format(Ratio(_bonusGamesActivations * 100, Rounds), "0.###") + "% of rounds)"},
            {"Max multiplier", std::to_string(_maxBonusGameMultiplier)},
            {"Max possible mult. count", std::to_string(_maxBonusGameMultiplierHitsCount)},
            {"Avg. multiplier", "x" + Format(Ratio(_bonusGameMultipliersSum, _bonusGamesActivations), "0.00")},
            {"FullScreens", std::to_string(_fullScreens) + " (" +
                                SimulatorStatEntry::Percent(Ratio(_fullScreens, _bonusGamesActivations)) + ")"}});
    // Sorted on a copy, as the method is const and the stored order is the one SaveCounters
    // writes; the stable sort leaves equal counts in that order.
    auto symbols = _bonusGameSymbols;
    std::stable_sort(symbols.begin(), symbols.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<SimulatorStatEntry> symbolEntries;
    for (const auto& [name, count] : symbols)
        symbolEntries.emplace_back(name, std::to_string(count) + " (" +
                                             Format(Ratio(count * 100, _bonusGameSymbolsCount), "0.00") + "%)");
    groups.emplace_back("Bonus Game Symbols", std::move(symbolEntries));
    groups.emplace_back("Bonus Game Multipliers", GetBonusGameMultiplierRanges());
    return groups;
}

// Both checks come before the first change, so refused statistics leave this object as it was.
// Sums and counts are added, while a maximum takes the larger value: 300 and 500 give 500, not
// 800.
void ZedadodaRodaduzevSimulationData::Merge(const BaseSlotSimulationData& other) {
    const auto* mine = dynamic_cast<const ZedadodaRodaduzevSimulationData*>(&other);
    if (mine == nullptr)
        throw std::invalid_argument("ZedadodaRodaduzev statistics can only merge ZedadodaRodaduzev statistics");
    // Range counts are joined by index, which has a meaning only if both lists hold the same
    // ranges.
    if (mine->_bonusGameMultiplierRanges != _bonusGameMultiplierRanges)
        throw std::invalid_argument("ZedadodaRodaduzev statistics can only merge statistics of the same ranges");
    BaseSlotSimulationData::Merge(other);
    _bonusGamesWinSum = AddChecked(_bonusGamesWinSum, mine->_bonusGamesWinSum);
    _bonusGamesActivations = AddChecked(_bonusGamesActivations, mine->_bonusGamesActivations);
    _maxBonusGameMultiplier = std::max(_maxBonusGameMultiplier, mine->_maxBonusGameMultiplier);
    _maxBonusGameMultiplierHitsCount = AddChecked(_maxBonusGameMultiplierHitsCount, mine->_maxBonusGameMultiplierHitsCount);
    _bonusGameMultipliersSum = AddChecked(_bonusGameMultipliersSum, mine->_bonusGameMultipliersSum);
    for (const auto& [name, count] : mine->_bonusGameSymbols) {
        auto found = std::find_if(_bonusGameSymbols.begin(), _bonusGameSymbols.end(),
                                  [&](const auto& entry) { return entry.first == name; });
        if (found == _bonusGameSymbols.end())
            _bonusGameSymbols.emplace_back(name, count);
        else
            found->second = AddChecked(found->second, count);
    }
    _bonusGameSymbolsCount = AddChecked(_bonusGameSymbolsCount, mine->_bonusGameSymbolsCount);
    _fullScreens = AddChecked(_fullScreens, mine->_fullScreens);
    _maxMultiwaysMultiplier = std::max(_maxMultiwaysMultiplier, mine->_maxMultiwaysMultiplier);
    _multiwaysMultipliersSum = AddChecked(_multiwaysMultipliersSum, mine->_multiwaysMultipliersSum);
    _multiwaysMultipliersCount = AddChecked(_multiwaysMultipliersCount, mine->_multiwaysMultipliersCount);
    for (std::size_t i = 0; i < _bonusGameMultiplierInRangesCount.size(); ++i)
        _bonusGameMultiplierInRangesCount[i] =
            AddChecked(_bonusGameMultiplierInRangesCount[i], mine->_bonusGameMultiplierInRangesCount[i]);
    if (_config == nullptr) _config = mine->_config;
}

// The keys must match the ones LoadCounters reads.
void ZedadodaRodaduzevSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    out["BonusGamesWinSum"] = _bonusGamesWinSum;
    out["BonusGamesActivations"] = _bonusGamesActivations;
    out["MaxBonusGameMultiplier"] = _maxBonusGameMultiplier;
    out["MaxBonusGameMultiplierHitsCount"] = _maxBonusGameMultiplierHitsCount;
    out["BonusGameMultipliersSum"] = _bonusGameMultipliersSum;
    // Written as an array of pairs such as ["coin", 12] because the order settles ties in the
    // report, and a JSON object of this library sorts its keys.
    auto symbols = nlohmann::json::array();
    for (const auto& [name, count] : _bonusGameSymbols) symbols.push_back({name, count});
    out["BonusGameSymbols"] = std::move(symbols);
    out["BonusGameSymbolsCount"] = _bonusGameSymbolsCount;
    out["FullScreens"] = _fullScreens;
    out["MaxMultiwaysMultiplier"] = _maxMultiwaysMultiplier;
    out["MultiwaysMultipliersSum"] = _multiwaysMultipliersSum;
    out["MultiwaysMultipliersCount"] = _multiwaysMultipliersCount;
    // A range is stored with its count, as in [11, 50, 25], so that the saved counts do not depend
    // on the key points of the configuration in use when they are loaded.
    auto ranges = nlohmann::json::array();
    for (std::size_t i = 0; i < _bonusGameMultiplierRanges.size(); ++i)
        ranges.push_back({_bonusGameMultiplierRanges[i].first, _bonusGameMultiplierRanges[i].second,
                          _bonusGameMultiplierInRangesCount[i]});
    out["BonusGameMultiplierRanges"] = std::move(ranges);
}

// Reads into locals first and assigns at the end, so input that cannot be read leaves these
// counters unchanged.
void ZedadodaRodaduzevSimulationData::LoadCounters(const nlohmann::json& in) {
    const auto winSum = ReadCounter(in, "BonusGamesWinSum");
    const auto activations = ReadCounter(in, "BonusGamesActivations");
    const auto maxMultiplier = ReadCounter(in, "MaxBonusGameMultiplier");
    const auto maxHits = ReadCounter(in, "MaxBonusGameMultiplierHitsCount");
    const auto multipliersSum = ReadCounter(in, "BonusGameMultipliersSum");
    const auto symbolsCount = ReadCounter(in, "BonusGameSymbolsCount");
    const auto fullScreens = ReadCounter(in, "FullScreens");
    const auto maxWays = ReadCounter(in, "MaxMultiwaysMultiplier");
    const auto waysSum = ReadCounter(in, "MultiwaysMultipliersSum");
    const auto waysCount = ReadCounter(in, "MultiwaysMultipliersCount");
    std::vector<std::pair<std::string, std::int64_t>> symbols;
    std::vector<Range> ranges;
    std::vector<std::int64_t> rangeCounts;
    // A missing key, a short entry or a wrong type throws from the JSON library; it is passed on
    // as std::invalid_argument, with the library's message at the end.
    try {
        for (const auto& entry : in.at("BonusGameSymbols"))
            symbols.emplace_back(entry.at(0).get<std::string>(), entry.at(1).get<std::int64_t>());
        for (const auto& entry : in.at("BonusGameMultiplierRanges")) {
            ranges.emplace_back(entry.at(0).get<std::int32_t>(), entry.at(1).get<std::int32_t>());
            rangeCounts.push_back(entry.at(2).get<std::int64_t>());
        }
    } catch (const nlohmann::json::exception& error) {
        throw std::invalid_argument(std::string("ZedadodaRodaduzev statistics: BonusGameSymbols or "
                                                "BonusGameMultiplierRanges is not readable: ") +
                                    error.what());
    }
    // Placed before the assignments because the base may refuse the input as well.
    BaseSlotSimulationData::LoadCounters(in);
    _bonusGamesWinSum = winSum;
    _bonusGamesActivations = activations;
    _maxBonusGameMultiplier = maxMultiplier;
    _maxBonusGameMultiplierHitsCount = maxHits;
    _bonusGameMultipliersSum = multipliersSum;
    _bonusGameSymbols = std::move(symbols);
    _bonusGameSymbolsCount = symbolsCount;
    _fullScreens = fullScreens;
    _maxMultiwaysMultiplier = maxWays;
    _multiwaysMultipliersSum = waysSum;
    _multiwaysMultipliersCount = waysCount;
    // The saved ranges replace those given at construction. The two lists were filled in the same
    // loop, so they have equal lengths, as Merge and the report need.
    _bonusGameMultiplierRanges = std::move(ranges);
    _bonusGameMultiplierInRangesCount = std::move(rangeCounts);
}

}  // namespace game
