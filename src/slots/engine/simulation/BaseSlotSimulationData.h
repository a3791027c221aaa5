// The data side of the return-to-player simulator: every machine derives BaseSlotSimulationData (its
// own counters and report groups) and a provider that makes its kind. Nothing in the game's own flow
// creates or feeds them; the simulator program does, one object per worker, and merges the workers'
// objects (and saved reports of separate runs) with Merge / SaveCounters / LoadCounters, which every
// machine that adds counters extends, calling the base.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

class KVSlotController;
class BaseSlotRoundResult;
struct SlotSymbol;

struct SymbolHit {
    std::int64_t profit = 0;  // sum of the hits' payouts, in percent of the bet
    std::int64_t Count = 1;
};

class SimulatorStatEntry {
public:
    SimulatorStatEntry(std::string title, std::string value);
    // The number written "{0:0.##}": at most two decimals, no trailing zeros.
    SimulatorStatEntry(std::string title, double number);

    // The report's number texts, in the invariant culture (the simulator's): "{0:0.##}", and "{0:P}",
    // a fraction as a percentage with two decimals ("12.35%").
    static std::string Number(double number);
    static std::string Percent(double fraction);
    // count / of as Percent, but "<0.01%" when a count above 0 would show as none.
    static std::string Share(double count, double of);

    std::string Title;
    std::string Value;
};

class SimulatorStatGroup {
public:
    SimulatorStatGroup(std::string groupName, std::vector<SimulatorStatEntry> entries);
    std::string GroupName;
    const std::vector<SimulatorStatEntry>& Entries() const { return _entries; }

private:
    std::vector<SimulatorStatEntry> _entries;
};

class BasicLongStatistics {
public:
    double Average = 0;
    std::int64_t Max = std::numeric_limits<std::int64_t>::min();
    std::int64_t Min = std::numeric_limits<std::int64_t>::max();
    std::int64_t Count = 0;
    std::int64_t TotalValue = 0;
    void AddValue(std::int64_t x);
    void Merge(const BasicLongStatistics& other);
    std::string ToString() const;
};

class BasicDoubleStatistics {
public:
    double Average = 0;
    double Max = std::numeric_limits<double>::lowest();
    double Min = std::numeric_limits<double>::max();
    std::int64_t Count = 0;
    double TotalValue = 0;
    void AddValue(double x);
    void Merge(const BasicDoubleStatistics& other);
    std::string ToString() const;
};

class KVSlotRoundLog {
public:
    KVSlotRoundLog(std::int64_t bet, std::int64_t prize) : _bet(bet), _prize(prize) {}
    std::int64_t Bet() const { return _bet; }
    std::int64_t Prize() const { return _prize; }

private:
    std::int64_t _bet;
    std::int64_t _prize;
};

class BaseSlotSimulationData {
public:
    virtual ~BaseSlotSimulationData() = default;

    std::int64_t Profit = 0;
    std::int64_t Cost = 0;
    std::int64_t Rounds = 0;
    std::int64_t LineHits = 0;
    std::int64_t WildHits = 0;
    std::int64_t FreeSpinSymbolHits = 0;
    std::int64_t FreeSpinRounds = 0;
    std::int64_t FreeSpinProfit = 0;
    std::int64_t MaxLineHitLength = 0;
    std::int64_t MaxProfit = 0;
    std::int64_t MaxProfitPerFSSession = 0;
    // matching name -> hit length -> hits. Added to, never erased from, outside LoadCounters: a round
    // counts through pointers into these tables (see CounterCache).
    std::map<std::string, std::map<std::int32_t, SymbolHit>> HitSymbolsById;
    // win-effect name -> rounds that reached it (the same rule)
    std::map<std::string, std::int64_t> WinEffects;

    // The machine's own report groups, in report order.
    virtual std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const = 0;
    // One round of a paid spin's chain (freeSpins: the round's free-spin count; wasFreeSpin: it is a
    // free-spin round). Machines extend it and call the base.
    virtual void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                std::int64_t freeSpins, bool wasFreeSpin);

    // Adds another object's counts of the same machine kind into this one (workers, saved runs).
    virtual void Merge(const BaseSlotSimulationData& other);
    // Every counter as JSON, and back; LoadCounters replaces this object's counts.
    virtual void SaveCounters(nlohmann::json& out) const;
    virtual void LoadCounters(const nlohmann::json& in);

