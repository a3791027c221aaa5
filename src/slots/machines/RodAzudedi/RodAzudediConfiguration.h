// RodAzudedi's configuration: the common machine fields, the jackpot scatter and the card-flip game its
// free-spin scatters open, read from the file's "machine" section as {"jackpotSymbol": name,
// "bonusGameConfig": cards} (ReadCardFlipBonusGame says what the cards hold). The loader refuses a
// jackpot symbol that is not a scatter of the file, a file without cards, and bonus purchase switched
// on. Every round draws from the base weights.
#pragma once

#include "slots/engine/SlotConfig.h"
#include "slots/presentation/cardflip/CardFlipBonusGameConfiguration.h"

namespace game {

class SlotConfigField;

class RodAzudediConfiguration : public BaseSlotConfig {
public:
    const SlotSymbol& JackpotSymbol() const { return *jackpotSymbol; }
    const CardFlipBonusGameConfiguration& BonusGameConfig() const { return bonusGameConfig; }

    // The loader's hook.
    void ReadMachineSettings(const SlotConfigField& root);

private:
    const SlotSymbol* jackpotSymbol = nullptr;
    CardFlipBonusGameConfiguration bonusGameConfig;
};

}  // namespace game
