// Hit records, one round's result and the record of a whole paid spin (the paid round and its
// free-spin rounds). Hit checkers make the hit records; a machine's PlayRound makes a round result
// (subclassing BaseSlotRoundResult); only the controller builds a SlotFullResult. A hit wins
// payout × bet / 100 in signed 64-bit arithmetic, each hit truncated on its own; a product or sum
// that would not fit in 64 bits throws std::overflow_error rather than wrap.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "slots/engine/SlotPositionList.h"
#include "slots/engine/SlotSymbol.h"

namespace game {

// Checked 64-bit arithmetic for money (inline: every hit and every statistic goes through it).
[[noreturn]] void ThrowCoinOverflow();
inline std::int64_t CheckedMul(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) [[unlikely]]
        ThrowCoinOverflow();
    return product;
}
inline std::int64_t CheckedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) [[unlikely]]
        ThrowCoinOverflow();
    return sum;
}
// payout × bet / 100, truncated toward zero.
inline std::int64_t CoinsForPayout(std::int64_t payout, std::int64_t bet) { return CheckedMul(payout, bet) / 100; }

// A pay-line, ways or cluster hit. Line views the lines manager's own storage (empty for ways and
// clusters), so a hit must not outlive the lines it was found on.
struct KVSlotLinesHitResult {
    // Provided, not defaulted: a hit made in a list (emplace_back()) is then not zero-filled whole,
    // its cells' room included, before its fields are written.
    KVSlotLinesHitResult() {}
    KVSlotLinesHitResult(std::int32_t lineIndex, std::span<const std::int32_t> line, std::int32_t length,
                         SlotPositionList hitPositions, std::int32_t wildHits, const SlotSymbol* hitSymbol,
                         std::int64_t payoutValue)
        : LineIndex(lineIndex), Line(line), HitPositions(std::move(hitPositions)), WildHits(wildHits),
          HitWithWild(wildHits > 0), HitSymbol(hitSymbol), PayoutValue(payoutValue), _length(length) {}

    std::int32_t LineIndex = -1;
    std::span<const std::int32_t> Line;
    SlotPositionList HitPositions;
    std::int32_t WildHits = 0;
    bool HitWithWild = false;
    const SlotSymbol* HitSymbol = nullptr;
    std::int64_t PayoutValue = 0;
    std::int32_t Length() const { return _length; }

    // Everything but the positions, for a hit taken from a HitSink whose positions were filled first.
    void Set(std::int32_t lineIndex, std::span<const std::int32_t> line, std::int32_t length, std::int32_t wildHits,
             const SlotSymbol* hitSymbol, std::int64_t payoutValue) {
        LineIndex = lineIndex;
        Line = line;
        WildHits = wildHits;
        HitWithWild = wildHits > 0;
        HitSymbol = hitSymbol;
        PayoutValue = payoutValue;
        _length = length;
    }
    // Empties the positions, keeping their storage.
    void ClearForReuse() { HitPositions.clear(); }
    // Whether the hit holds storage worth keeping for a later hit.
    bool HoldsStorage() const { return HitPositions.OnHeap(); }

private:
    std::int32_t _length = 0;
};

struct KVSlotScatterHitResult {
    const SlotSymbol* Symbol = nullptr;
    std::vector<SlotSymbolInstance> HitSymbols;
    // The symbol's payout for the number of instances hit, read afresh every time.
    std::int64_t PayoutValue() const {
        return Symbol->GetPayoutForChainHitLength(static_cast<std::int32_t>(HitSymbols.size()));
    }
    void ClearForReuse() { HitSymbols.clear(); }
    bool HoldsStorage() const { return HitSymbols.capacity() != 0; }
};

// Where a hit checker puts its hits: appended to a list, each new one taking the storage of a hit an
// earlier round dropped into the spare list (none: plain appends). A reference from Next is good until
// the next call.
template <class Hit>
class HitSink {
public:
    explicit HitSink(std::vector<Hit>& hits, std::vector<Hit>* spare = nullptr) : _hits(&hits), _spare(spare) {}

    // A new last hit, its positions (instances) empty.
    Hit& Next() {
        if (_spare != nullptr && !_spare->empty()) [[unlikely]] {
            _hits->push_back(std::move(_spare->back()));
            _spare->pop_back();
            Hit& hit = _hits->back();
            hit.ClearForReuse();
            return hit;
        }
        return _hits->emplace_back();
    }
    // Takes the last hit back (it turned out to pay nothing).
    void DropLast() {
        if (_spare != nullptr && _hits->back().HoldsStorage()) _spare->push_back(std::move(_hits->back()));
        _hits->pop_back();
    }
    const std::vector<Hit>& Hits() const { return *_hits; }

private:
    std::vector<Hit>* _hits;
    std::vector<Hit>* _spare;
};

