// RovudoraDirOrezader's free-spin feature. In a base round it forgets the last session (multiplier 1,
// no sticky wilds, no column or large wild) and, when three or more bonus symbols stand on three or
// more reels, opens the shield stage: the reels holding bonus symbols are premium, the others
// locked, and the premium reels' cells are shields whose contents are drawn by weight for that many
// columns until a finishing shield (the last shield always finishes). In free rounds every wild that
// lands off a sticky cell becomes sticky and raises the multiplier, a middle reel full of sticky
// wilds raises it once more, and all three the large wild, once. Its state lives from the base round
// that opens the free spins to the next base round. Lists are reused; main thread (or one simulator
// worker).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/services/Random.h"
#include "slots/engine/SlotPositionList.h"
#include "slots/engine/SymbolsProvider.h"
#include "slots/machines/RovudoraDirOrezader/RovudoraDirOrezaderConfiguration.h"

namespace game {

class RovudoraDirOrezaderBonusGameResult {
public:
    std::vector<std::int32_t> ShieldsPartLockedReels;
    std::vector<std::int32_t> ShieldsPartPremiumReels;
    SlotGrid FreeSpinsShieldsSymbolsDraw;
    // In the order the shields are opened; the last one finishes.
    std::vector<FreeSpinsShield> FreeSpinsShieldResults;
    std::int64_t FreeSpinsAdded = 0;

    void Clear() {
        ShieldsPartLockedReels.clear();
        ShieldsPartPremiumReels.clear();
        FreeSpinsShieldResults.clear();
        FreeSpinsAdded = 0;
    }
};

class RovudoraDirOrezaderBonusGame {
public:
    // All three must outlive the game.
    RovudoraDirOrezaderBonusGame(const RovudoraDirOrezaderConfiguration& configuration,
                                 KVSlotSymbolsProvider& symbolsProvider, platform::Random& random);

    // freeSpins above 0: nothing (false). Otherwise resets and, when the screen opens the shield
    // stage, fills result and gives true.
    bool GetBonusRound(std::int64_t freeSpins, const SlotGrid& symbols, RovudoraDirOrezaderBonusGameResult& result);
    void ResetBonusGameSettings();
    // The free spins the bonus scatter pays for this many premium reels (0 below 3).
    std::int64_t GetFreeSpinsAmountByScattersCount(std::int32_t premiumReels) const;
    // The shields of a stage of shieldCount shields, into out.
    void PlayFreeSpinsShieldsRound(std::int32_t shieldCount, std::vector<FreeSpinsShield>& out);
    // Makes every wild off a sticky cell sticky, appending those cells to added.
    void GetWildsToStickyLayer(const SlotGrid& symbols, std::vector<SlotPosition>& added);
    // The sticky wilds put on the grid.
    void InsertWildsFromStickyLayer(SlotGrid& symbols) const;
    void CountBonusGameMultiplier();

    std::int32_t BonusGameRoundMultiplier() const { return _bonusGameRoundMultiplier; }
    const std::array<bool, 3>& ColumnsFilled() const { return _columnsFilled; }
    bool LargeWildFilled() const { return _largeWildFilled; }
    std::int64_t TotalFreeSpinsFromShieldsPartInBonusGame() const { return _totalFreeSpinsFromShields; }
    std::int64_t StickyWildsAmount() const { return static_cast<std::int64_t>(_stickyWildsPositions.size()); }
    const std::vector<SlotPosition>& StickyWildsPositions() const { return _stickyWildsPositions; }

private:
    bool IsSticky(SlotPosition position) const;

    const RovudoraDirOrezaderConfiguration* _configuration;
    KVSlotSymbolsProvider* _symbolsProvider;
    platform::Random* _random;
    std::vector<SlotPosition> _stickyWildsPositions;
    std::int32_t _bonusGameRoundMultiplier = 1;
    std::array<bool, 3> _columnsFilled{};
    bool _largeWildFilled = false;
    std::int64_t _totalFreeSpinsFromShields = 0;
    std::vector<std::int32_t> _weights;
};

}  // namespace game
