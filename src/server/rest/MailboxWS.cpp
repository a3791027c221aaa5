#include "server/rest/MailboxWS.h"

#include "server/rest/EndpointRecipe.h"
#include "server/rest/PathValue.h"

namespace game {

JSON_RECORD(ClubInvitation, clubId, clubName)
JSON_RECORD(MailboxMessage, id, title, messageContent, sender, recipientId, sentTime, expirationTime, clubInvitation, type,
            reward)

platform::Observable<std::vector<MailboxMessage>> MailboxWS::GetMailList() {
    return rest::Get<std::vector<MailboxMessage>>(RestUrl() + "/mailbox/messages", rest::Token::Yes,
                                                  RetryPolicy::NoLimit(2));
}

platform::Observable<CollectRewardResponse> MailboxWS::ReadMessage(std::int64_t messageId) {
    return rest::Post<CollectRewardResponse>(RestUrl() + "/mailbox/messages/" + rest::PathValue(messageId) + "/read",
                                             std::string(), rest::Token::Yes, RetryPolicy::Attempts(1));
}

platform::Observable<CollectRewardResponse> MailboxWS::ReadAllMessages() {
    return rest::Post<CollectRewardResponse>(RestUrl() + "/mailbox/messages/read", std::string(), rest::Token::Yes,
                                             RetryPolicy::Attempts(1));
}

}  // namespace game