// RecycleHits for a list with hits.
template <class Hit>
void RecycleListedHits(std::vector<Hit>& hits, std::vector<Hit>& spare) {
    for (auto& hit : hits)
        if (hit.HoldsStorage()) spare.push_back(std::move(hit));
    hits.clear();
}

// Moves every hit of a list that holds storage into the spare list of its sink, leaving the list
// empty (a hit whose cells lie in itself is dropped: a new one costs no more). An empty list (a
// cascade step that hit nothing, most of them) is passed over here, without the call.
template <class Hit>
inline void RecycleHits(std::vector<Hit>& hits, std::vector<Hit>& spare) {
    if (!hits.empty()) RecycleListedHits(hits, spare);
}

// One reel as a symbols provider draws it, top row first.
struct KVSlotDrawnReel {
    std::vector<SlotSymbolInstance> symbols;
    const std::vector<SlotSymbolInstance>& GetSymbols() const { return symbols; }
    std::size_t Length() const { return symbols.size(); }
    const SlotSymbolInstance& operator[](std::size_t row) const { return symbols[row]; }
    auto begin() const { return symbols.begin(); }
    auto end() const { return symbols.end(); }
};

struct KvSlotFeatureResult {
    explicit KvSlotFeatureResult(std::string drawnSymbolName) : DrawnSymbolName(std::move(drawnSymbolName)) {}
    std::string DrawnSymbolName;
};

// What the free-spin chain reads of a round: its won coins, free spins and bonus games, and whether it
// holds a bonus game.
struct RoundTotals {
    std::int64_t wonCoins = 0;
    std::int64_t wonFreeSpins = 0;
    std::int64_t wonBonusGames = 0;
    bool hasBonusGame = false;
};

class BaseSlotRoundResult {
public:
    BaseSlotRoundResult(SlotGrid firstDraw, std::vector<KVSlotScatterHitResult> scatterHitResults,
                        std::vector<KVSlotLinesHitResult> lineHitResults, std::int64_t bet)
        : FirstDraw(std::move(firstDraw)), ScatterHitResults(std::move(scatterHitResults)),
          LineHitResults(std::move(lineHitResults)), _bet(bet) {}
    virtual ~BaseSlotRoundResult() = default;

    SlotGrid FirstDraw;
    std::vector<KVSlotScatterHitResult> ScatterHitResults;
    std::vector<KVSlotLinesHitResult> LineHitResults;
    std::int64_t Bet() const { return _bet; }

    virtual bool HasBonusGameResult() const = 0;
    // Line hits plus coin-paying scatter hits.
    virtual std::int64_t GetWonCoins() const;
    virtual std::int64_t WonFreeSpins() const;
    virtual std::int64_t WonBonusGames() const;
    // GetWonCoins computed on the first read and kept.
    std::int64_t WonCoins() const {
        if (!_wonCoins) _wonCoins = GetWonCoins();
        return *_wonCoins;
    }
    // WonCoins has kept its value and it is 0 (false when it has kept none yet).
    bool KeptWonCoinsAreZero() const { return _wonCoins == std::int64_t{0}; }
    // WonCoins, WonFreeSpins, WonBonusGames and HasBonusGameResult in one call, each as its own
    // function gives it (a machine's overrides included). A final class that overrides none of the
    // three sums returns CommonTotals instead, which finds them in one pass over the hits.
    virtual RoundTotals Totals() const;
    // Totals as the free-spin chain reads it on every round: inline for a class that declared its
    // Totals to be CommonTotals(false) (DeclarePlainTotals).
    [[gnu::always_inline]] RoundTotals ChainTotals() const { return _plainTotals ? CommonTotals(false) : Totals(); }

