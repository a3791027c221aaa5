/*
 * Builds the two ranking windows, their pages and their rows as trees of game objects, wires each
 * component's fields by hand and gives the windows to the spawner as templates. A template holds a
 * function that builds a fresh tree under the parent it is given, so nothing is built until
 * Instantiate. The two row templates share CommonRowParts, and each serves twice: for the cells of
 * a list and for the single row pinned over it. Rows and windows are activated as the last step,
 * once their fields are set. InstallRankingWindows is the way in and also adds the data providers
 * the pages load through.
 */
#include "events/ranking/RankingTemplates.h"

#include "platform/engine/GameObject.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Effects.h"
#include "platform/toolkit/LayoutGroup.h"
#include "startup/profile/SkinsManager.h"
#include "ui/rewards/RewardsTemplates.h"
#include "ui/layout/RankingListParts.h"
#include "ui/widgets/KvScrollRect.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;
using namespace rankinglist;

namespace {

constexpr float kListWidth = 1400;
// The cell height given to both lists. The visible row is 10 less, 100, which leaves a gap of 10
// between neighbours.
constexpr float kRowHeight = 110;

// A row's rectangle as the recycling list lays it out: hanging from the top of the content.
Ref<RectTransform> ListRowRect(const Ref<GameObject>& o) {
    auto rect = o->AddComponent<RectTransform>();
    // With anchors and pivot at the top centre, a row's position is its distance down from the
    // content's top edge, whatever the content's height: at 110 a cell, row 3 starts 330 below it.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({kListWidth, kRowHeight - 10});
    return rect;
}

// What CommonRowParts made, for each row template to copy into its own component: the two row
// classes share no base class that holds these fields.
struct RowParts {
    Ref<PlayerAvatarView> avatar;
    Ref<Button> avatarButton;
    Ref<RankingPlace> place;
    Ref<ListRowBackground> main, placeBackground;
    Ref<BackgroundSkinLoader> skin;
};

// What both rankings' rows share: the backgrounds, the place with its cups, the skin and the avatar.
RowParts CommonRowParts(const Ref<GameObject>& row, const Ref<GameObject>& content) {
    // In a tournament row, row and content are the same object. In a global row content is a
    // child, so it can be hidden for the loading row while the row itself stays active.
    RowParts parts;
    parts.main = RowBackground(Picture("Background", content, {kListWidth, kRowHeight - 10}, {}));
    // The skin is 1200 wide and shifted by 100, so it covers -500 to 700 of a row that runs from
    // -700 to 700. The left 200 stay free for the place and most of the avatar.
    auto skin = Picture("BackgroundSkin", content, {kListWidth - 200, kRowHeight - 20}, {100, 0});
    // The loader sits on the row, not on content, so hiding content does not deactivate it.
    parts.skin = row->AddComponent<BackgroundSkinLoader>();
    parts.skin->backgroundSkinImage = skin;
    parts.skin->backgroundSkinGradient = skin->gameObject().AddComponent<UiGradient>();
    // Read once, while the row is built: a row made before the SkinsManager exists gets no
    // repository from this code later.
    if (SkinsManager::instanceExists()) parts.skin->backgroundsRepository = SkinsManager::instance()->backgroundsRepo;
    // 120 wide around -640 is -700 to -580, flush with the row's left edge.
    parts.place = Place(content, {120, kRowHeight - 10}, {-640, 0});
    parts.placeBackground = RowBackground(parts.place->GetComponent<Image>());
    // The button's own image serves as the avatar picture, so the tap area and the portrait are
    // the same 86 by 86 square. The frame is a child of 96 by 96 and stands out by 5 on each side.
    parts.avatarButton = ui::MakeButton("Avatar", content, {86, 86}, {-520, 0});
    parts.avatar = parts.avatarButton->gameObject().AddComponent<PlayerAvatarView>();
    parts.avatar->avatarImage = parts.avatarButton->GetComponent<Image>();
    parts.avatar->frameImage = Picture("Frame", parts.avatarButton->gameObject().ref(), {96, 96}, {});
    return parts;
}

Template<TabMenuButton> TabButtonTemplate() {
    return Template<TabMenuButton>::Of<TabMenuButton>([](const Ref<GameObject>& parent) {
        Ref<Text> label;
        // Places the tab by the number of children the parent has before this button is added, so
        // it must stay ahead of MakeButton. Four tabs land at -450, -150, 150 and 450, each 280
        // wide with 20 between them.
        const float x = -450.0f + 300.0f * static_cast<float>(parent->children().size());
        // The caption is empty because SlotRankingWindow::Awake sets title and icon through
        // Initialize. MakeButton fills label, so it can be used only after this call.
        auto button = ui::MakeButton("Tab", parent, {280, 70}, {x, 0}, "", &label);
        auto tab = button->gameObject().AddComponent<TabMenuButton>();
        tab->button = button;
        tab->titleText = label;
        tab->iconImage = Picture("Icon", button->gameObject().ref(), {40, 40}, {-110, 0});
        TabMenuButton::MenuButtonStyle style;
        style.buttonImages = {button->GetComponent<Image>()};
        style.unselectedColor = {0.35f, 0.3f, 0.5f, 1};
        style.selectedColor = {0.9f, 0.7f, 0.2f, 1};
        tab->styles = {style};
        return tab;
    });
}

Ref<TabMenuItemPage> PageObject(const std::string& name, const Ref<GameObject>& parent) {
    auto o = GameObject::Create(name, parent);
    ui::Stretch(o);
    auto page = o->AddComponent<TabMenuItemPage>();
    page->canvasGroup = o->AddComponent<CanvasGroup>();
    return page;
}

Template<TabMenuItemPage> TournamentPageTemplate(SlotTournamentType type) {
    // type is captured by value: the function runs whenever a page is made, long after
    // TournamentPageTemplate has returned.
    return Template<TabMenuItemPage>::Of<TabMenuItemPage>([type](const Ref<GameObject>& parent) {
        auto page = PageObject(std::string("TournamentPage_") + std::string(EnumToName(type).value_or("?")), parent);
        auto o = page->gameObject().ref();
        auto header = o->AddComponent<SlotTournamentRankingPage>();
        header->titleText = ui::Label("Title", o, {900, 60}, {0, 300});
        header->subtitleText = ui::Label("Machine", o, {900, 50}, {0, 250});
        ui::Label("EndsIn", o, {300, 50}, {450, 300}, ui::Key("TOURNAMENT_ENDS_IN"));
        header->timeLeftText = ui::Label("TimeLeft", o, {300, 50}, {450, 250});
        auto controller = o->AddComponent<SlotTournamentRankingPageController>();
        controller->tournamentType = type;
        // The controller's Start passes the type on to the header. Until then the header's Update
        // does nothing.
        controller->pageHeader = header;
        controller->rowHeight = kRowHeight;
        controller->rowTemplate = SlotTournamentRankingEntryTemplate();
        // The list is 540 high around -60, so its lower edge is at -60 - 270 = -330, the value
        // also given to PinOwnRow. Move or resize one and the other has to follow.
        controller->listView = ListArea(o, {kListWidth, 540}, {0, -60}, nullptr);
        // The pinned row is an ordinary row from the list's own template, so the same Init fills
        // it. The controller's Start hides it until a reply brings the player's own ranking.
        controller->ownRow = SlotTournamentRankingEntryTemplate().Instantiate(o);
        controller->ownRowFollower = PinOwnRow(controller->ownRow, controller->listView, -330);
        // Visible from the start, at the list's centre; OnSlotRankingLoaded hides it.
        controller->loadingIndicator = ui::Label("Loading", o, {400, 60}, {0, -60}, ui::Key("LOADING"))->gameObject().ref();
        return page;
    });
}

// A fixed page without a controller. Each question stands 170 below the one before and each answer
// 70 below its question: 260 and 190, 90 and 20, -80 and -150.
Template<TabMenuItemPage> FaqPageTemplate() {
    return Template<TabMenuItemPage>::Of<TabMenuItemPage>([](const Ref<GameObject>& parent) {
        auto page = PageObject("FaqPage", parent);
        auto o = page->gameObject().ref();
        ui::Label("Question1", o, {1300, 50}, {0, 260}, ui::Key("SLOT_TOURNAMENTS_FAQ_QUESTION_1"));
        ui::Label("Answer1", o, {1300, 90}, {0, 190}, ui::Key("SLOT_TOURNAMENTS_FAQ_ANSWER_1"));
        ui::Label("Question2", o, {1300, 50}, {0, 90}, ui::Key("SLOT_TOURNAMENTS_FAQ_QUESTION_2"));
        ui::Label("Answer2", o, {1300, 90}, {0, 20}, ui::Key("SLOT_TOURNAMENTS_FAQ_ANSWER_2"));
        ui::Label("Question3", o, {1300, 50}, {0, -80}, ui::Key("SLOT_TOURNAMENTS_FAQ_QUESTION_3"));
        ui::Label("Answer3", o, {1300, 90}, {0, -150}, ui::Key("SLOT_TOURNAMENTS_FAQ_ANSWER_3"));
        return page;
    });
}

}  // namespace

