// The report of every paid spin to the game server: the spin's summary (CreatePayload) goes to
// JackpotWS.SlotSpin (encrypted, one attempt) and the answer to the caller's handler. A report that
// fails in any way is logged as an error and shown in a dialog whose button takes the player back to
// the lobby; the spin that waits for the answer is never told, and the machine's closing credits the
// charge back. The subscription ends with the sender. Main thread only.
#pragma once

#include <exception>

#include "server/rest/JackpotWS.h"
#include "slots/engine/results/ISlotResultsHandler.h"

namespace game {

class DefaultSlotResultsHandler : public ISlotResultsHandler {
public:
    // The lobby the error path returns to.
    static constexpr const char* LobbySceneName = "MainMenu";

    void SendResult(platform::Component& sender, const SlotFullResult& result,
                    AnswerHandler updatedUserOnCompleted) override;

    // The summary: the current slot's id, the bet, the bonus-purchase cost (the price when a bonus
    // game was bought, else 0), the coins won over the chain, now on the server-anchored clock, the
    // empty "h", the largest bet, and the line hits and hits with a wild counted over every round.
    static SlotSpinPayload CreatePayload(const SlotFullResult& result);

    // The dialog titled "INFORMATION" with "ERROR_OCCURRED", a close button and one neutral button that
    // shows the loading screen and then loads the lobby; closing it any other way does the same.
    static void ShowReportFailedDialog(std::exception_ptr error);
};

}  // namespace game
