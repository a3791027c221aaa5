/*
 * Assembles the clubs screen object by object and hands the references to a single ClubsMainPanel.
 * BuildClubsScene first sees to the managers, the interface root, the club windows and the club
 * data, then builds the header, menu and page area under one canvas. Tabs and pages are passed on
 * as templates, factories that make their objects when instantiated. The screen is inactive while
 * it is put together and goes active as the last step, so the panel does not run with half of its
 * fields unset.
 */
#include "clubs/ClubsScene.h"

#include <map>
#include <memory>
#include <string>

#include "clubs/assets/ClubAssets.h"
#include "clubs/card/ClubCardWindow.h"
#include "clubs/manage/ManageClubPage.h"
#include "clubs/members/ClubMembersPage.h"
#include "clubs/pages/ClubDevelopmentPage.h"
#include "clubs/pages/ClubsListPage.h"
#include "clubs/pages/ClubsRankingPage.h"
#include "clubs/pages/CreateClubPage.h"
#include "clubs/quests/ClubQuestsPage.h"
#include "clubs/tournament/ClubTournamentSeasonsPage.h"
#include "clubs/panel/ClubsMainPanel.h"
#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/LayoutGroup.h"
#include "startup/scenes/StartupScenes.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/UiRoot.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::Template;

namespace {

// A page of a tab whose content is not in this build yet.
Template<ClubsPage> PlaceholderPage(const std::string& name) {
    // The factory runs when the page is instantiated, after this function has returned, so it
    // keeps its own copy of name. The key becomes part of the object's name: NEWS would give
    // NEWSPage.
    return Template<ClubsPage>::Of<ClubsPlaceholderPage>([name](const Ref<GameObject>& parent) {
        auto o = GameObject::Create(name + "Page", parent);
        ui::Stretch(o);
        ui::Label("Text", o, {1000, 100}, {}, ui::Key("CLUBS_PAGE_NOT_IN_BUILD"));
        return o->AddComponent<ClubsPlaceholderPage>();
    });
}

// Makes the template for the side menu's tabs. The count is held through a shared pointer so that
// copies of the factory go on counting together; a new call of this function starts again at 0.
Template<ClubsMainPanel::MenuItem> MenuItemTemplate() {
    // Nothing lays out the menu: each tab takes its place below the one made before.
    auto made = std::make_shared<int>(0);
    return Template<ClubsMainPanel::MenuItem>::Of<ClubsMainPanel::MenuItem>([made](const Ref<GameObject>& parent) {
        // Named after its tab once initialised.
        Ref<platform::Text> label;
        // The centres go down in steps of 92 from 325: the first tab stands at 325, the second at
        // 233, the eighth at -319. With a height of 84 that leaves 8 between tabs, and eight of
        // them reach from 367 to -361, inside the menu's 740 (370 to -370).
        auto button = ui::MakeButton("Tab", parent, {320, 84}, {0, 325.0f - 92.0f * static_cast<float>((*made)++)}, "", &label);
        auto item = button->gameObject().AddComponent<ClubsMainPanel::MenuItem>();
        item->button = button;
        item->label = label;
        auto highlight = GameObject::Create("Highlight", button->gameObject().ref());
        ui::Stretch(highlight);
        // The highlight covers the whole button, so it must not be a raycast target or it would
        // take the clicks meant for the button.
        highlight->AddComponent<Image>()->SetRaycastTarget(false);
        highlight->SetActive(false);
        item->highlight = highlight;
        return item;
    });
}

}  // namespace

