// The clubs panel's pages against the test's own game server: the clubs list with its paging,
// sorting and the join rules, club creation with its name rule and price, the ranking with its
// league list, marks, places and search, and the development page with donations and upgrades.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "clubs/ClubsFixture.h"
#include "clubs/pages/ClubDevelopmentPage.h"
#include "clubs/pages/ClubsListPage.h"
#include "clubs/pages/ClubsRankingPage.h"
#include "clubs/pages/CreateClubPage.h"
#include "foundation/json/JsonSettings.h"

using namespace game;
using testsupport::Reply;

namespace {

// The JSON library escapes the name here, so markup or quotes may be passed. The default league,
// GOLD 2, is one of the tiers in kLeagues.
std::string ListClub(std::int64_t id, const std::string& name, const std::string& status, int members, int max,
                     const std::string& league = "GOLD", int leagueLevel = 2) {
    return nlohmann::json{{"id", id},
                          {"name", name},
                          {"avatarId", 1},
                          {"level", 4},
                          {"membersCount", members},
                          {"maxMembersCount", max},
                          {"status", status},
                          {"leader", "Ann"},
                          {"leaderId", 5},
                          {"leagueMember", {{"league", {{"league", league}, {"leagueLevel", leagueLevel}}}, {"leaguePoints", 1}}}}
        .dump();
}

// Each row is JSON text and is parsed first, so that it nests as an object and not as a quoted
// string. With last set to false the client may ask for number + 1.
std::string PageOf(const std::vector<std::string>& rows, int number, bool last) {
    nlohmann::json content = nlohmann::json::array();
    for (const auto& row : rows) content.push_back(nlohmann::json::parse(row));
    return nlohmann::json{{"content", content}, {"number", number}, {"last", last}}.dump();
}

// The position is what the server claims, and tests choose values unlike the row's place in the
// list to see which one is shown. A clubId of -1 marks an entry without a club.
std::string Entry(std::int64_t clubId, const std::string& name, int position, const std::string& league = "BRONZE", int level = 1) {
    return nlohmann::json{{"clubId", clubId},         {"rankingPosition", position}, {"clubName", name},
                          {"clubLevel", 3},           {"leagueId", {{"league", league}, {"leagueLevel", level}}},
                          {"leaguePoints", 1234.0},   {"rankingPoints", 98765.0},  {"clubLeaderName", "Ann"},
                          {"clubLeaderId", 5},        {"clubMembersCount", 4},     {"clubMaxMembersCount", 20}}
        .dump();
}

// The tiers run from lowest to highest, the reverse of the order the page shows. With bounds 1 and
// 2, place 1 goes up, place 2 stays and place 3 goes down.
const char* const kLeagues = R"([{"id":{"league":"BRONZE","leagueLevel":1},"promotionBound":1,"demotionBound":2},
                                 {"id":{"league":"SILVER","leagueLevel":1},"promotionBound":1,"demotionBound":2},
                                 {"id":{"league":"GOLD","leagueLevel":2},"promotionBound":3,"demotionBound":10}])";

const char* const kNoClub = R"({"message":"no club","hash":"h"})";

// Both arguments are raw JSON. The role may leave out its permission flags, as the member tests
// do.
std::string UserClub(const std::string& club, const std::string& role) {
    return R"({"club":)" + club + R"(,"clubMemberRoleResponse":)" + role + "}";
}

class ClubPages : public clubstest::ClubsFixture {
protected:
    // The ranking page is the one that opens with the screen and it needs the league list, so each
    // test gets this reply. A test can replace it before OpenScreen.
    ClubPages() { server.On("GET", "/rest/clubs/leagues/list", Reply::Ok(kLeagues)); }

    // The player's profile as the server answers it, in the club given (or none).
    std::string ProfileWith(const std::string& club) {
        // The profile is copied at the moment of the call. Set coins, level or club first, or the
        // answer will carry the old values back to the client.
        auto json = nlohmann::json::parse(JsonSettings::Serialize(Profile()));
        // An empty text becomes a JSON null, which is a profile without a club.
        json["club"] = club.empty() ? nlohmann::json() : nlohmann::json::parse(club);
        return json.dump();
    }
    // Matches on the path without its query and gives back the full targets in order of arrival,
    // so index 1 is the second request. The HTTP method is not compared.
    std::vector<std::string> Targets(const std::string& path) const {
        std::vector<std::string> targets;
        for (const auto& request : server.Requests())
            if (request.path == path) targets.push_back(request.target);
        return targets;
    }
    // An empty string stands for no dialog, which lets tests wait for one or check that none came.
    std::string Dialog() {
        auto dialog = Find<DialogWindow>();
        return dialog && dialog->messageText ? dialog->messageText->text() : std::string();
    }
};

// Rows of the list.
std::vector<bool> JoinShown(const platform::Ref<ClubsListController>& page) {
    std::vector<bool> shown;
    for (const auto& row : page->Rows()) shown.push_back(row->joinButton->gameObject().activeSelf());
    return shown;
}

}  // namespace

