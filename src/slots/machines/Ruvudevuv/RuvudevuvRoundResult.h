// One Ruvudevuv round: the screen, its scatter and line hits, and, when bonus symbols on it started
// one, the bonus game computed whole inside the round: the respins that collected wilds and a
// multiplier, then three final spins on their own draw with the collected wilds placed at random
// cells. The round pays its line and coin scatter wins plus the bonus game's coins: every coin line
// win of the final spins, each truncated on its own ((payout × bet) / 100) and then multiplied by
// the collected multiplier. A product or sum that would not fit in 64 bits throws
// std::overflow_error. The bonus records keep their storage when the result is reused.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "slots/engine/RoundResults.h"

namespace game {

class RuvudevuvBonusGameResults {
public:
    static constexpr std::int32_t FinalRoundsCount = 3;
    static constexpr std::int32_t RespinsAfterReset = 3;

    struct PremiumSymbol {
        const SlotSymbol* Symbol = nullptr;
        SlotPosition Position{0, 0};
    };
    struct BonusGameRound {
        // In the order drawn; in a respin drawn by chance, the wilds first.
        std::vector<PremiumSymbol> DrawnPremiumSymbols;
        std::int32_t MultiplierValue = 1;
        std::int32_t CollectdWildsCount = 0;
        std::int32_t RespinsLeft = 0;
        bool RespinsReset = false;
    };
    struct FinalRound {
        SlotGrid DrawnSymbols;
        std::vector<KVSlotLinesHitResult> LineHits;
        std::int32_t SpinsLeft = 0;
    };

    std::span<const BonusGameRound> BonusRounds() const { return {_rounds.data(), _roundsCount}; }
    std::int32_t TotalMultiplier = 1;
    std::int32_t TotalWildsCount = 0;
    std::span<const FinalRound> FinalRounds() const { return _finalRounds; }

    // The coins of the final spins' coin line hits at this bet, times TotalMultiplier.
    std::int64_t WonCoins(std::int64_t bet) const;

    // Building, reusing the storage of an earlier game: no respins, the final spins' hits dropped.
    void Clear();
    // A new last respin, its premium symbols empty.
    BonusGameRound& AddRound();
    FinalRound& MutableFinalRound(std::size_t index) { return _finalRounds[index]; }
    HitSink<KVSlotLinesHitResult> FinalRoundHitSink(std::size_t index) {
        return HitSink<KVSlotLinesHitResult>(_finalRounds[index].LineHits, &_spareLineHits);
    }

private:
    std::vector<BonusGameRound> _rounds;
    std::size_t _roundsCount = 0;
    std::array<FinalRound, FinalRoundsCount> _finalRounds;
    std::vector<KVSlotLinesHitResult> _spareLineHits;
};

class RuvudevuvRoundResult final : public BaseSlotRoundResult {
public:
    RuvudevuvRoundResult() = default;
    void ResetForReuse(std::int64_t bet);

    // None without a bonus game.
    const RuvudevuvBonusGameResults* BonusGameResults() const { return _hasBonusGame ? &_bonusGame : nullptr; }
    // The bonus game to fill, which the round then carries.
    RuvudevuvBonusGameResults& StartBonusGame();
    // 0 without a bonus game.
    std::int64_t WonBonusGameCoins() const { return _hasBonusGame ? _bonusGame.WonCoins(Bet()) : 0; }

    bool HasBonusGameResult() const override { return _hasBonusGame; }
    std::int64_t GetWonCoins() const override;
    // The common sums take the kept WonCoins, the bonus game's coins included.
    RoundTotals Totals() const override {
        (void)WonCoins();
        return CommonTotals(_hasBonusGame);
    }

private:
    bool _hasBonusGame = false;
    RuvudevuvBonusGameResults _bonusGame;
};

}  // namespace game
