/*
 * Builds the club tournament window, its rows and its lobby button in code and connects them to
 * their controllers. The window template creates the tabs and three pages, gives each page a
 * header, pairs tabs with pages, and then routes clicks, timer ticks and scroll events to one
 * controller on the root. The two ranking pages use recycling lists with a loading row, while the
 * rewards page lays its rows out in a plain scroll view. Each page also holds a separate row for
 * the player's own entry, hidden at first. Objects are activated after their references are set,
 * because components start working when they wake.
 */
#include "clubs/tournament/ClubTournamentTemplates.h"

#include <string>

#include "clubs/ClubWidgets.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Effects.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "startup/profile/SkinsManager.h"
#include "ui/layout/RankingListParts.h"
#include "ui/rewards/RewardsTemplates.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::RectTransform;
using platform::Template;
using platform::Text;
using platform::Vector2;

using namespace rankinglist;

namespace {

constexpr float kListWidth = 1400;
// The slot a row takes in its list; RowRect draws it 10 shorter, so 110 gives a 100 high row and a
// gap of 10. The scrollers' rowHeight must be this same value.
constexpr float kRowHeight = 110;
constexpr float kRewardRowHeight = 120;

// A row's rectangle hanging from the top of its list's content.
Ref<RectTransform> RowRect(const Ref<GameObject>& o, float height) {
    auto rect = o->AddComponent<RectTransform>();
    // Anchor and pivot are both the middle of the top edge, so a row's vertical position is simply
    // the negative sum of the heights above it: the third row of height 110 belongs at -220.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({kListWidth, height - 10});
    return rect;
}

// A cell's content object over the whole row, hidden while the cell is the loading row.
Ref<GameObject> CellContent(ClubTournamentListCell& cell, const Ref<GameObject>& o) {
    // Fills in two of the cell's fields. The rectangle sits on the cell's own object, so the cell
    // keeps its place and size when the content is hidden for the loading row.
    cell.parentRectTransform = RowRect(o, kRowHeight);
    auto content = GameObject::Create("RowContent", o);
    ui::Stretch(content);
    cell.content = content;
    return content;
}

Template<ClubTournamentLoadingRow> LoadingRowTemplate() {
    return Template<ClubTournamentLoadingRow>::Of<ClubTournamentLoadingRow>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("LoadingRow", parent);
        // Takes the size of whatever cell it is created in, so one template fits both ranking
        // lists.
        ui::Stretch(o);
        ui::Label("Text", o, {600, 60}, {}, ui::Key("LOADING"));
        return o->AddComponent<ClubTournamentLoadingRow>();
    });
}

// The pinned own row, hidden until its entry arrives.
template <class Row>
Ref<ViewFollower> Pin(const Ref<Row>& row, const Ref<platform::RecyclingListView>& list, float bottom) {
    auto follower = rankinglist::PinOwnRow(row, list, bottom);
    // The row templates hand out active objects, so the hiding has to be done here. The follower
    // is created first and returned for the caller to keep.
    row->gameObject().SetActive(false);
    return follower;
}

// The common base of the three pages: an object filling its parent, with the page component and a
// canvas group on it. The group is assigned here, so Page must have a canvasGroup field.
template <class Page>
Ref<Page> PageObject(const std::string& name, const Ref<GameObject>& parent) {
    auto o = GameObject::Create(name, parent);
    ui::Stretch(o);
    auto page = o->AddComponent<Page>();
    page->canvasGroup = o->AddComponent<platform::CanvasGroup>();
    return page;
}

