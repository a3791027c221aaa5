/*
 * Builds the management page and the invitation window in code, together with the rows of their
 * lists. Each template creates the objects, assigns the controls to the component's fields and
 * activates the root last, so the component has its controls by then. The row functions are handed
 * over as templates for the page and window to call once per item. The row height is shared
 * between placing a row and laying the list out again, and the two must agree.
 */
#include <string>

#include "clubs/ClubWidgets.h"
#include "clubs/manage/ManageClubPage.h"
#include "platform/toolkit/Controls.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::Template;
using platform::Text;

namespace {

// The step between row tops, passed on to both lists as their rowHeight. A row itself is 6 lower,
// 74, which leaves the gap to the next.
constexpr float kRowHeight = 80;

// A row object of the list's width, placed at the index below the rows before it.
Ref<GameObject> ListRow(const std::string& name, const Ref<GameObject>& parent, float width, std::size_t index) {
    // Names count from 1 while the index counts from 0: index 0 gives "ApplicationRow1".
    auto o = GameObject::Create(name + std::to_string(index + 1), parent);
    // Kept inactive while it is being filled; the page or window activates the row once the
    // template has returned it.
    o->SetActive(false);
    auto rect = o->AddComponent<platform::RectTransform>();
    // Anchored and pivoted at the top centre, so the offset below is measured from the parent's
    // top edge to the row's own: index 0 lies at 0 and index 3 at -240.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({width, kRowHeight - 6});
    rect->SetAnchoredPosition({0, -kRowHeight * static_cast<float>(index)});
    o->AddComponent<Image>();
    return o;
}

// Only the name area opens the profile here, so a press between the accept and reject buttons does
// nothing.
Ref<UserClubApplicationView> ApplicationRow(const Ref<GameObject>& parent, std::size_t index) {
    auto o = ListRow("ApplicationRow", parent, 760, index);
    auto row = o->AddComponent<UserClubApplicationView>();
    Ref<Text> name;
    // The button's own label is handed back through the last argument and becomes the username
    // text, which Init fills in.
    row->userProfileButton = ui::MakeButton("ApplicantButton" + std::to_string(index + 1), o, {380, 70}, {-180, 0}, "", &name);
    row->usernameText = name;
    row->acceptButton = ui::MakeButton("AcceptButton" + std::to_string(index + 1), o, {160, 64}, {110, 0}, ui::Key("ACCEPT"));
    row->rejectButton = ui::MakeButton("RejectButton" + std::to_string(index + 1), o, {160, 64}, {285, 0}, ui::Key("REJECT"));
    return row;
}

// Widths and offsets share the 860 of the row: the id, the name and the invite button follow one
// another from left to right without overlapping.
Ref<InviteUserListItem> UserRow(const Ref<GameObject>& parent, std::size_t index) {
    auto o = ListRow("PlayerRow", parent, 860, index);
    auto item = o->AddComponent<InviteUserListItem>();
    // The button sits on the row object itself, on the image ListRow added, so the whole
    // background opens the profile.
    item->bgButton = o->AddComponent<platform::Button>();
    item->idText = ui::Label("Id", o, {200, 60}, {-320, 0});
    item->usernameText = ui::Label("Name", o, {360, 60}, {-40, 0});
    item->inviteButton = ui::MakeButton("InviteButton" + std::to_string(index + 1), o, {200, 64}, {310, 0}, ui::Key("INVITE"));
    return item;
}

}  // namespace