// Catches a first page never asked for, join buttons on full, closed or the own club, a page asked
// twice for one arrival at the end, and the end asking on after the last page.
TEST_F(ClubPages, TheListAsksPageByPageAndShowsJoinOnlyWhereAPlayerCanJoin) {
    auto panel = OpenScreen(Reply::Status(404, kNoClub));
    // The replies are used in turn: four rows with more to come, then one row marked as the last
    // page.
    server.OnSequence("GET", "/rest/clubs/list",
                      {Reply::Ok(PageOf({ListClub(1, "<b>Open</b>", "OPEN", 3, 20), ListClub(2, "Full", "OPEN", 20, 20),
                                         ListClub(3, "Shut", "CLOSED", 3, 20), ListClub(4, "Apply", "APPLICATION", 3, 20)},
                                        0, false)),
                       Reply::Ok(PageOf({ListClub(5, "More", "OPEN", 1, 20)}, 1, true))});
    auto page = ShowTab<ClubsListController>(panel, "CLUBS_LIST");
    ASSERT_TRUE(page);
    // Nothing has been scrolled yet, so the page must ask for its first rows by itself.
    TickUntilRequested("GET", "/rest/clubs/list", 1, "page 0 on the first layout");
    TickStillUntil([&] { return page->Rows().size() == 4; }, "the first page");
    EXPECT_EQ(Targets("/rest/clubs/list")[0], "/rest/clubs/list?filter=&sortBy=&order=&page=0");
    // Club 1 has room at 3 of 20, club 2 is full at 20 of 20 and club 3 is closed. Club 4 takes
    // applications, which also counts as joinable.
    EXPECT_EQ(JoinShown(page), (std::vector<bool>{true, false, false, true}));
    // The name holds rich text tags, which must show as plain characters and not format the row.
    EXPECT_EQ(page->Rows()[0]->nameText->text(), platform::EscapeRichText("<b>Open</b>"));
    EXPECT_EQ(page->Rows()[3]->statusText->text(), I18n::Get("CLUB_STATUS_APPLICATION"));

    // A y of 0 is the end of the list. The view leaves the middle, arrives at the end and reports
    // the end again; the two reports are one arrival and may ask for one page.
    for (float y : {0.5f, 0.0f, 0.0f}) page->OnScrolled({0, y});
    TickUntilRequested("GET", "/rest/clubs/list", 2, "page 1");
    TickStillUntil([&] { return page->Rows().size() == 5; }, "the last page");
    EXPECT_EQ(Targets("/rest/clubs/list")[1], "/rest/clubs/list?filter=&sortBy=&order=&page=1");
    // Going back to 0.5 makes the next 0 a new arrival, so only the last flag of page 1 can hold
    // the request back. The five frames give a wrong request time to show up.
    for (float y : {0.5f, 0.0f}) page->OnScrolled({0, y});
    frames.Tick(5);
    EXPECT_EQ(RequestsFor("GET", "/rest/clubs/list"), 2u) << "nothing after the last page";

    // The player's own club stands out and offers no join.
    const auto own = Club::Parse(ListClub(1, "Open", "OPEN", 3, 20));
    // This club is open with 3 of 20 members and its row offered a join above, so being the
    // player's own is all that can hide the button now.
    Profile().club = own;
    auto row = page->Rows()[0];
    // The row was filled before the profile had a club, so it is filled again to take the change
    // in.
    row->Init(own, 0);
    EXPECT_FALSE(row->joinButton->gameObject().activeSelf());
    EXPECT_EQ(row->background->color(), row->currentClubColor);
}

// Catches a sort that keeps the old rows, asks nothing while a page loads, or lets that late page
// join the sorted list.
TEST_F(ClubPages, ASortWhileAPageLoadsEmptiesTheListAndAsksPage0OnceThatRequestEnds) {
    auto panel = OpenScreen(Reply::Status(404, kNoClub));
    // The first answer is held back, which keeps page 0 loading while the test sorts. Both answers
    // hold one row, and the names tell which of them reached the list.
    server.OnSequence("GET", "/rest/clubs/list",
                      {Reply::Ok(PageOf({ListClub(1, "Late", "OPEN", 3, 20)}, 0, true)).HeldUntilReleased(),
                       Reply::Ok(PageOf({ListClub(2, "Sorted", "OPEN", 3, 20)}, 0, true))});
    auto page = ShowTab<ClubsListController>(panel, "CLUBS_LIST");
    TickUntilRequested("GET", "/rest/clubs/list", 1, "page 0");
    auto header = page->table->headerRow->gameObject().FindChild("Header_column_level");
    ASSERT_TRUE(header);
    // The tap falls while the first request is still open, so the sort has to be remembered until
    // that request ends.
    Tap(*header->ref());
    frames.Tick(3);
    EXPECT_EQ(RequestsFor("GET", "/rest/clubs/list"), 1u) << "one request at a time";
    // The late answer now arrives. Its row must be dropped, and its end is what lets the sorted
    // request go out.
    server.Release("GET", "/rest/clubs/list");
    TickUntilRequested("GET", "/rest/clubs/list", 2, "the sorted page 0");
    // The first tap on a column sorts upwards, and paging starts over at 0.
    EXPECT_EQ(Targets("/rest/clubs/list")[1], "/rest/clubs/list?filter=&sortBy=level&order=ASC&page=0");
    TickStillUntil([&] { return !page->Rows().empty(); }, "the sorted rows");
    // A few more frames give the row named Late a chance to appear before the size is checked.
    frames.Tick(3);
    ASSERT_EQ(page->Rows().size(), 1u);
    EXPECT_EQ(page->Rows()[0]->GetClub().name, "Sorted");
}

