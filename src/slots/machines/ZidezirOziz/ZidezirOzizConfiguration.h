// ZidezirOziz's configuration: the common machine fields and the card-flip game its bonus scatters
// open, read from the file's "machine" section as {"bonusGameConfig": cards} (ReadCardFlipBonusGame
// says what the cards hold; a file without them is refused). Every round draws from the base weights,
// and the machine sells no bonus games.
#pragma once

#include "slots/engine/SlotConfig.h"
#include "slots/presentation/cardflip/CardFlipBonusGameConfiguration.h"

namespace game {

class SlotConfigField;

class ZidezirOzizConfiguration : public BaseSlotConfig {
public:
    const CardFlipBonusGameConfiguration& BonusGameConfig() const { return bonusGameConfig; }

    // The loader's hook.
    void ReadMachineSettings(const SlotConfigField& root);

private:
    CardFlipBonusGameConfiguration bonusGameConfig;
};

}  // namespace game
