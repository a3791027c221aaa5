// The mailbox: the message list, and reading one message or all of them, which answers with what the
// messages granted and the updated player. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/json/JsonFwd.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

// The message's members are the mailbox feature's; until it adds them an entry is only checked to be
// a JSON object.
struct MailboxMessage {};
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
