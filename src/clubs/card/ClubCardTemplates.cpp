#include <string>
#include <tuple>
#include <vector>

#include "clubs/card/ClubCardWindow.h"
#include "clubs/ClubWidgets.h"
#include "clubs/assets/ClubAssets.h"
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

namespace {

constexpr float kTableWidth = 1300;

Ref<Text> Field(const Ref<GameObject>& page, const std::string& name, const std::string& key, float y) {
    ui::Label(name + "Label", page, {400, 60}, {-350, y}, ui::Key(key));
    return ui::Label(name, page, {600, 60}, {200, y});
}

// A member row laid out as the table's example row: its cells by the same names, the nickname and
// level as texts, the crown in the role cell and the avatar before the nickname.
Ref<ClubCardMemberRow> MemberRow(const Ref<ClubCardMemberRow>& example, const Ref<GameObject>& parent, std::size_t index) {
    const auto exampleRow = example ? example->GetComponent<KvTableExampleRow>() : Ref<KvTableExampleRow>();
    auto o = clubui::RowObject("MemberRow" + std::to_string(index + 1), parent, example, kTableWidth, 75, index);
    o->AddComponent<Image>();
    auto row = o->AddComponent<ClubCardMemberRow>();
    row->rowButton = o->AddComponent<platform::Button>();
    auto nick = clubui::Cell(o, exampleRow, "nick");
    row->nickname = nick->AddComponent<Text>();
    row->nickname->SetRaycastTarget(false);
    auto avatar = GameObject::Create("Avatar", nick);
    ui::Centred(avatar, {60, 60}, {-250, 0});
    row->avatar = avatar->AddComponent<PlayerAvatarView>();
    row->avatar->avatarImage = avatar->AddComponent<Image>();
    row->avatar->avatarImage->SetRaycastTarget(false);
    auto level = clubui::Cell(o, exampleRow, "level");
    row->level = level->AddComponent<Text>();
    row->level->SetRaycastTarget(false);
    auto role = clubui::Cell(o, exampleRow, "role");
    auto crown = GameObject::Create("Crown", role);
    ui::Centred(crown, {50, 50});
    row->crownIcon = crown->AddComponent<Image>();
    row->crownIcon->SetRaycastTarget(false);
    row->profileButton = ui::MakeButton("ProfileButton", o, {120, 60}, {kTableWidth / 2 - 70, 0}, ui::Key("PROFILE"));
    return row;
}

Ref<ClubCardMembersPage> MembersPage(const Ref<GameObject>& parent) {
    auto o = GameObject::Create("MembersPage", parent);
    ui::Centred(o, {kTableWidth, 640}, {0, -120});
    o->AddComponent<platform::CanvasGroup>();
    auto page = o->AddComponent<ClubCardMembersPage>();
    auto table = clubui::Table(o, kTableWidth, {0, 285},
                               {clubui::Column("nick", 0, true), clubui::Column("level", 180, false), clubui::Column("role", 220, false)},
                               {{"nick", "NICKNAME"}, {"level", "LEVEL"}, {"role", "CLUB_ROLE"}});
    table->gameObject().SetName("MembersTable");
    auto content = GameObject::Create("Members", table->gameObject().ref());
    ui::Centred(content, {kTableWidth, 540}, {0, -40});
    table->contentContainer = content->AddComponent<platform::VerticalLayoutGroup>();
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
        auto root = ui::WindowObject("ClubCardWindow", parent);
        ui::Shade(root, {0, 0, 0, 0.6f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = ui::Centred(panel, {1500, 1000});
        panel->AddComponent<Image>();
        auto window = root->AddComponent<ClubCardWindow>();
        window->contentWindow = panelRect;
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
        emblem->AddComponent<platform::ShineEffect>();
        window->generalPage = GeneralPage(content);
        window->membersPage = MembersPage(content);
        // The two pages' tabs.
        auto navigation = content->AddComponent<TabNavigationController>();
        int index = 0;
        const std::vector<std::tuple<std::string, std::string, Ref<TabNavigationPage>>> tabs = {
            {"GeneralTab", "GENERAL", window->generalPage}, {"MembersTab", "MEMBERS", window->membersPage}};
        for (const auto& [name, key, page] : tabs) {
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
    ClubAssets::Load();
    spawner.clubCardWindow = Template<IClubCardWindow>::Of<ClubCardWindow>(
        [](const Ref<GameObject>& parent) { return ClubCardWindowTemplate().Instantiate(parent); });
}

}  // namespace game
