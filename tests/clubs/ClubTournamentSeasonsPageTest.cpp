// The clubs panel's seasons page against the test's own game server: which finished season shows
// first, the history paged up to its row cap, a season change that drops the running request's
// answer, and the rows (escaped names, the own club highlighted, the avatar opening the shown club's
// card).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <mutex>
#include <string>
#include <vector>

#include "clubs/ClubsFixture.h"
#include "clubs/tournament/ClubTournamentDataSource.h"
#include "clubs/tournament/ClubTournamentSeasonsPage.h"

using namespace game;
using testsupport::Reply;

namespace {

const char* const kSeasons = "/rest/club-tournament/seasons/finished";
const std::string kHistory = "/rest/club-tournament/clubs/ranking/finished/seasons/";

std::string Seasons(int count) {
    nlohmann::json list = nlohmann::json::array();
    for (int s = 1; s <= count; ++s) list.push_back({{"season", s}, {"name", "Season " + std::to_string(s)}});
    return list.dump();
}

// The query value of a request's target.
int Param(const std::string& target, const std::string& name) {
    const auto at = target.find(name + "=");
    return at == std::string::npos ? -1 : std::stoi(target.substr(at + name.size() + 1));
}

// A history page of a season of `total` clubs, club k named "S{season} #{k}", at place k.
Reply HistoryPage(const testsupport::RecordedRequest& request, int total) {
    const auto season = request.path.substr(kHistory.size());
    const int page = Param(request.target, "page"), size = Param(request.target, "size");
    nlohmann::json content = nlohmann::json::array();
    for (int k = page * size + 1; k <= std::min(total, (page + 1) * size); ++k)
        content.push_back({{"clubId", k},
                           {"place", k},
                           {"collectedPoints", 1234.5},
                           {"clubName", "S" + season + " #" + std::to_string(k)},
                           {"clubAvatarId", 1},
                           {"clubCurrentLeague", {{"league", "GOLD"}, {"leagueLevel", 2}}}});
    return Reply::Ok(nlohmann::json{{"season", std::stoi(season)},
                                    {"rankingHistoryPage", {{"content", content}, {"number", page}, {"last", (page + 1) * size >= total}}}}
                         .dump());
}

class SeasonsPage : public clubstest::ClubsFixture {
protected:
    SeasonsPage() {
        server.On("GET", "/rest/clubs/leagues/list", Reply::Ok("[]"));
        server.On("GET", "/rest/clubs/leagues/ranking/global", Reply::Ok(R"({"content":[],"number":0,"last":true})"));
    }
    platform::Ref<ClubTournamentSeasonsPageController> Open(Reply userClub = Reply::Status(404, R"({"message":"no club","hash":"h"})")) {
        auto panel = OpenScreen(std::move(userClub));
        // As the lobby's managers, which outlast the scene's objects.
        if (!ClubTournamentDataSource::instanceExists())
            platform::GameObject::Create("ClubTournamentDataSource")->AddComponent<ClubTournamentDataSource>();
        return ShowTab<ClubTournamentSeasonsPageController>(panel, "SEASONS");
    }
    std::vector<std::string> HistoryTargets() const {
        std::vector<std::string> targets;
        for (const auto& request : server.Requests())
            if (request.path.rfind(kHistory, 0) == 0) targets.push_back(request.target);
        return targets;
    }
    // Scrolls the list to its bottom, as a drag to its end does.
    void ScrollToBottom(const platform::Ref<ClubTournamentSeasonsPageController>& page) {
        page->historyList->SetScrollOffset(page->historyList->ContentHeight());
        page->OnScrolled();
        frames.Tick(1);
    }
    static bool ShowsLoadingCell(const platform::Ref<ClubTournamentSeasonsPageController>& page) {
        const auto cell = page->historyList->RowAt(static_cast<int>(page->Rows().size()));
        const auto row = cell ? cell->GetComponent<ClubTournamentSeasonHistoryClubRow>() : nullptr;
        return row && row->IsLoadingCell();
    }
};

}  // namespace