// Catches the membership checks skipped or mixed up, a request sent before a member confirms, an
// application that merges the profile or keeps its join button, and a join that leaves the player
// without the member's role or the member's tabs.
TEST_F(ClubPages, JoiningFollowsTheMembershipRulesAndAnApplicationMergesNothing) {
    auto panel = OpenScreen(Reply::Status(404, kNoClub));
    server.On("GET", "/rest/clubs/list",
              Reply::Ok(PageOf({ListClub(3, "Apply", "APPLICATION", 3, 20), ListClub(4, "Open", "OPEN", 3, 20)}, 0, true)));
    auto page = ShowTab<ClubsListController>(panel, "CLUBS_LIST");
    TickStillUntil([&] { return page->Rows().size() == 2; }, "the rows");
    auto apply = page->Rows()[0];
    auto open = page->Rows()[1];
    struct Case {
        ClubMemberRole role;
        platform::Ref<ClubsListRow> row;
        const char* message;
    };
    // A leader gets the same refusal for both kinds of club. A member is asked to leave the old
    // club before an open one, but gets the applying message where the club takes applications.
    for (const auto& c : {Case{ClubMemberRole::MEMBER, open, "LEAVE_CLUB_MESSAGE"}, Case{ClubMemberRole::LEADER, open, "CLOSE_CLUB_LEADER_ERROR"},
                          Case{ClubMemberRole::LEADER, apply, "CLOSE_CLUB_LEADER_ERROR"},
                          Case{ClubMemberRole::MEMBER, apply, "BEFORE_APPLYING_MESSAGE"}}) {
        SCOPED_TRACE(c.message);
        // Id 9 matches neither row, so neither counts as the own club. The role is then
        // overwritten for the case at hand.
        SetOwnClub(9);
        GameData::User()->ClubMemberRole->role = c.role;
        Tap(c.row->joinButton->gameObject());
        EXPECT_EQ(Dialog(), I18n::Get(c.message));
        CloseDialogs();
    }
    // The four taps brought up dialogs only, and none of those was confirmed, so neither club may
    // have been asked.
    EXPECT_EQ(RequestsFor("POST", "/rest/clubs/join-club/4") + RequestsFor("POST", "/rest/clubs/join-club/3"), 0u);

    // Club and role are both cleared, which takes the player back to having no club. This comes
    // before ProfileWith, which copies the profile.
    Profile().club.reset();
    GameData::User()->ClubMemberRole.reset();
    // The answer to an application is a profile whose club is null.
    server.On("POST", "/rest/clubs/join-club/3", Reply::Ok(ProfileWith("")));
    Tap(apply->joinButton->gameObject());
    TickUntilRequested("POST", "/rest/clubs/join-club/3", 1, "the application");
    TickStillUntil([&] { return !Dialog().empty(); }, "the answer");
    EXPECT_EQ(Dialog(), I18n::Get("APPLICATION_SENT"));
    // The button goes from the row applied to, although the player still has no club.
    EXPECT_FALSE(apply->joinButton->gameObject().activeSelf());
    EXPECT_FALSE(Profile().club.has_value());
    CloseDialogs();

    // This answer does carry a club, with id 4 and now 4 members, so the join took effect at once.
    server.On("POST", "/rest/clubs/join-club/4", Reply::Ok(ProfileWith(ListClub(4, "Open", "OPEN", 4, 20))));
    Tap(open->joinButton->gameObject());
    TickStillUntil([&] { return Profile().club.has_value(); }, "the joined club");
    frames.Tick(3);
    EXPECT_EQ(Profile().club->id, 4);
    ASSERT_TRUE(GameData::User()->ClubMemberRole.has_value());
    // The role was cleared before the answer was copied from the profile, so the client has to set
    // the member's role itself, with all four permissions off.
    EXPECT_EQ(*GameData::User()->ClubMemberRole, (ClubMemberRoleResponse{ClubMemberRole::MEMBER, false, false, false, false}));
    // The tabs for finding and founding a club are gone, and those of a member have taken their
    // place.
    EXPECT_EQ(VisibleTabs(panel), (std::vector<std::string>{"CLUB_QUESTS", "MEMBERS", "DEVELOPMENT", "MANAGEMENT", "RANKING", "SEASONS"}));
}

