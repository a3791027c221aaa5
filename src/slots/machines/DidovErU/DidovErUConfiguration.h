// DidovErU's configuration: the common machine fields plus its bonus wheel, read from the file's
// "machine" section as {"bonusGame": wheel} (DidovErUBonusGameController::Read says what a wheel
// holds and what the loader refuses). The machine sells no bonus games. RereruroVizizadi plays the
// same rules on a file of its own.
#pragma once

#include "slots/engine/SlotConfig.h"
#include "slots/machines/DidovErU/BonusGame/DidovErUBonusGameController.h"

namespace game {

class SlotConfigField;

class DidovErUConfiguration : public BaseSlotConfig {
public:
    DidovErUBonusGameController bonusGame;

    const DidovErUBonusGameController& BonusGame() const { return bonusGame; }

    // The loader's hook.
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
