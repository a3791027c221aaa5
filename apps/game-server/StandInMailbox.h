// The stand-in server's mailbox: each player's messages, put in on the player's first look (a
// welcome text, a reward of coins and invitations from two invented clubs that take members) and
// later by the clubs' invite call. Every message expires (texts after 30 days, rewards after 7,
// invitations after 3) and then leaves the list unread. Reading a message removes it and credits its
// reward once; reading all credits every reward left in one claim. Accepting an invitation needs an
// unexpired one from that club and joins it as a member (the clubs refuse a full club, or a player
// already in a club), removing that club's invitations. Titles and texts are in the language asked
// for ("pl" Polish, else English). Every refusal is a 4xx with {"message", "hash"} that changes
// nothing. The messages live in the player's record. Not thread-safe: the server calls it under its
// lock.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace gameserver {

struct Player;

// A player's mailbox as the players file keeps it: whether the first messages were put in, the next
// message id and the messages ({"id", "kind", "sentTime", "expirationTime", "coins", "clubId",
// "clubName", "sender"}).
struct StandInMailboxRecord {
    bool seeded = false;
    std::int64_t nextId = 1;
    nlohmann::json messages = nlohmann::json::array();
};
nlohmann::json MailboxToJson(const StandInMailboxRecord& mailbox);
StandInMailboxRecord MailboxFromJson(const nlohmann::json& json);

struct MailboxReply {
    int status = 200;
    std::string body;
};

class StandInMailbox {
public:
    static constexpr std::int64_t kDayMillis = 24LL * 3600 * 1000;
    static constexpr std::int64_t kWelcomeCoins = 25'000;
    static constexpr std::int64_t kTextLifeMillis = 30 * kDayMillis;
    static constexpr std::int64_t kRewardLifeMillis = 7 * kDayMillis;
    static constexpr std::int64_t kInvitationLifeMillis = 3 * kDayMillis;

    // GET "/rest/mailbox/messages": the unexpired messages, oldest first.
    MailboxReply Messages(Player& player, std::int64_t now, const std::string& language);
    // POST "/rest/mailbox/messages/{id}/read" and "/rest/mailbox/messages/read": a CollectRewardResponse.
    MailboxReply Read(Player& player, std::int64_t messageId, std::int64_t now);
    MailboxReply ReadAll(Player& player, std::int64_t now);
    // POST "/rest/clubs/accept-invitation/{clubId}": join is the clubs' joining by invitation, whose
    // reply (the profile, or a refusal) is the answer.
    MailboxReply AcceptInvitation(Player& player, std::int64_t clubId, std::int64_t now,
                                  const std::function<std::pair<int, std::string>(Player&)>& join);
    // The clubs' invite call reached a real player: an invitation from the club, once while one of
    // it waits unexpired.
    void Invite(Player& player, std::int64_t clubId, const std::string& clubName, const std::string& sender,
                std::int64_t now);

    // Set by the server: the player's User JSON for the claims' answers, and the invented clubs that
    // take new members (id, name, leader's name) for the first invitations.
    std::function<std::string(const Player&)> userJson;
    std::function<std::vector<std::tuple<std::int64_t, std::string, std::string>>()> invitingClubs;

private:
    void Seed(Player& player, std::int64_t now);
    static void DropExpired(Player& player, std::int64_t now);
    nlohmann::json ClaimAnswer(Player& player, const nlohmann::json& claimed) const;
};

}  // namespace gameserver