// Catches a name rule that counts bytes, lets a leading space, an accent or punctuation through,
// refuses trailing spaces, or shows the wrong reason.
TEST_F(ClubPages, TheClubNameRule) {
    auto panel = OpenScreen(Reply::Status(404, kNoClub));
    auto page = ShowTab<CreateClubController>(panel, "CREATE_CLUB");
    ASSERT_TRUE(page);
    struct Case {
        std::string name;
        bool correct;
        // The expected error text, given for correct names too. Each correct name follows a row
        // that leaves INVALID_CLUB_NAME in the text, so keep that order when adding rows.
        const char* reason;
    };
    // Lengths of 4 to 20 characters pass: 3 is too short, 20 is fine, 21 is invalid. The second
    // name is 4 bytes but 3 characters. Its literal is split because the letters b and c would
    // otherwise be read as part of the hex escape. Trailing spaces are accepted, a leading one is
    // not, and a name of spaces alone counts as empty.
    const Case cases[] = {{"abc", false, "T0O_SHORT_CLUB_NAME"},
                          {"\xc4\x85" "bc", false, "T0O_SHORT_CLUB_NAME"},
                          {std::string(21, 'a'), false, "INVALID_CLUB_NAME"},
                          {std::string(20, 'a'), true, "INVALID_CLUB_NAME"},
                          {" abcd", false, "INVALID_CLUB_NAME"},
                          {"abcd   ", true, "INVALID_CLUB_NAME"},
                          {"Za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87", false, "INVALID_CLUB_NAME"},
                          {"Bad!Name", false, "INVALID_CLUB_NAME"},
                          {"club-9 X", true, "INVALID_CLUB_NAME"},
                          {"", false, "ENTER_CLUB_NAME_2"},
                          {"   ", false, "ENTER_CLUB_NAME_2"}};
    for (const auto& c : cases) {
        // The check also writes the error text, so the text is read after it.
        EXPECT_EQ(page->IsClubNameCorrect(c.name), c.correct) << "'" << c.name << "'";
        EXPECT_EQ(page->nameErrorText->text(), I18n::Get(c.reason)) << "'" << c.name << "'";
    }
}

// Catches a request sent without a picture, below the price or the level, the price or level checked
// off by one, and a founder left without the leader's four permissions or the member's tabs.
TEST_F(ClubPages, FoundingNeedsAPictureThePriceAndTheLevelAndMakesTheLeader) {
    auto panel = OpenScreen(Reply::Status(404, kNoClub));
    // The avatars manager is created before the tab opens, so that it is already there when the
    // page is made.
    platform::GameObject::Create("Avatars")->AddComponent<DefaultAvatarsManager>();
    auto page = ShowTab<CreateClubController>(panel, "CREATE_CLUB");
    ASSERT_TRUE(page);
    // The name is valid, which leaves the picture as the one thing to complain about.
    page->clubNameInput->Type("Good Club");
    Tap(page->createButton->gameObject());
    EXPECT_TRUE(page->avatarErrorText->activeSelf()) << "no picture picked";
    std::vector<platform::Ref<SelectableClubAvatar>> tiles;
    for (std::size_t i = 0; i < page->avatarsGrid->childCount(); ++i)
        tiles.push_back(page->avatarsGrid->GetChild(i)->GetComponent<SelectableClubAvatar>());
    ASSERT_GE(tiles.size(), 2u);
    EXPECT_GT(tiles[0]->AvatarId(), tiles[1]->AvatarId()) << "the highest id first";
    // The second tile is picked, not the first, so that a page which sends some default picture
    // would fail the check of the body below.
    Tap(tiles[1]->avatarView->gameObject());
    EXPECT_FALSE(page->avatarErrorText->activeSelf());
    EXPECT_TRUE(tiles[1]->checkMark->activeSelf());
    // The page goes with the founding's answer.
    const auto chosen = tiles[1]->AvatarId();

    struct Case {
        std::int64_t coins;
        std::int32_t level;
        std::string message;
    };
    // Each case falls short by exactly one and meets the other condition: 499,999,999 coins at
    // level 100, then 500,000,000 coins at level 99.
    for (const auto& c : {Case{499'999'999, 100, I18n::Get("NOT_ENOUGH_COINS")},
                          Case{500'000'000, 99, I18n::Get("CREATE_CLUB_LEVEL") + " 100."}}) {
        Profile().coins.SetValue(c.coins);
        Profile().level.SetValue(c.level);
        Tap(page->createButton->gameObject());
        EXPECT_EQ(Dialog(), c.message);
        CloseDialogs();
    }
    // Covers all three refused taps: the one without a picture, the one short of coins and the one
    // short of a level.
    EXPECT_EQ(RequestsFor("POST", "/rest/clubs/create"), 0u);

    // Exactly the price and exactly the level must be enough.
    Profile().coins.SetValue(500'000'000);
    Profile().level.SetValue(100);
    server.On("POST", "/rest/clubs/create", Reply::Ok(ProfileWith(ListClub(50, "Good Club", "OPEN", 1, 20))));
    Tap(page->createButton->gameObject());
    TickUntilRequested("POST", "/rest/clubs/create", 1, "the founding");
    // Parsed before comparing, so the order of the keys does not matter. The founding must still
    // be the newest request here, which is why this stands before the wait for the answer.
    EXPECT_EQ(nlohmann::json::parse(server.Requests().back().body),
              (nlohmann::json{{"clubName", "Good Club"}, {"avatarId", chosen}}));
    TickStillUntil([&] { return Profile().club.has_value(); }, "the new club");
    frames.Tick(3);
    // As with a join, the role is the client's to set: a founder is LEADER with all four
    // permissions on.
    EXPECT_EQ(*GameData::User()->ClubMemberRole, (ClubMemberRoleResponse{ClubMemberRole::LEADER, true, true, true, true}));
    EXPECT_EQ(OpenTab(panel), "RANKING");
    EXPECT_EQ(VisibleTabs(panel).front(), "CLUB_QUESTS");
}