// Produces a ManageClubController behind the ClubsPage type.
Template<ClubsPage> ManageClubPageTemplate() {
    return Template<ClubsPage>::Of<ManageClubController>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("ManagementPage", parent);
        ui::Stretch(o);
        // Inactive until all fields are assigned; activating earlier could start the controller
        // without its controls.
        o->SetActive(false);
        auto page = o->AddComponent<ManageClubController>();
        page->clubIdText = ui::Label("ClubId", o, {600, 50}, {-420, 330});
        page->creationDateText = ui::Label("CreationDate", o, {600, 50}, {-420, 280});
        page->membersCountText = ui::Label("MembersCount", o, {600, 50}, {-420, 230});
        page->leagueText = ui::Label("League", o, {400, 50}, {-520, 180});
        auto emblem = GameObject::Create("LeagueEmblem", o);
        ui::Centred(emblem, {70, 70}, {-250, 180});
        page->leagueImage = emblem->AddComponent<Image>();
        // The emblem is decoration, so it takes no part in pointer hits.
        page->leagueImage->SetRaycastTarget(false);
        page->leaveClubButton = ui::MakeButton("LeaveClubButton", o, {340, 80}, {-420, 80}, ui::Key("LEAVE_CLUB"));

        // Settings, invitations, closing and applications live under this panel, so one switch
        // hides them together. The leave button stays outside, since members without management
        // rights need it.
        auto panel = GameObject::Create("ManagementPanel", o);
        ui::Centred(panel, {1500, 740});
        page->clubManagementPanel = panel;
        page->clubSettingsButton = ui::MakeButton("ClubSettingsButton", panel, {340, 80}, {-420, -40}, ui::Key("CLUB_SETTINGS"));
        page->invitePlayerButton = ui::MakeButton("InvitePlayerButton", panel, {340, 80}, {-420, -140}, ui::Key("INVITE_PLAYER"));
        page->closeClubButton = ui::MakeButton("CloseClubButton", panel, {340, 80}, {-420, -240}, ui::Key("CLOSE_CLUB"));
        ui::Label("ApplicationsTitle", panel, {760, 60}, {330, 330}, ui::Key("APPLICATIONS"));
        page->clubApplicationsScroll = clubui::ScrollView<platform::ScrollRect>("ApplicationsScroll", panel, {800, 560}, {330, 20});
        // Rows become children of the scroll view's content, and the same object is what
        // ApplicationsShown counts.
        page->clubApplicationsContainer = page->clubApplicationsScroll->content()->gameObject().ref();
        page->userClubApplicationTemplate = ApplicationRow;
        page->rowHeight = kRowHeight;
        // A separate object holds the label, so the page can switch the whole text on and off.
        auto none = GameObject::Create("NoApplications", panel);
        ui::Centred(none, {760, 60}, {330, 200});
        ui::Label("Text", none, {760, 60}, {}, ui::Key("NO_APPLICATIONS"));
        page->noApplicationsText = none;
        page->applicationsProgressBar = clubui::Busy("ApplicationsLoading", panel, {330, 20});
        // Hidden until ShowPanel finds a role with a management right; without club or role it
        // stays so.
        panel->SetActive(false);
        o->SetActive(true);
        return page;
    });
}

Template<InviteToClubWindow> InviteToClubWindowTemplate() {
    return Template<InviteToClubWindow>::Of<InviteToClubWindow>([](const Ref<GameObject>& parent) {
        // The frame gives the inactive-to-active root, the panel that carries the controls, and
        // the window component.
        auto [root, panel, window] = clubui::MakeWindowFrame<InviteToClubWindow>("InviteToClubWindow", parent, {1000, 900});
        window->closeButton = ui::MakeButton("CloseButton", panel, {80, 80}, {450, 400}, "X");
        ui::Label("Title", panel, {700, 70}, {0, 380}, ui::Key("INVITE_PLAYER"));
        ui::Label("SearchLabel", panel, {260, 60}, {-330, 290}, ui::Key("SEARCH_PLAYER"));
        auto input = GameObject::Create("PlayerSearch", panel);
        ui::Centred(input, {560, 70}, {100, 290});
        input->AddComponent<Image>();
        window->searchQueryInputField = input->AddComponent<platform::InputField>();
        window->scroll = clubui::ScrollView<platform::ScrollRect>("PlayersScroll", panel, {900, 600}, {0, -70});
        // Must be the content of the same scroll view, as the layout is given both.
        window->usersVerticalList = window->scroll->content()->gameObject().ref();
        window->inviteUserItemTemplate = UserRow;
        window->rowHeight = kRowHeight;
        window->progressBar = clubui::Busy("SearchLoading", panel, {0, -70});
        // Last, after the fields are assigned, because Start subscribes to the controls it finds
        // then.
        root->SetActive(true);
        return window;
    });
}

}  // namespace game
