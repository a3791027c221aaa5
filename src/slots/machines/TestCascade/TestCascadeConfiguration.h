// The test cascade machine's configuration: the common fields (five reels of five rows, cluster hits)
// plus its bonus: the scatter whose hits start the card-flip game, and that game's multipliers and
// cards. Read from the file's "machine" section; the loader refuses a missing or non-scatter bonus
// symbol, a card game without multipliers and one with fewer than 2 × values + 1 cards.
#pragma once

#include "slots/engine/SlotConfig.h"
#include "slots/presentation/cardflip/CardFlipBonusGameConfiguration.h"

namespace game {

class SlotConfigField;

class TestCascadeConfiguration : public BaseSlotConfig {
public:
    const SlotSymbol* bonusGameSymbol = nullptr;
    CardFlipBonusGameConfiguration cardFlipBonusGame;

    // The loader's hook. "machine": {"bonusGameSymbol": a SCATTER symbol paying BONUS_GAME,
    // "cardFlipBonusGame": {"cardsCount": n, "multipliers": [{"multiplier", "weight",
    // "multiplierSprite", "hitSound" (optional)}, ...]}}.
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
