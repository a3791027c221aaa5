// ReravuDorezi as the return-to-player simulator runs it: the machine file, its draw and hit checker
// on one generator seeded for this worker (the multiplier draw takes the same generator), the
// controller (created, so initialised) and fresh statistics.
#pragma once

#include <cstdint>
#include <string>

#include "slots/engine/simulation/SimulatedMachine.h"

namespace game {

// Throws SlotConfigError when the file is not a sound ReravuDorezi machine.
SimulatedMachine MakeReravuDoreziSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                  std::uint64_t seed);

}  // namespace game
