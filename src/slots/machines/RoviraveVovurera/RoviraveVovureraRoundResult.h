// One RoviraveVovurera round: the screen the normal draw made (with at most one free-spins symbol per
// reel in a paid round), its hits, and in a free-spin round the bonus game played in it. A line hit
// pays (payout × bet × the multiplier of its wild count) / 100, each hit on its own, in checked 64-bit
// arithmetic; scatters pay no coins. The free spins won are the scatters' plus the bonus game's. A
// machine's pool hands a result out again once nobody holds it, its bonus game's respins (screens,
// hits) kept for the next bonus game to refill.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "slots/engine/RoundResults.h"
#include "slots/machines/RoviraveVovurera/RoviraveVovureraConfiguration.h"

namespace game {

class RoviraveVovureraRoundResult final : public BaseSlotRoundResult {
public:
    struct BonusGameRoundResult {
        struct Respin {
            // The screen drawn for this respin (the first screen, with its wild, for the first).
            SlotGrid SymbolsDraw;
            // The sticky cells after this respin, one list per reel: an instance on sticky cells, an
            // empty one elsewhere.
            SlotGrid StickySymbols;
            // The drawn screen with the sticky cells laid over it: the screen evaluated.
            SlotGrid SymbolsDrawWithStickySymbols;
            // The line hits not seen before in this bonus game.
            std::vector<KVSlotLinesHitResult> NewLineHits;
            std::int32_t WonFreeSpins = 0;
        };

        SlotGrid FirstDraw;
        SlotGrid FinalSymbolsDraw;
        std::vector<Respin> Respins;
        std::int64_t WonFreeSpins = 0;
    };

    RoviraveVovureraRoundResult(SlotGrid firstDraw, std::vector<KVSlotScatterHitResult> scatterHits,
                                std::vector<KVSlotLinesHitResult> lineHits, std::int64_t bet,
                                const RoviraveVovureraConfiguration& config,
                                std::optional<BonusGameRoundResult> bonusGame)
        : BaseSlotRoundResult(std::move(firstDraw), std::move(scatterHits), std::move(lineHits), bet),
          _config(&config), _bonusGameRound(bonusGame ? std::move(*bonusGame) : BonusGameRoundResult{}),
          _hasBonusGame(bonusGame.has_value()) {}

    RoviraveVovureraRoundResult() = default;
    // Readies a pooled result for a round of this machine at this bet.
    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        _hasBonusGame = false;
    }
    void SetConfiguration(const RoviraveVovureraConfiguration& config) { _config = &config; }

    // None in a paid round.
    const BonusGameRoundResult* BonusGameRound() const { return _hasBonusGame ? &_bonusGameRound : nullptr; }
    // The bonus game's record for the round's controller to fill (the round becomes a bonus round).
    BonusGameRoundResult& BonusGameRoundToFill() {
        _hasBonusGame = true;
        return _bonusGameRound;
    }

    bool HasBonusGameResult() const override { return _hasBonusGame; }
    std::int64_t WonFreeSpins() const override;
    // Throws std::overflow_error when a product or the sum would not fit in 64 bits.
    std::int64_t GetWonCoins() const override;

private:
    const RoviraveVovureraConfiguration* _config = nullptr;
    BonusGameRoundResult _bonusGameRound;
    bool _hasBonusGame = false;
};

}  // namespace game