// The header every page repeats: the countdown or the distribution on the left, the tournament's
// title on the right, the collect button between them.
Ref<ClubTournamentPageHeader> Header(const Ref<GameObject>& page) {
    auto o = GameObject::Create("Header", page);
    ui::Centred(o, {1500, 120}, {0, 320});
    auto header = o->AddComponent<ClubTournamentPageHeader>();
    auto left = GameObject::Create("LeftTitle", o);
    ui::Centred(left, {420, 110}, {-520, 0});
    header->leftTitleContainer = left;
    header->leftSubtitleText = ui::Label("LeftSubtitle", left, {420, 45}, {0, 28}, ui::Key("TIME_LEFT"));
    // A placeholder until the real text is set.
    header->leftTitleText = ui::Label("LeftTitleText", left, {420, 55}, {0, -22}, "?");
    header->rightSubtitleText = ui::Label("RightSubtitle", o, {600, 70}, {420, 0});
    // MakeButton hands its label back through this pointer; the header keeps it beside the button
    // and its image.
    Ref<Text> label;
    header->collectRewardButton = ui::MakeButton("CollectRewardButton", o, {300, 80}, {-60, 0}, ui::Key("COLLECT"), &label);
    header->collectRewardButtonImage = header->collectRewardButton->GetComponent<Image>();
    header->collectRewardButtonText = label;
    // Hidden until there is a reward to collect. Its click is connected in the window template,
    // where the controller exists.
    header->collectRewardButton->gameObject().SetActive(false);
    return header;
}

// The list and the player's own row come from the same row template, so a change to the template
// shows in both.
Ref<ClubTournamentRankPage> RankPage(const Ref<GameObject>& parent) {
    auto page = PageObject<ClubTournamentRankPage>("ClubsRankPage", parent);
    auto o = page->gameObject().ref();
    auto scroller = o->AddComponent<ClubTournamentRankPageScroller>();
    // ListArea returns the list and writes its scroll view into the page. The list is 480 high
    // around -20, so it spans 220 down to -260.
    scroller->listView = ListArea(o, {kListWidth, 480}, {0, -20}, &page->scrollRect);
    scroller->rowTemplate = ClubTournamentClubRowTemplate();
    scroller->progressBarRowTemplate = LoadingRowTemplate();
    scroller->rowHeight = kRowHeight;
    page->scroller = scroller;
    page->currentUserClubRow = ClubTournamentClubRowTemplate().Instantiate(o);
    // -370 lies below the list's lower edge, which keeps the pinned row clear of the scrolling
    // ones. The scroller keeps the follower, while the page keeps the row.
    scroller->currentUserClubRowViewFollower = Pin(page->currentUserClubRow, scroller->listView, -370);
    return page;
}

Ref<ClubTournamentClubMembersRankPage> MembersPage(const Ref<GameObject>& parent) {
    auto page = PageObject<ClubTournamentClubMembersRankPage>("MembersRankPage", parent);
    auto o = page->gameObject().ref();
    // The list and the own row go into this container, while the no-club text is its sibling. The
    // page can therefore hide the whole ranking and still show the text.
    auto container = GameObject::Create("PageContainer", o);
    ui::Stretch(container);
    page->pageContainer = container;
    page->noClubText = ui::Label("NoClubText", o, {1000, 80}, {0, 0}, ui::Key("CLUB_TOURNAMENT_NO_CLUB"))->gameObject().ref();
    page->noClubText->SetActive(false);
    // Sits on the container rather than on the page object, so it is switched off together with
    // the ranking.
    auto scroller = container->AddComponent<ClubTournamentMembersRankPageScroller>();
    scroller->listView = ListArea(container, {kListWidth, 480}, {0, -20}, &page->scroll);
    scroller->rowTemplate = ClubTournamentClubMemberRowTemplate();
    scroller->progressBarRowTemplate = LoadingRowTemplate();
    scroller->rowHeight = kRowHeight;
    page->scroller = scroller;
    page->currentUserClubRow = ClubTournamentClubMemberRowTemplate().Instantiate(container);
    scroller->currentUserClubRowViewFollower = Pin(page->currentUserClubRow, scroller->listView, -370);
    return page;
}