Template<SlotTournamentRankingEntry> SlotTournamentRankingEntryTemplate() {
    return Template<SlotTournamentRankingEntry>::Of<SlotTournamentRankingEntry>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("TournamentRow", parent);
        // The row is inactive while it is put together, so its components do not go live with half
        // their fields unset.
        o->SetActive(false);
        auto entry = o->AddComponent<SlotTournamentRankingEntry>();
        entry->element = ListRowRect(o);
        const auto parts = CommonRowParts(o, o);
        entry->avatarView = parts.avatar;
        entry->avatarButton = parts.avatarButton;
        entry->placeView = parts.place;
        entry->mainBackground = parts.main;
        entry->placeBackground = parts.placeBackground;
        entry->backgroundSkinLoader = parts.skin;
        entry->nickText = ui::Label("Nick", o, {360, 50}, {-260, 18});
        entry->clubText = ui::Label("Club", o, {360, 40}, {-260, -25});
        entry->pointsText = ui::Label("Points", o, {220, 50}, {120, 0});
        auto rewards = GameObject::Create("Rewards", o);
        ui::Centred(rewards, {420, 90}, {470, 0});
        entry->rewardsSection = rewards;
        auto container = GameObject::Create("RewardsContainer", rewards);
        auto containerRect = container->AddComponent<RectTransform>();
        // Anchored to the section's left edge because UpdateRewards lays the reward views out from
        // x = 0 to the right.
        containerRect->SetAnchors({0, 0.5f}, {0, 0.5f});
        containerRect->SetSizeDelta({420, 90});
        entry->rewardsContainer = container;
        entry->rewardViewTemplate = RewardViewTemplate();
        // Off until UpdateRewards finds a reward with components to show.
        rewards->SetActive(false);
        o->SetActive(true);
        return entry;
    });
}

