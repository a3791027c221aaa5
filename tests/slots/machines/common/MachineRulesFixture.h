// What a machine's rules tests share: the controller's services over a loaded file, a scripted base
// draw and the file's hit checker; screens written as reels of one-letter symbol names, top row first;
// and paid spins of a simulated machine added to its statistics as the simulator adds them.
#pragma once

#include <string>
#include <vector>

#include "slots/engine/KVSlotController.h"
#include "slots/engine/SlotConfigLoader.h"
#include "slots/engine/simulation/SimulatedMachine.h"

namespace machinerules {

inline game::KVSlotController::Services ServicesOf(const game::SlotMachineData& machine, const game::GlobalSlotsData& global,
                                                   game::KVSlotSymbolsProvider& base,
                                                   const game::KVSlotLineHitChecker& checker) {
    game::KVSlotController::Services s;
    s.config = machine.config.get();
    s.globalSlotsData = &global;
    s.symbolsProvider = &base;
    s.hitChecker = &checker;
    return s;
}

inline game::SlotGrid Screen(const game::BaseSlotConfig& config, const std::vector<std::string>& reels) {
    game::SlotGrid grid;
    for (const auto& reel : reels) {
        auto& cells = grid.emplace_back();
        for (const char c : reel) cells.emplace_back(*config.GetSymbolByName(std::string(1, c)));
    }
    return grid;
}

inline void PlaySpins(game::SimulatedMachine& machine, int spins) {
    for (int i = 0; i < spins; ++i) {
        const auto full = machine.controller->SimulateFullRound(100, 100, false, nullptr);
        for (std::size_t r = 0; r < full.RoundResult.size(); ++r) {
            const std::int64_t f = full.FreeSpinsHistory[r];
            machine.data->AddRoundResult(*machine.controller, *full.RoundResult[r], f, f > 0);
        }
    }
}

}  // namespace machinerules