// Differs from the ranking pages in having no recycling and no paging: the reward rows are
// ordinary children of the scroll view's content.
Ref<ClubTournamentRewardsPage> RewardsPage(const Ref<GameObject>& parent) {
    auto page = PageObject<ClubTournamentRewardsPage>("RewardsPage", parent);
    auto o = page->gameObject().ref();
    auto scroll = clubui::ScrollView<platform::ScrollRect>("RewardsList", o, {kListWidth, 480}, {0, -20});
    auto container = scroll->content()->gameObject().ref();
    page->rewardsContainer = container;
    // Adding rows does not place them; this has to be called afterwards. It captures references to
    // the container and the scroll view, so the page needs no knowledge of the row height.
    page->layOutRows = [container, scroll] { clubui::LayOutRows(container, kRewardRowHeight, scroll); };
    page->rewardRowTemplate = ClubTournamentRewardRowTemplate();
    page->currentUserClubRow = ClubTournamentRewardRowTemplate().Instantiate(o);
    // There is no recycling list to follow here, so an empty reference is passed. The row is still
    // pinned at the same height as on the other pages and starts hidden.
    page->currentUserClubRowViewFollower = Pin(page->currentUserClubRow, Ref<platform::RecyclingListView>(), -370);
    page->progressBar = clubui::Busy("Busy", o, {0, -20});
    // Visible from the start, as the page has no rows until the rewards arrive.
    page->progressBar->SetActive(true);
    return page;
}

// Turns an ordinary button into a tab: the button's label becomes the tab's title, and its image
// is what changes colour between selected and unselected.
Ref<TabMenuButton> TabButton(const std::string& name, const Ref<GameObject>& parent, float x, const ui::Key& title) {
    Ref<Text> label;
    auto button = ui::MakeButton(name, parent, {360, 70}, {x, 0}, title, &label);
    auto tab = button->gameObject().AddComponent<TabMenuButton>();
    tab->button = button;
    tab->titleText = label;
    TabMenuButton::MenuButtonStyle style;
    style.buttonImages = {button->GetComponent<Image>()};
    style.unselectedColor = {0.35f, 0.3f, 0.5f, 1};
    style.selectedColor = {0.9f, 0.7f, 0.2f, 1};
    // The one style in the list; the tab gets no other look.
    tab->styles = {style};
    return tab;
}

}  // namespace

Template<ClubTournamentClubRow> ClubTournamentClubRowTemplate() {
    return Template<ClubTournamentClubRow>::Of<ClubTournamentClubRow>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("ClubRow", parent);
        // Kept inactive until the last reference is set, so no component on the row wakes half
        // filled. The same pattern is used by the other row templates here.
        o->SetActive(false);
        auto row = o->AddComponent<ClubTournamentClubRow>();
        // Needs the row component to exist already, since it writes into it. The views below are
        // parented to the returned content and disappear with it.
        auto content = CellContent(*row, o);
        row->mainBackground = RowBackground(Picture("Background", content, {kListWidth, kRowHeight - 10}, {}));
        auto place = Place(content, {120, kRowHeight - 10}, {-640, 0});
        row->place = place;
        // The place area's own image gets a second background, separate from the row's, so the two
        // can be coloured independently.
        row->positionBackground = RowBackground(place->GetComponent<Image>());
        row->clubAvatar = ClubAvatarView::Build("ClubAvatar", content, {86, 86}, {-520, 0});
        row->clubNameText = ui::Label("ClubName", content, {420, 50}, {-230, 0});
        row->leagueImage = Picture("LeagueEmblem", content, {60, 60}, {60, 0});
        row->leagueText = ui::Label("League", content, {260, 50}, {220, 0});
        row->pointsText = ui::Label("Points", content, {260, 50}, {520, 0});
        o->SetActive(true);
        return row;
    });
}

