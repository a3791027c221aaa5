/*
 * Counts what a slot simulation run pays and costs, round by round, and turns such counts into
 * report texts, JSON and merged totals. A round enters at AddRoundResult, which settles a plain
 * losing round itself and passes the rest to AddAnyRound. Hits and win effects live in maps keyed
 * by name, while _counters keeps pointers into those maps so that repeated hits need no name
 * lookup. Those pointers stay good as long as map entries are added and not erased, and
 * LoadCounters, which replaces the maps, clears them. Sums of 64-bit counts mostly go through
 * CheckedAdd, and stored counts are checked for type and range before use.
 */
#include "slots/engine/simulation/BaseSlotSimulationData.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "foundation/format/TextFormatUtils.h"
#include "platform/services/NumberFormat.h"
#include "slots/engine/KVSlotController.h"
#include "slots/engine/RoundResults.h"

namespace game {
namespace {

using SymbolPayout = SlotSymbol::KVPayoutType;

const platform::NumberFormatInfo& Invariant() { return platform::NumberFormatInfo::InvariantInfo(); }
const platform::NumberFormatInfo& Spaced() { return TextFormatUtils::SpaceNumberGroupSeparatorNfi(); }

// Does not return, so the checks below can call it as a plain statement and carry on knowing that
// their condition holds.
[[noreturn]] void BadCounter(const std::string& key, const std::string& problem) {
    throw std::invalid_argument("simulation counters: " + key + ": " + problem);
}

// Accepts negative integers too, but not a number stored as floating point, even a whole one such
// as 3.0.
std::int64_t AsCounter(const nlohmann::json& value, const std::string& key) {
    if (!value.is_number_integer()) BadCounter(key, "must be an integer");
    // The library keeps large positive integers as unsigned, and reading one as signed would turn
    // it negative: 9223372036854775807 passes, 9223372036854775808 is refused.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
        BadCounter(key, "does not fit in 64 bits");
    return value.get<std::int64_t>();
}

// The result refers into `in` and is valid as long as that JSON value lives unchanged. The object
// check comes first so that a wrong kind of value is not reported as a missing member.
const nlohmann::json& Member(const nlohmann::json& in, const std::string& key) {
    if (!in.is_object()) BadCounter(key, "the counters must be an object");
    const auto found = in.find(key);
    if (found == in.end()) BadCounter(key, "is missing");
    return *found;
}

}  // namespace

// ---- report entries -------------------------------------------------------------------------------

SimulatorStatEntry::SimulatorStatEntry(std::string title, std::string value)
    : Title(std::move(title)), Value(std::move(value)) {}

SimulatorStatEntry::SimulatorStatEntry(std::string title, double number)
    : Title(std::move(title)), Value(Number(number)) {}

std::string SimulatorStatEntry::Number(double number) { return platform::FormatNumber(number, "0.##", Invariant()); }

std::string SimulatorStatEntry::Percent(double fraction) {
    return platform::FormatNumber(fraction * 100, "#,##0.00", Invariant()) + "%";
}

// A total of 0 gives "0.00%" instead of a division by zero, whatever the count.
std::string SimulatorStatEntry::Share(double count, double of) {
    if (of == 0) return Percent(0);
    const std::string shown = Percent(count / of);
    // The formatted text is compared, not the fraction, so the rule follows the formatter's
    // rounding: 1 of 100,000 is 0.001%, which would print as "0.00%" and becomes "<0.01%", while 1
    // of 10,000 prints "0.01%".
    return count > 0 && shown == "0.00%" ? "<0.01%" : shown;
}

SimulatorStatGroup::SimulatorStatGroup(std::string groupName, std::vector<SimulatorStatEntry> entries)
    : GroupName(std::move(groupName)), _entries(std::move(entries)) {}

// ---- running statistics ---------------------------------------------------------------------------

void BasicLongStatistics::AddValue(std::int64_t x) {
    // Running mean, updated from the count before this value, so it must come before ++Count.
    // Adding 10 and then 20 gives 0 + 10/1 = 10, then 10 + (20 - 10)/2 = 15.
    Average += (static_cast<double>(x) - Average) / static_cast<double>(Count + 1);
    Max = std::max(Max, x);
    Min = std::min(Min, x);
    TotalValue = CheckedAdd(TotalValue, x);
    ++Count;
}

void BasicLongStatistics::Merge(const BasicLongStatistics& other) {
    // An empty object changes nothing; without this return, merging two empty ones would divide 0
    // by 0 and leave Average not a number.
    if (other.Count == 0) return;
    const std::int64_t count = CheckedAdd(Count, other.Count);
    // Moves the mean toward the other one by the other's share of all values: mean 10 of 1 value
    // merged with mean 40 of 2 gives 10 + 30 * 2/3 = 30, the same as 90 / 3.
    Average += (other.Average - Average) * (static_cast<double>(other.Count) / static_cast<double>(count));
    Max = std::max(Max, other.Max);
    Min = std::min(Min, other.Min);
    TotalValue = CheckedAdd(TotalValue, other.TotalValue);
    Count = count;
}

std::string BasicLongStatistics::ToString() const {
    return "Min: " + platform::FormatNumber(Min, "#,##0", Spaced()) +
           "  Avg: " + platform::FormatNumber(Average, "#,##0.###", Spaced()) +
           "  Max: " + platform::FormatNumber(Max, "#,##0", Spaced()) +
           "  Total: " + platform::FormatNumber(TotalValue, "#,##0", Spaced());
}

void BasicDoubleStatistics::AddValue(double x) {
    Average += (x - Average) / static_cast<double>(Count + 1);
    Max = std::max(Max, x);
    Min = std::min(Min, x);
    TotalValue += x;
    ++Count;
}

// Same weighting as the integer version, but the total is a plain floating-point sum, so merging
// in another order can change its last digits; the count alone is range-checked.
void BasicDoubleStatistics::Merge(const BasicDoubleStatistics& other) {
    if (other.Count == 0) return;
    const std::int64_t count = CheckedAdd(Count, other.Count);
    Average += (other.Average - Average) * (static_cast<double>(other.Count) / static_cast<double>(count));
    Max = std::max(Max, other.Max);
    Min = std::min(Min, other.Min);
    TotalValue += other.TotalValue;
    Count = count;
}

std::string BasicDoubleStatistics::ToString() const {
    return "Min: " + platform::FormatNumber(Min, "#,##0.###", Spaced()) +
           "  Avg: " + platform::FormatNumber(Average, "#,##0.###", Spaced()) +
           "  Max: " + platform::FormatNumber(Max, "#,##0.###", Spaced()) +
           "  Total: " + platform::FormatNumber(TotalValue, "#,##0.###", Spaced());
}

// ---- the machine statistics -----------------------------------------------------------------------

inline void BaseSlotSimulationData::CountSymbolHit(std::int32_t length, const SlotSymbol& symbol,
                                                   std::int64_t payout) {
    // The length must be 0 or more, since it is used as an index below; callers send negative
    // lengths to the overload that takes a name.
    const auto& symbols = _counters.symbols;
    // The symbol's slot by its matching number, without a search whose length differs from hit to
    // hit; a symbol not found there (unnumbered, or sharing its number with another) is looked for.
    const std::size_t key = symbol.MatchKey();
    // A number outside the table gives symbols.size(), which is no valid slot. An entry of kNoSlot
    // is also beyond the end, so both cases fail the same test below.
    std::size_t slot = key < _counters.slotByKey.size() ? _counters.slotByKey[key] : symbols.size();
    // The address is compared because a matching number may belong to several symbols. slotByKey
    // remembers the last one registered, and the others are found by the scan, which ends at
    // symbols.size() if the symbol is new.
    if (slot >= symbols.size() || symbols[slot] != &symbol) [[unlikely]] {
        slot = 0;
        while (slot < symbols.size() && symbols[slot] != &symbol) ++slot;
    }
    SymbolHit* counter = nullptr;
    if (slot < symbols.size()) {
        // A null counter afterwards means that the symbol is new, or that it is known but has not
        // been hit at this length.
        const auto& byLength = _counters.hitsByLength[slot];
        const auto index = static_cast<std::size_t>(length);
        if (index < byLength.size()) counter = byLength[index];
    }
    if (counter == nullptr) [[unlikely]]
        counter = &NewCounter(length, symbol);
    MaxLineHitLength = std::max<std::int64_t>(MaxLineHitLength, length);
    // A new counter arrives as zero profit and zero count, so the first hit is added here exactly
    // like later ones.
    counter->profit = CheckedAdd(counter->profit, payout);
    ++counter->Count;
}

// Also called for a known symbol with a new length, hence the search before anything is appended.
// Returns a reference to the map's own entry, which the cache and the name lookup then share.
SymbolHit& BaseSlotSimulationData::NewCounter(std::int32_t length, const SlotSymbol& symbol) {
    std::size_t slot = 0;
    while (slot < _counters.symbols.size() && _counters.symbols[slot] != &symbol) ++slot;
    if (slot == _counters.symbols.size()) {
        // symbols and hitsByLength are parallel: a slot indexes both, so they have to grow
        // together.
        _counters.symbols.push_back(&symbol);
        _counters.hitsByLength.emplace_back();
    }
    const std::size_t key = symbol.MatchKey();
    // Number 0 marks an unnumbered symbol and is not recorded, so such symbols are found by the
    // scan.
    if (key != 0) {
        // Entries skipped by the growth are filled with kNoSlot: number 5 in an empty table makes
        // six entries, of which 0 to 4 point to no symbol.
        if (_counters.slotByKey.size() <= key) _counters.slotByKey.resize(key + 1, kNoSlot);
        _counters.slotByKey[key] = static_cast<std::uint32_t>(slot);
    }
    auto& byLength = _counters.hitsByLength[slot];
    const auto index = static_cast<std::size_t>(length);
    if (byLength.size() <= index) byLength.resize(index + 1, nullptr);
    // A reference to the table's pointer, so that the assignment below fills the cache itself and
    // not a local copy.
    SymbolHit*& counter = byLength[index];
    if (counter == nullptr) {
        // The first hit of this symbol and length: its counter is made (or found) by name.
        auto& named = HitSymbolsById[std::string(symbol.MatchingName())];
        // Counts already there, loaded or added by name, are kept. The explicit {0, 0} matters
        // because SymbolHit's default Count is 1, and the caller adds the hit itself. Symbols with
        // the same matching name end up sharing one counter.
        const auto [found, created] = named.try_emplace(length, SymbolHit{0, 0});
        counter = &found->second;
    }
    return *counter;
}

void BaseSlotSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                            std::int64_t /*freeSpins*/, bool wasFreeSpin) {
    // Most rounds win nothing (the chain has read their coins already) and hit nothing. When the win
    // effects are known for this threshold list and it rises, at a positive bet such a round reaches a
    // threshold only if the first is 0 or below; otherwise it adds only the round, its cost and the
    // session's restart, counted here without the walk below.
    if (result.KeptWonCoinsAreZero() && result.LineHitResults.empty() && result.ScatterHitResults.empty()) [[likely]] {
        const auto& thresholds = controller.Config().WinEffectsThresholds();
        const std::int64_t bet = result.Bet();
        // AddAnyRound fills this cache, so the first round takes the long way even if it wins
        // nothing, as does the first round after LoadCounters or after a switch to another
        // threshold list.
        if (_counters.effectsSource == &thresholds && _counters.effectsBytes == ListBytes(thresholds) &&
            _counters.zeroReachesNone && bet > 0) {
            ++Rounds;
            // From here on the updates match those of AddAnyRound with a win of 0; a counter added
            // there for such rounds has to be added here too.
            MaxProfit = std::max<std::int64_t>(MaxProfit, 0);
            if (wasFreeSpin) {
                ++FreeSpinRounds;
            } else {
                // A paid round starts a new session. A free-spin round leaves the running total
                // alone, since it belongs to the paid spin before it and adds no cost.
                _currentFreeSpinsSessionCoins = 0;
                Cost = CheckedAdd(Cost, bet);
            }
            MaxProfitPerFSSession = std::max(MaxProfitPerFSSession, _currentFreeSpinsSessionCoins);
            return;
        }
    }
    AddAnyRound(controller, result, wasFreeSpin);
}

