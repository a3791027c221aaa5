// The mailbox's server calls, without state or caching: the list (retried every 2 s without end),
// and reading one message or all of them (one attempt each), whose answers store their level-up
// prize, absent or not, as the signed-in player's last one. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "platform/rx/Observable.h"
#include "server/rest/MailboxWS.h"

namespace game {

// The answer to reading one message, with the message read.
struct MailboxMessageReadResponse {
    CollectRewardResponse Reward;
    std::int64_t MailId = 0;
};

class MailboxDataSource : public Singleton<MailboxDataSource> {
public:
    static platform::Observable<std::vector<MailboxMessage>> GetMails();
    static platform::Observable<MailboxMessageReadResponse> ReadMessage(std::int64_t messageId);
    static platform::Observable<CollectRewardResponse> ReadAllMessages();
};

}  // namespace game
