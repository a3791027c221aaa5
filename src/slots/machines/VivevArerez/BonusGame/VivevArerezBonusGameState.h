// A running VivevArerez bonus game, owned by the controller for one paid spin's chain: the points
// collected (one per free-spin symbol on the screen, at most 15) and one multiplier per reel (1 at the
// start). A checkpoint (5, 10, 15) reached in a round draws a reel uniformly among those whose
// multiplier is below 2 and gives it the checkpoint's multiplier, and grants the checkpoint's free
// spins. Draws from the machine's generator. Main thread (or one simulator worker).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/services/Random.h"
#include "slots/engine/SlotSymbol.h"
#include "slots/machines/VivevArerez/BonusGame/VivevArerezBonusGameResult.h"
#include "slots/machines/VivevArerez/VivevArerezConfiguration.h"

namespace game {

class VivevArerezBonusGameState {
public:
    VivevArerezBonusGameState(const VivevArerezConfiguration& config, platform::Random& random);

    // Back to no points and every multiplier 1 (a new bonus game), keeping the storage.
    void Restart();
    // One round's screen: its points, checkpoints and multipliers, into a result (refilled in place).
    void ProcessRound(const SlotGrid& grid, VivevArerezBonusGameResult& into);
    VivevArerezBonusGameResult ProcessRound(const SlotGrid& grid);
    // Throws std::logic_error when every reel already has a multiplier of 2 or more (the loader
    // refuses machines where that can happen).
    void DrawReelMultiplier(std::uint32_t multiplier);

    std::int32_t BonusPoints() const { return _bonusGamePoints; }
    const std::vector<std::int32_t>& ReelMultipliers() const { return _reelMultipliers; }

private:
    const VivevArerezConfiguration* _config;
    platform::Random* _random;
    std::int32_t _bonusGamePoints = 0;
    std::vector<std::int32_t> _reelMultipliers;
};

}  // namespace game
