// The notifications socket's client: the chat address of the selected server environment followed by
// "/notifications/subscribe", every received envelope published on the main thread.
#pragma once

#include <string>

#include "platform/rx/Subject.h"
#include "server/socket/WebSocketService.h"

namespace game {

class UniversalWebSocketService : public WebSocketService {
public:
    static constexpr const char* kPath = "/notifications/subscribe";

    // The address of the selected environment's chat server; throws when the server list is missing.
    static std::string Address();

    explicit UniversalWebSocketService(platform::WebSocketOptions options = {});

    // Every envelope received, in order, on the main thread.
    platform::Observable<EventMessage> OnMessageNotification() const { return _onMessageNotification.AsObservable(); }

protected:
    // None (a text that was no envelope) is published as an envelope with an empty event, which no
    // reader knows.
    void OnMessageReceived(const std::optional<EventMessage>& eventMessage) override;

private:
    platform::Subject<EventMessage> _onMessageNotification;
};

}  // namespace game
