// The chat history: the player's channels with their recent messages (new messages arrive on the
// notifications socket). Retries without limit every 3 s. Main thread only.
#pragma once

#include <vector>

#include "foundation/json/JsonFwd.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

// The channel's members are the chat feature's; until it adds them an entry is only checked to be a
// JSON object.
struct ChatChannelInitialData {};
JSON_DECLARE(ChatChannelInitialData);

class ChatWS : public BaseWS {
public:
    // GET "/chat/user/channel/all/messages", no limit, 3 s.
    platform::Observable<std::vector<ChatChannelInitialData>> GetChatInitialData();
};

}  // namespace game
