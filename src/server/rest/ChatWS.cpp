/*
 * Fetches the player's chat channels with their messages in one authorized call that keeps
 * retrying, so a subscriber waits through an outage and should drop the subscription when it no
 * longer needs the history.
 */
#include "server/rest/ChatWS.h"

#include "server/rest/EndpointRecipe.h"

namespace game {

JSON_RECORD(ChatMessageSender, userId, username, avatarUrl, avatarId, frameId, backgroundId, playerTitleId)
JSON_RECORD(ChatMessage, id, message, sender, timestamp, systemMessage, channelId)
JSON_RECORD(ChatChannelInitialData, id, name, description, messages)

platform::Observable<std::vector<ChatChannelInitialData>> ChatWS::GetChatInitialData() {
    return rest::Get<std::vector<ChatChannelInitialData>>(RestUrl() + "/chat/user/channel/all/messages",
                                                          rest::Token::Yes, RetryPolicy::NoLimit(3));
}

}  // namespace game