protected:
    void AddSymbolHit(std::int32_t length, const std::string& name, std::int64_t payout);
    // The same count for a symbol of the machine, without a name lookup once its counter is known.
    void AddSymbolHit(std::int32_t length, const SlotSymbol& symbol, std::int64_t payout);
    // The running total behind MaxProfitPerFSSession: the coins of the current paid spin's chain so far.
    std::int64_t _currentFreeSpinsSessionCoins = 0;

    // Readers for LoadCounters: the member must be there and be a 64-bit integer; anything else throws
    // std::invalid_argument naming the member.
    static std::int64_t ReadCounter(const nlohmann::json& in, const char* key);
    static std::map<std::string, std::int64_t> ReadCounterTable(const nlohmann::json& in, const char* key);
    // A table keyed by whole numbers (multipliers, wild counts), saved with the numbers as member names.
    static std::map<std::int64_t, std::int64_t> ReadNumberedCounterTable(const nlohmann::json& in, const char* key);
    static void SaveNumberedCounterTable(nlohmann::json& out, const char* key,
                                         const std::map<std::int64_t, std::int64_t>& counts);
    // For Merge: adds every count of `from` into `into` (CheckedAdd, so a sum never wraps).
    template <class Key>
    static void AddCounts(std::map<Key, std::int64_t>& into, const std::map<Key, std::int64_t>& from) {
        for (const auto& [key, count] : from) {
            auto& mine = into[key];
            mine = AddChecked(mine, count);
        }
    }
    static std::int64_t AddChecked(std::int64_t a, std::int64_t b);

private:
    // AddRoundResult for any round; out of line, so that a round that wins nothing takes the short
    // path without saving registers.
    [[gnu::noinline]] void AddAnyRound(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                       bool wasFreeSpin);
    // A list's length in bytes, which changes exactly when its size does and is found without a
    // division.
    template <class List>
    static std::size_t ListBytes(const List& list) {
        return static_cast<std::size_t>(reinterpret_cast<const char*>(std::to_address(list.end())) -
                                        reinterpret_cast<const char*>(list.data()));
    }
    // AddSymbolHit for a length of 0 or more, written to be inlined into the round's hit loops.
    void CountSymbolHit(std::int32_t length, const SlotSymbol& symbol, std::int64_t payout);
    // The counter of a symbol and length met for the first time, found (or made) by name and kept.
    SymbolHit& NewCounter(std::int32_t length, const SlotSymbol& symbol);

    // The counters a round adds to, in flat tables by symbol slot and hit length and by win-effect
    // index, pointing into HitSymbolsById and WinEffects (map nodes never move): names are looked up
    // once per symbol and length, not per hit, and the win effects once per threshold list (a list
    // of another size is read again; one edited in place while the same size is not). A copy starts
    // empty, since its pointers would be another object's.
    struct CounterCache {
        CounterCache() = default;
        CounterCache(const CounterCache&) {}
        CounterCache& operator=(const CounterCache&) {
            Clear();
            return *this;
        }
        void Clear() {
            symbols.clear();
            slotByKey.clear();
            hitsByLength.clear();
            effectsSource = nullptr;
            effectsBytes = 0;
            effects.clear();
            effectsRise = false;
            zeroReachesNone = false;
        }
        std::vector<const SlotSymbol*> symbols;
        // The slot of the symbol last given one for each matching number (kNoSlot: none).
        std::vector<std::uint32_t> slotByKey;
        std::vector<std::vector<SymbolHit*>> hitsByLength;  // per symbol slot, by length
        const void* effectsSource = nullptr;                // the threshold list the effects are for
        std::size_t effectsBytes = 0;                       // and its length in bytes then
        std::vector<std::int64_t*> effects;
        bool effectsRise = false;  // no threshold of the list is below the one before it
        // The list rises from above 0, so that at a positive bet a round that won nothing reaches none.
        bool zeroReachesNone = false;
    };
    static constexpr std::uint32_t kNoSlot = UINT32_MAX;
    CounterCache _counters;
};

class BaseSlotSimulatorDataProvider {
public:
    virtual ~BaseSlotSimulatorDataProvider() = default;
    virtual std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const = 0;
};

}  // namespace game
