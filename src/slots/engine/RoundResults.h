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

#include "slots/engine/SlotSymbol.h"

namespace game {

// (reel, row), reel first.
using SlotPosition = std::pair<std::int32_t, std::int32_t>;

// Checked 64-bit arithmetic for money.
std::int64_t CheckedMul(std::int64_t a, std::int64_t b);
std::int64_t CheckedAdd(std::int64_t a, std::int64_t b);
// payout × bet / 100, truncated toward zero.
std::int64_t CoinsForPayout(std::int64_t payout, std::int64_t bet);

// A pay-line, ways or cluster hit. Line views the lines manager's own storage (empty for ways and
// clusters), so a hit must not outlive the lines it was found on.
struct KVSlotLinesHitResult {
    KVSlotLinesHitResult(std::int32_t lineIndex, std::span<const std::int32_t> line, std::int32_t length,
                         std::vector<SlotPosition> hitPositions, std::int32_t wildHits, const SlotSymbol* hitSymbol,
                         std::int64_t payoutValue)
        : LineIndex(lineIndex), Line(line), HitPositions(std::move(hitPositions)), WildHits(wildHits),
          HitWithWild(wildHits > 0), HitSymbol(hitSymbol), PayoutValue(payoutValue), _length(length) {}

    std::int32_t LineIndex;
    std::span<const std::int32_t> Line;
    std::vector<SlotPosition> HitPositions;
    std::int32_t WildHits;
    bool HitWithWild;
    const SlotSymbol* HitSymbol;
    std::int64_t PayoutValue;
    std::int32_t Length() const { return _length; }

private:
    std::int32_t _length;
};

struct KVSlotScatterHitResult {
    const SlotSymbol* Symbol = nullptr;
    std::vector<SlotSymbolInstance> HitSymbols;
    // The symbol's payout for the number of instances hit, read afresh every time.
    std::int64_t PayoutValue() const {
        return Symbol->GetPayoutForChainHitLength(static_cast<std::int32_t>(HitSymbols.size()));
    }
};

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
    std::int64_t WonCoins() const;

private:
    std::int64_t _bet;
    mutable std::optional<std::int64_t> _wonCoins;
};

// A round of a machine without a bonus game of its own.
class SimpleSlotRoundResult final : public BaseSlotRoundResult {
public:
    using BaseSlotRoundResult::BaseSlotRoundResult;
    bool HasBonusGameResult() const override { return false; }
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
