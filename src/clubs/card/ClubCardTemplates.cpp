/*
 * Builds the club card window in code and registers the club windows with a spawner.
 * ClubCardWindowTemplate makes the frame, the club's name, avatar and emblem, then the general
 * page and the members page with a tab for each, storing the references in the fields that
 * ClubCardWindow and its pages fill later. MembersPage sets up a sortable table whose example row
 * is the pattern from which MemberRow copies its cell positions. InstallClubWindows gives the
 * spawner factories, so a window's objects come into being when it is instantiated.
 */
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "clubs/ClubWidgets.h"
#include "clubs/card/ClubCardWindow.h"
#include "clubs/manage/ManageClubPage.h"
#include "clubs/members/ClubMemberDetailsWindow.h"
#include "clubs/settings/ClubSettingsWindow.h"
#include "clubs/tournament/ClubTournamentTemplates.h"
#include "clubs/assets/ClubAssets.h"
#include "clubs/pages/ClubDevelopmentPage.h"
#include "clubs/quests/ClubQuestsPassPage.h"
#include "questpass/quests/QuestPassQuestsPage.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/LayoutGroup.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::Template;
using platform::Text;
using platform::Vector2;

using clubui::Column;
using clubui::CopyRect;

namespace {

constexpr float kTableWidth = 1300;

// The translated caption covers x -550 to -150 and the value -100 to 500, on one line at y. The
// value's text is returned because it is what changes; the caption stays as made.
Ref<Text> Field(const Ref<GameObject>& page, const std::string& name, const std::string& key, float y) {
    ui::Label(name + "Label", page, {400, 60}, {-350, y}, ui::Key(key));
    return ui::Label(name, page, {600, 60}, {200, y});
}

// A member row laid out as the table's example row: its cells by the same names, the nickname and
// level as texts, the crown in the role cell and the avatar before the nickname.
Ref<ClubCardMemberRow> MemberRow(const Ref<ClubCardMemberRow>& example, const Ref<GameObject>& parent, std::size_t index) {
    // index counts from 0 and the names from 1, so index 0 gives MemberRow1. The row stays
    // inactive until SpawnMembersList turns it on.
    auto o = GameObject::Create("MemberRow" + std::to_string(index + 1), parent);
    o->SetActive(false);
    auto rect = o->AddComponent<platform::RectTransform>();
    // Size for a row made without an example. With one, CopyRect follows, and the anchors, pivot
    // and position are set after it because they must win over the copied ones.
    rect->SetSizeDelta({kTableWidth, 70});
    if (example) CopyRect(*example->GetComponent<platform::RectTransform>(), *rect);
    // Nothing lays out the container's children: each row takes its place below the one before.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    // Measured down from the container's top edge: index 0 sits at 0, index 2 at -150. At a height
    // of 70 this leaves 5 between rows.
    rect->SetAnchoredPosition({0, -75.0f * static_cast<float>(index)});
    // Unlike the row's other images, this one stays a raycast target, which lets a click on the
    // row's background reach rowButton.
    o->AddComponent<Image>();
    auto row = o->AddComponent<ClubCardMemberRow>();
    row->rowButton = o->AddComponent<platform::Button>();
    // Makes a cell under the same name as the example row's cell and takes over its rectangle,
    // which lines the rows up with the columns. Without an example, or without a cell of that name
    // in it, the cell keeps a new RectTransform's values.
    auto cell = [&](const std::string& field) {
        auto c = GameObject::Create(KvTableExampleRow::EXAMPLE_COLUMN_NAME_PREFIX + field, o);
        auto r = c->AddComponent<platform::RectTransform>();
        if (example)
            if (auto from = example->gameObject().FindChild(KvTableExampleRow::EXAMPLE_COLUMN_NAME_PREFIX + field))
                CopyRect(*from->GetComponent<platform::RectTransform>(), *r);
        return c;
    };
    auto nick = cell("nick");
    row->nickname = nick->AddComponent<Text>();
    row->nickname->SetRaycastTarget(false);
    auto avatar = GameObject::Create("Avatar", nick);
    ui::Centred(avatar, {60, 60}, {-250, 0});
    row->avatar = avatar->AddComponent<PlayerAvatarView>();
    row->avatar->avatarImage = avatar->AddComponent<Image>();
    row->avatar->avatarImage->SetRaycastTarget(false);
    auto level = cell("level");
    row->level = level->AddComponent<Text>();
    row->level->SetRaycastTarget(false);
    auto role = cell("role");
    auto crown = GameObject::Create("Crown", role);
    ui::Centred(crown, {50, 50});
    row->crownIcon = crown->AddComponent<Image>();
    row->crownIcon->SetRaycastTarget(false);
    // The button's centre is at 1300 / 2 - 70 = 580, so with a width of 120 it ends at 640, 10
    // short of the row's right edge.
    row->profileButton = ui::MakeButton("ProfileButton", o, {120, 60}, {kTableWidth / 2 - 70, 0}, ui::Key("PROFILE"));
    return row;
}

Ref<ClubCardMembersPage> MembersPage(const Ref<GameObject>& parent) {
    auto o = GameObject::Create("MembersPage", parent);
    ui::Centred(o, {kTableWidth, 640}, {0, -120});
    o->AddComponent<platform::CanvasGroup>();
    auto page = o->AddComponent<ClubCardMembersPage>();
    auto tableObject = GameObject::Create("MembersTable", o);
    ui::Stretch(tableObject);
    // Inactive until the page and the table are wired up; the last step turns it on, so the table
    // does not come to life without its columns and places.
    tableObject->SetActive(false);
    auto table = tableObject->AddComponent<KvTable>();
    auto headerPlace = GameObject::Create("HeaderPlace", tableObject);
    ui::Centred(headerPlace, {kTableWidth, 70}, {0, 285});
    table->headerRowSpawnPlace = headerPlace;
    auto content = GameObject::Create("Members", tableObject);
    ui::Centred(content, {kTableWidth, 540}, {0, -40});
    table->contentContainer = content->AddComponent<platform::VerticalLayoutGroup>();
    auto graveyard = GameObject::Create("ExampleRows", tableObject);
    ui::Centred(graveyard, {0, 0});
    graveyard->SetActive(false);
    table->exampleRowGraveyard = graveyard;
    clubui::SetTableCells(*table);
    // The names must match the ones MemberRow asks for (nick, level, role) and the keys of titles
    // below; a cell under another name would find no pattern in the example row.
    table->columnsData = {Column("nick", 0, true), Column("level", 180, false), Column("role", 220, false)};
    table->InitRow(true);
    table->InitRow(false);
    // The header cells carry the columns' titles in the player's language.
    const std::map<std::string, std::string> titles = {{"nick", "NICKNAME"}, {"level", "LEVEL"}, {"role", "CLUB_ROLE"}};
    for (const auto& c : table->columnsData) {
        // titles.at throws on a name it lacks, so a new column needs an entry there as well. A
        // header row or cell that is missing is passed over.
        table->SpawnColumn(c.fieldName);
        if (auto cell = table->headerRow ? table->headerRow->GetColumnByName(c.fieldName) : Ref<KvTableColumn>())
            ui::Translate(cell->text, titles.at(c.fieldName));
    }
    // The example row carries the member row the table hands over when it is ready.
    if (table->exampleRow) table->exampleRow->gameObject().AddComponent<ClubCardMemberRow>();
    page->kvTable = table;
    page->membersContainer = content;
    page->rowFactory = MemberRow;
    auto busy = GameObject::Create("MembersLoading", o);
    ui::Centred(busy, {120, 120});
    busy->AddComponent<Image>()->SetSprite("loading_spinner");
    busy->SetActive(false);
    page->progressBar = busy;
    tableObject->SetActive(true);
    return page;
}

Ref<ClubCardGeneralPage> GeneralPage(const Ref<GameObject>& parent) {
    auto o = GameObject::Create("GeneralPage", parent);
    ui::Centred(o, {kTableWidth, 640}, {0, -120});
    o->AddComponent<platform::CanvasGroup>();
    auto page = o->AddComponent<ClubCardGeneralPage>();
    auto bar = GameObject::Create("LevelBar", o);
    ui::Centred(bar, {600, 30}, {200, 250});
    page->levelBar = bar->AddComponent<Image>();
    page->levelBar->SetType(platform::ImageType::Filled);
    page->levelBar->SetRaycastTarget(false);
    page->levelText = Field(o, "ClubLevel", "LEVEL", 300);
    page->levelProgressText = ui::Label("LevelProgress", o, {200, 60}, {560, 300});
    page->levelButton = ui::MakeButton("CardLevelButton", o, {60, 60}, {-80, 300}, "?");
    // Fits between the level bar and the league line: it covers y 150 to 230, the bar ends at 235
    // and the league text begins at 140.
    auto tooltip = GameObject::Create("CardLevelTooltip", o);
    ui::Centred(tooltip, {500, 80}, {200, 190});
    tooltip->AddComponent<platform::CanvasGroup>();
    page->levelTooltipText = ui::Label("Text", tooltip, {500, 80}, {});
    tooltip->SetActive(false);
    page->levelTooltip = tooltip;
    page->leagueText = Field(o, "League", "LEAGUE", 110);
    page->creationDateText = Field(o, "CreationDate", "CREATION_DATE", 30);
    page->clubLeaderText = Field(o, "Leader", "LEADER", -50);
    page->membersText = Field(o, "MembersCount", "MEMBERS", -130);
    page->clubStatusText = Field(o, "Status", "CLUB_STATUS", -210);
    return page;
}

}  // namespace

