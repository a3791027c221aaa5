// DuzuzuzEzazav as the return-to-player simulator runs it: the machine file, its base and free-spin
// draws and the hit checker, seeded for this worker, the controller (created, so initialised) and the
// machine's statistics.
#pragma once

#include <cstdint>
#include <string>

#include "slots/engine/simulation/SimulatedMachine.h"

namespace game {

// Throws SlotConfigError when the file is not a sound DuzuzuzEzazav machine.
SimulatedMachine MakeDuzuzuzEzazavSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                   std::uint64_t seed);

}  // namespace game
