// The stand-in server's club tournament: the rules on a clock of the test's own (points from the
// members' spins only while the season runs, both rankings paged with the player's own rows, the
// bands of places, the waiting reward credited once and refused while it is handed out, finished
// seasons paged by size), and the whole road over loopback: the season's dates in the start-up
// information, a member's booked spins raising the club, and the ended season's collection.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "apps/StandInSession.h"
#include "apps/game-server/StandInClubTournament.h"
#include "foundation/json/JsonSettings.h"
#include "server/rest/ClubTournamentWS.h"
#include "server/rest/InitialInfoWS.h"

namespace {

using Stage = gameserver::StandInClubTournament::Stage;
constexpr std::int64_t kDay = gameserver::StandInClubTournament::kDayMillis;
constexpr std::int64_t kNow = 1'800'000'000'000 / kDay * kDay + 15 * 3'600'000;
constexpr std::int64_t kSeason = gameserver::StandInClubTournament::kSeason;

nlohmann::json Read(const gameserver::TournamentReply& reply) {
    EXPECT_EQ(reply.status, 200) << reply.body;
    return nlohmann::json::parse(reply.body);
}

void ExpectRefused(const gameserver::TournamentReply& reply, int status) {
    EXPECT_EQ(reply.status, status) << reply.body;
    const auto body = nlohmann::json::parse(reply.body);
    EXPECT_TRUE(body.contains("message") && body.contains("hash"));
}

// 25 one-member clubs (ids 1 to 25, the member of club k invented as 100 + k), the first two with
// the real players 1 and 2 beside.
struct Fixture {
    std::vector<gameserver::Player> real = std::vector<gameserver::Player>(2);
    gameserver::StandInClubTournament tournament;

    explicit Fixture(Stage stage) {
        for (std::size_t i = 0; i < real.size(); ++i) {
            real[i].id = static_cast<std::int64_t>(i) + 1;
            real[i].clubId = static_cast<std::int64_t>(i) + 1;
        }
        tournament.Begin(stage, kNow);
        tournament.clubs = [this] {
            std::vector<nlohmann::json> clubs;
            for (std::int64_t k = 1; k <= 25; ++k) {
                nlohmann::json members = nlohmann::json::array({{{"id", 100 + k}, {"nick", "Invented"}}});
                for (const auto& p : real)
                    if (p.clubId == k) members.push_back({{"id", p.id}, {"nick", "Real"}});
                clubs.push_back({{"id", k},
                                 {"name", "Club " + std::to_string(k)},
                                 {"avatarId", k % 4},
                                 {"leagueMember", {{"league", {{"league", "SILVER"}, {"leagueLevel", 2}}}}},
                                 {"members", members}});
            }
            return clubs;
        };
        tournament.findPlayer = [this](std::int64_t id) -> const gameserver::Player* {
            for (const auto& p : real)
                if (p.id == id) return &p;
            return nullptr;
        };
        tournament.userJson = [](const gameserver::Player& p) {
            return nlohmann::json{{"id", p.id}, {"profile", {{"coins", p.coins}, {"tokens", p.tokens}}}}.dump();
        };
    }
    // The club's place in the running season's ranking, read off its page.
    std::int64_t PlaceOf(const gameserver::Player& p) {
        return Read(tournament.ClubRanking(p, 0)).at("clubRankingPlace").at("place").get<std::int64_t>();
    }
};

}  // namespace

