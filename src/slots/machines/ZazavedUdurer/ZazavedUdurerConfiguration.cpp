/*
 * Refuses a configuration file that has a machine section or that switches bonus purchase on,
 * reporting the failure at the field concerned.
 */
#include "slots/machines/ZazavedUdurer/ZazavedUdurerConfiguration.h"

#include "slots/engine/SlotConfigLoader.h"

namespace game {

void ZazavedUdurerConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    if (root.Has("machine")) root.Child("machine").Fail("this machine has no settings of its own");
    if (bonusGamePurchaseAvailable)
        root.Child("bonusGamePurchaseAvailable").Fail("must be false: this machine sells no bonus games");
}

}  // namespace game
