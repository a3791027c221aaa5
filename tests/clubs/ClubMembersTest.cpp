// The club's members page and the member details window against the test's own game server: the
// activity light, what each role sees and may do, handing over the leadership, role changes, kicks
// (refused with and without the server's reason) and a members list the client cannot read.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "clubs/ClubsFixture.h"
#include "clubs/members/ClubMemberDetailsWindow.h"
#include "clubs/members/ClubMembersPage.h"
#include "startup/common/Placeholders.h"

using namespace game;
using testsupport::Reply;
using namespace std::chrono_literals;

namespace {

nlohmann::json Member(std::int64_t id, const std::string& nick, const std::string& role, bool kicking = false) {
    const bool leader = role == "LEADER";
    return {{"id", id},
            {"nick", nick},
            {"level", 10},
            {"role", role},
            {"clubLeaguePoints", 1234.5},
            {"coinsDonatedThisWeek", 15000},
            {"applicationsManagement", leader},
            {"clubInvitations", leader},
            {"kickingMembers", leader || kicking},
            {"skillUpgrading", leader}};
}

class ClubMembers : public clubstest::ClubsFixture {
protected:
    std::int64_t Me() const { return GameData::User()->id; }
    std::string UserClub(const nlohmann::json& role) {
        return nlohmann::json{{"club", nlohmann::json::parse(clubstest::ClubJson(7, "Sharks", 5))},
                              {"clubMemberRoleResponse", role}}
            .dump();
    }
    static nlohmann::json RoleOf(const nlohmann::json& member) {
        return {{"role", member["role"]},
                {"applicationsManagement", member["applicationsManagement"]},
                {"clubInvitations", member["clubInvitations"]},
                {"kickingMembers", member["kickingMembers"]},
                {"skillUpgrading", member["skillUpgrading"]}};
    }
    // The clubs screen for the player as `me`, on the members tab over the members given.
    platform::Ref<ClubMembersListController> OpenMembers(const nlohmann::json& me, nlohmann::json others) {
        others.push_back(me);
        server.On("GET", "/rest/clubs/members-list/7", Reply::Ok(others.dump()));
        auto panel = OpenScreen(Reply::Ok(UserClub(RoleOf(me))));
        EXPECT_TRUE(panel);
        if (!panel) return {};
        auto page = ShowTab<ClubMembersListController>(panel, "MEMBERS");
        EXPECT_TRUE(page);
        if (!page) return {};
        TickUntilRequested("GET", "/rest/clubs/members-list/7", ++_listRequests, "the members");
        TickStillUntil([&] { return !page->progressBar->activeSelf() && page->GetRowById(Me()); }, "the rows");
        frames.Tick(2);
        return page;
    }
    platform::Ref<ClubMemberDetailsWindow> OpenDetails(const platform::Ref<ClubMembersListController>& page, std::int64_t id) {
        auto row = page->GetRowById(id);
        EXPECT_TRUE(row && row->memberDetailsButton->gameObject().activeInHierarchy());
        if (!row) return {};
        Tap(*row->memberDetailsButton->gameObject().ref());
        frames.Tick(20);
        return Find<ClubMemberDetailsWindow>();
    }
    std::vector<std::string> Bodies(const std::string& path) const {
        std::vector<std::string> bodies;
        for (const auto& request : server.Requests())
            if (request.path == path) bodies.push_back(request.body);
        return bodies;
    }
    void ConfirmDialog() {
        frames.Tick(20);  // past the dialog's entry
        platform::Ref<DialogWindow> dialog;
        for (const auto& d : frames.engine().FindObjectsOfType<DialogWindow>())
            if (d->positiveButton && d->positiveButton->gameObject().activeInHierarchy()) dialog = d;
        ASSERT_TRUE(dialog) << "a question on screen";
        ASSERT_TRUE(Click(dialog->positiveButton));
        frames.Tick(2);
    }

    std::size_t _listRequests = 0;
};

}  // namespace

// Catches a light coloured by hours instead of whole days, "yesterday" said for two days, the hours
// text below six hours, and a missing sign-in shown as a time.
TEST_F(ClubMembers, TheActivityLightTellsHowLongAgoByWholeDays) {
    auto o = platform::GameObject::Create("Light");
    auto light = o->AddComponent<ClubMemberActivityIndicator>();
    light->activityIndicatorImage = o->AddComponent<platform::Image>();
    struct Case {
        std::optional<LoginAge> since;
        std::string text;
        platform::Color colour;
    };
    const auto fmt = [](const char* key, const char* n) { return FormatPlaceholders(I18n::Get(key), {n}); };
    const Case cases[] = {{LoginAge(2h), I18n::Get("TODAY"), light->colorGreen},
                          {LoginAge(6h), fmt("HOURS_AGO", "6"), light->colorGreen},
                          {LoginAge(27h), I18n::Get("YESTERDAY"), light->colorOrange},
                          {LoginAge(7 * 24h), fmt("DAYS_AGO", "7"), light->colorOrange},
                          {LoginAge(8 * 24h), fmt("DAYS_AGO", "8"), light->colorRed},
                          {std::nullopt, I18n::Get("NO_DATA"), ClubMemberActivityIndicator::kGrey}};
    for (const auto& c : cases) {
        light->Init(c.since);
        const auto expected = c.since ? I18n::Get("LAST_LOGIN") + " " + c.text : c.text;
        EXPECT_EQ(light->TooltipMessage(), expected);
        const auto colour = light->activityIndicatorImage->color();
        EXPECT_TRUE(colour.r == c.colour.r && colour.g == c.colour.g && colour.b == c.colour.b) << expected;
    }
}

