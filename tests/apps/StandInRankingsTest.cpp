// The stand-in game server's rankings over loopback, read back with the client's own records: the
// slot tournaments count each player's booked wins per machine and period (the invented players of
// the machine's room among them, the first places rewarded, the own row also without a win, kept
// across a restart), periods roll over at the hour, midnight and Monday, the global ranking pages
// every player by level with the own position, and bad types, machines and pages are refused.
#include <gtest/gtest.h>
#include <httplib.h>

#include <set>
#include <string>

#include "apps/StandInSession.h"
#include "apps/game-server/StandInRankings.h"
#include "foundation/json/JsonSettings.h"
#include "server/rest/GlobalRankingWS.h"
#include "server/rest/SlotTournamentWS.h"

namespace {

// Thursday 2027-01-07 13:20 UTC.
constexpr std::int64_t kThursday = 1'799'328'000'000;
constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kDay = 24 * kHour;

class StandInRankings : public standin::StandInSessionTest {
protected:
    gameserver::ServerOptions Options() const {
        auto options = BaseOptions();
        options.slotIds = {3, 7};
        options.startingCoins = 1'000'000;
        options.storeDataDir = KV_DATA_DIR;
        return options;
    }
    void SpinWinning(std::int64_t won, std::int64_t slot) {
        auto res = Post("/rest/slot/spin", standin::Encrypt(standin::Report(100, won, 0, slot)));
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200) << res->body;
    }
    game::SlotTournamentRankingResponse Tournament(const std::string& type, std::int64_t slot) {
        auto res = Get("/rest/slot-tournaments/" + type + "/ranking/slots/" + std::to_string(slot));
        EXPECT_TRUE(res);
        EXPECT_EQ(res->status, 200) << res->body;
        return game::JsonSettings::Deserialize<game::SlotTournamentRankingResponse>(res->body);
    }
    game::UserRankingStateForUserResponse Users(int page) {
        auto res = Get("/rest/ranking/users?page=" + std::to_string(page));
        EXPECT_TRUE(res);
        EXPECT_EQ(res->status, 200) << res->body;
        return game::JsonSettings::Deserialize<game::UserRankingStateForUserResponse>(res->body);
    }
    static const game::SlotTournamentUser* Row(const game::SlotTournamentRankingResponse& r, std::int64_t id) {
        for (const auto& row : r.ranking)
            if (row.userId == id) return &row;
        return nullptr;
    }
};

}  // namespace

// Catches wins booked to the wrong machine or not at all, a ranking out of order or with gaps in its
// places, rewards on the wrong places, a missing own row for a player without a win, the machine's
// invented players left out, and wins lost when the server restarts.
TEST_F(StandInRankings, TournamentsRankTheBookedWinsOfEachMachine) {
    Launch(Options());
    const auto second = SignIn("device-2").user.id;
    SpinWinning(3000, 3);
    SpinWinning(9000, 7);
    const auto first = SignIn("device-1").user.id;
    ASSERT_EQ(Get("/rest/slot-rooms/slots/3")->status, 200);  // the room's invented players sit down
    SpinWinning(5000, 3);
    SpinWinning(2000, 3);
    SpinWinning(0, 3);

    for (const auto* type : {"HOUR", "DAY", "WEEK"}) {
        SCOPED_TRACE(type);
        const auto ranking = Tournament(type, 3);
        EXPECT_EQ(ranking.slotId, 3);
        ASSERT_NE(Row(ranking, first), nullptr);
        ASSERT_NE(Row(ranking, second), nullptr);
        EXPECT_EQ(Row(ranking, first)->collectedPoints, 7000);
        EXPECT_EQ(Row(ranking, second)->collectedPoints, 3000);
        int invented = 0;
        for (std::size_t i = 0; i < ranking.ranking.size(); ++i) {
            const auto& row = ranking.ranking[i];
            EXPECT_EQ(row.place, static_cast<std::int64_t>(i + 1));
            if (i > 0) {
                EXPECT_LE(row.collectedPoints, ranking.ranking[i - 1].collectedPoints);
            }
            EXPECT_EQ(row.reward.has_value(), row.place <= 3);
            invented += row.userId >= 1'000'000'000 ? 1 : 0;
        }
        EXPECT_EQ(invented, 5);
        ASSERT_TRUE(ranking.ranking.front().reward);
        EXPECT_EQ(ranking.ranking.front().reward->components.size(), 2u);  // coins and tokens
        ASSERT_TRUE(ranking.userRanking);
        EXPECT_EQ(ranking.userRanking->userId, first);
        EXPECT_EQ(ranking.userRanking->place, Row(ranking, first)->place);
    }
    // On the other machine the player has no win: no row in the list, the own row after the winners.
    const auto other = Tournament("DAY", 7);
    EXPECT_EQ(Row(other, first), nullptr);
    ASSERT_NE(Row(other, second), nullptr);
    ASSERT_TRUE(other.userRanking);
    EXPECT_EQ(other.userRanking->collectedPoints, 0);
    EXPECT_EQ(other.userRanking->place, static_cast<std::int64_t>(other.ranking.size()) + 1);

    Launch(Options());
    SignIn("device-1");
    const auto after = Tournament("WEEK", 3);
    ASSERT_NE(Row(after, first), nullptr);
    EXPECT_EQ(Row(after, first)->collectedPoints, 7000);
}