// Catches points booked outside the season or for a player without a club, a club whose points are
// not its members', pages of another size or without their last flag, a ranking that is not best
// first, and a player's own rows missing from either ranking.
TEST(StandInClubTournamentRules, MembersSpinsRaiseTheirClubInBothRankings) {
    Fixture f(Stage::Running);
    EXPECT_LT(f.tournament.start(), kNow);
    EXPECT_GT(f.tournament.end(), kNow + kDay) << "a few days ahead";
    EXPECT_TRUE(f.tournament.Runs(kNow));

    auto first = Read(f.tournament.ClubRanking(f.real[0], 0));
    ASSERT_EQ(first["rankingPage"]["content"].size(), 20u);
    EXPECT_FALSE(first["rankingPage"]["last"].get<bool>());
    auto second = Read(f.tournament.ClubRanking(f.real[0], 1));
    EXPECT_EQ(second["rankingPage"]["content"].size(), 5u);
    EXPECT_TRUE(second["rankingPage"]["last"].get<bool>());
    const auto& rows = first["rankingPage"]["content"];
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_GE(rows[i - 1]["collectedPoints"].get<double>(), rows[i]["collectedPoints"].get<double>());
        EXPECT_EQ(rows[i]["place"], i + 1);
    }
    EXPECT_EQ(rows[0]["clubCurrentLeague"], (nlohmann::json{{"league", "SILVER"}, {"leagueLevel", 2}}));

    const auto before = f.PlaceOf(f.real[0]);
    gameserver::Player loner;
    loner.id = 9;
    f.tournament.OnSpin(loner, kNow);
    EXPECT_EQ(loner.clubTournament.points, 0) << "no club, no points";
    EXPECT_TRUE(Read(f.tournament.ClubRanking(loner, 0))["clubRankingPlace"].is_null());
    ExpectRefused(f.tournament.MembersRanking(loner, 0), 404);

    for (int i = 0; i < 200; ++i) f.tournament.OnSpin(f.real[0], kNow);
    f.tournament.OnSpin(f.real[0], f.tournament.end());
    EXPECT_EQ(f.real[0].clubTournament.points, 200 * gameserver::StandInClubTournament::kSpinPoints) << "none after the end";
    EXPECT_EQ(f.PlaceOf(f.real[0]), 1) << "2000 points pass every invented club (from place " << before << ")";

    const auto members = Read(f.tournament.MembersRanking(f.real[0], 0));
    ASSERT_EQ(members["membersRankingPage"]["content"].size(), 2u);
    EXPECT_EQ(members["membersRankingPage"]["content"][0]["userId"], 1) << "best first";
    EXPECT_EQ(members["userRankingPlace"]["place"], 1);
    EXPECT_EQ(members["userRankingPlace"]["collectedPoints"], 2000.0);
}

// Catches bands other than 1, 2, 3, 4-10 and 11+, an open band that is not null-ended, and the
// player's band not following the club's place.
TEST(StandInClubTournamentRules, TheRewardsComeInFiveBandsAndMarkTheClubsBand) {
    Fixture f(Stage::Running);
    const auto table = Read(f.tournament.Rewards(f.real[0]));
    ASSERT_EQ(table["rewards"].size(), 5u);
    const std::vector<std::pair<int, nlohmann::json>> bands = {{1, 1}, {2, 2}, {3, 3}, {4, 10}, {11, nullptr}};
    for (std::size_t i = 0; i < bands.size(); ++i) {
        EXPECT_EQ(table["rewards"][i]["startingPlace"], bands[i].first);
        EXPECT_EQ(table["rewards"][i]["finalPlace"], bands[i].second);
    }
    const auto place = f.PlaceOf(f.real[0]);
    const auto& band = table["currentUserReward"];
    ASSERT_FALSE(band.is_null());
    EXPECT_LE(band["startingPlace"].get<std::int64_t>(), place);
    EXPECT_TRUE(band["finalPlace"].is_null() || band["finalPlace"].get<std::int64_t>() >= place);
    gameserver::Player loner;
    EXPECT_TRUE(Read(f.tournament.Rewards(loner))["currentUserReward"].is_null());
}

// Catches a reward credited twice (a repeated collection must answer the first result and grant
// nothing), a collection while the season runs or its rewards are being handed out, a reward for a
// player without a club, and a waiting reward still announced after its collection.
TEST(StandInClubTournamentRules, TheWaitingRewardIsCreditedOnce) {
    {
        Fixture f(Stage::Running);
        EXPECT_TRUE(Read(f.tournament.RewardToCollect(f.real[0]))["reward"].is_null());
        ExpectRefused(f.tournament.Collect(f.real[0]), 409);
    }
    {
        Fixture f(Stage::Distributing);
        const auto waiting = Read(f.tournament.RewardToCollect(f.real[0]));
        EXPECT_TRUE(waiting["isRewardGivingInProgress"].get<bool>());
        EXPECT_TRUE(waiting["reward"].is_null());
        ExpectRefused(f.tournament.Collect(f.real[0]), 409);
        EXPECT_EQ(f.real[0].coins, 0);
    }
    Fixture f(Stage::RewardWaiting);
    EXPECT_LT(f.tournament.end(), kNow);
    EXPECT_FALSE(f.tournament.Runs(kNow));
    auto& p = f.real[0];
    p.coins = 1000;
    const auto waiting = Read(f.tournament.RewardToCollect(p));
    EXPECT_EQ(waiting["season"], kSeason);
    EXPECT_FALSE(waiting["isRewardGivingInProgress"].get<bool>());
    const auto reward = gameserver::StandInClubTournament::RewardOfPlace(f.PlaceOf(p));
    EXPECT_EQ(waiting["reward"], reward);

    const auto first = f.tournament.Collect(p);
    const auto answer = Read(first);
    EXPECT_EQ(answer["claimedReward"], reward);
    const auto coins = p.coins, tokens = p.tokens;
    EXPECT_EQ(coins, 1000 + reward["components"][0]["value"].get<std::int64_t>());
    EXPECT_EQ(answer["updatedUser"]["profile"]["coins"], coins);
    const auto again = f.tournament.Collect(p);
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.body, first.body) << "the first result again";
    EXPECT_EQ(p.coins, coins);
    EXPECT_EQ(p.tokens, tokens);
    EXPECT_TRUE(Read(f.tournament.RewardToCollect(p))["reward"].is_null());

    gameserver::Player loner;
    loner.id = 9;
    EXPECT_TRUE(Read(f.tournament.RewardToCollect(loner))["reward"].is_null());
    ExpectRefused(f.tournament.Collect(loner), 404);
}