// Gives the right counts for rounds of every kind, including those the short path could have
// taken, and is where the win-effect cache is brought up to date.
void BaseSlotSimulationData::AddAnyRound(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                         bool wasFreeSpin) {
    const std::int64_t won = result.WonCoins();
    ++Rounds;
    Profit = CheckedAdd(Profit, won);
    MaxProfit = std::max(MaxProfit, won);

    // One session is a paid round with the free-spin rounds it triggers.
    if (!wasFreeSpin) _currentFreeSpinsSessionCoins = 0;
    // The reset comes before this addition, so the paid round's own win is part of its session: a
    // paid round winning 5, followed by free spins winning 10 and 0, makes 15.
    _currentFreeSpinsSessionCoins = CheckedAdd(_currentFreeSpinsSessionCoins, won);
    MaxProfitPerFSSession = std::max(MaxProfitPerFSSession, _currentFreeSpinsSessionCoins);

    if (wasFreeSpin) {
        ++FreeSpinRounds;
        FreeSpinProfit = CheckedAdd(FreeSpinProfit, won);
    } else {
        Cost = CheckedAdd(Cost, result.Bet());
    }

    // Line hits with a negative length go through the lookup by name, because the flat tables
    // cannot be indexed with one.
    for (const auto& hit : result.LineHitResults) {
        ++LineHits;
        if (hit.HitWithWild) ++WildHits;
        if (hit.Length() >= 0) [[likely]]
            CountSymbolHit(hit.Length(), *hit.HitSymbol, hit.PayoutValue);
        else
            AddSymbolHit(hit.Length(), *hit.HitSymbol, hit.PayoutValue);
    }
    for (const auto& hit : result.ScatterHitResults) {
        // Free-spin scatters are counted apart and then skipped by the next check; a scatter that
        // pays coins counts as a line hit, with its number of symbols as the length.
        if (hit.Symbol->payoutType == SymbolPayout::FREE_SPINS) ++FreeSpinSymbolHits;
        if (hit.Symbol->payoutType != SymbolPayout::COINS) continue;
        ++LineHits;
        AddSymbolHit(static_cast<std::int32_t>(hit.HitSymbols.size()), *hit.Symbol, hit.PayoutValue());
    }

    const std::int64_t bet = result.Bet();
    const auto& thresholds = controller.Config().WinEffectsThresholds();
    const std::size_t listBytes = ListBytes(thresholds);
    // Both the list's address and its size must match; otherwise the counter pointers could belong
    // to other effects or be too few for the walk below.
    if (_counters.effectsSource != &thresholds || _counters.effectsBytes != listBytes) {
        _counters.effectsSource = &thresholds;
        _counters.effectsBytes = listBytes;
        _counters.effects.clear();
        // One pointer per threshold, in list order. try_emplace keeps a count that exists and
        // otherwise enters 0, so an effect no round reaches still appears in WinEffects.
        // Thresholds with the same name share a counter.
        for (const auto& effect : thresholds) _counters.effects.push_back(&WinEffects.try_emplace(effect.name, 0).first->second);
        // Equal neighbours still count as rising, since the comparison is strict.
        _counters.effectsRise = std::is_sorted(thresholds.begin(), thresholds.end(),
                                               [](const auto& a, const auto& b) { return a.threshold < b.threshold; });
        // An empty list qualifies as well: with no threshold there is none for a zero win to
        // reach.
        _counters.zeroReachesNone = _counters.effectsRise && (thresholds.empty() || thresholds.front().threshold > 0);
    }
    // At a positive bet a rising list needs more of every threshold after one out of reach, so the
    // walk stops there (a product that overflows is out of reach as well).
    const bool stopAtFirstMiss = _counters.effectsRise && bet > 0;
    // Walks in step with the threshold list, so it has to advance on every pass that goes on, even
    // when the product overflowed.
    std::int64_t* const* counter = _counters.effects.data();
    for (const auto& effect : thresholds) {
        std::int64_t needed = 0;
        // A threshold whose product with the bet overflows is out of reach.
        if (!__builtin_mul_overflow(effect.threshold, bet, &needed)) {
            // A round counts for every threshold it reaches, not just the highest: with bet 100,
            // win 1,200 and thresholds 5, 10 and 20, the needs are 500, 1,000 and 2,000, so the
            // first two are counted. At bet 0 every need is 0 and the walk runs to the end.
            if (won >= needed)
                ++**counter;
            else if (stopAtFirstMiss)
                break;
        }
        ++counter;
    }
}

