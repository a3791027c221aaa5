// The typed messages of the notifications socket: the envelope's event read as one of the known
// kinds, its data passed on unchanged for each reader to parse as its own record.
#pragma once

#include <string>
#include <utility>

#include "foundation/json/JsonEnum.h"

namespace game {

enum class UniversalSocketMessageType {
    NEW_MESSAGE = 0,
    MESSAGE_NOTIFICATION = 1,
    REMOVED_FROM_CHANNEL = 2,
    ADDED_TO_CHANNEL = 3,
    IN_APP_NOTIFICATION = 4,
    SLOT_ROOM = 5,
};
JSON_ENUM(UniversalSocketMessageType, NEW_MESSAGE, MESSAGE_NOTIFICATION, REMOVED_FROM_CHANNEL, ADDED_TO_CHANNEL,
          IN_APP_NOTIFICATION, SLOT_ROOM)

struct UniversalSocketMessage {
    UniversalSocketMessageType Type = UniversalSocketMessageType::NEW_MESSAGE;
    std::string MessageString;

    UniversalSocketMessage() = default;
    UniversalSocketMessage(UniversalSocketMessageType type, std::string messageString)
        : Type(type), MessageString(std::move(messageString)) {}
};

enum class SocketConnectionState { CONNECTED = 0, CONNECTING = 1, ERROR_DISCONNECTED = 2 };
JSON_ENUM(SocketConnectionState, CONNECTED, CONNECTING, ERROR_DISCONNECTED)

}  // namespace game