// Catches the first season shown instead of the last, a single season that waits for a choice, and
// no season leaving anything but the loading cell (or asking for a history).
TEST_F(SeasonsPage, TheLastFinishedSeasonShowsFirst) {
    struct Case {
        int seasons;
        std::vector<std::string> history;
    };
    for (const auto& c : {Case{3, {kHistory + "3?size=20&page=0"}}, Case{1, {kHistory + "1?size=20&page=0"}}, Case{0, {}}}) {
        SCOPED_TRACE(c.seasons);
        server.On("GET", kSeasons, Reply::Ok(Seasons(c.seasons)).HeldUntilReleased());
        server.OnRequest("GET", kHistory + "1", [](const testsupport::RecordedRequest& r) { return HistoryPage(r, 5); });
        server.OnRequest("GET", kHistory + "3", [](const testsupport::RecordedRequest& r) { return HistoryPage(r, 5); });
        const auto before = server.RequestCount();
        auto page = Open();
        ASSERT_TRUE(page);
        auto dropdown = page->seasonsDropdown->seasonsDropdown;
        EXPECT_FALSE(dropdown->IsInteractable()) << "loading";
        EXPECT_EQ(dropdown->selectedText(), I18n::Get("LOADING") + "...");
        server.Release("GET", kSeasons);
        TickStillUntil([&] { return page->Seasons().has_value(); }, "the seasons");
        EXPECT_TRUE(dropdown->IsInteractable());
        EXPECT_EQ(dropdown->options().size(), static_cast<std::size_t>(c.seasons));
        if (c.seasons > 0) {
            TickStillUntil([&] { return page->LastPageLoaded(); }, "the season's clubs");
            EXPECT_EQ(page->SelectedSeason()->season, c.seasons);
            EXPECT_EQ(dropdown->value(), c.seasons - 1);
            EXPECT_EQ(page->Rows().size(), 5u);
            EXPECT_EQ(page->GetNumberOfCells(), 5);
        } else {
            frames.Tick(5);
            EXPECT_FALSE(page->SelectedSeason());
            EXPECT_EQ(page->GetNumberOfCells(), 1);
            EXPECT_TRUE(ShowsLoadingCell(page));
        }
        std::vector<std::string> history;
        for (const auto& request : server.Requests())
            if (request.order >= before && request.path.rfind(kHistory, 0) == 0) history.push_back(request.target);
        EXPECT_EQ(history, c.history);
    }
}

// Catches a list that stops before its cap, asks past it, counts the cap before a whole page is
// in, or keeps its loading cell once complete.
TEST_F(SeasonsPage, PagesComeAtTheBottomUpToTheRowCap) {
    struct Case {
        std::int32_t pageSize;
        std::size_t rows;
        std::size_t requests;
    };
    for (const auto& c : {Case{20, 100, 5}, Case{30, 120, 4}}) {
        SCOPED_TRACE(c.pageSize);
        server.On("GET", kSeasons, Reply::Ok(Seasons(1)).HeldUntilReleased());
        server.OnRequest("GET", kHistory + "1", [](const testsupport::RecordedRequest& r) { return HistoryPage(r, 500); });
        const auto before = HistoryTargets().size();
        auto page = Open();
        ASSERT_TRUE(page);
        page->pageSize = c.pageSize;
        server.Release("GET", kSeasons);
        for (std::size_t n = 1; n <= c.requests; ++n) {
            TickStillUntil([&] { return page->Rows().size() == std::min(c.rows, n * static_cast<std::size_t>(c.pageSize)); },
                           "the next page");
            EXPECT_EQ(page->LastPageLoaded(), n == c.requests);
            EXPECT_EQ(page->GetNumberOfCells(), static_cast<int>(page->Rows().size()) + (n < c.requests ? 1 : 0)) << n;
            ScrollToBottom(page);
        }
        frames.Tick(5);
        const auto targets = HistoryTargets();
        ASSERT_EQ(targets.size() - before, c.requests) << "nothing asked past the cap";
        EXPECT_EQ(targets.back(), kHistory + "1?size=" + std::to_string(c.pageSize) + "&page=" + std::to_string(c.requests - 1));
        EXPECT_EQ(page->Rows().size(), c.rows);
        EXPECT_EQ(page->GetNumberOfCells(), static_cast<int>(c.rows));
    }
}

