// Keeps the device's push registration token for the sign-in requests and logs the push messages
// that arrive while the game runs (the operating system shows them). The service may raise its events
// on any thread; they are handled on the main thread, a frame later. Token values never reach the log.
// Topics follow the language selection (I18nMain), not this component.
#pragma once

#include <optional>
#include <string>

#include "foundation/Singleton.h"

namespace game {

class PushNotificationsManager : public Singleton<PushNotificationsManager> {
public:
    // Absent until the service delivers a token.
    const std::optional<std::string>& MessagingToken() const { return _messagingToken; }

    // Telling the server about a changed token outside sign-in is not offered by the server yet:
    // this only notes that an update is due.
    void UpdatePushMessagingToken(const std::string& token);

protected:
    void Start() override;

private:
    void OnTokenReceived(const std::string& token);

    std::optional<std::string> _messagingToken;
};

}  // namespace game
