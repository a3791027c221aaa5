// The test cascade machine as the return-to-player simulator runs it: its file, the base draw and the
// cluster checker on a generator seeded for this worker (the card games draw from it too), the
// controller (created, so initialised) and the plain statistics.
#pragma once

#include <cstdint>
#include <string>

#include "slots/engine/simulation/SimulatedMachine.h"

namespace game {

// Throws SlotConfigError when the file is not a sound test cascade machine.
SimulatedMachine MakeTestCascadeSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                 std::uint64_t seed);

}  // namespace game
