// The club's management page, the settings window and the invitation window against the test's own
// game server: what each role sees, applications accepted and rejected, the name rule and the edits
// that are sent or not, the player search and invitations, and leaving the club.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "clubs/ClubsFixture.h"
#include "clubs/manage/ManageClubPage.h"
#include "clubs/settings/ClubSettingsWindow.h"
#include "foundation/json/JsonSettings.h"

using namespace game;
using testsupport::Reply;

namespace {

nlohmann::json Role(const std::string& role, bool applications, bool invitations) {
    return {{"role", role},
            {"applicationsManagement", applications},
            {"clubInvitations", invitations},
            {"kickingMembers", false},
            {"skillUpgrading", false}};
}

const char* const kPermissions =
    R"(,"deputyLeaderPermissions":{"applicationsManagement":true,"clubInvitations":false,"kickingMembers":true,"skillUpgrading":false})";

class ClubManagement : public clubstest::ClubsFixture {
protected:
    ClubManagement() {
        server.On("GET", "/rest/clubs/get/7", Reply::Ok(clubstest::ClubJson(7, "Sharks", 5, kPermissions)));
        server.On("GET", "/rest/clubs/manage/applications/7", Reply::Ok(R"({"content":[],"number":0,"last":true})"));
    }
    platform::Ref<ManageClubController> OpenManagement(const nlohmann::json& role) {
        const auto reply = nlohmann::json{{"club", nlohmann::json::parse(clubstest::ClubJson(7, "Sharks", 5, kPermissions))},
                                          {"clubMemberRoleResponse", role}};
        panel = OpenScreen(Reply::Ok(reply.dump()));
        EXPECT_TRUE(panel);
        if (!panel) return {};
        auto page = ShowTab<ManageClubController>(panel, "MANAGEMENT");
        frames.Tick(10);
        return page;
    }
    std::size_t Count(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& request : server.Requests()) n += request.path == path;
        return n;
    }
    std::string LastBody(const std::string& path) const {
        std::string body;
        for (const auto& request : server.Requests())
            if (request.path == path) body = request.body;
        return body;
    }
    void Confirm() {
        frames.Tick(20);  // past the dialog's entry
        auto dialog = Find<DialogWindow>();
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(Click(dialog->positiveButton));
        frames.Tick(2);
    }
    static bool Shown(const platform::Ref<platform::Button>& button) { return button->gameObject().activeInHierarchy(); }

    platform::Ref<ClubsMainPanel> panel;
};

}  // namespace

