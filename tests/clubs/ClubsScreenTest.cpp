// The clubs screen and the club card against the test's own game server: the tabs a member and a
// non-member see, the header's level texts, membership flipping on a profile event, a player without
// a club and a failed request; the card of the player's own club and of another, its members sorted
// by header taps, the crowns, names escaped, a member opening a profile and a club that is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clubs/ClubsFixture.h"
#include "clubs/ClubsScene.h"
#include "clubs/assets/ClubAssets.h"
#include "clubs/card/ClubCardWindow.h"
#include "clubs/panel/ClubsMainPanel.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonSettings.h"
#include "foundation/sound/SoundController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/RectTransform.h"
#include "store/support/StoreFixture.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/windows/WindowsSpawner.h"

using namespace game;
using testsupport::Reply;

namespace {

using ClubsScreen = clubstest::ClubsFixture;
using clubstest::ClubJson;
using clubstest::ProfileStandIn;

}  // namespace

// Catches member tabs shown to a player without a club, a first page other than the seventh, a role
// kept after the server said "no club", a failure without a message taken for "no club", a loading
// screen left up in either case, and the normal "no club" answer logged as an error.
TEST_F(ClubsScreen, APlayerWithoutAClubSeesTheNonMemberTabsAndAFailureShowsTheReason) {
    SetOwnClub(3);
    auto panel = OpenScreen(Reply::Status(404, R"({"message":"You are not in a club","hash":"h1"})"));
    ASSERT_TRUE(panel);
    EXPECT_EQ(VisibleTabs(panel), (std::vector<std::string>{"CREATE_CLUB", "CLUBS_LIST", "RANKING", "SEASONS"}));
    EXPECT_EQ(OpenTab(panel), "RANKING");
    ASSERT_TRUE(panel->CurrentPage());
    EXPECT_TRUE(panel->noClubLabel->activeSelf());
    EXPECT_FALSE(panel->headerContainer->activeSelf());
    EXPECT_FALSE(Profile().club.has_value());
    EXPECT_FALSE(GameData::User()->ClubMemberRole.has_value());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u) << "no club is no error";

    SetOwnClub(3);
    panel = OpenScreen(Reply::Status(500));
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->CurrentPage()) << "no page after a failure";
    auto dialog = Find<DialogWindow>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->titleText->text(), I18n::Get("INFORMATION"));
    EXPECT_TRUE(Profile().club.has_value()) << "a failure is not the answer 'no club'";
    EXPECT_GT(log.Count(platform::LogLevel::Error) + log.Count(platform::LogLevel::Exception), 0u) << "a failure is logged";
}

// Catches the highest level read as one more, the next-level title off by one, a club name put into
// rich text as it came, and a profile event that leaves the tabs or the open page as they were.
TEST_F(ClubsScreen, TheHeaderShowsTheLevelsAndAProfileEventFlipsTheTabs) {
    struct Case {
        int level;
        std::string experience;
        std::string title;
        std::string value;
        bool nextLevelShown;
    };
    const Case cases[] = {{140, "MAX", "To level MAX", "0", false}, {139, "1.5005K / 2K", "To level 140", "499.5", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        auto panel = OpenScreen(Reply::Ok(R"({"club":)" + ClubJson(7, "<b>Sharks</b>", c.level) +
                                          R"(,"clubMemberRoleResponse":{"role":"DEPUTY_LEADER","kickingMembers":true}})"));
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->tooltipExperienceText->text(), c.experience);
        EXPECT_EQ(panel->tooltipNextLevelTitle->text(), c.title);
        EXPECT_EQ(panel->tooltipNextLevelValue->text(), c.value);
        EXPECT_EQ(panel->nextLevelContainer->activeSelf(), c.nextLevelShown);
        EXPECT_EQ(panel->clubNameText->text(), platform::EscapeRichText("<b>Sharks</b>"));
        EXPECT_EQ(panel->clubProgressText->text(), "75.00 %");
        EXPECT_EQ(GameData::User()->ClubMemberRole->role, ClubMemberRole::DEPUTY_LEADER);
        EXPECT_EQ(VisibleTabs(panel), (std::vector<std::string>{"CLUB_QUESTS", "MEMBERS", "DEVELOPMENT", "MANAGEMENT",
                                                                "RANKING", "SEASONS"}));
    }
    auto panel = Find<ClubsMainPanel>();
    platform::GameObject::Create("SoundController")
        ->AddComponent<SoundController>(platform::MakeClip("click"), platform::MakeClip("music"));
    Tap(*panel->MenuItems()[1]->gameObject().ref());
    EXPECT_EQ(OpenTab(panel), "MEMBERS");
    GameData::User()->UpdateUserClub(std::nullopt, false, true);
    frames.Tick(2);
    EXPECT_EQ(VisibleTabs(panel), (std::vector<std::string>{"CREATE_CLUB", "CLUBS_LIST", "RANKING", "SEASONS"}));
    EXPECT_EQ(OpenTab(panel), "RANKING");
    EXPECT_TRUE(panel->noClubLabel->activeSelf());
}