// Catches the running season listed as finished, a finished season's history that ignores the size
// asked for, a last page unmarked, the player's club's row missing, and bad sizes or seasons taken.
TEST(StandInClubTournamentRules, FinishedSeasonsPageByTheSizeAsked) {
    Fixture running(Stage::Running);
    auto seasons = Read(running.tournament.FinishedSeasons("en"));
    ASSERT_EQ(seasons.size(), static_cast<std::size_t>(kSeason - 1));
    EXPECT_EQ(seasons.back()["season"], kSeason - 1);
    EXPECT_EQ(seasons.back()["name"], "Season " + std::to_string(kSeason - 1));
    EXPECT_EQ(Read(running.tournament.FinishedSeasons("pl"))[0]["name"], "Sezon 1");
    ExpectRefused(running.tournament.SeasonHistory(running.real[0], kSeason, 0, 20), 404);

    Fixture ended(Stage::RewardWaiting);
    seasons = Read(ended.tournament.FinishedSeasons("en"));
    EXPECT_EQ(seasons.back()["season"], kSeason) << "the ended season is finished";
    const auto page = Read(ended.tournament.SeasonHistory(ended.real[1], 1, 2, 10));
    EXPECT_EQ(page["season"], 1);
    EXPECT_EQ(page["rankingHistoryPage"]["content"].size(), 5u);
    EXPECT_TRUE(page["rankingHistoryPage"]["last"].get<bool>());
    EXPECT_EQ(page["rankingHistoryPage"]["content"][0]["place"], 21);
    EXPECT_EQ(page["clubRankingHistoryPlace"]["clubId"], 2);
    EXPECT_FALSE(Read(ended.tournament.SeasonHistory(ended.real[1], 1, 1, 10))["rankingHistoryPage"]["last"].get<bool>());
    for (const auto& [season, size] : std::vector<std::pair<std::int64_t, std::int32_t>>{{0, 20}, {kSeason + 1, 20}})
        ExpectRefused(ended.tournament.SeasonHistory(ended.real[1], season, 0, size), 404);
    for (const auto size : {0, 101}) ExpectRefused(ended.tournament.SeasonHistory(ended.real[1], 1, 0, size), 400);
}

namespace {

class StandInClubTournamentServer : public standin::StandInSessionTest {
protected:
    void Start(Stage stage) {
        auto options = BaseOptions();
        options.storeDataDir = KV_DATA_DIR;
        options.clubForNewPlayers = "MEMBER";
        options.slotIds = {3};
        options.clubTournament = stage;
        StartServer(options);
    }
    nlohmann::json Json(const std::string& path) {
        auto res = Get(path);
        EXPECT_TRUE(res);
        if (!res) return {};
        EXPECT_EQ(res->status, 200) << path << ": " << res->body;
        return nlohmann::json::parse(res->body);
    }
};

}  // namespace