Template<SlotRankingWindow> SlotRankingWindowTemplate() {
    return Template<SlotRankingWindow>::Of<SlotRankingWindow>([](const Ref<GameObject>& parent) {
        auto root = ui::WindowObject("SlotRankingWindow", parent);
        ui::Shade(root, {0, 0, 0, 0.6f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = ui::Centred(panel, {1600, 950});
        panel->AddComponent<Image>();
        auto window = root->AddComponent<SlotRankingWindow>();
        window->contentWindow = panelRect;
        window->closeButton = ui::MakeButton("CloseButton", panel, {80, 80}, {760, 430}, "X");
        auto pages = GameObject::Create("Pages", panel);
        // The pages take -450 to 330 of the panel's height and the tabs below take 380 to 460,
        // which leaves 50 between them.
        ui::Centred(pages, {1560, 780}, {0, -60});
        auto tabs = GameObject::Create("Tabs", panel);
        ui::Centred(tabs, {1200, 80}, {-100, 420});
        // The link between window and menu: the window's Awake fills this provider with tabs, and
        // the menu takes its items from it.
        auto provider = tabs->AddComponent<DynamicTabMenuItemsProvider>();
        provider->menuLayoutGroup = tabs->AddComponent<HorizontalLayoutGroup>();
        window->dynamicTabProvider = provider;
        window->tabButtonTemplate = TabButtonTemplate();
        // The order here is the order of the tabs, and SlotRankingWindow::ReloadTranslations pairs
        // buttons with these entries by index. The pages are passed as templates, so none is built
        // yet.
        window->tournamentTabs = {{SlotTournamentType::HOUR, "tournament_hourly", TournamentPageTemplate(SlotTournamentType::HOUR)},
                                  {SlotTournamentType::DAY, "tournament_daily", TournamentPageTemplate(SlotTournamentType::DAY)},
                                  {SlotTournamentType::WEEK, "tournament_weekly", TournamentPageTemplate(SlotTournamentType::WEEK)}};
        window->faqIcon = "tournament_faq";
        window->faqPage = FaqPageTemplate();
        auto menu = tabs->AddComponent<TabMenuController>();
        menu->menuItemsProvider = provider;
        menu->pageTransitionType = TabMenuPageTransitionAnimator::Type::INSTANT;
        menu->pageContainer = pages->GetComponent<RectTransform>();
        // Last, because SlotRankingWindow::Awake reads the provider, the button template, the tabs
        // and the FAQ page. Without a provider it returns and makes no tabs.
        root->SetActive(true);
        return window;
    });
}

Template<GlobalRankingRow> GlobalRankingRowTemplate() {
    return Template<GlobalRankingRow>::Of<GlobalRankingRow>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("RankingRow", parent);
        o->SetActive(false);
        auto row = o->AddComponent<GlobalRankingRow>();
        row->element = ListRowRect(o);
        // All that shows a player goes under content. The row itself carries only the script, its
        // rectangle and the skin loader.
        auto content = GameObject::Create("RowContent", o);
        ui::Stretch(content);
        row->content = content;
        const auto parts = CommonRowParts(o, content);
        row->avatarView = parts.avatar;
        row->avatarButton = parts.avatarButton;
        row->placeView = parts.place;
        row->mainBackground = parts.main;
        row->placeBackground = parts.placeBackground;
        row->backgroundSkinLoader = parts.skin;
        row->nickText = ui::Label("Nick", content, {420, 50}, {-230, 18});
        row->clubText = ui::Label("Club", content, {420, 40}, {-230, -25});
        // A fixed caption that no field refers to; only the number below it changes from player to
        // player.
        ui::Label("LevelLabel", content, {200, 40}, {300, 20}, ui::Key("LEVEL"));
        row->levelText = ui::Label("Level", content, {200, 50}, {300, -20});
        o->SetActive(true);
        return row;
    });
}

