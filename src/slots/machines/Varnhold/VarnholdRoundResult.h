// One Varnhold round: the screen the reels show (before the PvP reels were filled), its scatter hits
// (found on that screen), the line hits found on the filled screen, and the reels' duels. When a line
// hit reaches the first reel with a duel the round is expanded: each line hit pays its payout times
// the sum of the winning multipliers of the duel reels from the first one to its last reel (a line
// ending before that reel pays plainly), each hit truncated on its own; a coin scatter adds its plain
// coins, never multiplied. Otherwise the round pays as a plain one. No bonus game of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "slots/engine/RoundResults.h"

namespace game {

class VarnholdRoundResult final : public BaseSlotRoundResult {
public:
    // One reel's duel.
    struct MultipliersPvpResult {
        std::int32_t WinningMultiplier = 0;
        std::int32_t LoosingMultiplier = 0;
        // The PvP symbol that started it (the reel's upper one).
        SlotPosition PvPSymbolPosition{0, 0};
    };
    using ReelDuels = std::vector<std::optional<MultipliersPvpResult>>;

    VarnholdRoundResult() = default;
    void ResetForReuse(std::int64_t bet);

    // None when the round has no PvP symbol; else one entry per reel, the reel's duel or none.
    const ReelDuels* ReelsMultipliers() const { return _hasDuels ? &_reelsMultipliers : nullptr; }
    // The duel list to fill (one empty entry per reel), which the round then carries.
    ReelDuels& StartDuels(std::size_t reels);
    bool ExpandPvpSymbols = false;
    std::optional<std::int32_t> FirstPvPSymbolReelIndex;
    // The reels with a duel.
    std::int32_t DuelsCount() const;
    // The multiplier of a line hit in an expanded round: the sum of the winning multipliers from the
    // first duel reel to the hit's last reel; 1 for a hit that ends before it (and without duels).
    std::int64_t LineMultiplier(const KVSlotLinesHitResult& hit) const;

    bool HasBonusGameResult() const override { return false; }
    std::int64_t GetWonCoins() const override;

private:
    bool _hasDuels = false;
    ReelDuels _reelsMultipliers;
};

}  // namespace game