Template<ClubCardWindow> ClubCardWindowTemplate() {
    return Template<ClubCardWindow>::Of<ClubCardWindow>([](const Ref<GameObject>& parent) {
        auto [root, panel, window] = clubui::MakeWindowFrame<ClubCardWindow>("ClubCardWindow", parent, {1500, 1000});
        // The close button, the spinner and the message for a vanished club hang on the panel and
        // not on content, so they can still show when a failed request hides content.
        window->closeButton = ui::MakeButton("CloseButton", panel, {90, 90}, {700, 450}, "X");
        auto content = GameObject::Create("Content", panel);
        ui::Stretch(content);
        window->contentScreen = content;
        window->avatarView = ClubAvatarView::Build("ClubCardAvatar", content, {160, 160}, {-600, 380});
        window->clubNameText = ui::Label("ClubName", content, {800, 80}, {-50, 400});
        auto emblem = GameObject::Create("LeagueEmblem", content);
        ui::Centred(emblem, {120, 120}, {450, 380});
        window->clubLeagueImage = emblem->AddComponent<Image>();
        window->clubLeagueImage->SetRaycastTarget(false);
        // Must sit on the emblem's own object: DisplayClubData finds it there through
        // clubLeagueImage and switches it by tier.
        emblem->AddComponent<platform::ShineEffect>();
        window->generalPage = GeneralPage(content);
        window->membersPage = MembersPage(content);
        // The two pages' tabs.
        auto navigation = content->AddComponent<TabNavigationController>();
        int index = 0;
        const std::vector<std::tuple<std::string, std::string, Ref<TabNavigationPage>>> tabs = {
            {"GeneralTab", "GENERAL", window->generalPage}, {"MembersTab", "MEMBERS", window->membersPage}};
        for (const auto& [name, key, page] : tabs) {
            // Index 0 gives x -160 and index 1 gives 160; at a width of 300 the two tabs stand 20
            // apart.
            auto tab = ui::MakeButton(name, content, {300, 70}, {-160.0f + 320.0f * static_cast<float>(index), 280}, ui::Key(key));
            auto navButton = tab->gameObject().AddComponent<TabNavigationButton>();
            navigation->navigationElements.push_back({index, navButton, page});
            ++index;
        }
        auto busy = GameObject::Create("ClubLoading", panel);
        ui::Centred(busy, {120, 120});
        busy->AddComponent<Image>()->SetSprite("loading_spinner");
        busy->SetActive(false);
        window->progressBar = busy;
        auto gone = GameObject::Create("ClubNoLongerExists", panel);
        ui::Centred(gone, {1000, 100});
        ui::Label("Text", gone, {1000, 100}, {}, ui::Key("CLUB_NO_LONGER_EXISTS"));
        gone->SetActive(false);
        window->clubNoLongerExistMessage = gone;
        root->SetActive(true);
        return window;
    });
}