void BuildClubsScene() {
    EnsurePersistentManagers();
    BuildUiRoot();
    if (WindowsSpawner::instanceExists()) InstallClubWindows(*WindowsSpawner::instance());
    // InstallClubWindows has already loaded the data when a spawner exists, and this call then
    // returns at once; it does the loading when there is none.
    ClubAssets::Load();

    auto canvasObject = GameObject::Create("Clubs");
    ui::Stretch(canvasObject);
    canvasObject->AddComponent<platform::Canvas>();
    canvasObject->AddComponent<platform::GraphicRaycaster>();
    auto screen = GameObject::Create("ClubsScreen", canvasObject);
    ui::Centred(screen, {1920, 900}, {0, -60});
    screen->SetActive(false);
    auto panel = screen->AddComponent<ClubsMainPanel>();

    // The header: the club, or the label for players without one.
    auto header = GameObject::Create("ClubHeader", screen);
    // Offsets are from the centre of the 1920 by 900 screen. Header and pages share x 200 and
    // width 1500, so they run from -550 to 950, while the menu ends at -610. The header's lower
    // edge is at 300 and the pages' upper edge at 290.
    ui::Centred(header, {1500, 140}, {200, 370});
    panel->headerContainer = header;
    panel->clubAvatarView = ClubAvatarView::Build("ClubAvatarButton", header, {120, 120}, {-650, 0});
    panel->clubNameText = ui::Label("ClubName", header, {600, 70}, {-250, 25});
    panel->clubLevelText = ui::Label("ClubLevel", header, {120, 70}, {150, 25});
    auto bar = GameObject::Create("ClubLevelBar", header);
    ui::Centred(bar, {400, 24}, {-150, -40});
    panel->levelProgressBar = bar->AddComponent<Image>();
    panel->levelProgressBar->SetType(platform::ImageType::Filled);
    panel->levelProgressBar->SetRaycastTarget(false);
    panel->clubProgressText = ui::Label("ClubProgress", header, {200, 50}, {150, -40});
    panel->levelButton = ui::MakeButton("LevelButton", header, {70, 70}, {300, 0}, "?");
    auto tooltip = GameObject::Create("LevelTooltip", header);
    ui::Centred(tooltip, {560, 200}, {500, -75});
    tooltip->AddComponent<Image>()->SetRaycastTarget(false);
    panel->tooltipExperienceText = ui::Label("Experience", tooltip, {520, 50}, {0, 60});
    auto next = GameObject::Create("NextLevel", tooltip);
    ui::Centred(next, {520, 120}, {0, -30});
    panel->tooltipNextLevelTitle = ui::Label("NextLevelTitle", next, {520, 50}, {0, 25});
    panel->tooltipNextLevelValue = ui::Label("NextLevelValue", next, {520, 50}, {0, -25});
    panel->nextLevelContainer = next;
    tooltip->SetActive(false);
    panel->levelTooltip = tooltip;
    header->SetActive(false);
    // This label takes the header's place at (200, 370). Both start hidden, so neither shows until
    // one of them is turned on.
    auto noClub = GameObject::Create("NoClubLabel", screen);
    ui::Centred(noClub, {800, 100}, {200, 370});
    ui::Label("Text", noClub, {800, 100}, {}, ui::Key("NO_CLUB"));
    noClub->SetActive(false);
    panel->noClubLabel = noClub;

    // The menu on the side and the page area.
    auto menu = GameObject::Create("ClubsMenu", screen);
    ui::Centred(menu, {340, 740}, {-780, -80});
    menu->AddComponent<platform::VerticalLayoutGroup>();
    panel->menuContainer = menu;
    panel->menuItemTemplate = MenuItemTemplate();
    auto pages = GameObject::Create("ClubsPages", screen);
    ui::Centred(pages, {1500, 740}, {200, -80});
    panel->pageContainer = pages;
    // Our tab list: the member's pages, the non-member's, and the ranking for both, seventh, which
    // opens first.
    struct Tab {
        const char* key;
        bool member;
        bool nonMember;
    };
    const std::map<std::string, Template<ClubsPage>> built = {{"DEVELOPMENT", ClubDevelopmentPageTemplate()},
                                                              {"CREATE_CLUB", CreateClubPageTemplate()},
                                                              {"CLUBS_LIST", ClubsListPageTemplate()},
                                                              {"RANKING", ClubsRankingPageTemplate()},
                                                              {"MEMBERS", ClubMembersPageTemplate()},
                                                              {"MANAGEMENT", ManageClubPageTemplate()},
                                                              {"CLUB_QUESTS", ClubQuestsPageTemplate()},
                                                              {"SEASONS", ClubTournamentSeasonsPageTemplate()}};
    // The order here is the order in panel->items, where RANKING has index 6; a tab put in before
    // it moves it. By the flags a member has six tabs and a player without a club four.
    for (const Tab& tab : {Tab{"CLUB_QUESTS", true, false}, Tab{"MEMBERS", true, false}, Tab{"DEVELOPMENT", true, false},
                           Tab{"MANAGEMENT", true, false}, Tab{"CREATE_CLUB", false, true}, Tab{"CLUBS_LIST", false, true},
                           Tab{"RANKING", true, true}, Tab{"SEASONS", true, true}}) {
        const auto page = built.find(tab.key);
        // A key without an entry in built gets the placeholder page, so the two lists must spell
        // their keys alike.
        panel->items.push_back({tab.key, page != built.end() ? page->second : PlaceholderPage(tab.key), tab.member, tab.nonMember});
    }
    screen->SetActive(true);
}

}  // namespace game