// Entry point for derived machines; it makes the sign check that CountSymbolHit relies on.
void BaseSlotSimulationData::AddSymbolHit(std::int32_t length, const SlotSymbol& symbol, std::int64_t payout) {
    if (length < 0) {
        AddSymbolHit(length, std::string(symbol.MatchingName()), payout);
        return;
    }
    CountSymbolHit(length, symbol, payout);
}

// Writes straight to the map without touching the cache. Both ways can be mixed, since a cached
// pointer refers to this same entry and NewCounter finds an entry made here by its name.
void BaseSlotSimulationData::AddSymbolHit(std::int32_t length, const std::string& name, std::int64_t payout) {
    MaxLineHitLength = std::max<std::int64_t>(MaxLineHitLength, length);
    auto& byLength = HitSymbolsById[name];
    // A new entry already contains this hit, so the addition below is for entries that existed
    // before; doing both would count the first hit twice.
    const auto [hit, created] = byLength.try_emplace(length, SymbolHit{payout, 1});
    if (!created) {
        hit->second.profit = CheckedAdd(hit->second.profit, payout);
        ++hit->second.Count;
    }
}

// Lets the AddCounts template in the header use CheckedAdd without the header having to include
// its declaration.
std::int64_t BaseSlotSimulationData::AddChecked(std::int64_t a, std::int64_t b) { return CheckedAdd(a, b); }

