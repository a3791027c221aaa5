/*
 * Assembles one simulator worker's cascade machine: the shared parts hold the services and
 * generator, the controller plays on them, and both go to the returned machine together.
 */
#include "slots/machines/TestCascade/TestCascadeSimulatedMachine.h"

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/TestCascade/TestCascadeController.h"
#include "slots/simulator/PlainSimulatedMachine.h"

namespace game {

SimulatedMachine MakeTestCascadeSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                 std::uint64_t seed) {
    static const auto kind = MachineConfigKind::Of<TestCascadeConfiguration>();
    // The controller takes its services and generator from the parts, so the parts come first.
    // Moving the shared pointer later leaves the object at its address, and the controller's
    // generator pointer stays good.
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    auto controller = std::make_unique<TestCascadeController>(parts->Services(), parts->random);
    return MakeSimulatedMachine(std::move(parts), std::move(controller), std::make_unique<PlainSimulationData>());
}

}  // namespace game
