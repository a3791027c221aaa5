// Paged lists against a real loopback server: a ranking endpoint of our own that answers pages, so
// that what the manager asks for is read off the wire and what it learns comes from parsed replies.
#include <gtest/gtest.h>

#include <limits>

#include "foundation/json/JsonRecord.h"
#include "foundation/paging/PageJson.h"
#include "foundation/paging/PageManager.h"
#include "server/rest/EndpointRecipe.h"
#include "server/rest/PathValue.h"
#include "support/LogCapture.h"
#include "support/game/GameServerFixture.h"

using namespace game;
using platform::LogLevel;
using testsupport::Reply;

namespace game {
struct RankRow {
    std::int64_t userId = 0;
    std::string nick;
};
JSON_RECORD(RankRow, userId, nick)
}  // namespace game

namespace {

constexpr const char* kPath = "/rest/ranking/users";

// The list's owner, written as a feature would: one GET per page, the page and texts in the query.
class RankingSource : public IDataSource<RankRow> {
public:
    platform::Observable<Page<RankRow>> LoadData(std::int32_t page, const std::string& filter, const std::string& sortBy,
                                                 const std::string& order) override {
        return rest::Get<Page<RankRow>>(BaseWS::RestUrl() + "/ranking/users?page=" + rest::PathValue(page) +
                                            "&filter=" + rest::PathValue(filter) + "&sortBy=" + rest::PathValue(sortBy) +
                                            "&order=" + rest::PathValue(order),
                                        rest::Token::Yes, RetryPolicy::None());
    }
};

std::string PageJson(std::int32_t number, bool last, const std::string& rows = R"([{"userId":7,"nick":"ann"}])") {
    return R"({"content":)" + rows + R"(,"number":)" + std::to_string(number) + R"(,"size":2,"totalElements":9,)" +
           R"("firstPage":)" + (number == 0 ? "true" : "false") + R"(,"last":)" + (last ? "true" : "false") +
           R"(,"lastCacheRefresh":1710072000000})";
}

struct Load {
    std::vector<Page<RankRow>> pages;
    std::exception_ptr error;
    bool completed = false;
    bool loadingAtEnd = true;  // IsLoadingData as the subscriber's end handler saw it
    bool Done() const { return completed || error; }
};

class Paging : public testsupport::GameServerTest {
protected:
    platform::Disposable Next(Load& load, const std::string& filter = "") {
        return manager.LoadNextPage(filter, "score", "DESC")
            .Subscribe([&load](const Page<RankRow>& p) { load.pages.push_back(p); },
                       [this, &load](std::exception_ptr e) {
                           load.error = e;
                           load.loadingAtEnd = manager.IsLoadingData().Value();
                       },
                       [this, &load] {
                           load.completed = true;
                           load.loadingAtEnd = manager.IsLoadingData().Value();
                       });
    }
    // Loads the next page to its end and returns the query it was asked with.
    std::string LoadToEnd(Load& load, const std::string& filter = "") {
        const std::size_t before = server.RequestCount();
        auto sub = Next(load, filter);
        TickUntil([&] { return load.Done(); }, "page answer");
        auto requests = server.Requests();
        if (requests.size() != before + 1) return "(no request)";
        const auto& target = requests.back().target;
        return target.substr(target.find('?') + 1);
    }

    RankingSource source;
    PageManager<RankRow> manager{source};
};

}  // namespace

TEST_F(Paging, StartsAtPageZeroFollowsTheServersNumbersAndStopsAtTheLastPageUntilReset) {
    server.OnSequence("GET", kPath,
                      {Reply::Ok(PageJson(0, false, R"([{"userId":7,"nick":"ann"},{"userId":9,"nick":"bo"}])")),
                       Reply::Ok(PageJson(3, false)),  // the server skips ahead: page 3 for a request of page 1
                       Reply::Ok(PageJson(4, true)), Reply::Ok(PageJson(0, false))});
    std::vector<bool> loading;
    auto watch = manager.IsLoadingData().Subscribe([&](bool v) { loading.push_back(v); });
    EXPECT_TRUE(manager.IsReadyForLoadingNextPage());

    Load first;
    auto sub = Next(first, "a b&c=d");
    EXPECT_FALSE(manager.IsReadyForLoadingNextPage()) << "busy while the request runs";
    TickUntil([&] { return first.Done(); }, "first page");
    EXPECT_EQ(server.Requests().back().target, "/rest/ranking/users?page=0&filter=a%20b%26c%3Dd&sortBy=score&order=DESC");
    ASSERT_EQ(first.pages.size(), 1u);
    EXPECT_EQ(first.pages[0].content.size(), 2u);
    EXPECT_EQ(first.pages[0].content[1].nick, "bo");
    EXPECT_EQ(first.pages[0].totalElements, 9);
    EXPECT_EQ(first.pages[0].lastCacheRefresh, 1710072000000);
    EXPECT_FALSE(first.loadingAtEnd) << "a completion handler may load again at once";
    EXPECT_TRUE(manager.IsReadyForLoadingNextPage());

    Load second, third;
    EXPECT_EQ(LoadToEnd(second), "page=1&filter=&sortBy=score&order=DESC");
    EXPECT_EQ(LoadToEnd(third), "page=4&filter=&sortBy=score&order=DESC") << "after the page the server reported";
    EXPECT_TRUE(manager.IsLastPageLoaded());
    EXPECT_FALSE(manager.IsReadyForLoadingNextPage());

    manager.Reset();
    EXPECT_TRUE(manager.IsReadyForLoadingNextPage());
    Load again;
    EXPECT_EQ(LoadToEnd(again, "new"), "page=0&filter=new&sortBy=score&order=DESC");
    EXPECT_EQ(loading, (std::vector<bool>{false, true, false, true, false, true, false, true, false}));
}