// Catches a level tooltip that jumps instead of sliding and fading, stays active once faded out, or
// that a tap during its way out cannot bring back.
TEST_F(ClubsScreen, TheLevelTooltipSlidesAndFadesInAndOutAndATapOnItsWayOutTurnsItBack) {
    auto panel = OpenScreen(Reply::Ok(R"({"club":)" + ClubJson(7, "Sharks", 3) +
                                      R"(,"clubMemberRoleResponse":{"role":"MEMBER"}})"));
    ASSERT_TRUE(panel && panel->levelButton);
    auto tooltip = panel->levelTooltip;
    auto rect = tooltip->GetComponent<platform::RectTransform>();
    auto group = [&] { return tooltip->GetComponent<platform::CanvasGroup>(); };
    ASSERT_FALSE(tooltip->activeSelf());
    Tap(panel->levelButton->gameObject());
    EXPECT_TRUE(tooltip->activeSelf());
    frames.Advance(0.15);
    EXPECT_GT(group()->alpha(), 0.0f);
    EXPECT_LT(group()->alpha(), 1.0f);
    frames.Advance(0.3);
    EXPECT_FLOAT_EQ(group()->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -75.0f);

    Tap(panel->levelButton->gameObject());
    frames.Advance(0.15);
    EXPECT_TRUE(tooltip->activeSelf()) << "deactivated before its fade ended";
    Tap(panel->levelButton->gameObject());
    frames.Advance(0.45);
    EXPECT_TRUE(tooltip->activeSelf());
    EXPECT_FLOAT_EQ(group()->alpha(), 1.0f);

    Tap(panel->levelButton->gameObject());
    frames.Advance(0.45);
    EXPECT_FALSE(tooltip->activeSelf());
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 51.0f);
}

// Catches the player's record left stale by the card of their own club, events fired by that update,
// and another club's card written into the player's record.
TEST_F(ClubsScreen, TheCardOfTheOwnClubUpdatesThePlayerQuietlyAndAnotherClubLeavesThePlayerAlone) {
    SetOwnClub(7);
    int events = 0;
    Profile().ClubDataChangedEvent().Subscribe([&](platform::Unit) { ++events; });
    Profile().ProfileDataChangedEvent().Subscribe([&](platform::Unit) { ++events; });
    auto card = OpenCard(7, Reply::Ok(ClubJson(7, "Renamed", 4)));
    EXPECT_EQ(card->clubNameText->text(), "Renamed");
    EXPECT_EQ(Profile().club->name, "Renamed");
    EXPECT_EQ(events, 0);
    card = OpenCard(8, Reply::Ok(ClubJson(8, "Others", 9)));
    EXPECT_EQ(card->generalPage->levelText->text(), "9");
    EXPECT_EQ(card->generalPage->clubStatusText->text(), I18n::Get("CLUB_STATUS_CLOSED"));
    EXPECT_EQ(card->generalPage->membersText->text(), "3/30");
    EXPECT_EQ(Profile().club->name, "Renamed");
    EXPECT_EQ(Profile().club->id, 7);
}

// Catches a percentage rounded up or computed in double precision.
TEST(ClubCardProgress, TheProgressIsTheWholePercentBelow) {
    EXPECT_EQ(ClubCardGeneralPage::ProgressText(0.999), "99%");
    EXPECT_EQ(ClubCardGeneralPage::ProgressText(1.0), "100%");
    EXPECT_EQ(ClubCardGeneralPage::ProgressText(0.0), "0%");
}

