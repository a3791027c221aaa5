// The spin-results handler in use: the default one (the encrypted report to the game server) from the
// start; the override is a development hook (the game itself never replaces it). Main thread only.
#pragma once

#include <memory>

#include "slots/engine/results/ISlotResultsHandler.h"

namespace game {

class SlotResultsHandlerFactory {
public:
    SlotResultsHandlerFactory() = delete;

    static ISlotResultsHandler& GetResultsHandler();
    // A null handler puts the default one back.
    static void OverrideResultsHandler(std::shared_ptr<ISlotResultsHandler> handler);
};

}  // namespace game