void BaseSlotSimulationData::Merge(const BaseSlotSimulationData& other) {
    // Compares the exact run-time types, so a base and a class derived from it do not match
    // either. An override that calls this first can then cast `other` to its own type. The check
    // comes before any counter changes.
    if (typeid(*this) != typeid(other))
        throw std::invalid_argument(std::string("simulation data of different machines cannot be merged (") +
                                    typeid(*this).name() + ", " + typeid(other).name() + ")");
    Profit = CheckedAdd(Profit, other.Profit);
    Cost = CheckedAdd(Cost, other.Cost);
    Rounds = CheckedAdd(Rounds, other.Rounds);
    LineHits = CheckedAdd(LineHits, other.LineHits);
    WildHits = CheckedAdd(WildHits, other.WildHits);
    FreeSpinSymbolHits = CheckedAdd(FreeSpinSymbolHits, other.FreeSpinSymbolHits);
    FreeSpinRounds = CheckedAdd(FreeSpinRounds, other.FreeSpinRounds);
    FreeSpinProfit = CheckedAdd(FreeSpinProfit, other.FreeSpinProfit);
    // Records take the larger value, not the sum: maxima of 500 and 800 merge to 800.
    MaxLineHitLength = std::max(MaxLineHitLength, other.MaxLineHitLength);
    MaxProfit = std::max(MaxProfit, other.MaxProfit);
    MaxProfitPerFSSession = std::max(MaxProfitPerFSSession, other.MaxProfitPerFSSession);
    for (const auto& [name, byLength] : other.HitSymbolsById) {
        auto& mine = HitSymbolsById[name];
        for (const auto& [length, hit] : byLength) {
            // A length not yet present is copied whole, and the continue keeps it from being added
            // a second time. Entries are only added or increased here, so the cached pointers stay
            // valid.
            const auto [found, created] = mine.try_emplace(length, hit);
            if (created) continue;
            found->second.profit = CheckedAdd(found->second.profit, hit.profit);
            found->second.Count = CheckedAdd(found->second.Count, hit.Count);
        }
    }
    AddCounts(WinEffects, other.WinEffects);
    // The other object's chain ended with its run; a session never spans two runs.
}

