// The club tournament's lobby entry and window against the test's own game server, on the test
// clock: when the button and its badge show, the header's states, the collection with its popup,
// celebration and refusals, the club tab, and the pages: bands of places, the paged rankings with
// their recycled rows, names as typed, and replies that do not fit their records.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "clubs/ClubsFixture.h"
#include "clubs/tournament/ClubTournamentDataSource.h"
#include "clubs/tournament/ClubTournamentTemplates.h"
#include "foundation/time/AbsoluteTime.h"
#include "foundation/time/TimeSpanExtensions.h"
#include "ui/windows/UiBuilders.h"
#include "ui/rewards/RewardsWindow.h"

using namespace game;
using testsupport::Reply;

namespace {

const char* const kClubs = "/rest/club-tournament/clubs/ranking";
const char* const kMembers = "/rest/club-tournament/club-members/ranking";
const char* const kRewards = "/rest/club-tournament/rewards";
const char* const kToCollect = "/rest/club-tournament/rewards/to-collect";
const char* const kCollect = "/rest/club-tournament/rewards/collect";
constexpr std::int64_t kHour = 3'600'000;

nlohmann::json Components(int count) {
    auto list = nlohmann::json::array();
    for (int i = 0; i < count; ++i) list.push_back({{"type", i % 2 ? "TOKENS" : "COINS"}, {"value", 100 + i}});
    return {{"components", list}};
}

std::string ClubsPage(int number, int rows, bool last, std::optional<std::int64_t> own = std::nullopt) {
    auto content = nlohmann::json::array();
    for (int i = 0; i < rows; ++i) {
        const auto id = number * 100 + i + 1;
        content.push_back({{"clubId", id},
                           {"place", number * rows + i + 1},
                           {"clubName", "Club " + std::to_string(id)},
                           {"collectedPoints", 12345.0},
                           {"clubLeague", {{"league", "GOLD"}, {"leagueLevel", 3}}},
                           {"clubCurrentLeague", {{"league", "GOLD"}, {"leagueLevel", 3}}},
                           {"clubAvatarId", 2}});
    }
    nlohmann::json page{{"rankingPage", {{"content", content}, {"number", number}, {"last", last}}}};
    if (own) page["clubRankingPlace"] = {{"clubId", *own}, {"place", 40}, {"clubName", "Mine"}};
    return page.dump();
}

std::string SeasonReward(bool reward, bool distributing) {
    nlohmann::json answer{{"season", 3}, {"isRewardGivingInProgress", distributing}};
    if (reward) answer["reward"] = Components(1);
    return answer.dump();
}

class TournamentWindow : public clubstest::ClubsFixture {
protected:
    TournamentWindow() {
        platform::GameObject::Create("ClubTournamentDataSource")->AddComponent<ClubTournamentDataSource>();
        Profile().id = 17;
        GameData::User()->gameSettings.emplace();
        server.On("GET", kRewards, Reply::Ok(R"({"rewards":[]})"));
        server.On("GET", kClubs, Reply::Ok(ClubsPage(0, 3, true)));
        server.On("GET", kMembers, Reply::Ok(R"({"membersRankingPage":{"content":[],"last":true}})"));
        server.On("GET", kToCollect, Reply::Ok(SeasonReward(false, false)));
        Season(kNow - kHour, kNow + 90 * 60'000);
    }
    ~TournamentWindow() override {
        GameData::ClubTournamentStartTime().reset();
        GameData::ClubTournamentEndTime().reset();
    }
    static void Season(std::optional<std::int64_t> start, std::optional<std::int64_t> end) {
        GameData::ClubTournamentStartTime() = start;
        GameData::ClubTournamentEndTime() = end;
    }
    platform::Ref<ClubTournamentWindow> Open() {
        WindowsSpawner::instance()->CloseAllWindows();
        frames.Tick(2);
        EXPECT_TRUE(WindowsSpawner::OpenClubTournament());
        frames.Tick(2);
        auto window = Find<ClubTournamentWindow>();
        TickStillUntil([] { return !ClubTournamentDataSource::LoadingRankingPage(); }, "the first clubs page");
        frames.Tick(2);
        return window;
    }
    platform::Ref<ClubTournamentMainMenuController> Entry() {
        auto canvas = platform::GameObject::Create("MainMenu");
        game::ui::Stretch(canvas);
        auto entry = AddClubTournamentLobbyEntry(canvas, {});
        frames.Tick(2, 0);  // no time passes: "now" is the moment the case set
        return entry;
    }
    static std::string Header(const platform::Ref<ClubTournamentWindow>& window) {
        // Every page's header is the same; one text sums one up.
        std::string seen;
        for (const auto& header : window->pageHeaders) {
            std::string one = header->rightSubtitleText->text() + "|";
            one += header->leftTitleContainer->activeSelf() ? header->leftSubtitleText->text() + "|" + header->leftTitleText->text()
                                                            : std::string("-");
            one += header->collectRewardButton->gameObject().activeSelf() ? "|collect" : "";
            if (!seen.empty() && seen != one) return "headers differ: " + seen + " / " + one;
            seen = one;
        }
        return seen;
    }
    void SelectTab(const std::string& name) {
        EnsureSound();
        for (const auto& tab : frames.engine().FindObjectsOfType<TabMenuButton>())
            if (tab->gameObject().name() == name) {
                ASSERT_TRUE(Click(tab->button)) << name;
            }
        frames.Tick(2);
    }
    void ScrollToEnd(const platform::Ref<KvScrollRect>& scroll) {
        scroll->SetVerticalNormalizedPosition(0.5f);
        frames.Tick(1);
        scroll->SetVerticalNormalizedPosition(0);
        frames.Tick(2);
    }
};

// Catches a button shown before the season, hidden by its end, a reward asked for while the season
// runs or at its very end, or a badge that does not follow the answer.
TEST_F(TournamentWindow, TheLobbyButtonShowsFromTheStartAndItsBadgeWhenARewardWaits) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> start, end;
        const char* waiting;  // the to-collect answer; nullptr: never asked
        bool shown, badge;
    };
    const auto reward = SeasonReward(true, false), none = SeasonReward(false, false);
    const Case cases[] = {
        {"started, no end known", kNow - kHour, std::nullopt, nullptr, true, false},
        {"not yet started", kNow + kHour, kNow + 2 * kHour, nullptr, false, false},
        {"now is the end", kNow - kHour, 0, nullptr, true, false},
        {"ended, a reward waits", kNow - 2 * kHour, kNow - kHour, reward.c_str(), true, true},
        {"ended, nothing waits", kNow - 2 * kHour, kNow - kHour, none.c_str(), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Season(c.start, c.end == 0 ? AbsoluteTime::GetUTCTimeMillis() : c.end);
        if (c.waiting) server.On("GET", kToCollect, Reply::Ok(c.waiting).HeldUntilReleased());
        const auto asked = RequestsFor("GET", kToCollect);
        auto entry = Entry();
        if (c.waiting) {
            TickUntilRequested("GET", kToCollect, asked + 1, "the waiting reward");
            // The answer decides the badge, whatever it showed before.
            entry->UpdateActivityIndicatorState(!c.badge);
            server.Release("GET", kToCollect);
            TickStillUntil([&] { return entry->activityBadge->activeSelf() == c.badge; }, "the badge");
        }
        frames.Tick(3);
        if (!c.waiting) {
            EXPECT_EQ(RequestsFor("GET", kToCollect), asked) << "no reward asked for";
        }
        EXPECT_EQ(entry->tournamentWindowButtonContainer->activeSelf(), c.shown);
        EXPECT_EQ(entry->activityBadge->activeSelf(), c.badge);
        platform::GameObject::Destroy(entry->gameObject().ref());
        frames.Tick(1);
    }
    Season(kNow - kHour, kNow + kHour);
    auto entry = Entry();
    ASSERT_TRUE(Click(entry->tournamentWindowButton));
    frames.Tick(2);
    EXPECT_TRUE(Find<ClubTournamentWindow>());
}

// Catches a header that misses a state: the countdown not drawn at once, the ended state without
// its title, a collect button offered while rewards are still handed out, or a window opened from a
// promotion before the season's start shown as running.
TEST_F(TournamentWindow, TheHeaderShowsTheSeasonsState) {
    struct Case {
        const char* name;
        std::int64_t start, end;
        std::string waiting;
        std::string header;
    };
    const std::string left = TimeSpanExtensions::StandardFormat(std::chrono::minutes(90));
    const Case cases[] = {
        {"running", kNow - kHour, kNow + 90 * 60'000 + 30'000, "", "Club tournament|Time left|" + left},
        {"ended, nothing waits", kNow - 2 * kHour, kNow - kHour, SeasonReward(false, false), "Club tournament ended|-"},
        {"ended, a reward waits", kNow - 2 * kHour, kNow - kHour, SeasonReward(true, false), "Club tournament ended|-|collect"},
        {"distributing", kNow - 2 * kHour, kNow - kHour, SeasonReward(true, true),
         "Club tournament ended|Rewards distribution|Proceeding..."},
        {"before the start", kNow + kHour, kNow + 2 * kHour, SeasonReward(false, false), "Club tournament ended|-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Season(c.start, c.end);
        if (!c.waiting.empty()) server.On("GET", kToCollect, Reply::Ok(c.waiting));
        const auto asked = RequestsFor("GET", kToCollect);
        auto window = Open();
        if (!c.waiting.empty()) TickUntilRequested("GET", kToCollect, asked + 1, "the waiting reward");
        frames.Tick(3);
        EXPECT_EQ(Header(window), c.header);
        if (c.waiting.empty()) {
            EXPECT_EQ(RequestsFor("GET", kToCollect), asked);
        }
    }
}

// Catches a second collection sent by a quick second tap, balances or level changed before the
// popup is closed, a badge left on after the collection, or a celebration missing after it.
TEST_F(TournamentWindow, ACollectionPaysOnceAndChangesBalancesOnlyAfterThePopup) {
    Season(kNow - 2 * kHour, kNow - kHour);
    server.On("GET", kToCollect, Reply::Ok(SeasonReward(true, false)));
    auto entry = Entry();
    TickStillUntil([&] { return entry->activityBadge->activeSelf(); }, "the badge");
    server.On("POST", kCollect,
              Reply::Ok(R"({"claimedReward":{"components":[{"type":"COINS","value":3000}]},
                           "updatedUser":{"id":17,"profile":{"id":17,"coins":8000,"level":6},"misc":{},"gameSettings":{}},
                           "levelUpdate":{"coins":50,"tokens":1}})")
                  .HeldUntilReleased());
    auto window = Open();
    TickStillUntil([&] { return window->pageHeaders[0]->collectRewardButton->gameObject().activeSelf(); }, "the button");
    const auto button = window->pageHeaders[0]->collectRewardButton;
    ASSERT_TRUE(Click(button));
    ASSERT_TRUE(Click(button));
    TickUntilRequested("POST", kCollect, 1, "the collection");
    EXPECT_TRUE(LoadingScreenManager::IsShown());
    server.Release("POST", kCollect);
    TickStillUntil([&] { return static_cast<bool>(window->ShownRewardsWindow()); }, "the popup");
    frames.Tick(3);
    EXPECT_EQ(RequestsFor("POST", kCollect), 1u);
    EXPECT_FALSE(entry->activityBadge->activeSelf());
    EXPECT_EQ(Profile().coins.Value(), 5000) << "not before the popup is closed";
    EXPECT_EQ(GameData::User()->LastLevelUpReward, (PrizeResources{50, 1}));
    for (const auto& header : window->pageHeaders) {
        EXPECT_FALSE(header->collectRewardButton->interactable());
        EXPECT_EQ(header->collectRewardButtonText->text(), "Collected");
    }
    ASSERT_TRUE(Click(window->ShownRewardsWindow()->collectButton));
    TickUntil([&] { return static_cast<bool>(window->ShownLevelUpEffect()); }, "the celebration");
    EXPECT_EQ(Profile().coins.Value(), 8000);
    EXPECT_EQ(window->ShownLevelUpEffect()->Level(), 6);
    EXPECT_FALSE(window->GetComponent<ClubTournamentWindowController>()->PendingUserUpdate());
}

// Catches a collection refused for good that keeps the dimming screen up for ever or locks the
// button: the player reads the server's message and may tap again.
TEST_F(TournamentWindow, ACollectionRefusedForGoodSaysWhyAndLeavesTheButtonUsable) {
    Season(kNow - 2 * kHour, kNow - kHour);
    server.On("GET", kToCollect, Reply::Ok(SeasonReward(true, false)));
    server.On("POST", kCollect, Reply::Status(409, R"({"message":"Already collected","hash":"h1"})"));
    auto window = Open();
    TickStillUntil([&] { return window->pageHeaders[0]->collectRewardButton->gameObject().activeSelf(); }, "the button");
    ASSERT_TRUE(Click(window->pageHeaders[0]->collectRewardButton));
    TickStillUntil([&] { return !DialogMessage().empty(); }, "the refusal");
    frames.Advance(1);
    EXPECT_FALSE(LoadingScreenManager::IsShown());
    EXPECT_NE(DialogMessage().find("Already collected"), std::string::npos) << DialogMessage();
    EXPECT_EQ(RequestsFor("POST", kCollect), 1u);
    CloseDialogs();
    EXPECT_TRUE(window->pageHeaders[0]->collectRewardButton->IsInteractable());
    ASSERT_TRUE(Click(window->pageHeaders[0]->collectRewardButton));
    TickUntilRequested("POST", kCollect, 2, "the second try");
}

// Catches the club tab showing a club the player does not have, a member page asked for without
// one, or a club name that enters the tab's rich text as markup.
TEST_F(TournamentWindow, TheClubTabFollowsMembership) {
    auto window = Open();
    EXPECT_TRUE(window->clubTabIcon->activeSelf());
    EXPECT_FALSE(window->clubArmContainer->activeSelf());
    EXPECT_TRUE(window->clubMembersRankingPage->noClubText->activeSelf());
    EXPECT_EQ(RequestsFor("GET", kMembers), 0u);

    SetOwnClub(7);
    Profile().club->name = "<color=red>X";
    window = Open();
    TickUntilRequested("GET", kMembers, 1, "the members' first page");
    EXPECT_FALSE(window->clubTabIcon->activeSelf());
    EXPECT_TRUE(window->clubArmContainer->activeSelf());
    EXPECT_EQ(window->clubTabText->text(), platform::EscapeRichText("<color=red>X"));
    EXPECT_FALSE(window->clubMembersRankingPage->noClubText->activeSelf());
}

// Catches a band drawn with the wrong place (a podium for 4 - 10, no "+" for an open band), a row
// of more than seven rewards without its button, or the player's band not pinned.
TEST_F(TournamentWindow, TheRewardsPageDrawsEveryBand) {
    nlohmann::json rewards = nlohmann::json::array();
    struct Band {
        int from;
        std::optional<int> to;
        int components;
        int podium;  // the podium picture's place, 0 for none
        const char* text;
        std::size_t views;
        bool more;
    };
    const Band bands[] = {{1, 1, 9, 1, nullptr, 7, true}, {2, 2, 7, 2, nullptr, 7, false},
                          {3, 3, 1, 3, nullptr, 1, false}, {4, 10, 2, 0, "4 - 10", 2, false},
                          {11, std::nullopt, 3, 0, "11+", 3, false}};
    for (const auto& b : bands)
        rewards.push_back({{"startingPlace", b.from}, {"finalPlace", b.to ? nlohmann::json(*b.to) : nlohmann::json()},
                           {"reward", Components(b.components)}});
    server.On("GET", kRewards,
              Reply::Ok(nlohmann::json{{"rewards", rewards}, {"currentUserReward", rewards[3]}}.dump()));
    auto window = Open();
    auto page = window->rewardsPage;
    TickStillUntil([&] { return page->Rows().size() == 5; }, "the bands");
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(bands[i].from);
        const auto& row = page->Rows()[i];
        const auto& place = *row->place;
        EXPECT_EQ(place.placeIcon->gameObject().activeSelf(), bands[i].podium > 0);
        if (bands[i].podium) {
            EXPECT_EQ(place.placeIcon->sprite(), place.podiumImages[bands[i].podium - 1]);
        }
        EXPECT_EQ(place.placeTextContainer->activeSelf(), bands[i].text != nullptr);
        if (bands[i].text) {
            EXPECT_EQ(place.placeText->text(), bands[i].text);
        }
        EXPECT_EQ(row->RewardViews().size(), bands[i].views);
        EXPECT_EQ(row->moreRewardsButtonContainer->activeSelf(), bands[i].more);
        EXPECT_EQ(row->mainBackground->backgroundImage->color(),
                  i == 3 ? row->mainBackground->highlightedStandardBackgroundColor : row->mainBackground->standardBackgroundColor);
    }
    EXPECT_TRUE(page->currentUserClubRow->gameObject().activeSelf());
    EXPECT_EQ(page->currentUserClubRow->place->placeText->text(), "4 - 10");