Template<ClubTournamentClubMemberRow> ClubTournamentClubMemberRowTemplate() {
    return Template<ClubTournamentClubMemberRow>::Of<ClubTournamentClubMemberRow>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("MemberRow", parent);
        o->SetActive(false);
        auto row = o->AddComponent<ClubTournamentClubMemberRow>();
        auto content = CellContent(*row, o);
        row->mainBackground = RowBackground(Picture("Background", content, {kListWidth, kRowHeight - 10}, {}));
        // 1200 wide and moved 100 to the right, the skin spans -500 to 700: it ends flush with the
        // row's right edge and leaves the leftmost 200 for the place. Being 10 lower than the
        // background, it shows a border of 5 above and below.
        auto skin = Picture("BackgroundSkin", content, {kListWidth - 200, kRowHeight - 20}, {100, 0});
        row->backgroundSkinLoader = o->AddComponent<BackgroundSkinLoader>();
        row->backgroundSkinLoader->backgroundSkinImage = skin;
        row->backgroundSkinLoader->backgroundSkinGradient = skin->gameObject().AddComponent<platform::UiGradient>();
        // The manager is asked for its repository after checking that it exists; without one the
        // loader's field stays as it was.
        if (SkinsManager::instanceExists()) row->backgroundSkinLoader->backgroundsRepository = SkinsManager::instance()->backgroundsRepo;
        auto place = Place(content, {120, kRowHeight - 10}, {-640, 0});
        row->place = place;
        row->positionBackground = RowBackground(place->GetComponent<Image>());
        row->profileButton = ui::MakeButton("Avatar", content, {86, 86}, {-520, 0});
        row->avatar = row->profileButton->gameObject().AddComponent<PlayerAvatarView>();
        // The button's own image doubles as the avatar, so the picture itself is the tap area. The
        // frame is a child 10 larger, standing out by 5 on each side.
        row->avatar->avatarImage = row->profileButton->GetComponent<Image>();
        row->avatar->frameImage = Picture("Frame", row->profileButton->gameObject().ref(), {96, 96}, {});
        row->memberNameText = ui::Label("MemberName", content, {420, 50}, {-230, 0});
        row->levelText = ui::Label("Level", content, {260, 50}, {200, 0});
        row->pointsText = ui::Label("Points", content, {260, 50}, {520, 0});
        o->SetActive(true);
        return row;
    });
}

Template<ClubTournamentRewardRow> ClubTournamentRewardRowTemplate() {
    return Template<ClubTournamentRewardRow>::Of<ClubTournamentRewardRow>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("RewardRow", parent);
        o->SetActive(false);
        // The rectangle is added for its effect on the layout and its reference is not kept. This
        // row has no content object, because its list never shows a loading row.
        RowRect(o, kRewardRowHeight);
        auto row = o->AddComponent<ClubTournamentRewardRow>();
        row->mainBackground = RowBackground(Picture("Background", o, {kListWidth, kRewardRowHeight - 10}, {}));
        auto placeArea = Picture("PlaceBackground", o, {160, kRewardRowHeight - 10}, {-620, 0});
        row->positionBackground = RowBackground(placeArea);
        auto placeObject = placeArea->gameObject().ref();
        auto place = placeObject->AddComponent<ClubTournamentRewardRowPlace>();
        place->placeIcon = Picture("Podium", placeObject, {80, 80}, {});
        // The podium picture and this container are both centred in the place area and would
        // overlap if shown together. The container lets the text be hidden as a whole.
        auto textContainer = GameObject::Create("PlaceTextContainer", placeObject);
        ui::Centred(textContainer, {150, 60});
        place->placeTextContainer = textContainer;
        place->placeText = ui::Label("PlaceText", textContainer, {150, 60}, {});
        place->podiumImages = {"podium_1", "podium_2", "podium_3"};
        row->place = place;
        auto rewards = GameObject::Create("Rewards", o);
        auto rewardsRect = ui::Centred(rewards, {1000, 100}, {-20, 0});
        // Moves the pivot to the left edge so that a change of width grows to the right. The
        // position must then be set again: 1000 wide around -20 began at -520, which is now the
        // pivot's own position.
        rewardsRect->SetPivot({0, 0.5f});
        rewardsRect->SetAnchoredPosition({-520, 0});
        row->rewardsContainer = rewards;
        row->rewardTemplate = RewardViewTemplate();
        auto more = GameObject::Create("MoreRewards", o);
        // Spans 520 to 680, just right of the rewards area, which ends at 480.
        ui::Centred(more, {160, 80}, {600, 0});
        row->moreRewardsButtonContainer = more;
        row->moreRewardsButton = ui::MakeButton("MoreRewardsButton", more, {160, 80}, {}, ui::Key("CLUB_TOURNAMENT_MORE_REWARDS"));
        // Hidden by default; the container is switched rather than the button inside it.
        more->SetActive(false);
        o->SetActive(true);
        return row;
    });
}

