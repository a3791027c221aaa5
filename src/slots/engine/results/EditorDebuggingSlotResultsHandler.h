// A development substitute for the spin report: answers at once, without any request, with a player
// record of level 999 whose coins are the current coins plus the spin's winnings, a coin safe holding
// 1,000,000 (limits 100,000 to 2,000,000) and no tracked quest. Installed through
// SlotResultsHandlerFactory::OverrideResultsHandler; the game never installs it itself.
#pragma once

#include "slots/engine/results/ISlotResultsHandler.h"

namespace game {

class EditorDebuggingSlotResultsHandler : public ISlotResultsHandler {
public:
    void SendResult(platform::Component& sender, const SlotFullResult& result,
                    AnswerHandler updatedUserOnCompleted) override;

    static SlotSpinResponse MakeAnswer(const SlotFullResult& result);
};

}  // namespace game
