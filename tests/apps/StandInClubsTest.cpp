// The stand-in game server's clubs over loopback, read back with the client's own records: a player
// started in a club (its role in the sign-in answer), one without a club, clubs by id, members sorted
// by a field, invitations checked where they are granted, the invented clubs' data itself, the clubs
// list with joining and applying, founding a club, the leagues and rankings, and the treasury's
// donations and skill upgrades.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "apps/StandInSession.h"
#include "foundation/json/JsonSettings.h"
#include "foundation/paging/PageJson.h"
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

namespace {

nlohmann::json Json(const httplib::Result& res) { return nlohmann::json::parse(res->body); }

}  // namespace

// Catches a list that is not paged by 20 or never ends, a filter that minds letter case, a sort
// ignored, and joins granted past the club's policy or size, to a leader, or to a club twice.
TEST_F(StandInClubs, TheClubsListPagesFiltersAndSortsAndJoiningIsCheckedWhereGranted) {
    StartIn("");
    auto page = Json(Get("/rest/clubs/list?filter=&sortBy=&order=&page=0"));
    EXPECT_EQ(page["content"].size(), 20u);
    EXPECT_FALSE(page["last"].get<bool>());
    const auto pages = (page["totalElements"].get<int>() + 19) / 20;
    EXPECT_TRUE(Json(Get("/rest/clubs/list?page=" + std::to_string(pages - 1)))["last"].get<bool>());
    const auto lucky = Json(Get("/rest/clubs/list?filter=LUCKY&page=0"))["content"];
    for (const auto& club : lucky)
        EXPECT_NE(club["name"].get<std::string>().find("Lucky"), std::string::npos);
    const auto byLevel = Json(Get("/rest/clubs/list?sortBy=level&order=DESC&page=0"))["content"];
    for (std::size_t i = 1; i < byLevel.size(); ++i) EXPECT_GE(byLevel[i - 1]["level"], byLevel[i]["level"]);
    EXPECT_EQ(Get("/rest/clubs/list?sortBy=secret&order=ASC&page=0")->status, 400);
    EXPECT_EQ(Get("/rest/clubs/list?page=-1")->status, 400);

    // Club 2 is closed, 107 full, 3 takes applications, 1 and 4 are open.
    for (const char* refused : {"/rest/clubs/join-club/2", "/rest/clubs/join-club/107"}) {
        auto res = Post(refused);
        EXPECT_EQ(res->status, 400) << refused;
        EXPECT_TRUE(Json(res).contains("message") && Json(res).contains("hash"));
    }
    auto applied = Post("/rest/clubs/join-club/3");
    ASSERT_EQ(applied->status, 200) << applied->body;
    EXPECT_FALSE(game::JsonSettings::Deserialize<game::UserProfile>(applied->body).club.has_value());
    EXPECT_EQ(Post("/rest/clubs/join-club/3")->status, 400) << "applied twice";
    auto joined = Post("/rest/clubs/join-club/1");
    ASSERT_EQ(joined->status, 200) << joined->body;
    EXPECT_EQ(game::JsonSettings::Deserialize<game::UserProfile>(joined->body).club->id, 1);
    EXPECT_EQ(Post("/rest/clubs/join-club/1")->status, 400) << "already a member";
    EXPECT_EQ(Post("/rest/clubs/join-club/3")->status, 400) << "a member applying elsewhere";
    EXPECT_EQ(game::JsonSettings::Deserialize<game::UserProfile>(Post("/rest/clubs/join-club/4")->body).club->id, 4);
    const auto role = game::JsonSettings::Deserialize<game::UserClubResponse>(Get("/rest/clubs/get-user-club")->body);
    EXPECT_EQ(role.clubMemberRoleResponse->role, game::ClubMemberRole::MEMBER);

    StartIn("LEADER");
    SignIn("leader-device");
    EXPECT_EQ(Post("/rest/clubs/join-club/4")->status, 400) << "a leader leaving the club";
}