Template<ClubTournamentWindow> ClubTournamentWindowTemplate() {
    return Template<ClubTournamentWindow>::Of<ClubTournamentWindow>([](const Ref<GameObject>& parent) {
        auto frame = clubui::MakeWindowFrame<ClubTournamentWindow>("ClubTournamentWindow", parent, {1600, 950});
        auto window = frame.window;
        auto panel = frame.panel;
        window->closeButton = ui::MakeButton("CloseButton", panel, {80, 80}, {760, 430}, "X");
        // The shared parent of the three pages and the tab menu's page container, so its size is
        // the size of each page.
        auto pages = GameObject::Create("Pages", panel);
        ui::Centred(pages, {1560, 820}, {0, -50});
        auto tabs = GameObject::Create("Tabs", panel);
        ui::Centred(tabs, {1200, 80}, {-100, 420});

        auto clubsTab = TabButton("ClubsTab", tabs, -400, ui::Key("CLUBS"));
        auto membersTab = TabButton("MembersTab", tabs, 0, ui::Key("MEMBERS"));
        auto rewardsTab = TabButton("RewardsTab", tabs, 400, ui::Key("CLUB_TOURNAMENT_REWARDS"));
        auto membersObject = membersTab->gameObject().ref();
        // The window's clubTab fields point into the members tab, not the clubs tab; code that
        // changes them changes the middle tab.
        window->clubTabText = membersTab->titleText;
        window->clubTabIcon = Picture("Icon", membersObject, {44, 44}, {-150, 0}, "club_tab_icon")->gameObject().ref();
        // The icon and the arm occupy the same spot at -150. The arm starts hidden, so whoever
        // shows it has to hide the icon.
        auto arm = GameObject::Create("ClubArm", membersObject);
        ui::Centred(arm, {56, 56}, {-150, 0});
        window->clubArmContainer = arm;
        window->clubTabClubArm = Picture("Arm", arm, {56, 56}, {});
        arm->SetActive(false);

        window->rankingPage = RankPage(pages);
        window->clubMembersRankingPage = MembersPage(pages);
        window->rewardsPage = RewardsPage(pages);
        // Headers are children of the pages, so the pages must exist first. The order gives
        // pageHeaders index 0 for the clubs ranking, 1 for the members and 2 for the rewards; keep
        // it in step with the menu items below.
        for (const auto& page : std::vector<Ref<GameObject>>{window->rankingPage->gameObject().ref(),
                                                              window->clubMembersRankingPage->gameObject().ref(),
                                                              window->rewardsPage->gameObject().ref()})
            window->pageHeaders.push_back(Header(page));

        auto provider = tabs->AddComponent<SerializedTabMenuItemsProvider>();
        // Each item ties a tab button to the page it opens, in the left-to-right order of the
        // buttons.
        provider->menuItems = {TabMenuItem(clubsTab, Ref<TabMenuItemPage>(window->rankingPage)),
                               TabMenuItem(membersTab, Ref<TabMenuItemPage>(window->clubMembersRankingPage)),
                               TabMenuItem(rewardsTab, Ref<TabMenuItemPage>(window->rewardsPage))};
        auto menu = tabs->AddComponent<TabMenuController>();
        menu->menuItemsProvider = provider;
        menu->pageTransitionType = TabMenuPageTransitionAnimator::Type::INSTANT;
        // The rectangle comes from centring the object above; without that step there would be
        // none to find.
        menu->pageContainer = pages->GetComponent<RectTransform>();
        window->levelUpEffect = MachineLevelUpEffectTemplate();

        auto timer = frame.root->AddComponent<CountdownTimer>();
        // The controller and its timer live on the root rather than on a page, so switching tabs
        // does not disturb them.
        auto controller = frame.root->AddComponent<ClubTournamentWindowController>();
        controller->window = window;
        controller->tournamentTimer = timer;
        // The window's bindings.
        const Ref<ClubTournamentWindowController> c = controller;
        // The timer passes the remaining time in milliseconds. Like the callbacks below, this one
        // holds a reference to the controller and tests it on each call, so a late tick after its
        // destruction does nothing.
        timer->onTick = [c](std::chrono::milliseconds left) {
            if (c) c->UpdateTimer(left);
        };
        // The three collect buttons lead to the same controller method, whichever page is open.
        // Each subscription is tied to its own header and ends with it.
        for (const auto& header : window->pageHeaders)
            header->collectRewardButton->onClick()
                .Subscribe([c](platform::Unit) {
                    if (c) c->TryToCollectReward();
                })
                .AddTo(*header);
        // The clicked row's band travels along as the argument, so the controller need not search
        // for the place.
        window->rewardsPage->onMoreRewardsButtonClicked = [c](const ClubTournamentRewardResponse& band) {
            if (c) c->ShowAllRewardsForPlace(band);
        };
        // User data is updated once the collection effect has been shown, not at the moment of the
        // click.
        window->onRewardsCollectionEffectShown = [c] {
            if (c) c->TryToUpdateUserData();
        };
        // Paging is driven from the view: reaching the end of a list asks the controller for that
        // ranking's next page. The rewards page has no such callback because it is not paged.
        window->rankingPage->onVerticalScrollReachedEnd = [c] {
            if (c) c->TryToLoadNextTournamentRankingPage();
        };
        window->clubMembersRankingPage->onVerticalScrollReachedEnd = [c] {
            if (c) c->TryToLoadNextClubMembersRankingPage();
        };
        // Activated last, so components waking with the root find the window, the timer and the
        // callbacks in place. New bindings belong above this line.
        frame.root->SetActive(true);
        return window;
    });
}

