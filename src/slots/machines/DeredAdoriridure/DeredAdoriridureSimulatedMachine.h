// DeredAdoriridure as the return-to-player simulator runs it: the machine file, its base, free-spin and
// respin draws and the hit checker on a generator seeded for this worker (the reveal draws use it too),
// the controller (created, so initialised), and fresh statistics.
#pragma once

#include <cstdint>
#include <string>

#include "slots/engine/simulation/SimulatedMachine.h"

namespace game {

// Throws SlotConfigError when the file is not a sound DeredAdoriridure machine.
SimulatedMachine MakeDeredAdoriridureSimulatedMachine(const platform::Resources& resources,
                                                      const std::string& configFile, std::uint64_t seed);

}  // namespace game