// Catches a club founded under a name the rule refuses or one already taken, below level 100 or
// 500,000,000 coins, twice by one player, without the price taken, or without its leader.
TEST_F(StandInClubs, FoundingChecksTheNameLevelAndCoinsAndTakesThePrice) {
    auto options = BaseOptions();
    options.storeDataDir = KV_DATA_DIR;
    options.startingLevel = 100;
    options.startingCoins = 500'000'000;
    StandInSessionTest::StartServer(options);
    auto create = [&](const std::string& name) {
        return Post("/rest/clubs/create", nlohmann::json{{"clubName", name}, {"avatarId", 3}}.dump());
    };
    for (const char* name : {"abc", "abcdefghijklmnopqrstu", " Lead", "Za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87", "Bad!Name",
                             "velvet REELS", "", "    "})
        EXPECT_EQ(create(name)->status, 400) << "'" << name << "'";
    EXPECT_EQ(Post("/rest/clubs/create", "{\"clubName\":\"Good One\"}")->status, 400) << "no picture";
    auto made = create("Good One  ");
    ASSERT_EQ(made->status, 200) << made->body;
    const auto profile = game::JsonSettings::Deserialize<game::UserProfile>(made->body);
    EXPECT_EQ(profile.coins.Value(), 0);
    ASSERT_TRUE(profile.club.has_value());
    EXPECT_EQ(profile.club->name, "Good One  ");
    const auto role = game::JsonSettings::Deserialize<game::UserClubResponse>(Get("/rest/clubs/get-user-club")->body);
    EXPECT_EQ(role.clubMemberRoleResponse->role, game::ClubMemberRole::LEADER);
    EXPECT_EQ(role.club->leaderId, profile.id);
    EXPECT_EQ(create("Another One")->status, 400) << "already in a club";

    struct Case {
        std::int32_t level;
        std::int64_t coins;
    };
    for (const Case c : {Case{99, 600'000'000}, Case{100, 499'999'999}}) {
        options.startingLevel = c.level;
        options.startingCoins = c.coins;
        options.playersFile = dir.path() / ("players-" + std::to_string(c.level) + ".json");
        StandInSessionTest::StartServer(options);
        EXPECT_EQ(create("Good Two")->status, 400) << c.level << " " << c.coins;
        EXPECT_EQ(SignIn().user.profile->coins.Value(), c.coins) << "nothing taken";
    }
}

// Catches a league list of the wrong size or order, rankings not by points, positions renumbered
// by the filter, a league ranking holding other tiers, and an unknown tier answered.
TEST_F(StandInClubs, LeaguesAndRankingsComeByPointsWithTheirPositions) {
    StartIn("");
    const auto leagues = game::JsonSettings::Deserialize<std::vector<game::ClubLeague>>(Get("/rest/clubs/leagues/list")->body);
    ASSERT_EQ(leagues.size(), 30u);
    EXPECT_EQ(leagues.front().id, (game::ClubLeagueKey{game::League::BRONZE, 1}));
    EXPECT_EQ(leagues.back().id, (game::ClubLeagueKey{game::League::ELITE_OF_ELITES, 5}));
    const auto global = Json(Get("/rest/clubs/leagues/ranking/global?page=0&filter="))["content"];
    ASSERT_EQ(global.size(), 20u);
    for (std::size_t i = 0; i < global.size(); ++i) {
        EXPECT_EQ(global[i]["rankingPosition"], i + 1);
        if (i) {
            EXPECT_GE(global[i - 1]["rankingPoints"], global[i]["rankingPoints"]);
        }
    }
    const auto filtered = Json(Get("/rest/clubs/leagues/ranking/global?page=0&filter=ACES"))["content"];
    ASSERT_FALSE(filtered.empty());
    EXPECT_GT(filtered.back()["rankingPosition"].get<int>(), static_cast<int>(filtered.size())) << "positions over the whole ranking";
    const auto bronze = Json(Get("/rest/clubs/leagues/ranking/BRONZE/1?page=0&filter="))["content"];
    for (const auto& entry : bronze)
        EXPECT_EQ(entry["leagueId"], (nlohmann::json{{"league", "BRONZE"}, {"leagueLevel", 1}}));
    EXPECT_EQ(Get("/rest/clubs/leagues/ranking/PLATINUM/1?page=0")->status, 400);
    EXPECT_EQ(Get("/rest/clubs/leagues/ranking/GOLD/6?page=0")->status, 400);
}