// The member names written here are the ones LoadCounters asks for, so a counter added or renamed
// has to change in both. The running session total is left out.
void BaseSlotSimulationData::SaveCounters(nlohmann::json& out) const {
    // An existing object keeps its other members, which lets a machine store its own counters in
    // the same object before or after this call; any other value, null included, is replaced.
    if (!out.is_object()) out = nlohmann::json::object();
    out["Profit"] = Profit;
    out["Cost"] = Cost;
    out["Rounds"] = Rounds;
    out["LineHits"] = LineHits;
    out["WildHits"] = WildHits;
    out["FreeSpinSymbolHits"] = FreeSpinSymbolHits;
    out["FreeSpinRounds"] = FreeSpinRounds;
    out["FreeSpinProfit"] = FreeSpinProfit;
    out["MaxLineHitLength"] = MaxLineHitLength;
    out["MaxProfit"] = MaxProfit;
    out["MaxProfitPerFSSession"] = MaxProfitPerFSSession;
    // Starts from an empty object, so that symbols from an earlier save do not remain, and is
    // written even without hits, because loading requires the member. Lengths become text, as JSON
    // member names must be.
    auto& symbols = out["HitSymbolsById"] = nlohmann::json::object();
    for (const auto& [name, byLength] : HitSymbolsById) {
        auto& lengths = symbols[name] = nlohmann::json::object();
        for (const auto& [length, hit] : byLength)
            lengths[std::to_string(length)] = {{"profit", hit.profit}, {"Count", hit.Count}};
    }
    auto& effects = out["WinEffects"] = nlohmann::json::object();
    for (const auto& [name, count] : WinEffects) effects[name] = count;
}