    // The first band's more-rewards button lists all nine.
    SelectTab("RewardsTab");
    ASSERT_TRUE(Click(page->Rows()[0]->moreRewardsButton));
    frames.Tick(2);
    EXPECT_TRUE(Find<AllRewardsDialog>());

    const auto& place = page->Rows()[4]->place;
    place->SetPlace(5, 5);
    EXPECT_EQ(place->placeText->text(), "5");
    EXPECT_FALSE(place->placeIcon->gameObject().activeSelf());
}

// Catches a ranking that asks again after its last page or keeps its loading row, a page appended
// that moves what the player sees, and a second opening that goes on from the first one's page.
TEST_F(TournamentWindow, TheClubsRankingPagesAtItsEndUntilTheLastPage) {
    server.OnSequence("GET", kClubs, {Reply::Ok(ClubsPage(0, 20, false)), Reply::Ok(ClubsPage(1, 20, true))});
    auto window = Open();
    auto page = window->rankingPage;
    auto& list = *page->scroller->listView;
    EXPECT_EQ(list.RowAt(0)->GetComponent<ClubTournamentClubRow>()->clubNameText->text(), "Club 1");
    EXPECT_EQ(page->scroller->GetRowCount(list), 21) << "the loading row ends the list";
    ScrollToEnd(page->scrollRect);
    TickUntilRequested("GET", kClubs, 2, "the second page");
    TickStillUntil([&] { return page->scroller->Data().size() == 40; }, "the second page shown");
    EXPECT_EQ(page->scroller->GetRowCount(list), 40);
    EXPECT_GT(list.ScrollOffset(), 0.0f) << "the view stays where it was";
    ScrollToEnd(page->scrollRect);
    frames.Advance(3);
    EXPECT_EQ(RequestsFor("GET", kClubs), 2u);

    server.On("GET", kClubs, Reply::Ok(ClubsPage(0, 20, true)));
    Open();
    TickUntilRequested("GET", kClubs, 3, "the first page again");
    std::string lastTarget;
    for (const auto& request : server.Requests())
        if (request.path == kClubs) lastTarget = request.target;
    EXPECT_EQ(lastTarget, std::string(kClubs) + "?page=0");
}

