// What one round did to a running VivevArerez bonus game: the reel multipliers after it, the
// checkpoints it reached (in checkpoint order), the points it added (after the cap of 15) and reached,
// and the free spins its checkpoints granted. Read-only once made; a round result keeps one and
// refills its lists in place when the result is reused, so a round allocates nothing once warm.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace game {

class VivevArerezBonusGameResult {
public:
    VivevArerezBonusGameResult() = default;
    VivevArerezBonusGameResult(std::vector<std::int32_t> reelMultipliers, bool reelMultipliersChanged,
                               std::vector<std::int32_t> checkpointsReached, std::int32_t bonusPoints,
                               std::int32_t addedBonusPoints, std::int32_t wonFreeSpins)
        : _reelMultipliers(std::move(reelMultipliers)), _checkpointsReached(std::move(checkpointsReached)),
          _reelMultipliersChanged(reelMultipliersChanged), _bonusPoints(bonusPoints),
          _addedBonusPoints(addedBonusPoints), _wonFreeSpins(wonFreeSpins) {}

    const std::vector<std::int32_t>& ReelMultipliers() const { return _reelMultipliers; }
    bool ReelMultipliersChanged() const { return _reelMultipliersChanged; }
    const std::vector<std::int32_t>& CheckpointsReached() const { return _checkpointsReached; }
    std::int32_t AddedBonusPoints() const { return _addedBonusPoints; }
    std::int32_t BonusPoints() const { return _bonusPoints; }
    std::int32_t WonFreeSpins() const { return _wonFreeSpins; }

    // The product of the multipliers of reels 0 to min(length, reels) - 1. Throws
    // std::overflow_error rather than wrap.
    std::int64_t GetMultiplierByLineLength(std::int32_t length) const;

private:
    friend class VivevArerezBonusGameState;
    std::vector<std::int32_t> _reelMultipliers;
    std::vector<std::int32_t> _checkpointsReached;
    bool _reelMultipliersChanged = false;
    std::int32_t _bonusPoints = 0;
    std::int32_t _addedBonusPoints = 0;
    std::int32_t _wonFreeSpins = 0;
};

}  // namespace game