// Throws std::invalid_argument on a missing or wrong member. The promise to leave the object
// unchanged covers the base's counters; an override extends it to its own by reading them before
// it calls the base.
void BaseSlotSimulationData::LoadCounters(const nlohmann::json& in) {
    // Read everything first, so that a bad file leaves this object as it was.
    const std::int64_t profit = ReadCounter(in, "Profit");
    const std::int64_t cost = ReadCounter(in, "Cost");
    const std::int64_t rounds = ReadCounter(in, "Rounds");
    const std::int64_t lineHits = ReadCounter(in, "LineHits");
    const std::int64_t wildHits = ReadCounter(in, "WildHits");
    const std::int64_t freeSpinSymbolHits = ReadCounter(in, "FreeSpinSymbolHits");
    const std::int64_t freeSpinRounds = ReadCounter(in, "FreeSpinRounds");
    const std::int64_t freeSpinProfit = ReadCounter(in, "FreeSpinProfit");
    const std::int64_t maxLineHitLength = ReadCounter(in, "MaxLineHitLength");
    const std::int64_t maxProfit = ReadCounter(in, "MaxProfit");
    const std::int64_t maxProfitPerSession = ReadCounter(in, "MaxProfitPerFSSession");

    decltype(HitSymbolsById) symbols;
    const auto& storedSymbols = Member(in, "HitSymbolsById");
    if (!storedSymbols.is_object()) BadCounter("HitSymbolsById", "must be an object");
    for (const auto& [name, lengths] : storedSymbols.items()) {
        const std::string where = "HitSymbolsById." + name;
        if (!lengths.is_object()) BadCounter(where, "must be an object");
        auto& byLength = symbols[name];
        for (const auto& [lengthText, hit] : lengths.items()) {
            std::int32_t length = 0;
            // The whole text must be a 32-bit integer: "3" and "-1" are accepted, while "3x" stops
            // early, and an empty text, "+3" or a number out of range fails.
            const auto [end, error] = std::from_chars(lengthText.data(), lengthText.data() + lengthText.size(), length);
            if (error != std::errc() || end != lengthText.data() + lengthText.size())
                BadCounter(where, "\"" + lengthText + "\" is not a hit length");
            byLength[length] = SymbolHit{AsCounter(Member(hit, "profit"), where + "." + lengthText + ".profit"),
                                         AsCounter(Member(hit, "Count"), where + "." + lengthText + ".Count")};
        }
    }
    auto effects = ReadCounterTable(in, "WinEffects");

    // All input has been read and checked by now; what follows is plain assignments and moves, so
    // the object is not left half loaded.
    Profit = profit;
    Cost = cost;
    Rounds = rounds;
    LineHits = lineHits;
    WildHits = wildHits;
    FreeSpinSymbolHits = freeSpinSymbolHits;
    FreeSpinRounds = freeSpinRounds;
    FreeSpinProfit = freeSpinProfit;
    MaxLineHitLength = maxLineHitLength;
    MaxProfit = maxProfit;
    MaxProfitPerFSSession = maxProfitPerSession;
    // The running session total is scratch of the run that counted (reports of older versions carry
    // it; it is not read): a loaded object starts no session.
    _currentFreeSpinsSessionCoins = 0;
    HitSymbolsById = std::move(symbols);
    WinEffects = std::move(effects);
    _counters.Clear();  // they pointed into the tables just replaced
}