// Catches a recycled row whose avatar still opens the card of the club it showed first, and club
// names that enter rich text as markup. The player's club is highlighted and pinned.
TEST_F(TournamentWindow, ARecycledRowOpensTheCardOfTheClubItShowsNow) {
    SetOwnClub(105);
    auto rows = nlohmann::json::parse(ClubsPage(1, 20, true, 105));
    rows["rankingPage"]["content"][0]["clubName"] = "<color=red>X";
    rows["rankingPage"]["content"][1]["collectedPoints"] = nullptr;
    server.On("GET", kClubs, Reply::Ok(rows.dump()));
    auto window = Open();
    auto page = window->rankingPage;
    auto& list = *page->scroller->listView;
    auto first = list.RowAt(0)->GetComponent<ClubTournamentClubRow>();
    EXPECT_EQ(first->clubNameText->text(), platform::EscapeRichText("<color=red>X"));
    EXPECT_EQ(first->pointsText->text(), "12,345");
    EXPECT_EQ(list.RowAt(1)->GetComponent<ClubTournamentClubRow>()->pointsText->text(), "");
    EXPECT_EQ(first->leagueText->text(), (ClubLeagueKey{League::GOLD, 3}.GetLeagueName()));
    auto own = list.RowAt(4)->GetComponent<ClubTournamentClubRow>();
    EXPECT_EQ(own->mainBackground->backgroundImage->color(), own->mainBackground->highlightedStandardBackgroundColor);
    EXPECT_TRUE(page->currentUserClubRow->gameObject().activeSelf());

    // The first row's object, once scrolled away, comes back for a later club.
    const auto firstObject = list.RowAt(0);
    ScrollToEnd(page->scrollRect);
    const auto [from, to] = list.VisibleRange();
    ASSERT_EQ(to, 20);
    int reusedAt = -1;
    for (int i = from; i < to; ++i)
        if (list.RowAt(i) == firstObject) reusedAt = i;
    ASSERT_GT(reusedAt, 0) << "rows are reused";
    EXPECT_LT(list.RowsCreated(), 20u);
    auto reused = firstObject->GetComponent<ClubTournamentClubRow>();
    const auto id = 101 + reusedAt;
    ASSERT_EQ(reused->ClubId(), id);
    const auto card = "/rest/clubs/get/" + std::to_string(id);
    server.On("GET", card, Reply::Ok(clubstest::ClubJson(id, "Club", 4)));
    ASSERT_TRUE(Click(reused->clubAvatar->avatarButton));
    TickUntilRequested("GET", card, 1, "the card of the club the row shows now");
    EXPECT_EQ(RequestsFor("GET", "/rest/clubs/get/101"), 0u);
}

