// The club tournament's data source against the test's own game server: the two rankings' paging
// and busy flags, the collection's level-up prize, the bands of places, and replies that do not fit
// their records.
#include <gtest/gtest.h>

#include <string>

#include "clubs/ClubsFixture.h"
#include "clubs/tournament/ClubTournamentDataSource.h"
#include "foundation/json/JsonException.h"
#include "foundation/json/JsonSettings.h"
#include "support/game/Outcome.h"

using namespace game;
using testsupport::Outcome;
using testsupport::Reply;
using testsupport::Watch;

namespace {

const char* const kClubs = "/rest/club-tournament/clubs/ranking";
const char* const kMembers = "/rest/club-tournament/club-members/ranking";

std::string ClubsPage(int number, bool last) {
    return R"({"rankingPage":{"content":[{"clubId":)" + std::to_string(number + 1) +
           R"(,"place":1,"clubName":"A","clubCurrentLeague":{"league":"GOLD","leagueLevel":2}}],"number":)" +
           std::to_string(number) + R"(,"last":)" + (last ? "true" : "false") + "}}";
}

class TournamentDataSource : public clubstest::ClubsFixture {
protected:
    TournamentDataSource() {
        if (!ClubTournamentDataSource::instanceExists())
            platform::GameObject::Create("ClubTournamentDataSource")->AddComponent<ClubTournamentDataSource>();
    }
    ~TournamentDataSource() override {
        ClubTournamentDataSource::ResetClubRankPages();
        ClubTournamentDataSource::ResetClubMembersRankPages();
    }
    std::vector<std::string> Targets(const std::string& path) const {
        std::vector<std::string> targets;
        for (const auto& request : server.Requests())
            if (request.path == path) targets.push_back(request.target);
        return targets;
    }
};

// Catches a ranking that asks for the same page twice, or goes on asking after its last page: each
// reply moves the number on before the caller hears of it, and the last one says so.
TEST_F(TournamentDataSource, PagesInARowAskForTheNextNumberUntilTheLast) {
    server.OnSequence("GET", kClubs, {Reply::Ok(ClubsPage(0, false)), Reply::Ok(ClubsPage(1, true))});
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        EXPECT_FALSE(ClubTournamentDataSource::LastRankingPageLoaded());
        Outcome<ClubTournamentRankingPageResponse> out;
        bool lastSeenByCaller = false;
        auto sub = ClubTournamentDataSource::LoadNextRankingPage().Subscribe(
            [&](const ClubTournamentRankingPageResponse& reply) {
                out.value = reply;
                lastSeenByCaller = ClubTournamentDataSource::LastRankingPageLoaded();
            },
            [&](std::exception_ptr e) { out.error = e; }, [&] { out.completed = true; });
        EXPECT_TRUE(ClubTournamentDataSource::LoadingRankingPage());
        TickUntil([&] { return out.Done(); }, "the page");
        EXPECT_FALSE(ClubTournamentDataSource::LoadingRankingPage());
        ASSERT_TRUE(out.value);
        EXPECT_EQ(out.value->rankingPage.content.at(0).clubId, page + 1);
        EXPECT_EQ(lastSeenByCaller, page == 1);
    }
    EXPECT_EQ(Targets(kClubs), (std::vector<std::string>{std::string(kClubs) + "?page=0", std::string(kClubs) + "?page=1"}));
    EXPECT_TRUE(ClubTournamentDataSource::LastRankingPageLoaded());

    // Closing the window starts the ranking again from its first page.
    ClubTournamentDataSource::ResetClubRankPages();
    EXPECT_FALSE(ClubTournamentDataSource::LastRankingPageLoaded());
    server.On("GET", kClubs, Reply::Ok(ClubsPage(0, false)));
    Outcome<ClubTournamentRankingPageResponse> again;
    auto sub = Watch(ClubTournamentDataSource::LoadNextRankingPage(), again);
    TickUntil([&] { return again.Done(); }, "the first page again");
    EXPECT_EQ(Targets(kClubs).back(), std::string(kClubs) + "?page=0");
}