// Catches donations past the balance or of no whole amount, a treasury or history the donation
// does not reach, upgrades by a member without the right or beyond what the treasury holds, and
// costs not taken.
TEST_F(StandInClubs, DonationsAndUpgradesAreCheckedWhereGranted) {
    StartIn("LEADER");
    auto details = Json(Get("/rest/clubs/development/details/1"));
    ASSERT_EQ(details["skills"].size(), 9u);
    const auto coins = details["clubDetails"]["coins"].get<std::int64_t>();
    const auto balance = SignIn().user.profile->coins.Value();
    for (const std::string& body : std::vector<std::string>{R"({"donation":0})", R"({"donation":-5})", R"({"donation":1.5})", R"({"donation":"12a"})",
                                   R"({"donation":)" + std::to_string(balance + 1) + "}", "{}"})
        EXPECT_EQ(Post("/rest/clubs/treasury/donate/coins/1", body)->status, 400) << body;
    EXPECT_EQ(Post("/rest/clubs/treasury/donate/tokens/1", R"({"donation":1})")->status, 400) << "no tokens";
    auto donated = Post("/rest/clubs/treasury/donate/coins/1", R"({"donation":)" + std::to_string(balance) + "}");
    ASSERT_EQ(donated->status, 200) << donated->body;
    const auto answer = game::JsonSettings::Deserialize<game::DonationResponse>(donated->body);
    EXPECT_EQ(answer.userProfile->coins.Value(), 0);
    EXPECT_EQ(answer.clubDetails->coins.Value(), coins + balance);
    details = Json(Get("/rest/clubs/development/details/1"));
    EXPECT_EQ(details["paymentHistory"][0]["value"], balance) << "the newest donation first";
    EXPECT_EQ(Get("/rest/clubs/development/details/2")->status, 403);

    // Six skill points pay for MEMBERS' first three upgrades (1 + 2 + 3), not the fourth.
    for (int level = 2; level <= 4; ++level) {
        auto up = Post("/rest/clubs/manage/upgrade-skill/1/MEMBERS");
        ASSERT_EQ(up->status, 200) << up->body;
        EXPECT_EQ(game::JsonSettings::Deserialize<game::UpgradeSkillResponse>(up->body).skill->level, level);
    }
    EXPECT_EQ(Post("/rest/clubs/manage/upgrade-skill/1/MEMBERS")->status, 400) << "no skill points left";
    details = Json(Get("/rest/clubs/development/details/1"));
    EXPECT_EQ(details["clubDetails"]["skillPoints"], 0);
    EXPECT_EQ(details["clubDetails"]["coins"], coins + balance - 60'000'000);
    EXPECT_EQ(details["clubDetails"]["tokens"], 400 - 60);
    EXPECT_EQ(Post("/rest/clubs/manage/upgrade-skill/1/SECRET")->status, 400);

    StartIn("MEMBER");
    SignIn("member-device");
    EXPECT_EQ(Post("/rest/clubs/manage/upgrade-skill/1/EXP")->status, 403);
}