// Catches details buttons shown to a plain member, a role chooser or kick button for a role that may
// not use them, a deputy without the kicking right who may kick, a kick offered on a deputy's row,
// and the leader offered to change or kick themselves.
TEST_F(ClubMembers, WhatEachRoleSeesOnTheRowsAndInTheDetails) {
    struct Case {
        const char* name;
        nlohmann::json me;
        bool detailsButtons;
        // On a plain member's details, then a deputy's, then the player's own: chooser, kick.
        bool chooser[3];
        bool kick[3];
    };
    const Case cases[] = {
        {"leader", Member(0, "Me", "LEADER"), true, {true, true, false}, {true, true, false}},
        {"deputy who kicks", Member(0, "Me", "DEPUTY_LEADER", true), true, {false, false, false}, {true, false, false}},
        {"deputy", Member(0, "Me", "DEPUTY_LEADER"), true, {false, false, false}, {false, false, false}},
        {"member", Member(0, "Me", "MEMBER"), false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto me = c.me;
        me["id"] = Me();
        auto page = OpenMembers(me, nlohmann::json::array({Member(21, "Plain", "MEMBER"), Member(22, "Deputy", "DEPUTY_LEADER")}));
        ASSERT_TRUE(page);
        for (const auto id : {std::int64_t{21}, std::int64_t{22}, Me()})
            EXPECT_EQ(page->GetRowById(id)->memberDetailsButton->gameObject().activeSelf(), c.detailsButtons);
        if (!c.detailsButtons) continue;
        const std::int64_t ids[] = {21, 22, Me()};
        for (int i = 0; i < 3; ++i) {
            auto window = OpenDetails(page, ids[i]);
            ASSERT_TRUE(window);
            EXPECT_EQ(window->userRoleDropdownContainer->activeSelf(), c.chooser[i]) << i;
            EXPECT_EQ(window->userRoleText->gameObject().activeSelf(), !c.chooser[i]) << i;
            EXPECT_EQ(window->saveButton->gameObject().activeSelf(), c.chooser[i]) << i;
            EXPECT_EQ(window->kickButton->gameObject().activeSelf(), c.kick[i]) << i;
            EXPECT_EQ(window->buttonsContainer->activeSelf(), c.chooser[i] || c.kick[i]) << i;
            WindowsSpawner::instance()->CloseAllWindows();
            frames.Tick(2);
        }
    }
}

// Catches a hand-over without the warning, the old leader's role kept or guessed instead of taken
// from the answer, crowns that do not move, an unchanged role sent, and a role change not shown.
TEST_F(ClubMembers, TheLeaderHandsOverTheClubAndChangesRoles) {
    auto me = Member(0, "Me", "LEADER");
    me["id"] = Me();
    auto page = OpenMembers(me, nlohmann::json::array({Member(22, "<b>Deputy", "DEPUTY_LEADER"), Member(21, "Plain", "MEMBER")}));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->GetRowById(22)->nickText->text(), platform::EscapeRichText("<b>Deputy"));

    // Saving the role the member has sends nothing and closes the window.
    auto window = OpenDetails(page, 22);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->userRoleDropdown->selectedText(), I18n::Get("DEPUTY_LEADER"));
    EXPECT_FALSE(window->leaderChangeWarning->activeSelf());
    Tap(*window->saveButton->gameObject().ref());
    frames.Tick(30);
    EXPECT_FALSE(window) << "closed";
    EXPECT_TRUE(Bodies("/rest/clubs/7/change-leader").empty());
    EXPECT_TRUE(Bodies("/rest/clubs/member/update-role/7").empty());

    // A plain member made deputy.
    auto promoted = Member(21, "Plain", "DEPUTY_LEADER");
    server.On("POST", "/rest/clubs/member/update-role/7", Reply::Ok(promoted.dump()));
    window = OpenDetails(page, 21);
    ASSERT_TRUE(window->userRoleDropdown->SetValue(1));
    Tap(*window->saveButton->gameObject().ref());
    TickUntilRequested("POST", "/rest/clubs/member/update-role/7", 1, "the role change");
    TickUntil([&] { return !window; }, "the window closed");
    EXPECT_EQ(nlohmann::json::parse(Bodies("/rest/clubs/member/update-role/7").at(0)),
              (nlohmann::json{{"role", "DEPUTY_LEADER"}, {"userId", 21}}));
    EXPECT_TRUE(page->GetRowById(21)->crownIcon->gameObject().activeSelf());

    // The leadership handed to the deputy.
    auto newLeader = Member(22, "<b>Deputy", "LEADER");
    auto oldLeader = Member(Me(), "Me", "DEPUTY_LEADER", true);
    server.On("POST", "/rest/clubs/7/change-leader",
              Reply::Ok(nlohmann::json{{"club", nlohmann::json::parse(clubstest::ClubJson(7, "Sharks", 5))},
                                       {"newClubLeader", newLeader},
                                       {"oldClubLeader", oldLeader}}
                            .dump()));
    window = OpenDetails(page, 22);
    ASSERT_TRUE(window->userRoleDropdown->SetValue(0));
    EXPECT_TRUE(window->leaderChangeWarning->activeSelf());
    Tap(*window->saveButton->gameObject().ref());
    TickUntilRequested("POST", "/rest/clubs/7/change-leader", 1, "the hand-over");
    TickUntil([&] { return !window; }, "the window closed");
    EXPECT_EQ(nlohmann::json::parse(Bodies("/rest/clubs/7/change-leader").at(0)), (nlohmann::json{{"leaderId", 22}}));
    const auto& role = GameData::User()->ClubMemberRole;
    ASSERT_TRUE(role);
    EXPECT_EQ(role->role, ClubMemberRole::DEPUTY_LEADER);
    EXPECT_TRUE(role->kickingMembers) << "from the answer's old leader";
    EXPECT_FALSE(role->skillUpgrading);
    EXPECT_EQ(page->GetRowById(22)->crownIcon->sprite(), page->GetRowById(22)->leaderCrown);
    EXPECT_EQ(page->GetRowById(Me())->crownIcon->sprite(), page->GetRowById(Me())->deputyLeaderCrown);
    EXPECT_TRUE(page->GetRowById(21)->memberDetailsButton->gameObject().activeSelf()) << "a deputy keeps the details";
}