// Catches a period that does not start afresh at its end (the next hour, midnight, Monday 00:00 UTC)
// or that starts afresh too early.
TEST_F(StandInRankings, EachPeriodStartsAfreshAtItsEnd) {
    gameserver::StandInTournamentWins wins;
    wins.Book(3, 1000, kThursday);
    struct Case {
        const char* when;
        std::int64_t at;
        std::int64_t hour, day, week;
    };
    const std::int64_t nextMonday = kThursday - 13 * kHour - 20 * 60'000 + 4 * kDay;
    const Case cases[] = {
        {"same hour", kThursday + 39 * 60'000, 1000, 1000, 1000},
        {"next hour", kThursday + 40 * 60'000, 0, 1000, 1000},
        {"next day", kThursday + 11 * kHour, 0, 0, 1000},
        {"Sunday 23:59", nextMonday - 60'000, 0, 0, 1000},
        {"Monday 00:00", nextMonday, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        EXPECT_EQ(wins.Won(3, 0, c.at), c.hour);
        EXPECT_EQ(wins.Won(3, 1, c.at), c.day);
        EXPECT_EQ(wins.Won(3, 2, c.at), c.week);
        EXPECT_EQ(wins.Won(7, 2, c.at), 0);
    }
    wins.Book(3, 500, kThursday + kDay);  // the hour and the day start afresh, the week goes on
    EXPECT_EQ(wins.Won(3, 0, kThursday + kDay), 500);
    EXPECT_EQ(wins.Won(3, 1, kThursday + kDay), 500);
    EXPECT_EQ(wins.Won(3, 2, kThursday + kDay), 1500);
}

// Catches a global ranking out of level order, pages not of 20, a wrong last flag, places that do not
// follow on across pages, a player listed twice or left out, a missing or wrong own position, and the
// invented club members left out.
TEST_F(StandInRankings, TheGlobalRankingPagesEveryPlayerByLevel) {
    StartServer(Options());
    const auto self = server->FindPlayer("device-1")->id;
    const auto first = Users(0);
    const auto total = first.rankingPage.totalElements;
    ASSERT_GT(total, 20);
    std::set<std::int64_t> ids;
    std::int32_t place = 0, lastLevel = 1 << 30;
    bool clubbed = false;
    int pages = 0;
    for (bool last = false; !last && pages < 10; ++pages) {
        const auto page = Users(pages);
        EXPECT_EQ(page.rankingPage.number, pages);
        last = page.rankingPage.last;
        EXPECT_EQ(static_cast<int>(page.rankingPage.content.size()), last ? total - 20 * pages : 20);
        EXPECT_EQ(page.userRankingPosition.userId, self);
        for (const auto& row : page.rankingPage.content) {
            EXPECT_EQ(row.rankingPosition, ++place);
            EXPECT_LE(row.level, lastLevel);
            lastLevel = row.level;
            ids.insert(row.userId);
            clubbed = clubbed || (row.clubName && !row.clubName->empty());
        }
    }
    EXPECT_EQ(pages, (total + 19) / 20);
    EXPECT_EQ(static_cast<int>(ids.size()), total);
    EXPECT_TRUE(ids.contains(self));
    EXPECT_TRUE(clubbed);
    EXPECT_EQ(first.userRankingPosition.rankingPosition, total);  // a new player at level 1 comes last
    const auto beyond = Users(pages + 3);
    EXPECT_TRUE(beyond.rankingPage.content.empty());
    EXPECT_TRUE(beyond.rankingPage.last);
}

// Catches a bad tournament type, machine or page answered as a ranking, and a ranking given without a
// known token.
TEST_F(StandInRankings, BadTypesMachinesAndPagesAreRefused) {
    StartServer(Options());
    for (const auto* path : {"/rest/slot-tournaments/MONTH/ranking/slots/3", "/rest/slot-tournaments/hour/ranking/slots/3",
                             "/rest/slot-tournaments/DAY/ranking/slots/99", "/rest/slot-tournaments/DAY/ranking/slots/x",
                             "/rest/ranking/users?page=-1", "/rest/ranking/users?page=x", "/rest/ranking/users"}) {
        SCOPED_TRACE(path);
        auto res = Get(path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400);
        const auto body = nlohmann::json::parse(res->body, nullptr, false);
        EXPECT_TRUE(body.contains("message") && body.contains("hash")) << res->body;
    }
    token = "unknown";
    EXPECT_EQ(Get("/rest/slot-tournaments/DAY/ranking/slots/3")->status, 401);
    EXPECT_EQ(Get("/rest/ranking/users?page=0")->status, 401);
}
