/*
 * Keeps each player's messages as small JSON records and turns them into the client's form when
 * they are listed. Every player call first runs Seed and then DropExpired, so the code after them
 * sees a filled mailbox without expired messages. Reading removes messages and credits their coins
 * through CreditRewardTimes, accepting an invitation hands the joining to a callback, and Invite
 * adds a message for another player. All of them change the player's record directly.
 */
#include "apps/game-server/StandInMailbox.h"

#include <algorithm>

#include "apps/game-server/StandInCalendars.h"
#include "apps/game-server/StandInServer.h"

namespace gameserver {

namespace {

MailboxReply Refuse(int status, const std::string& message) {
    return {status, nlohmann::json{{"message", message}, {"hash", "stand-in"}}.dump()};
}

nlohmann::json CoinsReward(std::int64_t coins) {
    return {{"components", nlohmann::json::array({{{"type", "COINS"}, {"value", coins}}})}};
}

// A prefix test, so "pl" and "pl-PL" both match; it is case-sensitive, and an empty language falls
// to English.
bool Polish(const std::string& language) { return language.rfind("pl", 0) == 0; }

// The client's MailboxMessage of a kept message, in the language asked for.
nlohmann::json MessageJson(const nlohmann::json& kept, std::int64_t recipientId, const std::string& language) {
    // Titles and texts are chosen here rather than kept, so the same message follows the language
    // of each request.
    const bool pl = Polish(language);
    const auto kind = kept.value("kind", std::string());
    // The id has no fallback: at throws without it, while the other fields have defaults. The
    // sender default serves the two welcome messages, which are kept without one; invitations
    // bring their own.
    nlohmann::json message = {{"id", kept.at("id")},
                              {"recipientId", recipientId},
                              {"sentTime", kept.value("sentTime", std::int64_t{0})},
                              {"expirationTime", kept.value("expirationTime", std::int64_t{0})},
                              {"sender", kept.value("sender", std::string(pl ? "Zespół gry" : "The game team"))}};
    if (kind == "REWARD") {
        message["type"] = "REWARD";
        message["title"] = pl ? "Prezent na start" : "A gift to start with";
        message["messageContent"] = pl ? "Odbierz monety na dobry początek." : "Redeem these coins for a good start.";
        message["reward"] = CoinsReward(kept.value("coins", std::int64_t{0}));
    } else if (kind == "INVITATION") {
        const auto club = kept.value("clubName", std::string());
        message["type"] = "CLUB_INVITATION";
        message["title"] = pl ? "Zaproszenie do klubu" : "A club invitation";
        message["messageContent"] = pl ? "Klub " + club + " zaprasza cię do siebie." : "The club " + club + " invites you to join.";
        message["clubInvitation"] = {{"clubId", kept.value("clubId", std::int64_t{0})}, {"clubName", club}};
    } else {
        message["type"] = "SIMPLE";
        message["title"] = pl ? "Witaj!" : "Welcome!";
        message["messageContent"] = pl ? "Miło cię widzieć. Powodzenia przy automatach!" : "Good to see you. Good luck at the machines!";
    }
    return message;
}

}  // namespace

nlohmann::json MailboxToJson(const StandInMailboxRecord& mailbox) {
    return {{"seeded", mailbox.seeded}, {"nextId", mailbox.nextId}, {"messages", mailbox.messages}};
}

// Anything but an object gives a fresh, unseeded record, so the player's next mailbox call puts
// the first messages in.
StandInMailboxRecord MailboxFromJson(const nlohmann::json& json) {
    StandInMailboxRecord mailbox;
    if (!json.is_object()) return mailbox;
    mailbox.seeded = json.value("seeded", false);
    mailbox.nextId = json.value("nextId", std::int64_t{1});
    // A value that is not an array is ignored, because the other methods append to and walk
    // through a list.
    if (json.contains("messages") && json["messages"].is_array()) mailbox.messages = json["messages"];
    return mailbox;
}

// The flag stays set after the messages are gone, which keeps the welcome coins from being handed
// out again.
void StandInMailbox::Seed(Player& player, std::int64_t now) {
    auto& box = player.mailbox;
    if (box.seeded) return;
    box.seeded = true;
    auto add = [&](nlohmann::json message, std::int64_t life) {
        // Ids only count up and are not reused after a removal, so an old id cannot reach a newer
        // message.
        message["id"] = box.nextId++;
        message["sentTime"] = now;
        message["expirationTime"] = now + life;
        box.messages.push_back(std::move(message));
    };
    add({{"kind", "SIMPLE"}}, kTextLifeMillis);
    add({{"kind", "REWARD"}, {"coins", kWelcomeCoins}}, kRewardLifeMillis);
    // The flag is already set at this point, so the callback has to be in place before a player's
    // first call for these invitations to be added.
    if (!invitingClubs) return;
    std::size_t invited = 0;
    for (const auto& [clubId, name, leader] : invitingClubs()) {
        // Counts invitations added, not clubs looked at: if the player's own club comes first in a
        // list of four, the second and third clubs invite.
        if (invited == 2) break;
        if (clubId == player.clubId) continue;
        add({{"kind", "INVITATION"}, {"clubId", clubId}, {"clubName", name}, {"sender", leader}}, kInvitationLifeMillis);
        ++invited;
    }
}

// A message is gone at the very millisecond it expires, and one without an expiration time counts
// as expired. The rest keep their order.
void StandInMailbox::DropExpired(Player& player, std::int64_t now) {
    auto& messages = player.mailbox.messages;
    auto kept = nlohmann::json::array();
    for (const auto& message : messages)
        if (message.value("expirationTime", std::int64_t{0}) > now) kept.push_back(message);
    messages = std::move(kept);
}

// Call it after crediting, as updatedUser is taken from the player at this moment. Without
// userJson it is an empty object.
nlohmann::json StandInMailbox::ClaimAnswer(Player& player, const nlohmann::json& claimed) const {
    return {{"claimedReward", claimed},
            {"updatedUser", nlohmann::json::parse(userJson ? userJson(player) : std::string("{}"))},
            {"levelUpdate", nullptr}};
}

// Listing changes the record too, hence the non-const player. Of the messages seeded on day 0,
// invitations are gone from day 3, the coins from day 7 and the text from day 30.
MailboxReply StandInMailbox::Messages(Player& player, std::int64_t now, const std::string& language) {
    Seed(player, now);
    DropExpired(player, now);
    auto list = nlohmann::json::array();
    for (const auto& message : player.mailbox.messages) list.push_back(MessageJson(message, player.id, language));
    return {200, list.dump()};
}

MailboxReply StandInMailbox::Read(Player& player, std::int64_t messageId, std::int64_t now) {
    Seed(player, now);
    DropExpired(player, now);
    auto& messages = player.mailbox.messages;
    const auto found = std::find_if(messages.begin(), messages.end(), [&](const nlohmann::json& m) {
        return m.value("id", std::int64_t{0}) == messageId;
    });
    if (found == messages.end()) return Refuse(404, "there is no message " + std::to_string(messageId) + " in your mailbox");
    // Texts and invitations answer with this empty claim. Reading an invitation removes it without
    // joining the club.
    auto claimed = nlohmann::json{{"components", nlohmann::json::array()}};
    if (found->value("kind", std::string()) == "REWARD")
        claimed = CreditRewardTimes(player, CoinsReward(found->value("coins", std::int64_t{0})), 1);
    // Comes after the reward is built, since erasing invalidates found. A second read of the same
    // id then gets the 404.
    messages.erase(found);
    return {200, ClaimAnswer(player, claimed).dump()};
}

MailboxReply StandInMailbox::ReadAll(Player& player, std::int64_t now) {
    Seed(player, now);
    DropExpired(player, now);
    // Rewards are added up first, so the answer carries a single COINS component for all of them.
    std::int64_t coins = 0;
    for (const auto& message : player.mailbox.messages)
        if (message.value("kind", std::string()) == "REWARD") coins += message.value("coins", std::int64_t{0});
    // Clears everything, including invitations that were not accepted.
    player.mailbox.messages = nlohmann::json::array();
    auto claimed = coins > 0 ? CreditRewardTimes(player, CoinsReward(coins), 1)
                             : nlohmann::json{{"components", nlohmann::json::array()}};
    return {200, ClaimAnswer(player, claimed).dump()};
}

// An expired invitation has been dropped before the check, so it is refused like one that was not
// sent.
MailboxReply StandInMailbox::AcceptInvitation(Player& player, std::int64_t clubId, std::int64_t now,
                                              const std::function<std::pair<int, std::string>(Player&)>& join) {
    Seed(player, now);
    DropExpired(player, now);
    auto& messages = player.mailbox.messages;
    auto fromClub = [&](const nlohmann::json& m) {
        return m.value("kind", std::string()) == "INVITATION" && m.value("clubId", std::int64_t{0}) == clubId;
    };
    if (std::none_of(messages.begin(), messages.end(), fromClub))
        return Refuse(404, "you have no invitation from the club " + std::to_string(clubId));
    const auto [status, body] = join(player);
    // A refused join passes its reply on and keeps the invitation, so the player can try again
    // until it expires.
    if (status != 200) return {status, body};
    messages.erase(std::remove_if(messages.begin(), messages.end(), fromClub), messages.end());
    return {200, body};
}

// Seeding first gives a player who has not looked yet the welcome messages ahead of this one.
// Dropping expired messages before the duplicate check lets a club invite again once its earlier
// invitation has run out; while that one waits, the call returns without extending it.
void StandInMailbox::Invite(Player& player, std::int64_t clubId, const std::string& clubName, const std::string& sender,
                            std::int64_t now) {
    Seed(player, now);
    DropExpired(player, now);
    auto& box = player.mailbox;
    for (const auto& message : box.messages)
        if (message.value("kind", std::string()) == "INVITATION" && message.value("clubId", std::int64_t{0}) == clubId)
            return;
    box.messages.push_back({{"id", box.nextId++},
                            {"kind", "INVITATION"},
                            {"clubId", clubId},
                            {"clubName", clubName},
                            {"sender", sender},
                            {"sentTime", now},
                            {"expirationTime", now + kInvitationLifeMillis}});
}

}  // namespace gameserver