// Catches a ranking asked for before the league list, a list never asked again after a failure,
// league rows in the server's order, and a page that does not open on the yearly ranking without a
// club.
TEST_F(ClubPages, WithoutAClubTheRankingIsYearlyAndWaitsForTheLeagueListTriedEvery3s) {
    // Replaces the constructor's reply: the first request for the leagues fails and the second
    // succeeds.
    server.OnSequence("GET", "/rest/clubs/leagues/list", {Reply::Status(500), Reply::Ok(kLeagues)});
    server.On("GET", "/rest/clubs/leagues/ranking/global", Reply::Ok(PageOf({Entry(1, "A", 1)}, 0, true)));
    auto panel = OpenScreen(Reply::Status(404, kNoClub));
    // No tab is tapped; the ranking is the page the screen opened on.
    auto page = panel->CurrentPage()->GetComponent<ClubsRankingController>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->SelectedRanking(), ClubRankingType::YEARLY);
    EXPECT_TRUE(page->yearlyRankingHeader->activeSelf());
    EXPECT_FALSE(page->leagueRankingHeader->activeSelf());
    EXPECT_TRUE(page->cupIcons[0]->activeSelf());
    EXPECT_FALSE(page->leagueImages[0]->gameObject().activeSelf());
    TickUntilRequested("GET", "/rest/clubs/leagues/list", 1, "the league list");
    // Still inside the 3 seconds between tries. Scrolling to the end in that time must bring
    // forward neither the next try nor a ranking page.
    frames.Advance(2.5);
    page->OnScrolled({0, 0});
    EXPECT_EQ(RequestsFor("GET", "/rest/clubs/leagues/list"), 1u);
    EXPECT_EQ(RequestsFor("GET", "/rest/clubs/leagues/ranking/global"), 0u) << "no ranking before the leagues";
    // 2.5 + 0.6 makes 3.1 seconds, just past the interval, so the second try goes out and the
    // ranking follows its answer.
    frames.Advance(0.6);
    TickUntilRequested("GET", "/rest/clubs/leagues/ranking/global", 1, "the ranking after the leagues");
    EXPECT_EQ(RequestsFor("GET", "/rest/clubs/leagues/list"), 2u);
    EXPECT_EQ(Targets("/rest/clubs/leagues/ranking/global")[0], "/rest/clubs/leagues/ranking/global?page=0&filter=");
    ASSERT_EQ(page->leaguesList->childCount(), 3u);
    // The server sent BRONZE, SILVER, GOLD, and GOLD 2 comes first on the page, so the highest
    // tier leads.
    EXPECT_EQ(page->leaguesList->GetChild(0)->GetComponent<LeagueListRow>()->GetClubLeague().id,
              (ClubLeagueKey{League::GOLD, 2}));
}

// Catches a member's page opening elsewhere than the own tier, up or down marks against the bounds
// (down in the lowest tier), places taken from the server's positions, and choosing the shown tier
// reloading.
TEST_F(ClubPages, AMembersRankingOpensOnTheOwnTierAndMarksPromotionAndRelegationByCountedPlaces) {
    // The positions 40, 50 and 60 are far from the places 1, 2 and 3, so a row that copies the
    // server's number is caught.
    server.On("GET", "/rest/clubs/leagues/ranking/BRONZE/1",
              Reply::Ok(PageOf({Entry(1, "A", 40), Entry(2, "B", 50), Entry(3, "C", 60)}, 0, true)));
    server.On("GET", "/rest/clubs/leagues/ranking/SILVER/1",
              Reply::Ok(PageOf({Entry(1, "A", 7, "SILVER"), Entry(2, "B", 8, "SILVER"), Entry(3, "C", 9, "SILVER")}, 0, true)));
    // The club plays in BRONZE 1, and that tier should be selected without a tap.
    auto panel = OpenScreen(Reply::Ok(UserClub(ListClub(7, "Mine", "OPEN", 3, 20, "BRONZE", 1), R"({"role":"MEMBER"})")));
    // The test taps without going through ShowTab, which would have set up the sound.
    EnsureSound();
    auto page = panel->CurrentPage()->GetComponent<ClubsRankingController>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->SelectedLeague(), (ClubLeagueKey{League::BRONZE, 1}));
    EXPECT_EQ(page->leaguesRankButton->GetComponent<platform::Image>()->color(), page->activeButtonColor);
    // Reads the container anew on each call, because choosing another tier replaces the rows.
    // Children without a league row are passed over.
    auto rows = [&] {
        std::vector<platform::Ref<ClubsLeagueRankingRow>> found;
        for (std::size_t i = 0; i < page->rankingContainer->childCount(); ++i)
            if (auto row = page->rankingContainer->GetChild(i)->GetComponent<ClubsLeagueRankingRow>()) found.push_back(row);
        return found;
    };
    // Gives one word per row: a dash when the indicator is hidden, otherwise up or down, told
    // apart by comparing its sprite with the row's own up sprite.
    auto marks = [&] {
        std::vector<std::string> shown;
        for (const auto& row : rows())
            shown.push_back(!row->indicator->gameObject().activeSelf() ? "-" : row->indicator->sprite() == row->indicatorUp ? "up" : "down");
        return shown;
    };
    TickStillUntil([&] { return rows().size() == 3; }, "the bronze ranking");
    EXPECT_EQ(rows()[2]->clubPlaceText->text(), "3") << "places count the rows";
    // Place 1 is within the promotion bound of 1. Place 3 is past the demotion bound of 2 but
    // stays unmarked, as there is no tier below BRONZE 1.
    EXPECT_EQ(marks(), (std::vector<std::string>{"up", "-", "-"})) << "no relegation from the lowest tier";

    Tap(page->leaguesRankButton->gameObject());
    auto silver = page->leaguesList->FindChild("LeagueRow_SILVER_1");
    ASSERT_TRUE(silver);
    Tap(*silver->ref());
    // Both tiers answer with three rows starting with A, so the request count is what tells silver
    // from bronze here.
    TickStillUntil([&] { return rows().size() == 3 && rows()[0]->clubNameText->text() == "A" &&
                                RequestsFor("GET", "/rest/clubs/leagues/ranking/SILVER/1") == 1; },
                   "the silver ranking");
    frames.Tick(3);
    // The same bounds as in bronze, but a tier lies below this one, so place 3 is now marked down.
    EXPECT_EQ(marks(), (std::vector<std::string>{"up", "-", "down"}));
    // SILVER 1 is chosen a second time while it is on show. The count must stay at 1 after five
    // more frames.
    Tap(page->leaguesRankButton->gameObject());
    Tap(*page->leaguesList->FindChild("LeagueRow_SILVER_1")->ref());
    frames.Tick(5);
    EXPECT_EQ(RequestsFor("GET", "/rest/clubs/leagues/ranking/SILVER/1"), 1u) << "the shown tier again";
}