// Catches a kick, role change or hand-over granted to a role that may not make it, the leader
// removed or made twice, a hand-over whose old leader is not the deputy the answer says, and a
// leader let out of the club without closing it.
TEST_F(StandInClubs, MembersRolesAndLeavingAreCheckedWhereGranted) {
    StartIn("MEMBER");
    SignIn("member-device");
    struct Refused {
        const char* path;
        std::string body;
    };
    for (const Refused& r : {Refused{"/rest/clubs/manage/users/kick/1/2000000002", ""},
                             Refused{"/rest/clubs/member/update-role/1", R"({"role":"MEMBER","userId":2000000001})"},
                             Refused{"/rest/clubs/1/change-leader", R"({"leaderId":2000000001})"},
                             Refused{"/rest/clubs/manage/update-settings/1", R"({"name":"Good Name","avatarId":1,"clubStatus":"OPEN"})"},
                             Refused{"/rest/clubs/manage/applications/accept/1/5", ""},
                             Refused{"/rest/clubs/manage/delete/1", ""}})
        EXPECT_EQ(Post(r.path, r.body)->status, 403) << r.path;
    EXPECT_EQ(Post("/rest/clubs/leave-club")->status, 200);
    EXPECT_EQ(Get("/rest/clubs/get-user-club")->status, 404);

    StartIn("LEADER");
    const auto login = SignIn("leader-device");
    EXPECT_EQ(Post("/rest/clubs/leave-club")->status, 400) << "the leader closes instead";
    EXPECT_EQ(Post("/rest/clubs/manage/users/kick/1/" + std::to_string(login.user.id))->status, 400);
    EXPECT_EQ(Post("/rest/clubs/member/update-role/1", R"({"role":"LEADER","userId":2000000002})")->status, 400);
    auto res = Post("/rest/clubs/member/update-role/1", R"({"role":"DEPUTY_LEADER","userId":2000000002})");
    ASSERT_EQ(res->status, 200) << res->body;
    EXPECT_EQ(game::JsonSettings::Deserialize<game::ClubMemberProfile>(res->body).role, game::ClubMemberRole::DEPUTY_LEADER);
    const auto before = Members("").size();
    EXPECT_EQ(Post("/rest/clubs/manage/users/kick/1/2000000002")->status, 200);
    EXPECT_EQ(Members("").size(), before - 1);
    EXPECT_EQ(Post("/rest/clubs/manage/users/kick/1/2000000002")->status, 404) << "gone already";

    res = Post("/rest/clubs/1/change-leader", R"({"leaderId":2000000001})");
    ASSERT_EQ(res->status, 200) << res->body;
    const auto handed = game::JsonSettings::Deserialize<game::ChangeClubLeaderResponse>(res->body);
    EXPECT_EQ(handed.newClubLeader->role, game::ClubMemberRole::LEADER);
    EXPECT_EQ(handed.oldClubLeader->id, login.user.id);
    EXPECT_EQ(handed.oldClubLeader->role, game::ClubMemberRole::DEPUTY_LEADER);
    EXPECT_EQ(handed.club->leaderId, 2000000001);
    const auto leaders = Members("");
    EXPECT_EQ(std::count_if(leaders.begin(), leaders.end(), [](const auto& m) { return m.role == game::ClubMemberRole::LEADER; }), 1);
    EXPECT_EQ(Post("/rest/clubs/member/update-role/1", R"({"role":"MEMBER","userId":2000000001})")->status, 403)
        << "no longer the leader";
    EXPECT_EQ(Post("/rest/clubs/leave-club")->status, 200) << "a deputy may leave";
}