// Catches the season's dates missing from the start-up information, a booked spin that does not
// raise the player's points, routes other than the client's, an answer the client's records cannot
// read, bad page numbers taken, and a collection over the wire credited twice.
TEST_F(StandInClubTournamentServer, TheSeasonGoesOutWithTheStartInfoAndItsRoutesAnswer) {
    Start(Stage::Running);
    const auto info = game::JsonSettings::Deserialize<game::StartInfo>(client->Get("/")->body);
    ASSERT_TRUE(info.clubTournamentStartTime && info.clubTournamentEndTime);
    EXPECT_LE(*info.clubTournamentStartTime, info.serverTime);
    EXPECT_GT(*info.clubTournamentEndTime, info.serverTime + kDay);
    EXPECT_TRUE(info.clubTournamentStarted);
    EXPECT_EQ(info.clubTournamentSeason, kSeason);

    const auto before = Json("/rest/club-tournament/club-members/ranking?page=0")["userRankingPlace"];
    EXPECT_EQ(before["collectedPoints"], 0.0);
    ASSERT_EQ(Post("/rest/slot/spin", standin::Encrypt(standin::Report(100, 0)))->status, 200);
    EXPECT_EQ(Json("/rest/club-tournament/club-members/ranking?page=0")["userRankingPlace"]["collectedPoints"], 10.0);
    EXPECT_FALSE(Json("/rest/club-tournament/clubs/ranking?page=0")["clubRankingPlace"].is_null());
    EXPECT_EQ(Json("/rest/club-tournament/rewards")["rewards"].size(), 5u);
    EXPECT_EQ(Json("/rest/club-tournament/seasons/finished").size(), static_cast<std::size_t>(kSeason - 1));
    EXPECT_EQ(Json("/rest/club-tournament/clubs/ranking/finished/seasons/1?size=20&page=0")["rankingHistoryPage"]["size"], 20);
    // Every answer reads into the client's own record.
    using game::JsonSettings;
    EXPECT_TRUE(JsonSettings::Deserialize<game::ClubTournamentRankingPageResponse>(Get("/rest/club-tournament/clubs/ranking?page=0")->body)
                    .clubRankingPlace);
    EXPECT_TRUE(JsonSettings::Deserialize<game::ClubTournamentClubMemberRankingPageResponse>(
                    Get("/rest/club-tournament/club-members/ranking?page=0")->body)
                    .userRankingPlace);
    EXPECT_FALSE(JsonSettings::Deserialize<game::ClubTournamentUserRewardResponse>(Get("/rest/club-tournament/rewards")->body)
                     .rewards.back()
                     .finalPlace);
    EXPECT_FALSE(JsonSettings::Deserialize<game::ClubTournamentSeasonRewardResponse>(Get("/rest/club-tournament/rewards/to-collect")->body)
                     .reward);
    EXPECT_EQ(JsonSettings::Deserialize<std::vector<game::ClubTournamentSeasonNameResponse>>(
                  Get("/rest/club-tournament/seasons/finished")->body)
                  .size(),
              static_cast<std::size_t>(kSeason - 1));
    EXPECT_EQ(JsonSettings::Deserialize<game::ClubTournamentFinishedSeasonResponse>(
                  Get("/rest/club-tournament/clubs/ranking/finished/seasons/1?size=20&page=0")->body)
                  .rankingHistoryPage.content.size(),
              20u);
    for (const auto* bad : {"/rest/club-tournament/clubs/ranking?page=x", "/rest/club-tournament/clubs/ranking?page=-1",
                            "/rest/club-tournament/clubs/ranking/finished/seasons/1?size=20",
                            "/rest/club-tournament/clubs/ranking/finished/seasons/x?size=20&page=0"})
        EXPECT_EQ(Get(bad)->status, 400) << bad;
    EXPECT_EQ(client->Get("/rest/club-tournament/rewards")->status, 401) << "no token";

    Start(Stage::RewardWaiting);
    const auto login = SignIn();
    const auto coins = login.user.profile->coins.Value();
    ASSERT_FALSE(Json("/rest/club-tournament/rewards/to-collect")["reward"].is_null());
    const auto first = Post("/rest/club-tournament/rewards/collect");
    ASSERT_EQ(first->status, 200) << first->body;
    EXPECT_TRUE(game::JsonSettings::Deserialize<game::CollectRewardResponse>(first->body).HasClaimedReward());
    const auto again = Post("/rest/club-tournament/rewards/collect");
    EXPECT_EQ(again->body, first->body);
    const auto gained = server->FindPlayerById(login.user.id)->coins - coins;
    EXPECT_EQ(gained, nlohmann::json::parse(first->body)["claimedReward"]["components"][0]["value"].get<std::int64_t>());
    Launch(BaseOptions());
    SignIn();
    EXPECT_EQ(server->FindPlayerById(login.user.id)->clubTournament.collectedSeason, kSeason) << "kept in the players file";
}
