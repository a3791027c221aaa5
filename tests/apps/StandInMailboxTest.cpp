// The stand-in server's mailbox: the rules on a clock of the test's own (the first messages, expiry,
// rewards credited once, invitations once per club), joining by invitation checked where it is
// granted, and the whole road over loopback read back with the client's own records, the clubs'
// invite call included.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "apps/StandInSession.h"
#include "apps/game-server/StandInClubs.h"
#include "apps/game-server/StandInMailbox.h"
#include "foundation/json/JsonSettings.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "server/rest/MailboxWS.h"

namespace {

using game::JsonSettings;
using game::MailboxMessage;
using Mailbox = gameserver::StandInMailbox;
constexpr std::int64_t kNow = 1'800'000'000'000;

std::vector<MailboxMessage> List(const gameserver::MailboxReply& reply) {
    EXPECT_EQ(reply.status, 200) << reply.body;
    return JsonSettings::Deserialize<std::vector<MailboxMessage>>(reply.body);
}

game::CollectRewardResponse Claim(const gameserver::MailboxReply& reply) {
    EXPECT_EQ(reply.status, 200) << reply.body;
    return JsonSettings::Deserialize<game::CollectRewardResponse>(reply.body);
}

std::int64_t ClaimedCoins(const game::CollectRewardResponse& claim) {
    std::int64_t coins = 0;
    if (claim.claimedReward)
        for (const auto& c : claim.claimedReward->components) coins += c.type == game::RewardType::COINS ? c.value : 0;
    return coins;
}

Mailbox MailboxWithClubs() {
    Mailbox mailbox;
    mailbox.userJson = [](const gameserver::Player& p) {
        return nlohmann::json{{"id", p.id}, {"profile", {{"coins", p.coins}}}}.dump();
    };
    mailbox.invitingClubs = [] {
        return std::vector<std::tuple<std::int64_t, std::string, std::string>>{
            {1, "Royal Aces", "Ann"}, {4, "Lucky Foxes", "Bob"}, {5, "Wild Rollers", "Cid"}};
    };
    return mailbox;
}

std::pair<int, std::string> Joined(gameserver::Player& p, std::int64_t clubId) {
    p.clubId = clubId;
    return {200, "{}"};
}

}  // namespace

// Catches a first look without the welcome, the reward or the invitations, a reward credited twice
// (by a second read or a read of all), a message read or accepted after it expired, and an
// invitation repeated by a second invite of the same club.
TEST(StandInMailboxRules, RewardsAreCreditedOnceAndMessagesExpire) {
    auto mailbox = MailboxWithClubs();
    gameserver::Player p;
    p.id = 7;
    p.coins = 1000;
    const auto first = List(mailbox.Messages(p, kNow, "en"));
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0].type, MailboxMessage::Type::SIMPLE);
    EXPECT_EQ(first[1].type, MailboxMessage::Type::REWARD);
    ASSERT_TRUE(first[1].reward);
    EXPECT_EQ(first[1].reward->components.at(0).value, Mailbox::kWelcomeCoins);
    ASSERT_TRUE(first[2].clubInvitation && first[3].clubInvitation);
    EXPECT_EQ(first[2].clubInvitation->clubName, "Royal Aces");
    EXPECT_EQ(first[3].sender, "Bob");
    EXPECT_EQ(first[0].recipientId, 7);
    EXPECT_EQ(List(mailbox.Messages(p, kNow, "pl-PL"))[0].title, "Witaj!");

    const auto read = Claim(mailbox.Read(p, first[1].id, kNow + 1));
    EXPECT_EQ(ClaimedCoins(read), Mailbox::kWelcomeCoins);
    EXPECT_EQ(p.coins, 1000 + Mailbox::kWelcomeCoins);
    EXPECT_EQ(mailbox.Read(p, first[1].id, kNow + 2).status, 404);
    EXPECT_EQ(ClaimedCoins(Claim(mailbox.ReadAll(p, kNow + 3))), 0) << "nothing left to credit";
    EXPECT_EQ(p.coins, 1000 + Mailbox::kWelcomeCoins);
    EXPECT_TRUE(List(mailbox.Messages(p, kNow + 4, "en")).empty()) << "reading all removes every message";

    gameserver::Player q;
    q.coins = 0;
    mailbox.Messages(q, kNow, "en");
    mailbox.Invite(q, 9, "Neon Dragons", "Eve", kNow);
    mailbox.Invite(q, 9, "Neon Dragons", "Eve", kNow + 5);
    EXPECT_EQ(List(mailbox.Messages(q, kNow + 6, "en")).size(), 5u);
    const auto later = kNow + Mailbox::kInvitationLifeMillis + 1;
    const auto left = List(mailbox.Messages(q, later, "en"));
    ASSERT_EQ(left.size(), 2u) << "the invitations expired";
    EXPECT_EQ(mailbox.AcceptInvitation(q, 9, later, [](gameserver::Player& p) { return Joined(p, 9); }).status, 404);
    EXPECT_EQ(q.clubId, 0);
    EXPECT_EQ(mailbox.Read(q, left[1].id, kNow + Mailbox::kRewardLifeMillis + 1).status, 404);
    EXPECT_EQ(q.coins, 0) << "an expired reward is not credited";
}

