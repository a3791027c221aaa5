// The stand-in game server's clubs over loopback, read back with the client's own records: a player
// started in a club (its role in the sign-in answer), one without a club, clubs by id, members sorted
// by a field, invitations checked where they are granted, and the invented clubs' data itself.
#include <gtest/gtest.h>
#include <httplib.h>

#include <set>
#include <string>
#include <vector>

#include "apps/StandInSession.h"
#include "foundation/json/JsonSettings.h"
#include "server/rest/ClubsWS.h"

namespace {

class StandInClubs : public standin::StandInSessionTest {
protected:
    void StartIn(const std::string& club) {
        auto options = BaseOptions();
        options.storeDataDir = KV_DATA_DIR;
        options.clubForNewPlayers = club;
        StandInSessionTest::StartServer(options);
    }
    std::vector<game::ClubMemberProfile> Members(const std::string& query) {
        auto res = Get("/rest/clubs/members-list/1" + query);
        EXPECT_EQ(res->status, 200) << res->body;
        return game::JsonSettings::Deserialize<std::vector<game::ClubMemberProfile>>(res->body);
    }
};

}  // namespace

// Catches a player started in no club or without the role, a club answer the client cannot read,
// "no club" answered as anything but a 404 with a message, and a member's profile that is not found.
TEST_F(StandInClubs, APlayerStartedAsLeaderGetsTheClubAndRoleAndAPlayerWithoutOneA404) {
    StartIn("LEADER");
    const auto login = SignIn();
    ASSERT_TRUE(login.user.profile->club.has_value());
    EXPECT_EQ(login.user.profile->club->id, 1);
    EXPECT_EQ(login.user.profile->club->leaderId, login.user.id) << "the player leads in place of the invented leader";
    ASSERT_TRUE(login.user.ClubMemberRole.has_value());
    EXPECT_EQ(login.user.ClubMemberRole->role, game::ClubMemberRole::LEADER);
    auto res = Get("/rest/clubs/get-user-club");
    ASSERT_EQ(res->status, 200) << res->body;
    const auto mine = game::JsonSettings::Deserialize<game::UserClubResponse>(res->body);
    EXPECT_EQ(mine.club->name, login.user.profile->club->name);
    EXPECT_TRUE(mine.clubMemberRoleResponse->clubInvitations);

    StartIn("");
    SignIn("plain-device");
    res = Get("/rest/clubs/get-user-club");
    EXPECT_EQ(res->status, 404);
    const auto body = nlohmann::json::parse(res->body);
    EXPECT_TRUE(body.contains("message") && body.contains("hash"));
    EXPECT_EQ(Get("/rest/clubs/get/999")->status, 404);
    // The invented members' profiles, which the card's member rows open.
    for (const char* call : {"/rest/user/2000000001", "/rest/user-stats/users/2000000001", "/rest/skins/users/2000000001/showcase"})
        EXPECT_EQ(Get(call)->status, 200) << call;
    // A member may not invite.
    StartIn("MEMBER");
    SignIn("member-device");
    EXPECT_EQ(Post("/rest/clubs/invite-user/1/2000000102")->status, 403);
}

// Catches members listed in another order than asked, a real member missing from the list, an
// unknown field sorted silently, and an invitation to nobody or into another club accepted.
TEST_F(StandInClubs, MembersSortByTheFieldAskedAndInvitationsAreCheckedWhereGranted) {
    StartIn("MEMBER");
    const auto login = SignIn("member-device");
    const auto byLevel = Members("?sortBy=level&order=DESC");
    ASSERT_GE(byLevel.size(), 3u);
    for (std::size_t i = 1; i < byLevel.size(); ++i) EXPECT_GE(byLevel[i - 1].level, byLevel[i].level);
    const auto byRole = Members("?sortBy=role&order=ASC");
    EXPECT_EQ(byRole.front().role, game::ClubMemberRole::LEADER);
    EXPECT_EQ(byRole.back().role, game::ClubMemberRole::MEMBER);
    bool listed = false;
    for (const auto& m : byRole) listed = listed || m.id == login.user.id;
    EXPECT_TRUE(listed);
    EXPECT_EQ(Get("/rest/clubs/members-list/1?sortBy=secret&order=ASC")->status, 400);

    StartIn("LEADER");
    SignIn("leader-device");
    EXPECT_EQ(Post("/rest/clubs/invite-user/1/2000000102")->status, 200) << "an invented member of another club";
    EXPECT_EQ(Post("/rest/clubs/invite-user/1/424242")->status, 404);
    EXPECT_EQ(Post("/rest/clubs/invite-user/2/2000000102")->status, 403);
}

// Catches invented data missing a league or a status, or a club without its one leader.
TEST(StandInClubsData, TheInventedClubsCoverEveryLeagueAndStatusWithOneLeaderEach) {
    const auto clubs = gameserver::StandInClubs::FromDataDir(KV_DATA_DIR);
    std::set<std::string> leagues, statuses;
    for (int k = 0; k < 6; ++k) {
        const auto club = game::JsonSettings::Deserialize<game::Club>(clubs.ClubOfInvented(k)->dump());
        leagues.insert(std::string(game::EnumToName(club.leagueMember->league.league).value_or("")));
        statuses.insert(std::string(game::EnumToName(club.status).value_or("")));
        EXPECT_FALSE(club.leader.empty());
    }
    EXPECT_EQ(leagues.size(), 6u);
    EXPECT_EQ(statuses.size(), 3u);
}
