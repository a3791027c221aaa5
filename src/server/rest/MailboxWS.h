// The mailbox: the message list, and reading one message or all of them, which answers with what the
// messages granted and the updated player. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonEnum.h"
#include "foundation/json/JsonFwd.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "foundation/rewards/Reward.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

// The club that invites the player, on an invitation.
struct ClubInvitation {
    std::int64_t clubId = 0;
    std::string clubName;
};
JSON_DECLARE(ClubInvitation);

// One message of the player's mailbox: a text to read, a reward to redeem or a club's invitation.
// Times are milliseconds since 1970-01-01 UTC; the sender is a display name.
struct MailboxMessage {
    enum class Type { SIMPLE = 0, REWARD = 1, CLUB_INVITATION = 2 };

    std::int64_t id = 0;
    std::string title;
    std::string messageContent;
    std::string sender;
    std::int64_t recipientId = 0;
    std::int64_t sentTime = 0;
    std::int64_t expirationTime = 0;
    std::optional<ClubInvitation> clubInvitation;
    Type type = Type::SIMPLE;
    std::optional<Reward> reward;
};
JSON_ENUM(MailboxMessage::Type, SIMPLE, REWARD, CLUB_INVITATION)
JSON_DECLARE(MailboxMessage);

class MailboxWS : public BaseWS {
public:
    // GET "/mailbox/messages", no limit, 2 s.
    platform::Observable<std::vector<MailboxMessage>> GetMailList();
    // POST "/mailbox/messages/{messageId}/read", 1 attempt.
    platform::Observable<CollectRewardResponse> ReadMessage(std::int64_t messageId);
    // POST "/mailbox/messages/read", 1 attempt.
    platform::Observable<CollectRewardResponse> ReadAllMessages();
};

}  // namespace game