// The spawner stores templates of the base window type, so the typed template is wrapped in one
// that forwards the parent. Nothing is built until the spawner instantiates it.
void InstallClubTournamentWindow(WindowsSpawner& spawner) {
    spawner.clubTournamentWindow = Template<BaseWindowScript>::Of<ClubTournamentWindow>(
        [](const Ref<GameObject>& parent) { return ClubTournamentWindowTemplate().Instantiate(parent); });
}

Ref<ClubTournamentMainMenuController> AddClubTournamentLobbyEntry(const Ref<GameObject>& parent, Vector2 offset) {
    // Woken once its references are set, so that its button opens the window.
    auto holder = GameObject::Create("ClubTournamentMainMenu", parent);
    holder->SetActive(false);
    ui::Stretch(holder);
    auto container = GameObject::Create("ClubTournamentEntry", holder);
    ui::Centred(container, {220, 90}, offset);
    // Hidden separately from the holder: the controller sits on the holder and stays active while
    // the button is out of sight, so it can bring the button up later.
    container->SetActive(false);
    auto controller = holder->AddComponent<ClubTournamentMainMenuController>();
    controller->tournamentWindowButtonContainer = container;
    controller->tournamentWindowButton =
        ui::MakeButton("ClubTournamentButton", container, {220, 90}, {}, ui::Key("CLUB_TOURNAMENT"));
    auto badge = GameObject::Create("ActivityBadge", container);
    ui::Centred(badge, {36, 36}, {95, 35});
    // The badge overlaps the button's upper right corner, covering 77 to 113 across while the
    // button ends at 110. Its image must not catch taps meant for the button beneath.
    badge->AddComponent<Image>()->SetRaycastTarget(false);
    ui::Label("Text", badge, {36, 36}, {}, "!");
    // The controller holds the badge and decides when it shows; it starts hidden.
    badge->SetActive(false);
    controller->activityBadge = badge;
    holder->SetActive(true);
    return controller;
}

}  // namespace game
