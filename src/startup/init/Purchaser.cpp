/*
 * Hands the purchase service an empty product list and returns without waiting; the callback
 * receives a text only on failure, and success passes silently.
 */
#include "startup/init/Purchaser.h"

#include "platform/services/Log.h"
#include "platform/services/PurchaseService.h"

namespace game {

void Purchaser::Initialize() {
    platform::PurchaseService::Get().Initialize({}, [](std::optional<std::string> failure) {
        if (failure) platform::Log::Warning("In-app purchases not initialised: " + *failure);
    });
}

}  // namespace game