// Each failure is logged once, reaches the subscriber with the manager ready again, and the same
// page is asked for next time.
TEST_F(Paging, FailuresAreLoggedPassedOnAndTheSamePageIsAskedAgain) {
    server.OnSequence("GET", kPath,
                      {Reply::Ok(PageJson(0, false)), Reply::Status(500, R"({"message":"ranking down","hash":"h1"})"),
                       Reply::Ok(R"({"content":5,"number":1})"), Reply::Ok(PageJson(1, true))});
    Load first;
    LoadToEnd(first);

    testsupport::LogCapture log;
    Load failed;
    EXPECT_EQ(LoadToEnd(failed), "page=1&filter=&sortBy=score&order=DESC");
    ASSERT_TRUE(failed.error);
    EXPECT_THROW(std::rethrow_exception(failed.error), HttpErrorException);
    EXPECT_FALSE(failed.loadingAtEnd);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(log.Entries(LogLevel::Error)[0].message, "Error: (500) " + server.Url("/rest/ranking/users?page=1&filter=&sortBy=score&order=DESC") + "\nranking down");

    Load malformed;
    EXPECT_EQ(LoadToEnd(malformed), "page=1&filter=&sortBy=score&order=DESC");
    ASSERT_TRUE(malformed.error);
    EXPECT_THROW(std::rethrow_exception(malformed.error), JsonException);
    EXPECT_EQ(log.Count(LogLevel::Exception), 1u);
    EXPECT_TRUE(manager.IsReadyForLoadingNextPage());

    Load recovered;
    EXPECT_EQ(LoadToEnd(recovered), "page=1&filter=&sortBy=score&order=DESC");
    EXPECT_TRUE(recovered.completed);
    EXPECT_TRUE(manager.IsLastPageLoaded());
}

TEST_F(Paging, AnUnsubscribedLoadKeepsTheManagerBusyAndADisposedOneReleasesIt) {
    server.On("GET", kPath, Reply::Never());
    auto unsubscribed = manager.LoadNextPage("", "score", "DESC");
    EXPECT_TRUE(manager.IsLoadingData().Value());
    manager.Reset();
    EXPECT_FALSE(manager.IsReadyForLoadingNextPage()) << "Reset leaves a load it did not see end";
    EXPECT_EQ(server.RequestCount(), 0u) << "nothing is sent before a subscription";

    PageManager<RankRow> other{source};
    Load pending;
    auto sub = other.LoadNextPage("", "score", "DESC").Subscribe([&](const Page<RankRow>& p) { pending.pages.push_back(p); });
    TickUntil([&] { return server.RequestCount() == 1; }, "request sent");
    EXPECT_TRUE(other.IsLoadingData().Value());
    sub.Dispose();
    EXPECT_FALSE(other.IsLoadingData().Value());
    EXPECT_TRUE(other.IsReadyForLoadingNextPage());
    EXPECT_TRUE(server.WaitForConnectionClosed(0)) << "disposing aborts the request";
}

// Fault mended: a page asked for before Reset (the old filter) used to set the position, so the new
// listing would start after it and never show its own first pages.
TEST_F(Paging, APageAskedForBeforeAResetDoesNotMoveTheNewListing) {
    server.On("GET", kPath, Reply::Ok(PageJson(2, true)).HeldUntilReleased());
    Load stale;
    auto sub = Next(stale, "old");
    TickUntil([&] { return server.RequestCount() == 1; }, "request sent");
    manager.Reset();
    server.Release("GET", kPath);
    TickUntil([&] { return stale.Done(); }, "stale page");
    ASSERT_EQ(stale.pages.size(), 1u) << "the subscriber still gets what it asked for";
    EXPECT_FALSE(manager.IsLastPageLoaded());

    server.On("GET", kPath, Reply::Ok(PageJson(0, false)));
    Load fresh;
    EXPECT_EQ(LoadToEnd(fresh, "new"), "page=0&filter=new&sortBy=score&order=DESC");
}

// A page numbered with the largest 32-bit index cannot be followed: asking for the next would overflow.
TEST_F(Paging, APageAtTheLargestIndexIsTheLast) {
    server.On("GET", kPath, Reply::Ok(PageJson(std::numeric_limits<std::int32_t>::max(), false)));
    Load load;
    LoadToEnd(load);
    EXPECT_TRUE(load.completed);
    EXPECT_FALSE(manager.IsReadyForLoadingNextPage());
}
