/*
 * Points the base client at the notifications address and turns its message callback into a stream
 * for subscribers.
 */
#include "server/socket/UniversalWebSocketService.h"

#include "foundation/config/ServerConfigManager.h"

namespace game {

std::string UniversalWebSocketService::Address() {
    return ServerConfigManager::GetSelectedServerConfiguration().chat + kPath;
}

// The address is read once, here: a later change of the selected environment needs a new service.
UniversalWebSocketService::UniversalWebSocketService(platform::WebSocketOptions options)
    : WebSocketService(Address(), options) {}

void UniversalWebSocketService::OnMessageReceived(const std::optional<EventMessage>& eventMessage) {
    _onMessageNotification.OnNext(eventMessage.value_or(EventMessage{}));
}

}  // namespace game