    // Readies a result nobody reads any more for another round at this bet: no hits (their storage
    // kept for the sinks below), the won coins read afresh. FirstDraw keeps its cells for the next
    // draw to overwrite. Machines with fields of their own reset them beside it.
    void ResetForReuse(std::int64_t bet) {
        if (!LineHitResults.empty() || !ScatterHitResults.empty()) RecycleAllHits();
        _bet = bet;
        _wonCoins.reset();
    }
    // The hit lists as a checker fills them, reusing the storage of the hits ResetForReuse dropped.
    HitSink<KVSlotLinesHitResult> LineHitSink() { return HitSink<KVSlotLinesHitResult>(LineHitResults, &_spareLineHits); }
    HitSink<KVSlotScatterHitResult> ScatterHitSink() {
        return HitSink<KVSlotScatterHitResult>(ScatterHitResults, &_spareScatterHits);
    }

protected:
    // An empty result, to be filled through ResetForReuse and the sinks.
    BaseSlotRoundResult() = default;
    // Said in the constructors of a final class whose Totals returns CommonTotals(false).
    void DeclarePlainTotals() { _plainTotals = true; }
    // The common sums of GetWonCoins, WonFreeSpins and WonBonusGames from one walk over the hits, the
    // won coins kept as WonCoins keeps them (a value WonCoins already kept is taken as it is). Inline:
    // the final classes' Totals is this, on every round of the chain.
    [[gnu::always_inline]] RoundTotals CommonTotals(bool hasBonusGame) const {
        // Most rounds have no scatter hit and nobody has read their coins yet.
        if (!ScatterHitResults.empty() || _wonCoins) return CommonTotalsWithScatters(hasBonusGame);
        const std::int64_t coins = LineHitCoins();
        _wonCoins = coins;
        RoundTotals totals;
        totals.wonCoins = coins;
        totals.hasBonusGame = hasBonusGame;
        return totals;
    }

private:
    RoundTotals CommonTotalsWithScatters(bool hasBonusGame) const;
    // The coins of the line hits alone.
    std::int64_t LineHitCoins() const {
        std::int64_t coins = 0;
        for (const auto& hit : LineHitResults) coins = CheckedAdd(coins, CoinsForPayout(hit.PayoutValue, _bet));
        return coins;
    }
    // Both lists' RecycleHits in one call.
    void RecycleAllHits();

    std::int64_t _bet = 0;
    bool _plainTotals = false;
    mutable std::optional<std::int64_t> _wonCoins;
    std::vector<KVSlotLinesHitResult> _spareLineHits;
    std::vector<KVSlotScatterHitResult> _spareScatterHits;
};

// The round results a machine hands out again once nobody holds them any more: a paid spin's chain
// takes one per round, and a caller that drops each spin's results before the next (the simulator)
// makes the chain allocate none once the pool has grown to its longest chain. A result still held
// (the client's presentation keeps its spin) is passed over, so reuse never changes a result in use.
// R derives BaseSlotRoundResult, is default-constructible and has ResetForReuse(bet). One machine's,
// on its thread.
template <class R>
class RoundResultPool {
public:
    [[gnu::always_inline]] std::shared_ptr<R> Acquire(std::int64_t bet) {
        // The next result in turn is the one nobody holds any more whenever the caller let go of its
        // last spin; the others are looked at only when it is still held.
        if (!_items.empty()) {
            auto& item = _items[_next];
            if (item.use_count() == 1) {
                if (++_next == _items.size()) _next = 0;
                item->ResetForReuse(bet);
                return item;
            }
        }
        return AcquireAnother(bet);
    }
    std::size_t Size() const { return _items.size(); }

private:
    // The first result nobody holds from the next in turn on, or a new one when all are held.
    std::shared_ptr<R> AcquireAnother(std::int64_t bet) {
        for (std::size_t tried = 0; tried < _items.size(); ++tried) {
            auto& item = _items[_next];
            if (++_next == _items.size()) _next = 0;
            if (item.use_count() == 1) {
                item->ResetForReuse(bet);
                return item;
            }
        }
        _items.push_back(std::make_shared<R>());
        _next = 0;
        _items.back()->ResetForReuse(bet);
        return _items.back();
    }

    std::vector<std::shared_ptr<R>> _items;
    std::size_t _next = 0;
};

// A round of a machine without a bonus game of its own.
class SimpleSlotRoundResult final : public BaseSlotRoundResult {
public:
    SimpleSlotRoundResult(SlotGrid firstDraw, std::vector<KVSlotScatterHitResult> scatterHitResults,
                          std::vector<KVSlotLinesHitResult> lineHitResults, std::int64_t bet)
        : BaseSlotRoundResult(std::move(firstDraw), std::move(scatterHitResults), std::move(lineHitResults), bet) {
        DeclarePlainTotals();
    }
    SimpleSlotRoundResult() { DeclarePlainTotals(); }
    bool HasBonusGameResult() const override { return false; }
    RoundTotals Totals() const override { return CommonTotals(false); }
};

struct SlotFullResult {
    std::int64_t Bet = 0;
    std::int64_t GamePrice = 0;
    std::int64_t WonCoins = 0;
    std::int64_t WonBonusGames = 0;
    bool HasBonusGame = false;
    bool HasFreeSpins = false;
    bool PurchasedBonusGame = false;
    std::int32_t BigWinIndex = 0;
    std::int64_t CurrentMaxPossibleBet = 0;
    std::vector<std::shared_ptr<const BaseSlotRoundResult>> RoundResult;
    std::vector<std::int64_t> FreeSpinsHistory;
};

}  // namespace game
