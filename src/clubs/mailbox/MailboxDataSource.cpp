/*
 * Passes the mailbox calls to RestClient and, on the way back, notes a read's level-up on the user
 * before the subscriber sees the answer.
 */
#include "clubs/mailbox/MailboxDataSource.h"

#include "foundation/GameData.h"
#include "server/rest/RestClient.h"

namespace game {

namespace {

void KeepLevelUp(const CollectRewardResponse& answer) {
    if (auto& user = GameData::User()) user->LastLevelUpReward = answer.levelUpdate;
}

}  // namespace

platform::Observable<std::vector<MailboxMessage>> MailboxDataSource::GetMails() { return RestClient::Mailbox().GetMailList(); }

platform::Observable<MailboxMessageReadResponse> MailboxDataSource::ReadMessage(std::int64_t messageId) {
    // The id is captured by value because the lambda runs when the answer arrives, after this
    // method has returned.
    return RestClient::Mailbox().ReadMessage(messageId).Select([messageId](const CollectRewardResponse& answer) {
        KeepLevelUp(answer);
        return MailboxMessageReadResponse{answer, messageId};
    });
}

platform::Observable<CollectRewardResponse> MailboxDataSource::ReadAllMessages() {
    return RestClient::Mailbox().ReadAllMessages().Do(KeepLevelUp);
}

}  // namespace game
