/*
 * Assembles a simulated machine from parts loaded with the given file and seed, a controller built
 * on their services and a fresh statistics object.
 */
#include "slots/machines/ZazavedUdurer/ZazavedUdurerSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/ZazavedUdurer/ZazavedUdurerSimulationData.h"
#include "slots/machines/ZazavedUdurer/ZazavedUdurerSlotController.h"

namespace game {

SimulatedMachine MakeZazavedUdurerSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                   std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<ZazavedUdurerConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    auto controller = std::make_unique<ZazavedUdurerSlotController>(parts->Services());
    // The services were taken from the parts above, before this move; parts and controller go into
    // the machine together, since the controller works on those services.
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                ZazavedUdurerSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
