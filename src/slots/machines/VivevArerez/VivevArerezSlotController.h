// VivevArerez's round: the screen from the bonus-game draw while a bonus game runs, else from the
// machine's symbols provider; its pay-line hits; its scatter hits only outside the bonus game. Scatters
// that pay free spins start a bonus game (none runs then), and every round of a running bonus game,
// the starting one included, adds its free-spin symbols as points (VivevArerezBonusGameState). The
// bonus game lasts for the paid spin's chain: ResetPersistentEffects, at the start of every paid spin,
// drops it. The view needs BonusGameSymbolsProvider for its reels in bonus mode. Main thread (or one
// simulator worker).
#pragma once

#include <memory>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/machines/VivevArerez/BonusGame/VivevArerezBonusGameState.h"
#include "slots/machines/VivevArerez/VivevArerezConfiguration.h"
#include "slots/machines/VivevArerez/VivevArerezRoundResult.h"

namespace game {

class VivevArerezSlotController : public KVSlotController {
public:
    // Throws std::invalid_argument without the bonus-game provider, the symbols provider or the
    // checker, or when the configuration is not VivevArerez's.
    VivevArerezSlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider,
                              platform::Random& random);

    KVSlotSymbolsProvider* BonusGameSymbolsProvider() const { return bonusGameSymbolsProvider; }
    bool IsBonusGameActive() const { return _bonusGameActive; }
    const VivevArerezConfiguration& Configuration() const { return *_configuration; }

protected:
    void Initialize() override;
    void ResetPersistentEffects() override { _bonusGameActive = false; }
    // roundCost, freeSpins and firstDraw are not used: the machine sells no bonus games.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    KVSlotSymbolsProvider* bonusGameSymbolsProvider;
    const VivevArerezConfiguration* _configuration = nullptr;
    platform::Random* _random;
    // The running bonus game: kept for its storage and restarted for each new game.
    std::unique_ptr<VivevArerezBonusGameState> _currentBonusGameState;
    bool _bonusGameActive = false;
    RoundResultPool<VivevArerezRoundResult> _rounds;
};

}  // namespace game
