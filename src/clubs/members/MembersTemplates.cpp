/*
 * Builds in code the object trees of the members page, its rows and the member details window, and
 * ties the created parts to their controllers' fields. The page keeps MemberRow as its row
 * factory, so rows are made later, one call each, against the table's example row. Column names
 * hold the table together: the column list, the header texts and the cells of a row use the same
 * strings.
 */
#include <map>
#include <string>

#include "clubs/ClubWidgets.h"
#include "clubs/members/ClubMemberDetailsWindow.h"
#include "clubs/members/ClubMembersPage.h"
#include "platform/toolkit/Controls.h"
#include "ui/widgets/KvScrollRect.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::Template;
using platform::Text;

namespace {

// Shared by the header table and the rows, so that a row's cells stay under their headings; the
// place of the details button is derived from it too.
constexpr float kTableWidth = 1300;
constexpr float kRowHeight = 80;

// The index counts from 0, the object names from 1: index 0 gives MemberRow1, ActivityLight1 and
// DetailsButton1. Without an example, or with one that has no KvTableExampleRow, the cells are
// asked for with an empty reference.
Ref<ClubMemberListRow> MemberRow(const Ref<ClubMemberListRow>& example, const Ref<GameObject>& parent, std::size_t index) {
    const auto exampleRow = example ? example->GetComponent<KvTableExampleRow>() : Ref<KvTableExampleRow>();
    auto o = clubui::RowObject("MemberRow" + std::to_string(index + 1), parent, example, kTableWidth, kRowHeight, index);
    auto row = o->AddComponent<ClubMemberListRow>();
    row->background = o->AddComponent<Image>();
    row->backgroundButton = o->AddComponent<platform::Button>();
    auto text = [&](const std::string& field) { return clubui::TextCell(o, exampleRow, field); };
    row->nickText = text("nick");
    auto nick = row->nickText->gameObject().ref();
    auto avatar = GameObject::Create("Avatar", nick);
    ui::Centred(avatar, {60, 60}, {-200, 0});
    row->avatar = avatar->AddComponent<PlayerAvatarView>();
    row->avatar->avatarImage = avatar->AddComponent<Image>();
    row->avatarButton = avatar->AddComponent<platform::Button>();
    row->levelText = text("level");
    row->pointsText = text("clubLeaguePoints");
    row->coinsText = text("coinsDonatedThisWeek");
    row->tokensText = text("tokensDonatedThisWeek");
    auto role = clubui::Cell(o, exampleRow, "role");
    auto crown = GameObject::Create("Crown", role);
    ui::Centred(crown, {50, 50});
    row->crownIcon = crown->AddComponent<Image>();
    // A tap on the crown has to reach the row's background button, so the picture takes no
    // raycasts; the tooltip's picture is set the same way.
    row->crownIcon->SetRaycastTarget(false);
    auto activity = clubui::Cell(o, exampleRow, "lastLogin");
    auto light = GameObject::Create("ActivityLight" + std::to_string(index + 1), activity);
    ui::Centred(light, {36, 36});
    auto indicator = light->AddComponent<ClubMemberActivityIndicator>();
    indicator->activityIndicatorImage = light->AddComponent<Image>();
    indicator->activityIndicatorButton = light->AddComponent<platform::Button>();
    auto tooltip = GameObject::Create("ActivityTooltip", light);
    ui::Centred(tooltip, {420, 60}, {-240, 0});
    tooltip->AddComponent<Image>()->SetRaycastTarget(false);
    indicator->activityTooltipText = ui::Label("Text", tooltip, {400, 60}, {});
    tooltip->SetActive(false);
    indicator->activityTooltip = tooltip;
    row->lastLoginIndicator = indicator;
    // Centred at 1300 / 2 + 90 = 740 and 150 wide, the button begins at 665, 15 beyond the row's
    // right edge at 650, and so covers no cell.
    row->memberDetailsButton = ui::MakeButton("DetailsButton" + std::to_string(index + 1), o, {150, 60},
                                              {kTableWidth / 2 + 90, 0}, ui::Key("DETAILS"));
    return row;
}

// A labelled figure of the details window.
Ref<Text> Figure(const Ref<GameObject>& panel, const std::string& name, const std::string& key, float y) {
    ui::Label(name + "Label", panel, {420, 50}, {-230, y}, ui::Key(key));
    // The caller gets the value's text only, since the window has to fill it later; the caption is
    // settled by its key.
    return ui::Label(name, panel, {360, 50}, {250, y});
}

}  // namespace