// Catches a search whose text the next page forgets, two pages asked for one arrival at the end, and
// an entry without a club opening a card.
TEST_F(ClubPages, ASearchCarriesToTheNextPageAndAnEntryWithoutAClubOpensNothing) {
    // One reply serves all three requests of this test. With last false, the end of the list may
    // ask for another page.
    server.On("GET", "/rest/clubs/leagues/ranking/global", Reply::Ok(PageOf({Entry(-1, "Gone", 1), Entry(2, "B", 2)}, 0, false)));
    auto panel = OpenScreen(Reply::Status(404, kNoClub));
    EnsureSound();
    auto page = panel->CurrentPage()->GetComponent<ClubsRankingController>();
    TickUntilRequested("GET", "/rest/clubs/leagues/ranking/global", 1, "page 0");
    TickStillUntil([&] { return page->rankingContainer->childCount() == 2; }, "the rows");
    // Typing starts a new search from page 0, so the second target carries the text while its page
    // number stays 0.
    page->filter->Type("abc");
    TickUntilRequested("GET", "/rest/clubs/leagues/ranking/global", 2, "the search");
    TickStillUntil([&] { return page->rankingContainer->childCount() == 2; }, "the found rows");
    // Two reports of the end in a row are one arrival, so page 1 is asked for once.
    for (float y : {0.5f, 0.0f, 0.0f}) page->OnScrolled({0, y});
    TickUntilRequested("GET", "/rest/clubs/leagues/ranking/global", 3, "page 1");
    frames.Tick(5);
    // Comparing the whole list checks the order and the carried text, and also that no fourth
    // request slipped in during the five frames.
    EXPECT_EQ(Targets("/rest/clubs/leagues/ranking/global"),
              (std::vector<std::string>{"/rest/clubs/leagues/ranking/global?page=0&filter=",
                                        "/rest/clubs/leagues/ranking/global?page=0&filter=abc",
                                        "/rest/clubs/leagues/ranking/global?page=1&filter=abc"}));
    // The first row is the entry with clubId -1. Its button still takes the click, since Tap
    // asserts that, but no card may open.
    auto gone = page->rankingContainer->GetChild(0)->GetComponent<ClubsYearlyRankingRow>();
    ASSERT_TRUE(gone);
    Tap(gone->clubCardButton->gameObject());
    EXPECT_FALSE(Find<ClubCardWindow>());
}

// Catches amounts with a point or a comma, signs, letters or beyond 64 bits taken for donations, the
// whole balance refused, and bonus values that divide by zero or convert the wrong way.
TEST(ClubDevelopmentValues, DonationAmountsAndSkillBonuses) {
    // The balance is 1000, so 1001 is one too many. The long number has 20 digits, while the
    // largest signed 64-bit value has 19, so it must be refused and not wrap around.
    for (const char* ignored : {"1.5", "1,000", "0", "-5", "12a", "", "  ", "99999999999999999999", "1001"})
        EXPECT_FALSE(ClubDevelopmentController::DonationAmount(ignored, 1000)) << ignored;
    EXPECT_EQ(ClubDevelopmentController::DonationAmount("1000", 1000), std::optional<std::int64_t>(1000));
    struct Case {
        SkillId skill;
        std::int32_t level;
        double multiplier, next;
        double current, shownNext;
    };
    // TIME_REWARDS shows 100 divided by the multiplier, rounded: 100 / 0.8 = 125 and 100 / 0.7 =
    // 142.86, shown as 143. Multipliers of 0 and -1 give 100 instead of a division. MEMBERS is
    // times 10, so 2.5 gives 25. EXP shows the gain over 1, so 1.05 gives 5. The last two are
    // plain percentages: 1.05 gives 105 and 0.95 gives 95.
    const Case cases[] = {{SkillId::TIME_REWARDS, 3, 0.8, 0.7, 125, 143},  {SkillId::TIME_REWARDS, 3, 0, -1, 100, 100},
                          {SkillId::TIME_REWARDS, 1, 1, 0.9, 100, 111},    {SkillId::MEMBERS, 2, 2.5, 3, 25, 30},
                          {SkillId::EXP, 1, 1, 1.05, 0, 5},                {SkillId::EXP, 2, 1.05, 1.1, 5, 10},
                          {SkillId::COINS_PURCHASES_REWARD, 1, 1, 1.05, 100, 105},
                          {SkillId::WHEEL_OF_FORTUNE_INTERVAL, 1, 1, 0.95, 100, 95}};
    for (const auto& c : cases) {
        ClubSkillModel model;
        model.skillId = c.skill;
        model.level = c.level;
        model.multiplier = c.multiplier;
        model.nextMultiplier = c.next;
        const auto [current, next] = ClubSkill::DisplayValues(model);
        // A small tolerance is needed because products such as 1.05 * 100 need not be exact in
        // floating point.
        EXPECT_NEAR(current, c.current, 1e-9) << static_cast<int>(c.skill) << " " << c.level;
        EXPECT_NEAR(next, c.shownNext, 1e-9) << static_cast<int>(c.skill) << " " << c.level;
    }
}