// Catches a kick sent without the confirmation, a row kept after the server refused with its own
// reason (the member is gone anyway), a row removed after a failure without one, and a members list
// the client cannot read taken in part or not logged.
TEST_F(ClubMembers, AKickRefusedWithTheServersReasonRemovesTheRowAndOneWithoutKeepsIt) {
    auto me = Member(0, "Me", "LEADER");
    me["id"] = Me();
    auto page = OpenMembers(me, nlohmann::json::array({Member(21, "Plain", "MEMBER"), Member(23, "Other", "MEMBER")}));
    ASSERT_TRUE(page);

    server.On("POST", "/rest/clubs/manage/users/kick/7/21", Reply::Status(500));
    auto window = OpenDetails(page, 21);
    Tap(*window->kickButton->gameObject().ref());
    EXPECT_TRUE(Bodies("/rest/clubs/manage/users/kick/7/21").empty()) << "asked first";
    ConfirmDialog();
    TickUntilRequested("POST", "/rest/clubs/manage/users/kick/7/21", 1, "the kick");
    TickUntil([&] { return static_cast<bool>(Find<DialogWindow>()); }, "the failure shown");
    EXPECT_TRUE(page->GetRowById(21));
    EXPECT_TRUE(window) << "the window stays";
    frames.Tick(20);
    CloseDialogs();

    server.On("POST", "/rest/clubs/manage/users/kick/7/21", Reply::Status(404, R"({"message":"not in your club","hash":"h"})"));
    Tap(*window->kickButton->gameObject().ref());
    ConfirmDialog();
    TickUntilRequested("POST", "/rest/clubs/manage/users/kick/7/21", 2, "the kick again");
    TickUntil([&] { return !page->GetRowById(21); }, "the row removed");
    bool reasonShown = false;
    for (const auto& dialog : frames.engine().FindObjectsOfType<DialogWindow>())
        reasonShown |= dialog->messageText && dialog->messageText->text().find("not in your club") != std::string::npos;
    EXPECT_TRUE(reasonShown) << "the server's reason shown";
    EXPECT_EQ(page->MemberIds(), (std::vector<std::int64_t>{23, Me()}));
    CloseDialogs();

    // A role the client does not know: the list is refused whole and logged, the rows stay.
    log.Clear();
    server.On("GET", "/rest/clubs/members-list/7", Reply::Ok(R"([{"id":21,"nick":"A","role":"KING"}])"));
    auto header = page->kvTable->headerRow->gameObject().FindChild("Header_column_level");
    ASSERT_TRUE(header);
    Tap(*header->ref());
    TickUntilRequested("GET", "/rest/clubs/members-list/7", 2, "the sorted list");
    TickStillUntil([&] { return !page->progressBar->activeSelf(); }, "the list refused");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Exception, "ClubMemberProfile") ||
                log.Contains(platform::LogLevel::Error, "ClubMemberProfile"));
    EXPECT_TRUE(page->MemberIds().empty()) << "a sort change empties the list";
}