// Catches the leader offered to leave, a management panel or button shown to a role without its
// right, and applications asked for without applicationsManagement.
TEST_F(ClubManagement, EachRoleSeesItsElementsAndOnlyTheApplicationsRightAsksForApplications) {
    struct Case {
        const char* name;
        nlohmann::json role;
        bool leave, panel, settings, invite, applications;
    };
    const Case cases[] = {
        {"leader", Role("LEADER", true, false), false, true, true, false, true},
        {"deputy who invites", Role("DEPUTY_LEADER", false, true), true, true, false, true, false},
        {"deputy who handles applications", Role("DEPUTY_LEADER", true, false), true, true, false, false, true},
        {"member", Role("MEMBER", false, false), true, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = Count("/rest/clubs/manage/applications/7");
        auto page = OpenManagement(c.role);
        ASSERT_TRUE(page);
        frames.Tick(10);
        EXPECT_EQ(Shown(page->leaveClubButton), c.leave);
        EXPECT_EQ(page->clubManagementPanel->activeSelf(), c.panel);
        EXPECT_EQ(page->clubSettingsButton->gameObject().activeSelf(), c.settings);
        EXPECT_EQ(page->closeClubButton->gameObject().activeSelf(), c.settings);
        EXPECT_EQ(page->invitePlayerButton->gameObject().activeSelf(), c.invite);
        // Counted once arrived: a loaded machine delivers the request after the frames above.
        if (c.applications)
            TickStillUntil([&] { return Count("/rest/clubs/manage/applications/7") > before; }, "the applications request");
        EXPECT_EQ(Count("/rest/clubs/manage/applications/7") - before, c.applications ? 1u : 0u);
        EXPECT_EQ(page->clubIdText->text(), I18n::Get("CLUB_ID") + ": #7");
    }
}

// Catches an accepted member not counted at once, a row kept after it is handled, a refusal without
// the server's reason that drops the row, and an applicant's name put into rich text as typed.
TEST_F(ClubManagement, AcceptingCountsTheMemberAtOnceAndARefusalKeepsTheRowUnlessTheServerSaysWhy) {
    server.On("GET", "/rest/clubs/manage/applications/7",
              Reply::Ok(R"({"content":[{"userId":31,"username":"<b>Ann"},{"userId":32,"username":"Bo"},{"userId":33,"username":"Cy"}],"number":0,"last":true})"));
    auto page = OpenManagement(Role("LEADER", true, false));
    ASSERT_TRUE(page);
    TickUntil([&] { return page->ApplicationsShown() == 3; }, "the applications");
    auto row = [&](std::size_t i) { return page->clubApplicationsContainer->GetChild(i)->GetComponent<UserClubApplicationView>(); };
    EXPECT_EQ(row(0)->usernameText->text(), platform::EscapeRichText("<b>Ann"));
    EXPECT_FALSE(page->noApplicationsText->activeSelf());

    server.On("POST", "/rest/clubs/manage/applications/accept/7/31", Reply::Ok());
    Tap(*row(0)->acceptButton->gameObject().ref());
    TickUntil([&] { return page->ApplicationsShown() == 2; }, "the accepted row gone");
    EXPECT_EQ(Profile().club->membersCount, 4);
    EXPECT_EQ(page->membersCountText->text(), I18n::Get("MEMBERS_COUNT") + ": 4/30");

    server.On("POST", "/rest/clubs/manage/applications/reject/7/32", Reply::Status(500));
    Tap(*row(0)->rejectButton->gameObject().ref());
    TickUntil([&] { return static_cast<bool>(Find<DialogWindow>()); }, "the failure");
    EXPECT_EQ(page->ApplicationsShown(), 2u);
    CloseDialogs();
    server.On("POST", "/rest/clubs/manage/applications/reject/7/32",
              Reply::Status(404, R"({"message":"no such application","hash":"h"})"));
    Tap(*row(0)->rejectButton->gameObject().ref());
    TickUntil([&] { return page->ApplicationsShown() == 1; }, "the row gone with the server's reason");
    CloseDialogs();
    server.On("POST", "/rest/clubs/manage/applications/reject/7/33", Reply::Ok());
    Tap(*row(0)->rejectButton->gameObject().ref());
    TickUntil([&] { return page->ApplicationsShown() == 0; }, "the last row gone");
    frames.Tick(2);
    EXPECT_TRUE(page->noApplicationsText->activeSelf());
}

// Catches a name the rule refuses sent anyway, the wrong reason shown, an unchanged edit sent, a
// change of letter case taken for no change, and confirmed permissions left out of the edit.
TEST_F(ClubManagement, TheSettingsCheckTheNameAndSendOnlyAChange) {
    auto page = OpenManagement(Role("LEADER", true, false));
    ASSERT_TRUE(page);
    Tap(*page->clubSettingsButton->gameObject().ref());
    frames.Tick(20);
    auto window = Find<ClubSettingsWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->clubNameInputField->text(), "Sharks");
    EXPECT_EQ(window->statusDropdown->selectedText(), I18n::Get("CLUB_STATUS_CLOSED"));
    struct Case {
        std::string name;
        bool valid;
        const char* reason;
    };
    const Case cases[] = {{"ab", false, "T0O_SHORT_CLUB_NAME"},          {"    ", false, "ENTER_CLUB_NAME_2"},
                          {" abcd", false, "INVALID_CLUB_NAME"},          {"Ab-9 cd efgh", true, "INVALID_CLUB_NAME"},
                          {std::string(21, 'a'), false, "INVALID_CLUB_NAME"}, {"Caf\xc3\xa9s", false, "INVALID_CLUB_NAME"}};
    for (const auto& c : cases) {
        window->clubNameInputField->SetText(c.name);
        EXPECT_EQ(window->clubNameErrorText->gameObject().activeSelf(), !c.valid) << c.name;
        EXPECT_EQ(window->clubNameErrorText->text(), I18n::Get(c.reason)) << c.name;
    }
    window->clubNameInputField->SetText("ab");
    Tap(*window->saveButton->gameObject().ref());
    EXPECT_EQ(Count("/rest/clubs/manage/update-settings/7"), 0u) << "an invalid name is not sent";

    // No change, and the club's own permissions confirmed: nothing sent, the window closes.
    window->clubNameInputField->SetText("Sharks");
    Tap(*window->deputyLeaderPermissionsButton->gameObject().ref());
    frames.Tick(20);
    Tap(*window->deputyLeaderPermissionsWindow->confirmButton->gameObject().ref());
    frames.Tick(20);
    Tap(*window->saveButton->gameObject().ref());
    frames.Tick(30);
    EXPECT_FALSE(window) << "closed without a request";
    EXPECT_EQ(Count("/rest/clubs/manage/update-settings/7"), 0u);

    // Only the letter case changed: sent, and the answer becomes the player's club.
    Tap(*page->clubSettingsButton->gameObject().ref());
    frames.Tick(20);
    window = Find<ClubSettingsWindow>();
    ASSERT_TRUE(window);
    server.On("POST", "/rest/clubs/manage/update-settings/7", Reply::Ok(clubstest::ClubJson(7, "SHARKS", 5, kPermissions)));
    window->clubNameInputField->SetText("SHARKS");
    ASSERT_TRUE(window->statusDropdown->SetValue(2));
    Tap(*window->saveButton->gameObject().ref());
    TickUntilRequested("POST", "/rest/clubs/manage/update-settings/7", 1, "the edit");
    TickUntil([&] { return !window; }, "the window closed");
    const auto sent = nlohmann::json::parse(LastBody("/rest/clubs/manage/update-settings/7"));
    EXPECT_EQ(sent["name"], "SHARKS");
    EXPECT_EQ(sent["clubStatus"], "APPLICATION");
    EXPECT_EQ(Profile().club->name, "SHARKS");
}