namespace {

// Tokens and experience always cost 1, which Details can cover, so the coin price alone decides
// whether an upgrade is affordable.
std::string Skill(const std::string& id, int level, int maxLevel, std::int64_t coins, bool upgradeable = true,
                  double multiplier = 1.0, double next = 1.05) {
    return nlohmann::json{{"skillId", id},
                          {"level", level},
                          {"maxLevel", maxLevel},
                          {"upgradeCoinsCost", coins},
                          {"upgradeTokensCost", 1},
                          {"upgradeExpCost", 1},
                          {"upgradeable", upgradeable},
                          {"multiplier", multiplier},
                          {"nextMultiplier", next}}
        .dump();
}

// The club id is fixed at 7, the id in the paths the tests register. The history holds one
// payment, whose payer has markup in the name.
std::string Details(std::int64_t coins, const std::vector<std::string>& skills) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& s : skills) list.push_back(nlohmann::json::parse(s));
    // The extra pair of braces around the payment makes paymentHistory an array with one object in
    // it.
    return nlohmann::json{{"clubDetails", {{"id", 7}, {"skillPoints", 2}, {"coins", coins}, {"tokens", 5}}},
                          {"paymentHistory", {{{"username", "<b>Ann</b>"}, {"type", "TOKENS"}, {"time", 0}, {"value", 3}}}},
                          {"skills", list}}
        .dump();
}

}  // namespace

// Catches upgrade buttons shown without the right, a level beyond the highest lighting a segment, a
// bonus shown unconverted, donations past the balance sent, the whole balance refused, and the new
// history row put last.
TEST_F(ClubPages, AMemberDonatesTheWholeBalanceAndSeesNoUpgradeButtons) {
    // The three skills are an ordinary one, one at 0.8 whose bonus has to be converted, and one at
    // level 7 of 5 that cannot be upgraded.
    server.On("GET", "/rest/clubs/development/details/7",
              Reply::Ok(Details(1000, {Skill("EXP", 1, 5, 100), Skill("TIME_REWARDS", 3, 5, 100, true, 0.8, 0.7),
                                       Skill("MEMBERS", 7, 5, 0, false)})));
    auto panel = OpenScreen(Reply::Ok(UserClub(ListClub(7, "Mine", "OPEN", 3, 20), R"({"role":"MEMBER"})")));
    auto page = ShowTab<ClubDevelopmentController>(panel, "DEVELOPMENT");
    ASSERT_TRUE(page);
    TickStillUntil([&] { return page->Skills().size() == 3; }, "the skills");
    // The role came without permission flags, so no button shows, even on skills that the server
    // calls upgradeable.
    for (const auto& skill : page->Skills()) EXPECT_FALSE(skill->upgradeButton->gameObject().activeSelf());
    // 100 / 0.8 = 125, where an unconverted bonus would show 0.8 or 80.
    EXPECT_NE(page->Skills()[1]->currentLevelText->text().find("125"), std::string::npos) << page->Skills()[1]->currentLevelText->text();
    const auto& members = page->Skills()[2];
    EXPECT_EQ(members->Segments().size(), 5u);
    // The bar has one segment for each level up to the highest, here 5. Level 7 lies outside it
    // and lights none of them.
    for (const auto& segment : members->Segments()) EXPECT_FALSE(segment->Filled());
    EXPECT_FALSE(members->costsContainer->activeSelf());
    EXPECT_FALSE(members->nextLevelText->gameObject().activeSelf());
    EXPECT_EQ(page->clubCoinsText->text(), "1K");

    Profile().coins.SetValue(5000);
    // 5001 against a balance of 5000 is ignored without a word: no dialog opens to confirm it.
    page->coinsInput->SetTextWithoutNotify("5001");
    Tap(page->donateCoinsButton->gameObject());
    EXPECT_EQ(Dialog(), "") << "one more than the balance";
    // The answer's balance of 0 and the nick Donor differ from what the client holds, so both show
    // up below only if the client takes the profile from the answer. The treasury goes from 1000
    // to 6000 with the 5000 given.
    auto answer = nlohmann::json::parse(ProfileWith(ListClub(7, "Mine", "OPEN", 3, 20)));
    answer["coins"] = 0;
    answer["nick"] = "Donor";
    server.On("POST", "/rest/clubs/treasury/donate/coins/7",
              Reply::Ok(nlohmann::json{{"userProfile", answer}, {"clubDetails", {{"id", 7}, {"skillPoints", 2}, {"coins", 6000}, {"tokens", 5}}}}
                            .dump()));
    page->coinsInput->SetTextWithoutNotify("5000");
    Tap(page->donateCoinsButton->gameObject());
    ASSERT_NE(Dialog(), "");
    // The confirmation shows the amount with a thousands separator, although the player may not
    // type one.
    EXPECT_NE(Dialog().find("5,000"), std::string::npos) << Dialog();
    ASSERT_TRUE(Click(Find<DialogWindow>()->positiveButton));
    TickUntilRequested("POST", "/rest/clubs/treasury/donate/coins/7", 1, "the donation");
    EXPECT_EQ(server.Requests().back().body, R"({"donation":5000})");
    // The history began with one payment, so a second child means that the donation was added.
    TickStillUntil([&] { return page->historyContainer->childCount() == 2; }, "the new row");
    frames.Tick(2);
    auto first = page->historyContainer->GetChild(0)->GetComponent<DepositHistoryRow>();
    // rfind with position 0 looks at the start only, so a result of 0 means that the title begins
    // with the name.
    EXPECT_EQ(first->titleText->text().rfind("Donor ", 0), 0u) << first->titleText->text();
    EXPECT_EQ(page->historyContainer->GetChild(1)->GetComponent<DepositHistoryRow>()->titleText->text().rfind(
                  platform::EscapeRichText("<b>Ann</b>"), 0),
              0u);
    // The treasury, the input field and the balance are all brought up to date by the one answer.
    EXPECT_EQ(page->clubCoinsText->text(), "6K");
    EXPECT_EQ(page->coinsInput->text(), "");
    EXPECT_EQ(Profile().coins.Value(), 0);
}