// Catches a busy flag left set by a request the window let go of (the next opening could never ask
// again), or a page number moved on by a request that never answered. A reset during a request
// clears the counters and its late reply counts as page 0.
TEST_F(TournamentDataSource, ALetGoRequestClearsItsFlagAndKeepsThePageNumber) {
    server.On("GET", kMembers, Reply::Ok(R"({"membersRankingPage":{"content":[],"last":false}})").HeldUntilReleased());
    Outcome<ClubTournamentClubMemberRankingPageResponse> first;
    auto call = ClubTournamentDataSource::LoadNextClubMembersRankingPage();
    EXPECT_TRUE(ClubTournamentDataSource::LoadingClubMembersRankingPage());  // set at the call
    auto sub = Watch(call, first);
    TickUntilRequested("GET", kMembers, 1, "the first page");
    sub.Dispose();
    EXPECT_FALSE(ClubTournamentDataSource::LoadingClubMembersRankingPage());
    server.Release("GET", kMembers);
    frames.Tick(5);
    EXPECT_FALSE(first.Done());

    server.On("GET", kMembers, Reply::Ok(R"({"membersRankingPage":{"content":[],"last":false}})").HeldUntilReleased());
    Outcome<ClubTournamentClubMemberRankingPageResponse> second;
    auto again = Watch(ClubTournamentDataSource::LoadNextClubMembersRankingPage(), second);
    TickUntilRequested("GET", kMembers, 2, "the page asked again");
    ClubTournamentDataSource::ResetClubMembersRankPages();
    server.Release("GET", kMembers);
    TickUntil([&] { return second.Done(); }, "the page");
    EXPECT_FALSE(ClubTournamentDataSource::LoadingClubMembersRankingPage());
    EXPECT_EQ(Targets(kMembers), (std::vector<std::string>{std::string(kMembers) + "?page=0",
                                                          std::string(kMembers) + "?page=0"}));

    server.On("GET", kMembers, Reply::Ok(R"({"membersRankingPage":{"content":[],"last":true}})"));
    Outcome<ClubTournamentClubMemberRankingPageResponse> third;
    auto next = Watch(ClubTournamentDataSource::LoadNextClubMembersRankingPage(), third);
    TickUntil([&] { return third.Done(); }, "the next page");
    EXPECT_EQ(Targets(kMembers).back(), std::string(kMembers) + "?page=1");
    EXPECT_TRUE(ClubTournamentDataSource::LastClubMembersPageLoaded());
}

// Catches a collection that leaves an earlier level-up prize in place (the celebration would show
// an old prize) or keeps its busy flag after the answer.
TEST_F(TournamentDataSource, ACollectionStoresItsLevelUpPrizeOrNoneBeforeTheCallerHears) {
    struct Case {
        const char* reply;
        std::optional<PrizeResources> stored;
    };
    const Case cases[] = {
        {R"({"claimedReward":{"components":[{"type":"COINS","value":5}]}})", std::nullopt},
        {R"({"claimedReward":{},"levelUpdate":{"coins":300,"tokens":2}})", PrizeResources{300, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        GameData::User()->LastLevelUpReward = PrizeResources{9, 9};
        server.On("POST", "/rest/club-tournament/rewards/collect", Reply::Ok(c.reply));
        std::optional<PrizeResources> seen{PrizeResources{1, 1}};
        bool done = false;
        auto sub = ClubTournamentDataSource::CollectTournamentReward().Subscribe(
            [&](const CollectRewardResponse&) { seen = GameData::User()->LastLevelUpReward; }, {}, [&] { done = true; });
        EXPECT_TRUE(ClubTournamentDataSource::CollectingReward());
        TickUntil([&] { return done; }, "the collection");
        EXPECT_EQ(seen, c.stored);
        EXPECT_FALSE(ClubTournamentDataSource::CollectingReward());
    }
}

// Catches an open band (no last place) read as covering only its first place, or a closed band
// reaching past its last.
TEST_F(TournamentDataSource, ABandWithoutALastPlaceCoversEveryLaterPlace) {
    const auto table = JsonSettings::Deserialize<ClubTournamentUserRewardResponse>(
        R"({"rewards":[{"startingPlace":4,"finalPlace":10,"reward":{}},{"startingPlace":11,"finalPlace":null,"reward":{}}]})");
    ASSERT_EQ(table.rewards.size(), 2u);
    const auto& closed = table.rewards[0];
    const auto& open = table.rewards[1];
    EXPECT_FALSE(open.finalPlace);
    for (std::int64_t place : {11, 12, 500, 1'000'000}) EXPECT_TRUE(open.Covers(place)) << place;
    EXPECT_FALSE(open.Covers(10));
    EXPECT_TRUE(closed.Covers(4));
    EXPECT_TRUE(closed.Covers(10));
    EXPECT_FALSE(closed.Covers(11));
    EXPECT_FALSE(closed.Covers(3));
}

// Catches a reply that does not fit its record read as a page (a club of id 0, a default league):
// it fails naming the record, the busy flag clears and the page number stays.
TEST_F(TournamentDataSource, BadRepliesAreRefusedNamingTheRecordAndMoveNothing) {
    struct Case {
        const char* name;
        const char* reply;
        const char* record;
    };
    const Case cases[] = {
        {"a text for a number", R"({"rankingPage":{"content":[{"clubId":"seven"}],"last":true}})",
         "ClubTournamentRankingPageResponse"},
        {"an unknown league", R"({"rankingPage":{"content":[{"clubId":7,"clubLeague":{"league":"PLATINUM","leagueLevel":1}}]}})",
         "ClubTournamentRankingPageResponse"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.On("GET", kClubs, Reply::Ok(c.reply));
        Outcome<ClubTournamentRankingPageResponse> out;
        auto sub = Watch(ClubTournamentDataSource::LoadNextRankingPage(), out);
        TickUntil([&] { return out.Done(); }, "the refusal");
        ASSERT_TRUE(testsupport::Is<JsonException>(out.error));
        try {
            std::rethrow_exception(out.error);
        } catch (const JsonException& e) {
            EXPECT_NE(std::string(e.what()).find(c.record), std::string::npos) << e.what();
        }
        EXPECT_FALSE(ClubTournamentDataSource::LoadingRankingPage());
        EXPECT_FALSE(ClubTournamentDataSource::LastRankingPageLoaded());
    }
    EXPECT_EQ(Targets(kClubs).back(), std::string(kClubs) + "?page=0");
}

}  // namespace
