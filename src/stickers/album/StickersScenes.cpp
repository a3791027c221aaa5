/*
 * Builds the album scene as plain object trees and wires every controller by hand. The scene
 * builder sets up the shared services and a canvas with a loader, and hands the loader a function
 * that builds the album under the parent it is given. That function works in a fixed order:
 * holders, pages, panels, the parts added by other builders, the tutorial's references and finally
 * the navigation states, with the content inactive throughout. The holders share one object and
 * find each other through the references assigned here, so a new field needs its assignment before
 * the content is activated.
 */
#include "stickers/album/StickersScenes.h"

#include "foundation/content/AddressableAssetsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/EventSystem.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/ScrollRect.h"
#include "stickers/album/StickersLists.h"
#include "stickers/packs/StickersPackOpening.h"
#include "stickers/packs/StickersPackTemplates.h"
#include "stickers/packs/StickersPacks.h"
#include "ui/tutorial/TutorialScene.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/UiRoot.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;
using ui::Centred;
using ui::Label;
using ui::MakeButton;
using ui::Stretch;

namespace {

using Page = StickersPageTransitionManager::Page;
using DataSet = NavigationState::DataSet;

// Fills in what the album's states have in common. The left button type stays NONE and its target
// null unless the caller sets them afterwards, so a state with a season-list button needs both
// assigned by hand. The three flags are easy to swap at a call: they are root, rewards, then packs
// and timer at the end.
SharedNavigationState State(DataSet set, bool root, std::string titleKey, bool rewards, NavigationState::RewardType type,
                            bool packs, bool timer) {
    auto state = std::make_shared<NavigationState>();
    state->selectedDataSet = set;
    state->isRootState = root;
    state->rewardsTitleKey = std::move(titleKey);
    state->Rewards = rewards;
    state->displayedRewardType = type;
    state->showStickersPacks = packs;
    state->showTimer = timer;
    return state;
}

// The offset is that of the panel's centre from its parent's centre, with y growing upwards: the
// top panel sits at 470 and the bottom one at -420.
Ref<GameObject> Panel(const std::string& name, const Ref<GameObject>& parent, Vector2 size, Vector2 offset) {
    auto o = GameObject::Create(name, parent);
    Centred(o, size, offset);
    return o;
}

// The column count is fixed and the gap is 20, so the caller must choose a width that holds its
// columns: four tiles of 260 need 4 * 260 + 3 * 20 = 1100 of the 1400 given, and six of 200 need
// 1300.
Ref<GameObject> Grid(const std::string& name, const Ref<GameObject>& parent, Vector2 size, Vector2 offset, Vector2 cell,
                     int columns) {
    auto o = Panel(name, parent, size, offset);
    auto grid = o->AddComponent<GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = {20, 20};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    return o;
}

// The template wraps a function that builds a fresh row under a given parent and returns it with
// its fields already wired, so a list has no prototype object to keep hidden.
Template<StickersSeasonsListItem> SeasonRowTemplate() {
    return Template<StickersSeasonsListItem>::Of<StickersSeasonsListItem>([](const Ref<GameObject>& parent) {
        // The dates are the button's label, so a row is tapped by them.
        Ref<Text> dates;
        auto button = MakeButton("SeasonRow", parent, {600, 90}, {}, "", &dates);
        auto& o = button->gameObject();
        auto row = o.AddComponent<StickersSeasonsListItem>();
        row->button = button;
        // The thumbnail is the button's own picture, so setting the season's image changes the
        // face of the whole row.
        row->seasonThumbnailImage = button->GetComponent<Image>();
        row->seasonDatesText = dates;
        return row;
    });
}

// Works like the season row, with a progress bar and its text added inside the button. The tile
// reaches 130 below its centre: the bar takes -92 to -68 and the text -130 to -90, so the text
// ends exactly at the tile's lower edge.
Template<CollectionListItem> CollectionTileTemplate() {
    return Template<CollectionListItem>::Of<CollectionListItem>([](const Ref<GameObject>& parent) {
        // The name is the button's label, so a tile is tapped by it.
        Ref<Text> name;
        auto button = MakeButton("CollectionTile", parent, {260, 260}, {}, "", &name);
        auto& o = button->gameObject();
        auto tile = o.AddComponent<CollectionListItem>();
        tile->button = button;
        tile->thumbnailImage = button->GetComponent<Image>();
        // Sits on the same object as the thumbnail picture, which is the button's own image, and
        // not on the bar, which is a separate child.
        tile->thumbnailColorModifier = o.AddComponent<HsvAdjustmentEffect>();
        tile->nameText = name;
        auto bar = GameObject::Create("ProgressBar", o.ref());
        Centred(bar, {220, 24}, {0, -80});
        tile->progressBarImage = bar->AddComponent<Image>();
        tile->progressBarImage->SetType(ImageType::Filled);
        // The bar lies over the button, so it is kept out of pointer hits and leaves them to the
        // tile.
        tile->progressBarImage->SetRaycastTarget(false);
        tile->progressText = Label("Progress", o.ref(), {220, 40}, {0, -110});
        return tile;
    });
}

// Creating a page also registers it with the transition manager, which refuses to change to a page
// missing from its map. The key must be unique: a second page under the same key would replace the
// first entry, leaving the first object in the tree but unknown to the transitions.
Ref<GameObject> PageObject(const std::string& name, const Ref<GameObject>& parent, StickersPageTransitionManager& pages,
                           Page page) {
    auto o = GameObject::Create(name, parent);
    Stretch(o);
    pages.states[page] = {o, o->AddComponent<CanvasGroup>()};
    return o;
}

// A page other than the album: its close button leads back to the album.
Ref<GameObject> SidePage(const std::string& name, const Ref<GameObject>& parent, StickersPageTransitionManager& pages, Page page,
                         const std::string& titleKey) {
    auto o = PageObject(name, parent, pages, page);
    Label("Title", o, {800, 80}, {0, 400}, ui::Key(titleKey));
    auto close = MakeButton("CloseButton", o, {200, 80}, {-840, 440}, ui::Key("BACK"));
    // The button needs no click handler here, as the trigger component holds the manager and the
    // target page. Both are assigned while the content is still inactive.
    auto trigger = close->gameObject().AddComponent<StickersTransitionButtonTrigger>();
    trigger->transitionManager = pages.RefAs<StickersPageTransitionManager>();
    trigger->targetPage = Page::STICKERS;
    return o;
}

// The album: built inactive and woken whole once wired, so every Awake and Start sees its references.
void BuildAlbumContent(const Ref<GameObject>& parent) {
    auto content = GameObject::Create("AlbumContent", parent);
    // Must come before any component is added below, since objects under an inactive parent are
    // not woken as they are created.
    content->SetActive(false);
    Stretch(content);

    auto managers = GameObject::Create("StickersManagers", content);
    auto assets = managers->AddComponent<StickersAssetsManager>();
    assets->seasonAssets = StickersAssetsManager::LoadShippedSeasonAssets();
    auto data = managers->AddComponent<StickersDataManager>();
    data->assetsManager = assets;
    auto opening = managers->AddComponent<StickersOpeningDataProvider>();
    auto packs = managers->AddComponent<StickersPackDataProvider>();
    packs->openingDataProvider = opening;
    auto rewards = managers->AddComponent<StickersRewardsDataProvider>();
    // Created here with the other holders so that the UI manager can refer to it, but most of its
    // references are filled in near the end, when the panels they point to exist.
    auto tutorial = managers->AddComponent<StickersTutorialStickersSceneController>();
    tutorial->dataManager = data;

    auto overlayObject = GameObject::Create("BackgroundOverlay", content);
    Stretch(overlayObject);
    auto overlay = overlayObject->AddComponent<StickersBackgroundOverlay>();
    overlay->overlay = overlayObject->AddComponent<CanvasGroup>();
    // The two tints differ only in the field that receives their group. The name is turned into a
    // std::string for the test because comparing the raw pointers would not compare the text. The
    // conditional yields the field itself, so the first pass assigns completedTint and the second
    // endingTint.
    for (const auto* name : {"CompletedTint", "EndingTint"}) {
        auto tint = GameObject::Create(name, overlayObject);
        Stretch(tint);
        tint->AddComponent<Image>()->SetRaycastTarget(false);
        (std::string(name) == "CompletedTint" ? overlay->completedTint : overlay->endingTint) = tint->AddComponent<CanvasGroup>();
    }

    auto pagesObject = GameObject::Create("Pages", content);
    Stretch(pagesObject);
    auto pages = pagesObject->AddComponent<StickersPageTransitionManager>();
    auto album = PageObject("AlbumPage", pagesObject, *pages, Page::STICKERS);
    auto openingPage = PageObject("PackOpeningPage", pagesObject, *pages, Page::PACK_OPENING);
    // The returned object is dropped because nothing more is added to this page, while the poster
    // page is kept for its builder.
    SidePage("InfoPage", pagesObject, *pages, Page::INFO, "STICKERS_INFO_TITLE");
    auto posterPage = SidePage("PosterPage", pagesObject, *pages, Page::POSTER, "STICKERS_POSTER_TITLE");

    auto ui = managers->AddComponent<StickersUIManager>();
    auto navigation = managers->AddComponent<StickersNavigationManager>();
    ui->navigationManager = navigation;
    ui->dataManager = data;
    ui->openingDataProvider = opening;
    ui->rewardsDataProvider = rewards;
    ui->tutorialController = tutorial;
    overlay->stickersUIManager = ui;
    overlay->navigationManager = navigation;
    overlay->pageTransitionManager = pages;

    // The album page's frame: navigation, rewards, timer, packs and the three data panels. A pack's
    // opening hides the top and bottom panels until the album page returns.
    auto topPanel = Panel("TopPanel", album, {1920, 100}, {0, 470});
    auto bottomPanel = Panel("BottomPanel", album, {1920, 200}, {0, -420});
    Label("Title", topPanel, {600, 80}, {}, ui::Key("STICKERS"));
    // Back and the two left buttons are children of the album page and not of the top panel, so
    // hiding that panel takes away the title and the info button but leaves these three.
    navigation->backButton = MakeButton("Back", album, {200, 80}, {-840, 470}, ui::Key("BACK"));
    navigation->leftNavButton = MakeButton("SeasonsButton", album, {260, 80}, {-840, 370}, ui::Key("STICKERS_SEASONS"));
    // Shares its place with the seasons button. A state holds a single left button type, so it
    // asks for one of the two at most.
    navigation->posterButton = MakeButton("PosterButton", album, {260, 80}, {-840, 370}, ui::Key("STICKERS_POSTER"));
    auto posterTrigger = navigation->posterButton->gameObject().AddComponent<StickersTransitionButtonTrigger>();
    posterTrigger->transitionManager = pages;
    posterTrigger->targetPage = Page::POSTER;
    auto info = MakeButton("InfoButton", topPanel, {120, 80}, {860, 0}, ui::Key("STICKERS_INFO"));
    auto infoTrigger = info->gameObject().AddComponent<StickersTransitionButtonTrigger>();
    infoTrigger->transitionManager = pages;
    infoTrigger->targetPage = Page::INFO;

    auto rewardsPanel = Panel("RewardsPanel", album, {400, 300}, {760, 150});
    navigation->rewardsPanel = rewardsPanel;
    navigation->rewardTitleText = Label("RewardsTitle", rewardsPanel, {400, 60}, {0, 120});

    auto timer = Panel("SeasonTimer", album, {700, 60}, {200, 400});
    // Navigation gets the whole timer panel, so the bar, the red background and the time left are
    // shown or hidden together.
    navigation->seasonProgressBar = timer;
    auto progress = timer->AddComponent<StickersSeasonProgressController>();
    progress->uiManager = ui;
    // Created before the bar and the text so that it comes first among the panel's children, and
    // left inactive until the progress controller needs it.
    auto red = GameObject::Create("RedBackground", timer);
    Stretch(red);
    red->AddComponent<Image>()->SetRaycastTarget(false);
    red->SetActive(false);
    progress->redTimerBackground = red;
    auto bar = GameObject::Create("Bar", timer);
    // The bar covers -330 to 90 and the text beside it 100 to 340, which leaves a gap of 10 inside
    // a panel that ends at 350.
    Centred(bar, {420, 30}, {-120, 0});
    progress->progressBarImage = bar->AddComponent<Image>();
    progress->progressBarImage->SetType(ImageType::Filled);
    progress->progressBarImage->SetRaycastTarget(false);
    progress->timeLeftText = Label("TimeLeft", timer, {240, 60}, {220, 0});

    navigation->packsContainer = Panel("Packs", bottomPanel, {1400, 160}, {-100, 0});

    auto seasonsPanel = Panel("SeasonsList", album, {1400, 760}, {-100, -20});
    Label("CurrentSeasonsTitle", seasonsPanel, {600, 60}, {-350, 350}, ui::Key("STICKERS_CURRENT_SEASONS"));
    Label("CompletedSeasonsTitle", seasonsPanel, {600, 60}, {350, 350}, ui::Key("STICKERS_COMPLETED_SEASONS"));
    auto list = seasonsPanel->AddComponent<SeasonsListController>();
    list->stickersUIManager = ui;
    list->stickersDataManager = data;
    list->stickersAssetsManager = assets;
    list->rowTemplate = SeasonRowTemplate();
    // One column of rows 90 high with gaps of 20: six rows take 6 * 90 + 5 * 20 = 640, exactly the
    // height of the container.
    list->currentSeasonsListContainer = Grid("CurrentSeasons", seasonsPanel, {640, 640}, {-350, -20}, {600, 90}, 1);
    list->completedSeasonsListContainer = Grid("CompletedSeasons", seasonsPanel, {640, 640}, {350, -20}, {600, 90}, 1);

    auto collectionsPanel = Panel("Collections", album, {1400, 700}, {-100, -20});
    auto collections = collectionsPanel->AddComponent<CollectionsListController>();
    collections->uiManager = ui;
    collections->tileTemplate = CollectionTileTemplate();
    collections->gridLayout = Grid("Grid", collectionsPanel, {1400, 700}, {}, {260, 260}, 4);

    auto stickersPanel = Panel("StickersPanel", album, {1400, 700}, {-100, -20});
    auto stickers = stickersPanel->AddComponent<StickersListController>();
    stickers->uiManager = ui;
    stickers->tileTemplate = StickerTileTemplate();
    stickers->gridLayout = Grid("Grid", stickersPanel, {1400, 700}, {}, {200, 260}, 6);
    // The panel itself is the viewport and the grid inside it is the content that moves, so the
    // grid must exist before this point.
    stickers->scrollRect = stickersPanel->AddComponent<ScrollRect>();
    stickers->scrollRect->SetContent(stickers->gridLayout->GetComponent<RectTransform>());
    stickers->scrollRect->SetViewport(stickersPanel->GetComponent<RectTransform>());
    stickers->scrollRect->SetVertical(false);

    // Each DataSet value has one panel here. A new value needs its own entry, and its panel
    // belongs in the hiding loop below as well.
    navigation->dataSetsContainer = {{DataSet::PAST_SEASONS, seasonsPanel},
                                     {DataSet::SEASON, collectionsPanel},
                                     {DataSet::COLLECTION, stickersPanel}};
    // Nothing shows until the season decision picks the first screen.
    for (const auto& panel : {seasonsPanel, collectionsPanel, stickersPanel, rewardsPanel, timer,
                              navigation->packsContainer, navigation->leftNavButton->gameObject().ref(),
                              navigation->posterButton->gameObject().ref()})
        panel->SetActive(false);

    // The values are matched by position, and several neighbours have the same type, so a swapped
    // pair of panels would still compile. Keep the order in step with the struct.
    StickersAlbumParts parts{managers, ui, navigation, data, opening, packs, rewards, pages, album, openingPage, posterPage,
                             topPanel, bottomPanel, rewardsPanel};
    // These builders receive the panels made above and must run before the tutorial wiring, which
    // looks up children by name that this function does not create itself.
    BuildStickersPacks(parts);
    BuildStickersRewardsPanel(parts);
    BuildStickersPoster(parts);

    // The stickers tutorial's elements, its layers over the album, and the coordinator that runs it.
    tutorial->stickersCollectionPanel = collectionsPanel;
    // The tutorial gets the grids as well as the panel around them, because its steps pick a tile
    // by its index among the grid's children.
    tutorial->collectionsGridPanel = collections->gridLayout;
    tutorial->stickersCollectionGridPanel = stickers->gridLayout;
    tutorial->stickersScrollRect = stickers->scrollRect;
    tutorial->rewardPanel = rewardsPanel;
    tutorial->timerPanel = timer;
    tutorial->stickersPacksPanel = navigation->packsContainer;
    tutorial->purchasablePacksPanel = navigation->packsContainer->FindChild("PacksForSale");
    // When there is no such child the effect reference simply stays null.
    if (auto free = navigation->packsContainer->FindChild("FreePack"))
        tutorial->freePackUIEffect = free->GetComponent<GreyscaleEffect>();
    // The argument true includes inactive objects, which is essential here because the whole
    // content is still inactive and the search would otherwise find nothing. Should there be
    // several results managers, the last one found is kept.
    for (const auto& results : openingPage->GetComponentsInChildren<StickersPackOpeningResultsUIManager>(true)) {
        tutorial->packOpeningResultsManager = results;
        tutorial->stickersDropPanel = results->resultsLayoutGroup;
        if (results->button) tutorial->sceneBackground = results->button->gameObject().ref();
    }
    tutorial->avatarReward = rewardsPanel->FindChild("RewardSkin");
    tutorial->handAnimationRewardPanelContainer = rewardsPanel->FindChild("RewardParts");
    if (navigation->rewardTitleText) tutorial->mainRewardTitle = navigation->rewardTitleText->gameObject().ref();
    // The album's Back button also serves as the tutorial's way to all collections, since backing
    // out of a collection leads to its season.
    tutorial->allCollectionsButton = navigation->backButton->gameObject().ref();
    tutorial->sceneCanvas = parent->GetComponent<Canvas>();
    // Added after the rewards builder has run, so it comes after that builder's children in the
    // panel. The black picture keeps a fixed colour, and fading goes through the group added
    // below. It ignores pointer hits, so it does not block the rewards under it.
    auto rewardMask = GameObject::Create("TutorialRewardMask", rewardsPanel);
    Stretch(rewardMask);
    auto maskPicture = rewardMask->AddComponent<Image>();
    maskPicture->SetColor({0, 0, 0, 0.8f});
    maskPicture->SetRaycastTarget(false);
    tutorial->tutorialRewardMask = rewardMask->AddComponent<CanvasGroup>();
    rewardMask->SetActive(false);
    // The tap areas and then the tooltips are created after the pages, so they follow them among
    // the content's children and the tooltips come last of the three.
    tutorial->clickToProgressLayer = GameObject::Create("TutorialTapAreas", content);
    Stretch(tutorial->clickToProgressLayer);
    tutorial->tooltipContainer = GameObject::Create("TutorialTooltips", content);
    Stretch(tutorial->tooltipContainer);
    BuildTutorialsManager(content);

    using Reward = NavigationState::RewardType;
    // Made first because the season state below copies this pointer as its target. It is not a
    // root, so opening the list from a season keeps that season on the back stack.
    ui->seasonsListState = State(DataSet::PAST_SEASONS, false, "", false, Reward::SEASON, false, false);
    // The one root state: entering it clears the back stack, so even when the list was shown
    // first, Back does not return there. The left button to the season list makes up for that.
    ui->seasonState = State(DataSet::SEASON, true, "STICKERS_SEASON_REWARD", true, Reward::SEASON, true, true);
    ui->seasonState->leftNavButtonType = NavigationState::LeftButtonType::SEASONS_LIST;
    ui->seasonState->leftButtonTargetState = ui->seasonsListState;
    ui->collectionState = State(DataSet::COLLECTION, false, "STICKERS_COLLECTION_REWARD", true, Reward::COLLECTION, true, true);
    ui->collectionState->leftNavButtonType = NavigationState::LeftButtonType::POSTER;
    // Unlike the active season this is no root, so the list stays on the stack: list, inactive
    // season, collection, and Back retraces them one by one. Packs and timer are off, as they
    // belong to a running season.
    ui->inactiveSeasonState = State(DataSet::SEASON, false, "STICKERS_SEASON_REWARD", true, Reward::SEASON, false, false);
    ui->inactiveSeasonCollectionState =
        State(DataSet::COLLECTION, false, "STICKERS_COLLECTION_REWARD", true, Reward::COLLECTION, false, false);

    // Has to stay last. The states and references above must all be in place before the managers
    // wake and start using them.
    content->SetActive(true);
}

}  // namespace

// Only the frame is built here; the album follows when the loader calls the content function. The
// canvas is both the loader's own object and the container for the content, and the tutorial later
// reads its Canvas from that parent. Without a windows spawner the album's windows are not
// installed, but the scene is still built.
void BuildStickersScene() {
    EnsureAddressableAssetsManager();
    BuildUiRoot();
    if (WindowsSpawner::instanceExists()) InstallStickersWindows(*WindowsSpawner::instance());
    auto canvas = GameObject::Create("Stickers");
    Stretch(canvas);
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    auto loader = canvas->AddComponent<StickersContentLoader>();
    loader->stickersContentAssetReference = kStickersContentReference;
    loader->contentContainer = canvas;
    loader->contentTemplate = BuildAlbumContent;
}

// Both names lead to the same builder, so a change to the scene reaches every way of opening it.
void RegisterStickersScenes(SceneManager& scenes) {
    scenes.Register(kStickersSceneName, BuildStickersScene);
    scenes.Register(kStickersScenePath, BuildStickersScene);
}

}  // namespace game