// Catches an upgrade the treasury cannot pay reaching the server or opening the window, and a
// confirmed upgrade that leaves the skill's level, bar or the player's club as they were.
TEST_F(ClubPages, ALeaderUpgradesWhatTheTreasuryPaysForAndNothingElse) {
    // The treasury holds 50 coins, too few for EXP at 100 and enough for DAILY_REWARDS at 10.
    // Tokens and skill points suffice for both, so coins make the difference.
    server.On("GET", "/rest/clubs/development/details/7",
              Reply::Ok(Details(50, {Skill("EXP", 1, 5, 100), Skill("DAILY_REWARDS", 1, 5, 10)})));
    auto panel = OpenScreen(Reply::Ok(UserClub(ListClub(7, "Mine", "OPEN", 3, 20),
                                               R"({"role":"LEADER","applicationsManagement":true,"clubInvitations":true,"kickingMembers":true,"skillUpgrading":true})")));
    auto page = ShowTab<ClubDevelopmentController>(panel, "DEVELOPMENT");
    TickStillUntil([&] { return page->Skills().size() == 2; }, "the skills");
    auto exp = page->Skills()[0];
    auto daily = page->Skills()[1];
    // The button looks disabled but still takes clicks, so the refusal has to come from the click
    // handler, which writes a log line and opens no window.
    EXPECT_EQ(exp->upgradeButton->GetComponent<platform::Image>()->sprite(), exp->disabledBackground);
    Tap(exp->upgradeButton->gameObject());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "Not enough coins, tokens or skill points"));
    EXPECT_FALSE(Find<UpgradeSkillWindow>());

    // The numbers follow from the price: 50 - 10 = 40 coins, 5 - 1 = 4 tokens and 2 - 1 = 1 skill
    // point. The club comes back renamed, so that taking it over into the profile can be seen.
    server.On("POST", "/rest/clubs/manage/upgrade-skill/7/DAILY_REWARDS",
              Reply::Ok(R"({"clubDetails":{"id":7,"skillPoints":1,"coins":40,"tokens":4},"skill":)" +
                        Skill("DAILY_REWARDS", 2, 5, 20, true, 1.05, 1.1) + R"(,"club":)" + ListClub(7, "Mine II", "OPEN", 3, 20) + "}"));
    Tap(daily->upgradeButton->gameObject());
    auto window = Find<UpgradeSkillWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->coinsText->text(), I18n::Get("COINS_2") + ": 10");
    // The window only shows the cost; this click is what sends the upgrade.
    ASSERT_TRUE(Click(window->confirmButton));
    TickUntilRequested("POST", "/rest/clubs/manage/upgrade-skill/7/DAILY_REWARDS", 1, "the upgrade");
    TickStillUntil([&] { return daily->progressText->text() == "2/5"; }, "the new level");
    // Index 1 is the second segment, the one that level 2 adds.
    EXPECT_TRUE(daily->Segments()[1]->Filled());
    EXPECT_EQ(page->Details()->coins.Value(), 40);
    EXPECT_EQ(Profile().club->name, "Mine II");
    // The refused tap on EXP must have left no request behind, even after the other upgrade went
    // through.
    EXPECT_EQ(RequestsFor("POST", "/rest/clubs/manage/upgrade-skill/7/EXP"), 0u);
}
