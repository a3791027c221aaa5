// The chat history: the player's channels with their recent messages (new messages arrive on the
// notifications socket). Retries without limit every 3 s. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonFwd.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

// Who wrote a chat message. One built on the device from the signed-in player's profile carries the
// id, nickname and avatar address; the skin ids stay 0.
struct ChatMessageSender {
    std::int64_t userId = 0;
    std::string username;
    std::string avatarUrl;
    std::int32_t avatarId = 0;
    std::int32_t frameId = 0;
    std::int32_t backgroundId = 0;
    std::int32_t playerTitleId = 0;
};
JSON_DECLARE(ChatMessageSender);

// One message of a channel: the server's id (unique in the channel), the text, its time (ms since
// 1970 UTC) and, unless it is a system message, its sender.
struct ChatMessage {
    std::int64_t id = 0;
    std::string message;
    std::optional<ChatMessageSender> sender;
    std::int64_t timestamp = 0;
    bool systemMessage = false;
    std::string channelId;
};
JSON_DECLARE(ChatMessage);

// A channel with its recent messages. One made on the device carries only the id and the messages.
struct ChatChannelInitialData {
    std::string id;
    std::string name;
    std::string description;
    std::vector<ChatMessage> messages;
};
JSON_DECLARE(ChatChannelInitialData);

class ChatWS : public BaseWS {
public:
    // GET "/chat/user/channel/all/messages", no limit, 3 s.
    platform::Observable<std::vector<ChatChannelInitialData>> GetChatInitialData();
};

}  // namespace game
