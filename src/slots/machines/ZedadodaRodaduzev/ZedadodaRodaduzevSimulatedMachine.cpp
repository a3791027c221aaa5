/*
 * Builds one simulated machine: loads the parts with this machine's configuration type, gives the
 * file's key points to the statistics and joins parts, controller and counters.
 */
#include "slots/machines/ZedadodaRodaduzev/ZedadodaRodaduzevSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/ZedadodaRodaduzev/ZedadodaRodaduzevSimulationData.h"
#include "slots/machines/ZedadodaRodaduzev/ZedadodaRodaduzevSlotController.h"

namespace game {

SimulatedMachine MakeZedadodaRodaduzevSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                       std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<ZedadodaRodaduzevConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    ZedadodaRodaduzevSimulatorDataProvider provider;
    // The cast holds because kind names this configuration type.
    provider.multiplierRangesKeyPointsToDisplay =
        static_cast<const ZedadodaRodaduzevConfiguration&>(*parts->machine.config).multiplierRangesKeyPointsToDisplay;
    // Made before the return, since that statement moves parts away and arguments have no fixed
    // order of evaluation.
    auto controller = std::make_unique<ZedadodaRodaduzevSlotController>(parts->Services(), parts->random);
    return MakeSimulatedMachine(std::move(parts), std::move(controller), provider.CreateSimulationData());
}

}  // namespace game