void InstallClubWindows(WindowsSpawner& spawner) {
    // Makes the league data available to a card opened without the clubs scene having been built.
    ClubAssets::Load();
    // The spawner's field is typed by the interface, so a factory that builds and instantiates the
    // concrete template is wrapped in a template of the field's type. The four assignments below
    // do the same for BaseWindowScript.
    spawner.clubCardWindow = Template<IClubCardWindow>::Of<ClubCardWindow>(
        [](const Ref<GameObject>& parent) { return ClubCardWindowTemplate().Instantiate(parent); });
    spawner.upgradeSkillWindow = Template<BaseWindowScript>::Of<UpgradeSkillWindow>(
        [](const Ref<GameObject>& parent) { return UpgradeSkillWindowTemplate().Instantiate(parent); });
    spawner.clubMemberDetailsWindow = Template<BaseWindowScript>::Of<ClubMemberDetailsWindow>(
        [](const Ref<GameObject>& parent) { return ClubMemberDetailsWindowTemplate().Instantiate(parent); });
    spawner.clubSettingsWindow = Template<BaseWindowScript>::Of<ClubSettingsWindow>(
        [](const Ref<GameObject>& parent) { return ClubSettingsWindowTemplate().Instantiate(parent); });
    spawner.inviteToClubWindow = Template<BaseWindowScript>::Of<InviteToClubWindow>(
        [](const Ref<GameObject>& parent) { return InviteToClubWindowTemplate().Instantiate(parent); });
    InstallClubTournamentWindow(spawner);
    // The quest pass window's club tab shows the club's quests.
    ClubQuestsPageBuilder() = [](const Ref<GameObject>& parent) { BuildClubQuestsPassPage(parent); };
}

}  // namespace game
