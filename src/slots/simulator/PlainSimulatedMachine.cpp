/*
 * Plays plain rounds for the simulator: Make loads the machine's parts from the configuration and
 * binds a controller to their symbol providers, and PlayRound draws each round from one of the
 * two.
 */
#include "slots/simulator/PlainSimulatedMachine.h"

#include "slots/engine/simulation/SimulatedMachineParts.h"

namespace game {

std::shared_ptr<const BaseSlotRoundResult> PlainSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                          std::int64_t freeSpins, const SlotGrid*) {
    return PlayPlainRound(_rounds, freeSpins > 0 ? *_freeSpins : *_base, bet);
}

SimulatedMachine PlainSimulatedMachine::Make(const platform::Resources& resources, const std::string& configFile,
                                             std::uint64_t seed) {
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed);
    auto& freeSpins = parts->freeSpins ? *parts->freeSpins : *parts->base;
    // The controller keeps plain pointers into parts, so parts must outlive it; both go to the
    // machine together.
    auto controller = std::make_unique<PlainSlotController>(parts->Services(), *parts->base, freeSpins);
    return MakeSimulatedMachine(std::move(parts), std::move(controller), std::make_unique<PlainSimulationData>());
}

}  // namespace game
