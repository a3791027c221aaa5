/*
 * Builds socket addresses and keeps a failing envelope from reaching the socket's caller.
 */
#include "bets/common/TableGameSocket.h"

#include "foundation/config/ServerConfigManager.h"
#include "platform/services/Log.h"

namespace game {

std::string TableGameSocket::Address(const std::string& path) {
    return ServerConfigManager::GetSelectedServerConfiguration().bets + path;
}

void TableGameSocket::OnMessageReceived(const std::optional<EventMessage>& eventMessage) {
    if (!eventMessage) {
        platform::Log::Error("<b>Websocket Error:</b> a message that is no envelope");
        return;
    }
    // The failures MatchEvent and DecodeRecord raise themselves derive from std::exception, so a
    // Dispatch built on them needs no handler.
    try {
        Dispatch(*eventMessage);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("<b>Websocket Error:</b> ") + e.what());
    }
}

}  // namespace game