std::int64_t BaseSlotSimulationData::ReadCounter(const nlohmann::json& in, const char* key) {
    return AsCounter(Member(in, key), key);
}

// Also throws when the member is not an object; an empty object gives an empty map. A bad count is
// reported as table.name, so the entry can be found.
std::map<std::string, std::int64_t> BaseSlotSimulationData::ReadCounterTable(const nlohmann::json& in,
                                                                             const char* key) {
    const auto& table = Member(in, key);
    if (!table.is_object()) BadCounter(key, "must be an object");
    std::map<std::string, std::int64_t> counts;
    for (const auto& [name, count] : table.items()) counts[name] = AsCounter(count, std::string(key) + "." + name);
    return counts;
}

// Reads the table by name first, then turns the names into numbers, which also changes the order:
// "10" comes before "2" as text, but 2 before 10 in the result.
std::map<std::int64_t, std::int64_t> BaseSlotSimulationData::ReadNumberedCounterTable(const nlohmann::json& in,
                                                                                     const char* key) {
    std::map<std::int64_t, std::int64_t> counts;
    for (const auto& [name, count] : ReadCounterTable(in, key)) {
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
        // Trailing characters are an error too, so "2.5" is refused instead of being read as 2.
        if (error != std::errc() || end != name.data() + name.size())
            BadCounter(std::string(key), "\"" + name + "\" is not a whole number");
        counts[number] = count;
    }
    return counts;
}

// Replaces a table already stored under the key. std::to_string writes the plain decimal form that
// ReadNumberedCounterTable parses, negative numbers included, so a saved table reads back the
// same.
void BaseSlotSimulationData::SaveNumberedCounterTable(nlohmann::json& out, const char* key,
                                                      const std::map<std::int64_t, std::int64_t>& counts) {
    auto& table = out[key] = nlohmann::json::object();
    for (const auto& [number, count] : counts) table[std::to_string(number)] = count;
}

}  // namespace game
