/*
 * Reads the two bonus wheels and checks the rules that belong to this machine rather than to a
 * wheel in general. It also requires the free-spin weight table, whose value is not used here, so
 * that its absence shows up at loading.
 */
#include "slots/machines/DozeZoDiduzar/DozeZoDiduzarConfiguration.h"

#include <string>

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/MachineConfigChecks.h"

namespace game {

namespace {

// The wheel is read completely first, because its spin mode is known only from the result.
DidovErUBonusGameController ReadSingleSpinWheel(const SlotConfigField& field) {
    auto wheel = DidovErUBonusGameController::Read(field);
    if (wheel.MultiSpinsSupported())
        field.Child("multiSpinsSupported").Fail("must be false: the bonus screen shows one spin of each wheel");
    return wheel;
}

}  // namespace

void DozeZoDiduzarConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    RequireNoBonusPurchase(root, *this);
    (void)root.Required("symbolsProviders").Required(FreeSpinsProvider);
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"freeSpinsWheel", "multipliersWheel"});
    freeSpinsWheel = ReadSingleSpinWheel(machine.Required("freeSpinsWheel"));
    const SlotConfigField multipliers = machine.Required("multipliersWheel");
    multipliersWheel = ReadSingleSpinWheel(multipliers);
    const auto& segments = multipliersWheel.WheelSegments();
    // A segment of weight 0 may lack a multiplier because it is never drawn; weight 5 with
    // multiplier 0 is reported under its index.
    for (std::size_t i = 0; i < segments.size(); ++i)
        if (segments[i].Weight() > 0 && segments[i].ValueOf(WheelSegment::Reward::WON_COINS_MULTIPLIER) <= 0)
            multipliers.Child("wheelSegments")
                .Item(i)
                .Fail("can be drawn but has no WON_COINS_MULTIPLIER above 0: the chain it opened would pay nothing");
}

}  // namespace game
