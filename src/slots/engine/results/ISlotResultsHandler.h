// Where a finished paid spin goes: the machine UI hands the spin's record to the current handler
// (SlotResultsHandlerFactory) with itself as the sender and the handler of the server's answer. The
// answer handler is called at most once, on the main thread, and never after the sender is destroyed:
// closing the machine drops a report still on its way.
#pragma once

#include <functional>

#include "server/rest/JackpotWS.h"
#include "slots/engine/RoundResults.h"

namespace platform {
class Component;
}

namespace game {

class ISlotResultsHandler {
public:
    using AnswerHandler = std::function<void(const SlotSpinResponse&)>;

    virtual ~ISlotResultsHandler() = default;
    virtual void SendResult(platform::Component& sender, const SlotFullResult& result,
                            AnswerHandler updatedUserOnCompleted) = 0;
};

}  // namespace game