// Catches a name the founding rule refuses or another club's name accepted by the settings, the
// deputies' rights lost by an edit without them, applications listed to a manager without the
// right, an accepted applicant not in the club, a search that misses by id, and a closed club
// still answered.
TEST_F(StandInClubs, SettingsApplicationsSearchAndClosingAreCheckedWhereGranted) {
    StartIn("LEADER");
    const auto login = SignIn();
    EXPECT_EQ(Post("/rest/clubs/manage/update-settings/1", R"({"name":"ab","avatarId":1,"clubStatus":"OPEN"})")->status, 400);
    EXPECT_EQ(Post("/rest/clubs/manage/update-settings/1", R"({"name":"royal aces","avatarId":1,"clubStatus":"OPEN"})")->status, 400)
        << "another club's name";
    EXPECT_EQ(Post("/rest/clubs/manage/update-settings/1", R"({"name":"New Name","avatarId":1,"clubStatus":"KING"})")->status, 400);
    auto res = Post("/rest/clubs/manage/update-settings/1", R"({"name":"New-Name 2","avatarId":3,"clubStatus":"APPLICATION"})");
    ASSERT_EQ(res->status, 200) << res->body;
    const auto edited = game::JsonSettings::Deserialize<game::Club>(res->body);
    EXPECT_EQ(edited.name, "New-Name 2");
    EXPECT_EQ(edited.status, game::ClubStatus::APPLICATION);
    ASSERT_TRUE(edited.deputyLeaderPermissions);
    EXPECT_TRUE(edited.deputyLeaderPermissions->kickingMembers) << "kept without new ones";

    // An invented player has applied by the time the leader looks.
    res = Get("/rest/clubs/manage/applications/1?page=0");
    ASSERT_EQ(res->status, 200) << res->body;
    const auto page = game::JsonSettings::Deserialize<game::Page<game::ClubApplication>>(res->body);
    ASSERT_EQ(page.content.size(), 1u);
    const auto applicant = page.content.front().userId;
    const auto count = edited.membersCount;
    EXPECT_EQ(Post("/rest/clubs/manage/applications/accept/1/" + std::to_string(applicant))->status, 200);
    EXPECT_EQ(Post("/rest/clubs/manage/applications/reject/1/" + std::to_string(applicant))->status, 404) << "handled";
    EXPECT_EQ(game::JsonSettings::Deserialize<game::Club>(Get("/rest/clubs/get/1")->body).membersCount, count + 1);

    // The search by a part of the name and by the id.
    for (const std::string& filter : {std::string("2000000102"), std::string("")}) {
        res = Get("/rest/user/find?page=0&filter=" + filter);
        ASSERT_EQ(res->status, 200) << res->body;
        const auto found = game::JsonSettings::Deserialize<game::Page<game::UserSearchQueryResult>>(res->body);
        EXPECT_EQ(found.content.size(), filter.empty() ? 0u : 1u) << filter;
    }
    EXPECT_EQ(Post("/rest/clubs/invite-user/1/2000000102")->status, 200);
    EXPECT_EQ(Post("/rest/clubs/invite-user/1/2000000102")->status, 400) << "invited once";

    EXPECT_EQ(Post("/rest/clubs/manage/delete/1")->status, 200);
    EXPECT_EQ(Get("/rest/clubs/get/1")->status, 404);
    EXPECT_EQ(Get("/rest/clubs/get-user-club")->status, 404);
    (void)login;
}