Template<ClubsPage> ClubMembersPageTemplate() {
    return Template<ClubsPage>::Of<ClubMembersListController>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("MembersPage", parent);
        ui::Stretch(o);
        // Off before the controller is added and on again at the end: the controller must not be
        // enabled or started before its table, row factory and containers are set.
        o->SetActive(false);
        auto page = o->AddComponent<ClubMembersListController>();
        // A column's name stands in the column list, in the header texts and in MemberRow, and has
        // to change in all three. The six fixed widths add up to 850 (100 + 3 x 160 + 150 + 120),
        // which leaves 450 of the 1300 for the nickname. Centred at -90, the table ends at 560
        // while the 1480 wide scroll view ends at 740; the 180 between them is room for the
        // details buttons.
        page->kvTable = clubui::Table(o, kTableWidth, {-90, 335},
                                      {clubui::Column("nick", 0, true), clubui::Column("level", 100, false),
                                       clubui::Column("clubLeaguePoints", 160, false),
                                       clubui::Column("coinsDonatedThisWeek", 160, false),
                                       clubui::Column("tokensDonatedThisWeek", 160, false), clubui::Column("role", 150, false),
                                       clubui::Column("lastLogin", 120, false)},
                                      {{"nick", "NICKNAME"},
                                       {"level", "LEVEL"},
                                       {"clubLeaguePoints", "POINTS"},
                                       {"coinsDonatedThisWeek", "COINS"},
                                       {"tokensDonatedThisWeek", "TOKENS"},
                                       {"role", "CLUB_ROLE"},
                                       {"lastLogin", "LAST_LOGIN"}});
        // The example row carries the member row the table hands over when it is ready.
        if (page->kvTable->exampleRow) page->kvTable->exampleRow->gameObject().AddComponent<ClubMemberListRow>();
        auto scroll = clubui::ScrollView<KvScrollRect>("MembersScroll", o, {1480, 620}, {0, -30});
        page->membersList = scroll->content()->gameObject().ref();
        page->rowFactory = MemberRow;
        page->progressBar = clubui::Busy("MembersLoading", o, {0, -60});
        o->SetActive(true);
        return page;
    });
}

Template<ClubMemberDetailsWindow> ClubMemberDetailsWindowTemplate() {
    return Template<ClubMemberDetailsWindow>::Of<ClubMemberDetailsWindow>([](const Ref<GameObject>& parent) {
        auto [root, panel, window] = clubui::MakeWindowFrame<ClubMemberDetailsWindow>("ClubMemberDetailsWindow", parent, {1000, 900});
        window->closeButton = ui::MakeButton("CloseButton", panel, {80, 80}, {450, 400}, "X");
        auto avatar = GameObject::Create("Avatar", panel);
        ui::Centred(avatar, {120, 120}, {-380, 330});
        window->avatar = avatar->AddComponent<PlayerAvatarView>();
        window->avatar->avatarImage = avatar->AddComponent<Image>();
        window->userNicknameText = ui::Label("Nickname", panel, {500, 60}, {0, 350});
        window->userLevelText = ui::Label("Level", panel, {300, 50}, {0, 290});
        ui::Label("RoleLabel", panel, {420, 50}, {-230, 220}, ui::Key("CLUB_ROLE"));
        window->userRoleText = ui::Label("Role", panel, {360, 50}, {250, 220});
        // The chooser has the same centre as the role text, so the two overlap if both are shown.
        // The dropdown sits in a container of its own, which lets the window switch it as one
        // object.
        auto chooser = GameObject::Create("RoleChooser", panel);
        ui::Centred(chooser, {360, 60}, {250, 220});
        auto list = GameObject::Create("RoleDropdown", chooser);
        ui::Stretch(list);
        list->AddComponent<Image>();
        window->userRoleDropdown = list->AddComponent<platform::Dropdown>();
        window->userRoleDropdownContainer = chooser;
        auto warning = GameObject::Create("LeaderChangeWarning", panel);
        ui::Centred(warning, {900, 60}, {0, 160});
        ui::Label("Text", warning, {900, 60}, {}, ui::Key("LEADER_CHANGE_WARNING"));
        warning->SetActive(false);
        window->leaderChangeWarning = warning;
        // The figures go down in steps of 60, from 90 to -210. A seventh at -270 would reach down
        // to -295 and into the buttons' box, whose top is at -290.
        window->lastSeenText = Figure(panel, "LastSeen", "LAST_LOGIN", 90);
        window->earnedPointsText = Figure(panel, "EarnedPoints", "EARNED_POINTS", 30);
        window->donatedCoinsText = Figure(panel, "DonatedCoins", "DONATED_COINS", -30);
        window->donatedTokensText = Figure(panel, "DonatedTokens", "DONATED_TOKENS", -90);
        window->donatedCoinsThisWeekText = Figure(panel, "DonatedCoinsThisWeek", "DONATED_COINS_THIS_WEEK", -150);
        window->donatedTokensThisWeekText = Figure(panel, "DonatedTokensThisWeek", "DONATED_TOKENS_THIS_WEEK", -210);
        auto buttons = GameObject::Create("Buttons", panel);
        ui::Centred(buttons, {900, 100}, {0, -340});
        window->kickButton = ui::MakeButton("KickButton", buttons, {280, 90}, {-170, 0}, ui::Key("KICK"));
        window->saveButton = ui::MakeButton("SaveButton", buttons, {280, 90}, {170, 0}, ui::Key("SAVE"));
        window->buttonsContainer = buttons;
        window->progressBar = clubui::Busy("DetailsLoading", panel);
        root->SetActive(true);
        return window;
    });
}

}  // namespace game