// Catches an acceptance without an invitation from that club, an invitation removed although the
// clubs refused, and one kept once the player joined.
TEST(StandInMailboxRules, AcceptingNeedsTheClubsInvitationAndRemovesItOnlyOnJoining) {
    auto mailbox = MailboxWithClubs();
    gameserver::Player p;
    mailbox.Messages(p, kNow, "en");
    EXPECT_EQ(mailbox.AcceptInvitation(p, 5, kNow, [](gameserver::Player& p) { return Joined(p, 5); }).status, 404)
        << "only two clubs invite";
    auto refuse = [](gameserver::Player&) { return std::pair<int, std::string>{400, "{\"message\":\"full\"}"}; };
    EXPECT_EQ(mailbox.AcceptInvitation(p, 1, kNow, refuse).status, 400);
    EXPECT_EQ(List(mailbox.Messages(p, kNow, "en")).size(), 4u);
    EXPECT_EQ(mailbox.AcceptInvitation(p, 1, kNow, [](gameserver::Player& p) { return Joined(p, 1); }).status, 200);
    EXPECT_EQ(p.clubId, 1);
    const auto left = List(mailbox.Messages(p, kNow, "en"));
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left.back().clubInvitation->clubId, 4);
}

// Catches joining a full club, joining while in another club, and a club's policy refusing an
// invited player.
TEST(StandInMailboxRules, JoiningByInvitationIsCheckedWhereGranted) {
    auto clubs = gameserver::StandInClubs::FromDataDir(KV_DATA_DIR);
    gameserver::Player p;
    p.id = 77;
    EXPECT_EQ(clubs.JoinByInvitation(p, 107).status, 400) << "club 107 is full";
    EXPECT_EQ(clubs.JoinByInvitation(p, 424242).status, 404);
    EXPECT_EQ(p.clubId, 0);
    ASSERT_EQ(clubs.JoinByInvitation(p, 2).status, 200) << "an invitation lets the player into a closed club";
    EXPECT_EQ(p.clubId, 2);
    EXPECT_EQ(p.clubRole, "MEMBER");
    EXPECT_EQ(clubs.JoinByInvitation(p, 1).status, 400) << "already in a club";
    EXPECT_EQ(p.clubId, 2);
    for (const auto& [id, name, leader] : clubs.OpenClubs()) {
        EXPECT_NE(id, 107) << "a full club does not invite";
        EXPECT_NE(id, 2) << "nor a closed one";
    }
}

namespace {
class StandInMailboxServer : public standin::StandInSessionTest {};
}  // namespace

// Catches a mailbox the client cannot read, a reward not credited to the balance, a message still
// listed after it was read, the invite call not reaching the invited player's mailbox, and an
// accepted invitation that does not make the player a member.
TEST_F(StandInMailboxServer, AReadRewardReachesTheBalanceAndAnInvitationFromTheInviteCallJoinsTheClub) {
    auto options = BaseOptions();
    options.storeDataDir = KV_DATA_DIR;
    options.clubForNewPlayers = "LEADER";
    StartServer(options, "leader-device");
    const auto leaderToken = token;
    options.clubForNewPlayers = "";
    Launch(options);
    const auto invited = SignIn("new-device");
    const auto invitedToken = token;

    auto mails = JsonSettings::Deserialize<std::vector<MailboxMessage>>(Get("/rest/mailbox/messages")->body);
    ASSERT_EQ(mails.size(), 4u);
    auto res = Post("/rest/mailbox/messages/" + std::to_string(mails[1].id) + "/read");
    ASSERT_EQ(res->status, 200) << res->body;
    const auto claim = JsonSettings::Deserialize<game::CollectRewardResponse>(res->body);
    EXPECT_EQ(ClaimedCoins(claim), Mailbox::kWelcomeCoins);
    EXPECT_EQ(claim.updatedUser.profile->coins.Value(), invited.user.profile->coins.Value() + Mailbox::kWelcomeCoins);
    EXPECT_EQ(Post("/rest/mailbox/messages/" + std::to_string(mails[1].id) + "/read")->status, 404);

    SignIn("leader-device");
    ASSERT_EQ(Post("/rest/clubs/invite-user/1/" + std::to_string(invited.user.id))->status, 200);
    token = invitedToken;
    mails = JsonSettings::Deserialize<std::vector<MailboxMessage>>(Get("/rest/mailbox/messages")->body);
    ASSERT_EQ(mails.size(), 4u) << "the welcome, two invented clubs and the leader's club";
    ASSERT_TRUE(mails.back().clubInvitation);
    EXPECT_EQ(mails.back().clubInvitation->clubId, 1);
    res = Post("/rest/clubs/accept-invitation/1");
    ASSERT_EQ(res->status, 200) << res->body;
    const auto profile = JsonSettings::Deserialize<game::UserProfile>(res->body);
    ASSERT_TRUE(profile.club);
    EXPECT_EQ(profile.club->id, 1);
    EXPECT_EQ(Post("/rest/clubs/accept-invitation/" + std::to_string(mails[1].clubInvitation->clubId))->status, 400)
        << "already in a club";
    res = Get("/rest/clubs/get-user-club");
    ASSERT_EQ(res->status, 200);
    EXPECT_EQ(nlohmann::json::parse(res->body)["clubMemberRoleResponse"]["role"], "MEMBER");
    (void)leaderToken;
}