Template<GlobalRankingWindow> GlobalRankingWindowTemplate() {
    return Template<GlobalRankingWindow>::Of<GlobalRankingWindow>([](const Ref<GameObject>& parent) {
        auto root = ui::WindowObject("GlobalRankingWindow", parent);
        ui::Shade(root, {0, 0, 0, 0.6f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = ui::Centred(panel, {1600, 950});
        panel->AddComponent<Image>();
        auto window = root->AddComponent<GlobalRankingWindow>();
        window->contentWindow = panelRect;
        window->closeButton = ui::MakeButton("CloseButton", panel, {80, 80}, {760, 430}, "X");
        ui::Label("Title", panel, {900, 70}, {0, 420}, ui::Key("GLOBAL_RANKING"));
        auto controller = root->AddComponent<GlobalRankingWindowController>();
        Ref<KvScrollRect> scroll;
        // One ListArea call yields both the list view and its scroll rect, so the two belong to
        // the same list; scroll is empty before it. The height of 660 shows exactly 6 cells of
        // 110.
        controller->listView = ListArea(panel, {kListWidth, 660}, {0, -10}, &scroll);
        controller->scroll = scroll;
        controller->rowHeight = kRowHeight;
        controller->rowTemplate = GlobalRankingRowTemplate();
        // The loading row has no fields to wire, so it is built without being inactive first. It
        // stretches over whatever row it is placed in.
        controller->loadingRowTemplate =
            Template<GlobalRankingLoadingRow>::Of<GlobalRankingLoadingRow>([](const Ref<GameObject>& rowParent) {
                auto o = GameObject::Create("LoadingRow", rowParent);
                ui::Stretch(o);
                ui::Label("Text", o, {600, 60}, {}, ui::Key("LOADING"));
                return o->AddComponent<GlobalRankingLoadingRow>();
            });
        // A child of the panel and not of the list's content, so it does not scroll away with the
        // rows.
        controller->ownRow = GlobalRankingRowTemplate().Instantiate(panel);
        controller->ownRowFollower = PinOwnRow(controller->ownRow, controller->listView, -445);
        root->SetActive(true);
        return window;
    });
}

void InstallRankingWindows(WindowsSpawner& spawner) {
    // The spawner holds templates of the base window type, so the window's own template is wrapped
    // in one. The whole tree is built anew at each Instantiate.
    spawner.slotRankingWindow = Template<BaseWindowScript>::Of<SlotRankingWindow>(
        [](const Ref<GameObject>& parent) { return SlotRankingWindowTemplate().Instantiate(parent); });
    spawner.globalRankingWindow = Template<BaseWindowScript>::Of<GlobalRankingWindow>(
        [](const Ref<GameObject>& parent) { return GlobalRankingWindowTemplate().Instantiate(parent); });
    // Tested before the object is created, so a repeated call leaves no empty RankingDataProviders
    // behind. The checks below then add just the provider that is absent and never a second one.
    if (SlotTournamentDataProvider::instanceExists() && GlobalRankingDataProvider::instanceExists()) return;
    auto providers = GameObject::Create("RankingDataProviders");
    if (!SlotTournamentDataProvider::instanceExists()) providers->AddComponent<SlotTournamentDataProvider>();
    if (!GlobalRankingDataProvider::instanceExists()) providers->AddComponent<GlobalRankingDataProvider>();
}

void AddRankingsToScene() {
    // With no spawner in the scene nothing happens, and the data providers are not made either, so
    // the spawner has to exist before this call.
    if (WindowsSpawner::instanceExists()) InstallRankingWindows(*WindowsSpawner::instance());
}

}  // namespace game
