/*
 * Checks this machine's part of a configuration file as it is read: a machine section or bonus
 * game sales are refused, and the free-spin provider must be present.
 */
#include "slots/machines/DeveverEdezur/DeveverEdezurConfiguration.h"

#include "slots/engine/SlotConfigLoader.h"

namespace game {

void DeveverEdezurConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    if (root.Has("machine")) root.Child("machine").Fail("this machine has no settings of its own");
    (void)root.Required("symbolsProviders").Required(FreeSpinsProvider);
    if (bonusGamePurchaseAvailable)
        root.Child("bonusGamePurchaseAvailable").Fail("must be false: this machine sells no bonus games");
}

}  // namespace game