// Catches a quest on no machine of the slot list or without the one the client lacks, a point
// booked on another machine or past the goal, a reward granted to one member only or twice, a
// reward credited twice, redeemed by another player or out of the player's club, and a stranger
// shown the club's quests.
TEST_F(StandInClubs, ClubQuestsCountMembersSpinsAndTheirRewardsAreCreditedOnce) {
    auto options = BaseOptions();
    options.storeDataDir = KV_DATA_DIR;
    options.clubForNewPlayers = "MEMBER";
    options.slotIds = {3, 4};
    Launch(options);
    SignIn("teammate");
    const auto teammateToken = token;
    const auto login = SignIn("spinner");
    ASSERT_TRUE(login.user.profile->club.has_value());
    const auto club = std::to_string(login.user.profile->club->id);

    auto quests = [&] {
        auto res = Get("/rest/clubs/quests/list/" + club);
        EXPECT_EQ(res->status, 200) << res->body;
        return game::JsonSettings::Deserialize<std::vector<std::vector<game::ClubQuestModel>>>(res->body);
    };
    const auto list = quests();
    ASSERT_EQ(list.size(), 3u);
    std::set<std::int32_t> slots;
    for (const auto& quest : list) {
        ASSERT_EQ(quest.size(), 3u);
        for (std::size_t k = 1; k < quest.size(); ++k)
            EXPECT_EQ(quest[k].expirationDate - quest[k - 1].expirationDate, 24LL * 3600 * 1000) << "one-day parts";
        slots.insert(quest[0].slotId);
    }
    EXPECT_EQ(slots, (std::set<std::int32_t>{3, 4, 9999})) << "two machines of the list and one the client lacks";

    // The running part of the quest on machine 3, reached by the player's spins there.
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::size_t quest = 0;
    while (list[quest][0].slotId != 3) ++quest;
    std::size_t part = 0;
    while (list[quest][part].expirationDate <= now) ++part;
    const auto goal = list[quest][part];
    ASSERT_EQ(Post("/rest/slot/spin", standin::Encrypt(standin::Report(100, 0, 0, 4)))->status, 200);
    std::int64_t coins = 0;
    for (std::int64_t i = 0; i <= goal.pointsNeeded; ++i) {
        auto spin = Post("/rest/slot/spin", standin::Encrypt(standin::Report(100, 0)));
        ASSERT_EQ(spin->status, 200) << spin->body;
        coins = game::JsonSettings::Deserialize<game::SlotSpinResponse>(spin->body).userResponse.profile->coins.Value();
    }
    EXPECT_EQ(quests()[quest][part].points, static_cast<double>(goal.pointsNeeded)) << "no point past the goal";

    auto rewards = [&] {
        auto res = Get("/rest/clubs/rewards/list/" + club);
        EXPECT_EQ(res->status, 200) << res->body;
        return game::JsonSettings::Deserialize<std::vector<game::ClubReward>>(res->body);
    };
    const auto mine = rewards();
    ASSERT_EQ(mine.size(), 1u) << "granted once";
    EXPECT_EQ(mine[0].coinsReward, goal.coinsReward);
    EXPECT_EQ(mine[0].memberId, login.user.id);
    EXPECT_GT(mine[0].expirationDate, now);
    auto res = Post("/rest/clubs/rewards/redeem/" + std::to_string(mine[0].id));
    ASSERT_EQ(res->status, 200) << res->body;
    EXPECT_EQ(game::JsonSettings::Deserialize<game::UserProfile>(res->body).coins.Value(), coins + goal.coinsReward);
    EXPECT_EQ(Post("/rest/clubs/rewards/redeem/" + std::to_string(mine[0].id))->status, 404) << "credited once";
    EXPECT_EQ(Post("/rest/clubs/rewards/redeem/all/" + club)->status, 400) << "nothing left to redeem";
    EXPECT_TRUE(rewards().empty());

    // The teammate earned the same reward, which only the teammate redeems, in the teammate's club.
    const auto spinnerToken = token;
    token = teammateToken;
    const auto theirs = rewards();
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_EQ(Post("/rest/clubs/rewards/redeem/all/101")->status, 403) << "not the teammate's club";
    token = spinnerToken;
    EXPECT_EQ(Post("/rest/clubs/rewards/redeem/" + std::to_string(theirs[0].id))->status, 404) << "not the spinner's";
    token = teammateToken;
    res = Post("/rest/clubs/rewards/redeem/all/" + club);
    ASSERT_EQ(res->status, 200) << res->body;
    EXPECT_TRUE(rewards().empty());

    // A player of no club sees no club's quests.
    options.clubForNewPlayers = "";
    Launch(options);
    SignIn("stranger");
    EXPECT_EQ(Get("/rest/clubs/quests/list/" + club)->status, 403);
    EXPECT_EQ(Get("/rest/clubs/rewards/list/" + club)->status, 403);
}
