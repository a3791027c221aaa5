// The test machine's controller: five reels of three rows on twenty pay lines, free spins from three or
// more scatters drawn with their own reel weights, and bought bonus games that start from a screen
// with scatters on the first reels. Its configuration is data/slots/test_machine.json ("base" and
// "freeSpins" weight tables). The providers and the hit checker are the scene's, outliving it.
#pragma once

#include "slots/engine/KVSlotController.h"

namespace game {

class TestMachineController : public KVSlotController {
public:
    // bonusGameSymbolsProvider: the free-spin draw; none draws free spins with the base provider.
    TestMachineController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider);

    KVSlotSymbolsProvider* BonusGameSymbolsProvider() const { return _bonusGameSymbolsProvider; }

    // Scatters on the first reels of a bought bonus game's screen, in the middle row: 3, 4 or 5 by tier.
    static std::int32_t BonusStartScatters(BonusGameTier tier);

protected:
    void Initialize() override;
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost, std::int64_t freeSpins,
                                                         const SlotGrid* firstDraw) override;
    // A draw without scatters, then the tier's scatters on the first reels' middle rows. Throws
    // std::logic_error when the machine has no free-spin scatter.
    SlotGrid BonusGameSymbolsDraw(BonusGameTier tier) override;

private:
    const SlotSymbol* FreeSpinScatter() const;

    KVSlotSymbolsProvider* _bonusGameSymbolsProvider;
    RoundResultPool<SimpleSlotRoundResult> _rounds;
};

}  // namespace game