// Catches the sort cycle sent wrongly, crowns on the wrong roles, nicknames put into rich text as
// they came, and a member row that opens no profile or another player's.
TEST_F(ClubsScreen, TheMembersSortByHeaderTapsShowCrownsAndOpenTheProfiles) {
    WindowsSpawner::instance()->playerProfileWindow =
        platform::Template<IPlayerProfileWindow>::Of<ProfileStandIn>([](const platform::Ref<platform::GameObject>& parent) {
            auto o = platform::GameObject::Create("ProfileStandIn", parent);
            return o->AddComponent<ProfileStandIn>();
        });
    server.On("GET", "/rest/clubs/members-list/7",
              Reply::Ok(R"([{"id":5,"nick":"Ann","level":40,"role":"LEADER"},
                            {"id":6,"nick":"<i>Bo</i>","level":30,"role":"DEPUTY_LEADER"},
                            {"id":9,"nick":"Cy","level":20,"role":"MEMBER"}])"));
    auto card = OpenCard(7, Reply::Ok(ClubJson(7, "Sharks", 5)));
    ShowMembers(card, 1);
    auto container = card->membersPage->membersContainer;
    ASSERT_EQ(container->childCount(), 3u);
    auto row = [&](std::size_t i) { return container->GetChild(i)->GetComponent<ClubCardMemberRow>(); };
    EXPECT_EQ(row(0)->crownIcon->sprite(), row(0)->leaderCrown);
    EXPECT_TRUE(row(1)->crownIcon->gameObject().activeSelf());
    EXPECT_EQ(row(1)->crownIcon->sprite(), row(1)->deputyLeaderCrown);
    EXPECT_FALSE(row(2)->crownIcon->gameObject().activeSelf());
    EXPECT_EQ(row(1)->nickname->text(), platform::EscapeRichText("<i>Bo</i>"));
    EXPECT_EQ(row(1)->level->text(), "30");

    auto header = card->membersPage->kvTable->headerRow->gameObject().FindChild("Header_column_level");
    ASSERT_TRUE(header);
    for (std::size_t i = 0; i < 3; ++i) {
        Tap(*header->ref());
        TickUntilRequested("GET", "/rest/clubs/members-list/7", i + 2, "a sorted list");
    }
    std::vector<std::string> targets;
    for (const auto& request : server.Requests())
        if (request.path == "/rest/clubs/members-list/7") targets.push_back(request.target);
    EXPECT_EQ(targets, (std::vector<std::string>{"/rest/clubs/members-list/7?sortBy=role&order=ASC",
                                                 "/rest/clubs/members-list/7?sortBy=level&order=ASC",
                                                 "/rest/clubs/members-list/7?sortBy=level&order=DESC",
                                                 "/rest/clubs/members-list/7?sortBy=level&order="}));
    TickStillUntil([&] { return !card->membersPage->progressBar->activeSelf(); }, "the last list");
    frames.Tick(2);
    ProfileStandIn::shown.reset();
    Tap(*row(2)->rowButton->gameObject().ref());
    EXPECT_EQ(ProfileStandIn::shown, std::optional<std::int64_t>(9));
}

// Catches a league tier missing from the data that crashes the card, shows a stale emblem, or is
// logged on every draw.
TEST_F(ClubsScreen, ATierTheDataLacksShowsNoEmblemAndIsLoggedOnce) {
    auto card = OpenCard(8, Reply::Ok(ClubJson(8, "Others", 9)));
    EXPECT_TRUE(card->clubLeagueImage->gameObject().activeSelf()) << "GOLD III is in the shipped data";
    EXPECT_EQ(card->clubLeagueImage->sprite(), "club_league_gold_3");
    ClubAssets::Set({});
    const auto before = log.Count(platform::LogLevel::Warning);
    for (int i = 0; i < 2; ++i) {
        card = OpenCard(8, Reply::Ok(ClubJson(8, "Others", 9)));
        EXPECT_FALSE(card->clubLeagueImage->gameObject().activeSelf());
    }
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), before + 1);
}

// Catches a club that is gone shown as an empty card, or a busy indicator left turning.
TEST_F(ClubsScreen, ACardOpenedForAClubThatIsGoneSaysSo) {
    auto card = OpenCard(44, Reply::Status(404, R"({"message":"no such club","hash":"h"})"));
    EXPECT_TRUE(card->clubNoLongerExistMessage->activeSelf());
    EXPECT_FALSE(card->contentScreen->activeSelf());
    EXPECT_FALSE(card->progressBar->activeSelf());
}
