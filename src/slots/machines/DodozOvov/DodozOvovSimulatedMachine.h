// DodozOvov as the return-to-player simulator runs it: the machine file, its base and free-spin draws
// as DodozOvov draws and the ways checker on a generator seeded for this worker (the size draws use
// it too), the controller (created, so initialised), and fresh statistics.
#pragma once

#include <cstdint>
#include <string>

#include "slots/engine/simulation/SimulatedMachine.h"

namespace game {

// Throws SlotConfigError when the file is not a sound DodozOvov machine.
SimulatedMachine MakeDodozOvovSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                               std::uint64_t seed);

}  // namespace game