// Catches a one-letter search sent, a number of one digit not sent, the signed-in player listed, an
// invited player kept in the list, and a refused invitation that drops the row or hides the reason.
TEST_F(ClubManagement, TheSearchFindsOthersByNameOrIdAndAnInvitationTakesThePlayerOffTheList) {
    auto page = OpenManagement(Role("DEPUTY_LEADER", false, true));
    ASSERT_TRUE(page);
    Tap(*page->invitePlayerButton->gameObject().ref());
    frames.Tick(20);
    auto window = Find<InviteToClubWindow>();
    ASSERT_TRUE(window);
    const auto me = std::to_string(GameData::User()->id);
    server.On("GET", "/rest/user/find",
              Reply::Ok(R"({"content":[{"id":41,"username":"<i>Al"},{"id":)" + me + R"(,"username":"Me"},{"id":42,"username":"Bea"}],"number":0,"last":true})"));
    window->searchQueryInputField->Type("a");
    frames.Tick(5);
    EXPECT_EQ(Count("/rest/user/find"), 0u) << "one letter";
    window->searchQueryInputField->Type("7");
    TickUntilRequested("GET", "/rest/user/find", 1, "a search by id");
    window->searchQueryInputField->Type("al");
    TickUntilRequested("GET", "/rest/user/find", 2, "a search by name");
    TickUntil([&] { return window->UsersShown() == 2; }, "the found players");
    auto item = [&](std::size_t i) { return window->usersVerticalList->GetChild(i)->GetComponent<InviteUserListItem>(); };
    EXPECT_EQ(item(0)->usernameText->text(), platform::EscapeRichText("<i>Al"));
    EXPECT_EQ(item(1)->idText->text(), "#42") << "the signed-in player is not listed";

    server.On("POST", "/rest/clubs/invite-user/7/41", Reply::Status(400, R"({"message":"already invited","hash":"h"})"));
    Tap(*item(0)->inviteButton->gameObject().ref());
    TickUntil([&] { return static_cast<bool>(Find<DialogWindow>()); }, "the refusal");
    EXPECT_EQ(DialogMessage().rfind("already invited", 0), 0u);
    EXPECT_EQ(window->UsersShown(), 2u);
    CloseDialogs();
    server.On("POST", "/rest/clubs/invite-user/7/42", Reply::Ok());
    Tap(*item(1)->inviteButton->gameObject().ref());
    TickUntil([&] { return window->UsersShown() == 1; }, "the invited player off the list");
}

// Catches a leave sent without the confirmation, a role left behind, and tabs that stay a member's.
TEST_F(ClubManagement, LeavingFlipsTheTabsOpensTheSeventhAndClearsTheRole) {
    auto page = OpenManagement(Role("MEMBER", false, false));
    ASSERT_TRUE(page);
    auto profile = nlohmann::json::parse(JsonSettings::Serialize(Profile()));
    profile["club"] = nullptr;
    server.On("POST", "/rest/clubs/leave-club", Reply::Ok(profile.dump()));
    Tap(*page->leaveClubButton->gameObject().ref());
    EXPECT_EQ(Count("/rest/clubs/leave-club"), 0u) << "asked first";
    Confirm();
    TickUntilRequested("POST", "/rest/clubs/leave-club", 1, "the leave");
    TickUntil([&] { return !Profile().club.has_value(); }, "the club gone");
    frames.Tick(5);
    EXPECT_FALSE(GameData::User()->ClubMemberRole.has_value());
    EXPECT_EQ(VisibleTabs(panel), (std::vector<std::string>{"CREATE_CLUB", "CLUBS_LIST", "RANKING", "SEASONS"}));
    EXPECT_EQ(OpenTab(panel), "RANKING");
    EXPECT_FALSE(page) << "the page went with its tab";
}
