// The global ranking against the test's own game server: the own row pinned from page 0, the list's
// pages as the end is reached (one request at a time, nothing after the last page, the loading row
// until then), the rows' texts and highlight, and a page that cannot be read.
#include <gtest/gtest.h>

#include <string>

#include "events/RankingTestSupport.h"

using namespace game;
using testsupport::Reply;

namespace {

constexpr const char* kUsers = "/rest/ranking/users";

std::string RankedUser(std::int64_t id, const std::string& nick, int position, const std::string& club = "null") {
    return R"({"userId":)" + std::to_string(id) + R"(,"nick":")" + nick + R"(","level":)" + std::to_string(50 - position) +
           R"(,"avatarId":1,"rankingPosition":)" + std::to_string(position) + R"(,"clubName":)" + club + "}";
}

std::string UsersPage(int number, bool last, const std::vector<std::string>& users) {
    std::string content;
    for (const auto& u : users) content += (content.empty() ? "" : ",") + u;
    return R"({"rankingPage":{"content":[)" + content + R"(],"number":)" + std::to_string(number) + R"(,"size":20,"last":)" +
           (last ? "true" : "false") + R"(},"userRankingPosition":)" + RankedUser(17, "Me", 2) + "}";
}

class GlobalRanking : public rankingtest::RankingFixture {
protected:
    void Open() {
        window = WindowsSpawner::instance()->GlobalRanking();
        ASSERT_TRUE(window);
        frames.Advance(0.6);
        controller = Find<GlobalRankingWindowController>();
    }
    platform::Ref<GlobalRankingRow> Cell(int index) {
        auto cell = controller->listView->RowAt(index);
        return cell ? cell->GetComponent<GlobalRankingRow>() : platform::Ref<GlobalRankingRow>{};
    }
    std::string Page(int n) const { return std::string(kUsers) + "?page=" + std::to_string(n); }

    platform::Ref<BaseWindowScript> window;
    platform::Ref<GlobalRankingWindowController> controller;
};

}  // namespace

// Catches a loading row or a request after a last first page, the own row not pinned from page 0,
// names reaching rich text unescaped, a club of blanks shown, and the own row in the list not
// highlighted.
TEST_F(GlobalRanking, OneLastPageAsksNothingMoreAndShowsItsRows) {
    server.On("GET", kUsers,
              Reply::Ok(UsersPage(0, true, {RankedUser(901, "<b>Top</b>", 1, R"("<i>Club</i>")"), RankedUser(17, "Me", 2, R"("   ")"),
                                            RankedUser(902, "Third", 3)})));
    Open();
    TickUntilRequested("GET", kUsers, 2, "page 0 twice: the own row and the list");
    TickStillUntil([&] { return controller->Rows().size() == 3; }, "the first page");
    frames.Tick();
    EXPECT_EQ(RequestsWithTarget(Page(0)), 2u);
    EXPECT_TRUE(controller->IsLastPageLoaded());
    EXPECT_EQ(controller->GetRowCount(*controller->listView), 3);
    for (int i = 0; i < 3; ++i) controller->OnScrolled();
    frames.Advance(0.5);
    EXPECT_EQ(RequestsFor("GET", kUsers), 2u);

    auto top = Cell(0), own = Cell(1);
    ASSERT_TRUE(top && own);
    EXPECT_EQ(top->nickText->parsedText(), "<b>Top</b>");
    EXPECT_EQ(top->clubText->parsedText(), "<i>Club</i>");
    EXPECT_EQ(top->levelText->text(), "49");
    EXPECT_EQ(own->clubText->text(), "");
    EXPECT_EQ(Cell(2)->clubText->text(), "");
    const auto& highlighted = own->mainBackground->highlightedStandardBackgroundColor;
    EXPECT_EQ(own->mainBackground->backgroundImage->color(), highlighted);
    EXPECT_NE(top->mainBackground->backgroundImage->color(), highlighted);
    ASSERT_TRUE(controller->ownRow->gameObject().activeSelf());
    EXPECT_EQ(controller->ownRow->nickText->text(), "Me");
    EXPECT_EQ(controller->ownRow->placeView->placeText->text(), "2");
    ASSERT_TRUE(Click(top->avatarButton));
    frames.Tick();
    EXPECT_EQ(ProfileShown(), 901);
}

// Catches a second request for the next page while one is on its way, a loading row missing before
// the last page or left after it, and rows replaced instead of appended.
TEST_F(GlobalRanking, ReachingTheEndDuringALoadAsksForTheNextPageOnce) {
    server.OnRequest("GET", kUsers, [](const testsupport::RecordedRequest& r) {
        if (r.target.ends_with("page=1")) return Reply::Ok(UsersPage(1, true, {RankedUser(904, "D", 4), RankedUser(905, "E", 5)})).HeldUntilReleased();
        return Reply::Ok(UsersPage(0, false, {RankedUser(901, "A", 1), RankedUser(17, "Me", 2), RankedUser(903, "C", 3)}));
    });
    Open();
    TickStillUntil([&] { return controller->Rows().size() == 3; }, "the first page");
    frames.Tick();
    EXPECT_EQ(controller->GetRowCount(*controller->listView), 4);
    ASSERT_TRUE(Cell(3));
    EXPECT_TRUE(Cell(3)->IsLoadingRow());
    for (int i = 0; i < 4; ++i) {
        controller->OnScrolled();
        frames.Tick();
    }
    TickUntilRequested("GET", kUsers, 3, "page 1");
    frames.Advance(0.3);
    EXPECT_EQ(RequestsWithTarget(Page(1)), 1u);
    server.Release("GET", kUsers);
    TickStillUntil([&] { return controller->Rows().size() == 5; }, "the second page");
    frames.Tick();
    EXPECT_EQ(controller->Rows()[3].userId, 904);
    EXPECT_EQ(controller->GetRowCount(*controller->listView), 5);
    EXPECT_FALSE(Cell(3)->IsLoadingRow());
    EXPECT_EQ(Cell(3)->nickText->text(), "D");
    EXPECT_EQ(RequestsFor("GET", kUsers), 3u);
}

// Catches a page with a text for a number taken in, or lost without a word in the log naming it.
TEST_F(GlobalRanking, AnUnreadablePageIsLoggedAndShowsNothing) {
    server.On("GET", kUsers, Reply::Ok(R"({"rankingPage":{"content":[{"userId":5,"level":"high"}],"number":0,"last":true}})"));
    Open();
    TickUntilRequested("GET", kUsers, 2, "page 0");
    TickStillUntil([&] { return log.Contains(platform::LogLevel::Exception, "UserRankingStateForUserResponse") ||
                                log.Contains(platform::LogLevel::Error, "UserRankingStateForUserResponse"); },
                   "the refusal");
    frames.Tick();
    EXPECT_TRUE(controller->Rows().empty());
    EXPECT_FALSE(controller->ownRow->gameObject().activeSelf());
}
