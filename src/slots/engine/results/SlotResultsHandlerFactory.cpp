/*
 * Holds one shared handler, created as the default on first use and handed out by reference; an
 * override releases the factory's hold on the old handler, so fetch the reference again
 * afterwards.
 */
#include "slots/engine/results/SlotResultsHandlerFactory.h"

#include "slots/engine/results/DefaultSlotResultsHandler.h"

namespace game {
namespace {

std::shared_ptr<ISlotResultsHandler>& Current() {
    static std::shared_ptr<ISlotResultsHandler> handler = std::make_shared<DefaultSlotResultsHandler>();
    return handler;
}

}  // namespace

ISlotResultsHandler& SlotResultsHandlerFactory::GetResultsHandler() { return *Current(); }

void SlotResultsHandlerFactory::OverrideResultsHandler(std::shared_ptr<ISlotResultsHandler> handler) {
    Current() = handler ? std::move(handler) : std::make_shared<DefaultSlotResultsHandler>();
}

}  // namespace game