// Catches a season change that keeps the running request, whose late answer would then mix the
// previous season's clubs into the list.
TEST_F(SeasonsPage, ASeasonChangeDropsTheRunningRequestsAnswer) {
    server.On("GET", kSeasons, Reply::Ok(Seasons(3)));
    server.On("GET", kHistory + "3", Reply::Ok("{}").HeldUntilReleased());
    server.OnRequest("GET", kHistory + "1", [](const testsupport::RecordedRequest& r) { return HistoryPage(r, 3); });
    auto page = Open();
    ASSERT_TRUE(page);
    TickUntilRequested("GET", kHistory + "3", 1, "the last season's clubs");
    EXPECT_TRUE(ClubTournamentDataSource::LoadingEndedSeasonData());
    ASSERT_TRUE(page->seasonsDropdown->seasonsDropdown->SetValue(0));
    TickStillUntil([&] { return page->LastPageLoaded(); }, "the first season's clubs");
    server.Release("GET", kHistory + "3");
    frames.Tick(10);
    ASSERT_EQ(page->Rows().size(), 3u);
    for (const auto& row : page->Rows()) EXPECT_EQ(row.clubName.rfind("S1 #", 0), 0u) << row.clubName;
    EXPECT_EQ(page->SelectedSeason()->season, 1);
}

// Catches a name entering rich text unescaped, the own club not highlighted, rows not alternating
// by place, points in another format, and a recycled row's avatar opening the club it showed before.
TEST_F(SeasonsPage, RowsShowTheirClubAsTypedAndOpenItsCard) {
    server.On("GET", kSeasons, Reply::Ok(Seasons(1)));
    server.OnRequest("GET", kHistory + "1", [](const testsupport::RecordedRequest& r) {
        auto reply = nlohmann::json::parse(HistoryPage(r, 3).body);
        reply["rankingHistoryPage"]["content"][0]["clubName"] = "<color=red>X";
        return Reply::Ok(reply.dump());
    });
    server.On("GET", "/rest/clubs/get/2", Reply::Ok(clubstest::ClubJson(2, "Second", 2)));
    auto page = Open(Reply::Ok(R"({"club":)" + clubstest::ClubJson(3, "Mine", 2) + R"(,"clubMemberRoleResponse":{"role":"MEMBER"}})"));
    ASSERT_TRUE(page);
    TickStillUntil([&] { return page->LastPageLoaded(); }, "the clubs");
    frames.Tick(2);
    auto row = [&](int index) { return page->historyList->RowAt(index)->GetComponent<ClubTournamentSeasonHistoryClubRow>(); };
    EXPECT_EQ(row(0)->clubNameText->parsedText(), "<color=red>X");
    EXPECT_EQ(row(0)->pointsText->text(), "1,234.5");
    auto colour = [&](int index) { return row(index)->background->backgroundImage->color(); };
    EXPECT_FALSE(colour(0) == colour(1)) << "places 1 and 2 alternate";
    EXPECT_TRUE(colour(2) == row(2)->background->highlightedStandardBackgroundColor) << "the own club";

    // The rows recycled and filled again in another order: the second row's avatar opens the club it
    // shows now.
    page->historyList->ReloadData();
    frames.Tick(2);
    ASSERT_TRUE(Click(row(1)->clubAvatar->avatarButton));
    TickUntilRequested("GET", "/rest/clubs/get/2", 1, "the second club's card");
}
