/*
 * Assembles a machine for simulation from a configuration file and a seed: the shared parts, a
 * controller working on them and the statistics it fills.
 */
#include "slots/machines/DadedeDurevidu/DadedeDureviduSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/DadedeDurevidu/DadedeDureviduSimulationData.h"
#include "slots/machines/DadedeDurevidu/DadedeDureviduSlotController.h"

namespace game {

SimulatedMachine MakeDadedeDureviduSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                    std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<DadedeDureviduConfiguration>();
    // The controller gets a plain pointer to the free-spin table the parts own, so the parts must
    // live as long as it does and are handed over together with it.
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // The loader refuses a file without the free-spin table, which the parts load as "freeSpins".
    auto controller =
        std::make_unique<DadedeDureviduSlotController>(parts->Services(), parts->freeSpins.get(), parts->random);
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                DadedeDureviduSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