// Catches member rows that show negative points as a number, drop the level's label, or open the
// profile of the member a recycled row showed first.
TEST_F(TournamentWindow, MemberRowsShowTheirMember) {
    SetOwnClub(7);
    auto content = nlohmann::json::array();
    for (int i = 0; i < 20; ++i)
        content.push_back({{"userId", 200 + i}, {"place", i + 1}, {"collectedPoints", i == 1 ? -1.0 : 1500.0},
                           {"userName", i == 0 ? "<b>Ann" : "P" + std::to_string(i)}, {"userLevel", 12}});
    server.On("GET", kMembers,
              Reply::Ok(nlohmann::json{{"membersRankingPage", {{"content", content}, {"last", true}}},
                                       {"userRankingPlace", content[3]}}
                            .dump()));
    auto window = Open();
    auto page = window->clubMembersRankingPage;
    TickStillUntil([&] { return page->scroller->Data().size() == 20; }, "the members");
    frames.Tick(2);
    auto& list = *page->scroller->listView;
    auto first = list.RowAt(0)->GetComponent<ClubTournamentClubMemberRow>();
    EXPECT_EQ(first->memberNameText->text(), platform::EscapeRichText("<b>Ann"));
    EXPECT_EQ(first->levelText->text(), "Level: 12");
    EXPECT_EQ(first->pointsText->text(), "1,500");
    EXPECT_EQ(list.RowAt(1)->GetComponent<ClubTournamentClubMemberRow>()->pointsText->text(), "?");
    EXPECT_TRUE(page->currentUserClubRow->gameObject().activeSelf());
    EXPECT_EQ(page->currentUserClubRow->MemberId(), 203);

    SelectTab("MembersTab");
    page->scroll->SetVerticalNormalizedPosition(0);
    frames.Tick(3);
    auto last = list.RowAt(19)->GetComponent<ClubTournamentClubMemberRow>();
    ASSERT_EQ(last->MemberId(), 219);
    WindowsSpawner::instance()->playerProfileWindow = platform::Template<IPlayerProfileWindow>::Of<clubstest::ProfileStandIn>(
        [](const platform::Ref<platform::GameObject>& parent) {
            return platform::GameObject::Create("ProfileStandIn", parent)->AddComponent<clubstest::ProfileStandIn>();
        });
    clubstest::ProfileStandIn::shown.reset();
    ASSERT_TRUE(Click(last->profileButton));
    frames.Tick(2);
    EXPECT_EQ(clubstest::ProfileStandIn::shown, 219);
}

// Catches a reply that does not fit its record read as an empty table or a page of default rows:
// it is logged naming the record and the window stays as it was.
TEST_F(TournamentWindow, BadRepliesAreLoggedNamingTheRecordAndChangeNothing) {
    server.On("GET", kRewards, Reply::Ok(R"({"rewards":[{"startingPlace":"first"}]})"));
    server.On("GET", kClubs, Reply::Ok(R"({"rankingPage":{"content":[{"clubId":1,"clubLeague":{"league":"PLATINUM"}}]}})"));
    auto window = Open();
    frames.Tick(3);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Exception, "ClubTournamentUserRewardResponse"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Exception, "ClubTournamentRankingPageResponse"));
    EXPECT_TRUE(window->rewardsPage->progressBar->activeSelf());
    EXPECT_TRUE(window->rewardsPage->Rows().empty());
    EXPECT_TRUE(window->rankingPage->scroller->Data().empty());
    EXPECT_FALSE(ClubTournamentDataSource::LoadingRankingPage());
}

}  // namespace
