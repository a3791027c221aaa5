/*
 * Builds the lobby scene in code and creates the managers it works with. BuildLobby first ensures
 * the managers, then builds windows, header, pages and buttons, and joins components by filling in
 * their public fields. CreateLobbyManagers shares the slot data that LoadSlotsData reads from the
 * configuration files between the navigator and the data source. RegisterLobbyScenes hooks the
 * builder and the start-up loaders in. Later steps use objects made by earlier ones, so the order
 * inside these functions matters.
 */
#include "lobby/LobbyScenes.h"

#include <algorithm>
#include <exception>
#include <set>
#include <string>

#include "events/calendar/EventCalendarDataSource.h"
#include "events/calendar/EventCalendarMainMenu.h"
#include "events/daily/DailyRewards.h"
#include "events/randomreward/EventRandomRewardButton.h"
#include "foundation/ExceptionExtensions.h"
#include "foundation/SingletonScope.h"
#include "foundation/content/AddressableAssetsManager.h"
#include "foundation/i18n/I18n.h"
#include "lobby/LobbyTemplates.h"
#include "lobby/header/TopHeaderBuilder.h"
#include "lobby/menu/MainMenuButtonsController.h"
#include "lobby/menu/LobbyTutorialTargets.h"
#include "lobby/menu/MainMenuContentNavigationController.h"
#include "lobby/menu/MainMenuManager.h"
#include "lobby/menu/MainMenuSecondaryGamesController.h"
#include "lobby/menu/SecondaryGamesListView.h"
#include "lobby/menu/StickersFreeBadge.h"
#include "stickers/album/StickersData.h"
#include "stickers/album/StickersScenes.h"
#include "lobby/menu/WheelOfFortuneFreeBadge.h"
#include "lobby/apprate/AppRateDialogController.h"
#include "lobby/promotions/AdsAssetsDataSource.h"
#include "lobby/promotions/PromotionsBuilder.h"
#include "questpass/data/QuestPassDataSource.h"
#include "stickers/lootboxes/LootBoxTemplates.h"
#include "stickers/packs/StickersPackTemplates.h"
#include "events/treasure/TreasureHuntMapDataSource.h"
#include "events/treasure/TreasureHuntTemplates.h"
#include "events/ranking/RankingTemplates.h"
#include "events/partner/VarnholdIntegrationController.h"
#include "events/partner/VarnholdTemplates.h"
#include "startup/init/PromotionAssets.h"
#include "store/StoreServices.h"
#include "lobby/slots/MainMenuSlotsController.h"
#include "lobby/slots/SlotsDataSource.h"
#include "lobby/slots/SlotTile.h"
#include "lobby/slots/SlotsQuickPlayDataSource.h"
#include "platform/engine/Engine.h"
#include "platform/services/Resources.h"
#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/Effects.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/RectMask2D.h"
#include "platform/toolkit/ScrollRect.h"
#include "platform/toolkit/ShineEffect.h"
#include "questpass/window/QuestPassControls.h"
#include "questpass/window/QuestPassTemplates.h"
#include "server/RuntimeDataRefreshController.h"
#include "server/socket/UniversalWebSocketManager.h"
#include "clubs/chat/ChatDataSource.h"
#include "slots/engine/SlotConfigLoader.h"
#include "slots/engine/navigator/SlotNavigator.h"
#include "startup/scenes/StartupScenes.h"
#include "store/purchase/PurchaseManagers.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/tutorial/TutorialScene.h"
#include "ui/navigation/UiScenes.h"
#include "ui/notifications/InGameNotifications.h"
#include "ui/windows/UiBuilders.h"
#include "clubs/card/ClubCardWindow.h"
#include "clubs/chatmailbox/ChatAndMailbox.h"
#include "clubs/panel/ClubsMainPanel.h"
#include "ui/windows/UiRoot.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;
using ui::Centred;
using ui::Label;
using ui::MakeButton;
using ui::Stretch;

namespace {

// The list sizes in BuildLobby follow from these tiles and the 20 unit spacing: four quick-play
// tiles need 4 * 300 + 3 * 20 = 1260 of the 1280 width, and two rows of slot tiles need 2 * 220 +
// 20 = 460, the exact height of their list.
constexpr Vector2 kQuickPlayTile{300, 300};
constexpr Vector2 kSlotTile{220, 220};

// Makes a clipped, sideways scrolling list of slot tiles with a fixed number of rows. The caller
// must choose a height that holds the rows, because only the width of the inner strip adapts to
// its tiles.
Ref<SlotsListView> TileList(const std::string& name, const Ref<GameObject>& parent, Vector2 offset, Vector2 size,
                            Vector2 tile, int rows) {
    auto o = GameObject::Create(name, parent);
    auto rect = Centred(o, size, offset);
    // With the pivot in the top left corner, offset places that corner and not the middle: the
    // list at x -900 with width 1800 reaches from -900 to 900 around the parent's centre.
    rect->SetPivot({0, 1});
    // The tiles lie in a strip as wide as they need, which a drag moves across the list's own
    // rectangle; what lies outside it is clipped away.
    auto tiles = GameObject::Create("Tiles", o);
    auto tilesRect = tiles->AddComponent<RectTransform>();
    // Anchored and pivoted at the top left, the strip keeps its left edge in place and grows to
    // the right as tiles are added.
    tilesRect->SetAnchors({0, 1}, {0, 1});
    tilesRect->SetPivot({0, 1});
    tilesRect->SetSizeDelta(size);
    auto grid = tiles->AddComponent<GridLayoutGroup>();
    grid->cellSize = tile;
    grid->spacing = {20, 20};
    grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = rows;
    // Only the horizontal fit is set; the strip's height stays the one given above, so the fixed
    // row count decides how many columns there are.
    tiles->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    o->AddComponent<RectMask2D>();
    auto scroll = o->AddComponent<ScrollRect>();
    // The scroll area moves the inner strip, while the viewport is the list's own rectangle, the
    // same one the mask clips to.
    scroll->SetContent(tilesRect);
    scroll->SetViewport(rect);
    scroll->SetVertical(false);
    auto view = o->AddComponent<SlotsListView>();
    // The template gets the same tile size as the grid's cells, so the two can't drift apart.
    view->tileTemplate = SlotTileTemplate(tile);
    view->gridLayout = tiles;
    view->tilesAppearAnimation = o->AddComponent<MainMenuTilesAppearAnimation>();
    return view;
}

// Makes a bottom bar button whose label and icon are managed by a MainMenuBottomBarButton. The
// text given to MakeButton is empty because the subtitle goes to that component, together with the
// label that MakeButton hands back through its last argument.
Ref<MainMenuBottomBarButton> BottomBarButton(const std::string& name, const Ref<GameObject>& bar, Vector2 offset,
                                             const std::string& subtitle, const Sprite& icon) {
    Ref<Text> label;
    auto button = MakeButton(name, bar, {240, 100}, offset, "", &label);
    auto o = button->gameObject().ref();
    auto bottom = o->AddComponent<MainMenuBottomBarButton>();
    bottom->button = button;
    bottom->subtitleText = label;
    bottom->iconImage = button->GetComponent<Image>();
    bottom->iconSprite = icon;
    bottom->subtitle = subtitle;
    auto dot = GameObject::Create("InfoDot", o);
    Centred(dot, {24, 24}, {105, 40});
    // The dot lies over the button's corner; as it is no raycast target, a tap on it still reaches
    // the button.
    dot->AddComponent<Image>()->SetRaycastTarget(false);
    // Starts hidden; whoever receives infoDot decides when it shows.
    dot->SetActive(false);
    bottom->infoDot = dot;
    return bottom;
}

// A "free" dot on a button, hidden until its badge shows it.
Ref<GameObject> FreeDot(const Ref<GameObject>& on, Vector2 offset) {
    auto dot = GameObject::Create("FreeBadge", on);
    Centred(dot, {90, 36}, offset);
    // Neither dot nor badge may take touches, or a tap on the badge would miss the button beneath
    // it.
    dot->AddComponent<Image>()->SetRaycastTarget(false);
    Label("Text", dot, {90, 36}, {}, ui::Key("FREE"));
    dot->SetActive(false);
    return dot;
}

// The quest pass's menu button: it opens the window, lights up while something waits to be collected
// and shows the number of waiting items on its badge.
void BuildQuestPassMenuButton(const Ref<Button>& button) {
    auto& object = button->gameObject();
    object.AddComponent<QuestPassButton>()->button = button;
    auto menu = object.AddComponent<QuestPassMenuButton>();
    // Takes the image that the button's object already has, so the switch between the two sprites
    // below shows on the button itself.
    menu->image = object.GetComponent<Image>();
    menu->buttonDefaultSprite = "Lobby/quests_button";
    menu->buttonAvailableSprite = "Lobby/quests_button_available";
    menu->shine = object.AddComponent<ShineEffect>();
    auto indicator = object.AddComponent<QuestPassActivityIndicator>();
    // The indicator component has to exist before its badge is built: its indicatorText is passed
    // to the builder, and the badge that comes back is stored in the same component.
    indicator->indicator = BuildQuestPassBadge(object.ref(), {100, 40}, indicator->indicatorText);
}

// Fills the mini games page with one tile per game and gives the controller on the manager object
// each game together with its tile. The page holds what is seen, the manager what acts on it.
void BuildSecondaryGames(const Ref<GameObject>& page, const Ref<GameObject>& manager) {
    auto row = GameObject::Create("SecondaryGames", page);
    Centred(row, {1800, 300}, {0, 0});
    auto list = row->AddComponent<SecondaryGamesListView>();
    list->gamesContainer = row;
    list->tilesAppearAnimation = row->AddComponent<MainMenuTilesAppearAnimation>();

    auto controller = manager->AddComponent<MainMenuSecondaryGamesController>();
    // Addressable games name their content by path and leave the last string empty; the wheel of
    // fortune does the reverse and names a scene.
    const SecondaryGameData games[] = {
        {"LUMORA", "Lobby/lumora", true, "Scenes/Bets/BetsTables", ""},
        {"MINI_ROULETTE", "Lobby/mini_roulette", true, "Scenes/MiniRoulette/MiniRouletteTables", ""},
        {"WHEEL_OF_FORTUNE", "Lobby/wheel_of_fortune", false, "", NavigationManager::WheelOfFortuneSceneName},
    };
    // Three tiles at a step of 320 stand at -320, 0 and 320, so the row is centred; another game
    // needs a new starting x.
    float x = -320;
    for (const auto& game : games) {
        auto tile = MakeSecondaryGameTile(row, game.gameName, {x, 0});
        controller->games.push_back({game, tile});
        x += 320;
        // The free badge belongs to the wheel alone, which is recognised by its scene name and not
        // by its place in the table.
        if (!game.isAddressableContent && game.scene == NavigationManager::WheelOfFortuneSceneName)
            tile->gameObject().AddComponent<WheelOfFortuneFreeBadge>()->badgeGraphics =
                FreeDot(tile->gameObject().ref(), {80, 110});
    }
}

// Builds the whole lobby in one pass. The managers come first because parts of the interface look
// up their data sources while they are being built, as the stickers badge does; a source created
// afterwards would not be connected.
void BuildLobby() {
    EnsurePersistentManagers();
    EnsureLobbyManagers();
    EnsureAddressableAssetsManager();
    BuildUiRoot();
    // Every feature adds its own windows to the spawner. The check is repeated for each, so
    // without a spawner these steps are skipped and the rest of the lobby is still built.
    if (WindowsSpawner::instanceExists()) InstallQuestPassWindows(*WindowsSpawner::instance());
    if (WindowsSpawner::instanceExists()) InstallLootBoxWindows(*WindowsSpawner::instance());
    if (WindowsSpawner::instanceExists()) InstallClubWindows(*WindowsSpawner::instance());
    if (WindowsSpawner::instanceExists()) InstallStickersWindows(*WindowsSpawner::instance());
    if (WindowsSpawner::instanceExists()) InstallTreasureHuntWindows(*WindowsSpawner::instance());
    if (WindowsSpawner::instanceExists()) InstallRankingWindows(*WindowsSpawner::instance());
    if (WindowsSpawner::instanceExists()) InstallVarnholdWindows(*WindowsSpawner::instance());
    if (WindowsSpawner::instanceExists()) InstallDailyRewardsWindows(*WindowsSpawner::instance());
    if (WindowsSpawner::instanceExists()) InstallChatAndMailboxWindows(*WindowsSpawner::instance());

    auto canvasObject = GameObject::Create("MainMenu");
    Stretch(canvasObject);
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<GraphicRaycaster>();
    auto header = BuildTopHeader(canvasObject, false);
    auto tutorials = BuildTutorialsManager(canvasObject);
    // The tiles are searched for when the function is called, not now, so tiles that the lists
    // create later are included.
    tutorials->addSlotTilesToExceptions = [] {
        for (const auto& tile : platform::Engine::Current().FindObjectsOfType<SlotTile>(true))
            tile->AddUIEffectToExceptionsTutorial();
    };

    // The controllers sit on an object of their own outside the canvas, and reach the interface
    // through the references set below.
    auto manager = GameObject::Create("MainMenuManager");
    manager->AddComponent<MainMenuManager>();

    // The pages under the header; the main one holds the machines.
    auto content = GameObject::Create("Content", canvasObject);
    Centred(content, {1920, 800}, {0, -10});
    auto pages = GameObject::Create("Pages", content);
    auto pagesRect = Stretch(pages);
    // The pages move sideways as one piece: the scroll area shifts the Pages object, and Content
    // serves as its viewport.
    auto scroll = content->AddComponent<ScrollRect>();
    scroll->SetContent(pagesRect);
    scroll->SetViewport(content->GetComponent<RectTransform>());
    scroll->SetVertical(false);

    auto slotsPage = GameObject::Create("Slots", pages);
    Stretch(slotsPage);
    auto quickPlay = TileList("QuickPlay", slotsPage, {-620, 390}, {1280, 320}, kQuickPlayTile, 1);
    auto allSlots = TileList("AllSlots", slotsPage, {-900, 50}, {1800, 460}, kSlotTile, 2);
    // The controller feeds three lists. Two are set here; allSlotsPageListView follows further
    // down, once the page that holds it has been made.
    auto slots = manager->AddComponent<MainMenuSlotsController>();
    slots->slotsListView = allSlots;
    slots->slotsQuickPlayListView = quickPlay;

    // The slider may come back empty, which the tutorial targets below allow for.
    auto ads = BuildAdsSlider(slotsPage, {280, 300}, {820, 230});

    // Asks a player of level 10 or more to rate the game, from the third lobby entry of the run.
    auto appRate = GameObject::Create("AppRateDialogController", canvasObject)->AddComponent<AppRateDialogController>();
    appRate->sceneEnterInWhichDialogFires = 3;

    auto gamesPage = GameObject::Create("MiniGames", pages);
    Stretch(gamesPage);
    BuildSecondaryGames(gamesPage, manager);

    auto navigation = manager->AddComponent<MainMenuContentNavigationController>();
    navigation->scrollRect = scroll;
    // The slots page is the one shown by default; the other pages are reached through
    // navigationTargets, which pair a button with the page it leads to.
    navigation->defaultContent = slotsPage;
    auto logo = GameObject::Create("Logo", canvasObject);
    Centred(logo, {240, 80}, {-800, 350});
    logo->AddComponent<Image>()->SetSprite("Lobby/logo");
    navigation->logoImage = logo;
    // The back button is centred on the same point as the logo, -800 by 350, so the two would
    // overlap if shown together; the navigation controller gets both.
    navigation->navigateBackButton = MakeButton("PageBackButton", canvasObject, {220, 80}, {-800, 350}, ui::Key("BACK"));
    auto gamesButton = MakeButton("MiniGamesButton", canvasObject, {220, 90}, {810, 350}, ui::Key("MINI_GAMES"));
    navigation->navigationTargets.push_back({gamesButton, gamesPage});
    AddEventCalendarLobbyEntry(canvasObject, {570, 350});
    AddVarnholdButton(canvasObject, {330, 350});
    AddEventRandomRewardLobbyEntry(canvasObject, {90, 350});

    // The tall slots tile beside the quick-play row leads to the page of every machine.
    auto machinesPage = GameObject::Create("AllSlotsPage", pages);
    Stretch(machinesPage);
    // Three rows of slot tiles need 3 * 220 + 2 * 20 = 700, the height given here.
    slots->allSlotsPageListView = TileList("AllSlotsPageList", machinesPage, {-900, 330}, {1800, 700}, kSlotTile, 3);
    // Centred at -790 with width 200, the tile ends at -690 and leaves a gap before the quick-play
    // list, which starts at -620.
    auto tallTile = MakeButton("SlotsTallTile", slotsPage, {200, 240}, {-790, 190}, ui::Key("ALL_SLOTS"));
    navigation->navigationTargets.push_back({tallTile, machinesPage});

    // Collects the objects the lobby tutorial points at. This has to come after the header, the
    // slider, the pages and the tall tile, since their references are stored as they are at this
    // point.
    auto targets = canvasObject->AddComponent<LobbyTutorialTargets>();
    targets->slotsTallTile = tallTile;
    targets->scrollContent = pagesRect;
    targets->scrollRect = scroll;
    targets->header = header.root;
    targets->canvas = canvasObject->GetComponent<Canvas>();
    // Without a slider the target is an empty reference, because gameObject can't be asked of a
    // missing one.
    targets->adsTileImage = ads ? ads->gameObject().ref() : Ref<GameObject>{};

    auto bar = GameObject::Create("BottomBar", canvasObject);
    Centred(bar, {1920, 120}, {0, -475});
    // The buttons are 240 wide and stand 260 apart, from -640 to 660, which leaves gaps of 20. A
    // further button has to keep to this step.
    auto buttons = manager->AddComponent<MainMenuButtonsController>();
    buttons->stickersButton = MakeButton("StickersButton", bar, {240, 100}, {-640, 0}, ui::Key("STICKERS"));
    buttons->questsButton = MakeButton("QuestsButton", bar, {240, 100}, {-380, 0}, ui::Key("QUESTS"));
    buttons->clubsButton = MakeButton("ClubsButton", bar, {240, 100}, {-120, 0}, ui::Key("CLUBS"));
    buttons->rankingButton = BottomBarButton("RankingButton", bar, {140, 0}, "RANKING", "Lobby/ranking");
    buttons->treasureMapButton = BottomBarButton("TreasureHuntButton", bar, {400, 0}, "TREASURE_HUNT", "Lobby/treasure_map");
    auto stickersBadge = manager->AddComponent<StickersFreeBadge>();
    stickersBadge->badgeGraphics = FreeDot(buttons->stickersButton->gameObject().ref(), {90, 45});
    // Without the data source the badge gets no status stream, and its graphics stay hidden as
    // FreeDot left them unless the badge itself shows them.
    if (StickersStatusDataSource::instanceExists())
        stickersBadge->stickersStatus = StickersStatusDataSource::instance()->StickersStatus.AsObservable().Select(
            [](const std::optional<StickersStatusResponse>& status) -> std::optional<StickersFreePackState> {
                // A missing status and a status without free packs both become nullopt, so the
                // badge sees one "nothing known" case and never a state with made-up times.
                if (!status || !status->freePacks) return std::nullopt;
                return StickersFreePackState{status->freePacks->freePackAvailableAt, status->freePacks->adAvailableAt};
            });
    BuildQuestPassMenuButton(buttons->questsButton);
    AddTreasureHuntFreeSpinsIndicator(buttons->treasureMapButton->gameObject().ref(), {60, 40});
    // Unlike the ranking and treasure buttons, this one isn't stored in the buttons controller;
    // its button and dot go straight to the daily rewards controller.
    auto daily = BottomBarButton("DailyRewardsButton", bar, {660, 0}, "DAILY_REWARDS", "Lobby/daily_rewards");
    AddDailyRewardsController(canvasObject, daily->button, daily->infoDot);
    // Centred at -850 with width 180, it ends at -760, exactly where the stickers button begins.
    AddChatAndMailboxButton(bar, {180, 100}, {-850, 0});
}

}  // namespace

// Creates the managers under one root object. Apart from the refresh controller nothing here
// checks for an existing instance, so callers that may run more than once should go through
// EnsureLobbyManagers.
void CreateLobbyManagers(GlobalSlotsData global) {
    auto root = GameObject::Create("LobbyManagers");
    // The root stays inactive until all managers are attached and is switched on as the last step,
    // so that none of them starts to work while others it may look up are still to come.
    root->SetActive(false);
    root->AddComponent<SingletonScope>(std::vector<std::string>{kLoginSceneName});
    // The slot list must be copied out before global is moved into the navigator; afterwards its
    // contents can no longer be relied on. The copy then moves into the data source.
    auto local = global.slots;
    GameObject::Create("SlotNavigator", root)->AddComponent<SlotNavigator>(std::move(global));
    GameObject::Create("SlotsDataSource", root)->AddComponent<SlotsDataSource>(std::move(local));
    GameObject::Create("SlotsQuickPlayDataSource", root)->AddComponent<SlotsQuickPlayDataSource>();
    BuildShopAdsController(root);
    CreatePurchaseManagers(root);
    // This controller may already exist from elsewhere; a second one is not made.
    if (!RuntimeDataRefreshController::instanceExists())
        GameObject::Create("RuntimeDataRefreshController", root)->AddComponent<RuntimeDataRefreshController>();
    // The notifications socket and its banners, over the lobby and the machines.
    GameObject::Create("UniversalWebSocketManager", root)->AddComponent<UniversalWebSocketManager>();
    GameObject::Create("InGameNotificationsDataSource", root)->AddComponent<InGameNotificationsDataSource>();
    BuildInGameNotifications(root);
    AddStoreManagers(root);
    AddQuestPassManagers(root);
    GameObject::Create("StickersStatusDataSource", root)->AddComponent<StickersStatusDataSource>();
    GameObject::Create("ClubAnalyticsPropertyUpdater", root)->AddComponent<ClubAnalyticsPropertyUpdater>();
    AddEventCalendarManagers(root);
    AddTreasureHuntManagers(root);
    AddVarnholdManagers(root);
    AddChatManagers(root);
    root->SetActive(true);
}

// The slots data source stands for the whole set of managers: if it exists, nothing is loaded or
// created again.
void EnsureLobbyManagers() {
    if (SlotsDataSource::instanceExists()) return;
    CreateLobbyManagers(LoadSlotsData(Engine::Current().Service<Resources>()));
}

// Reads the global file, then each machine it names. Errors are contained at the level where they
// occur: an unreadable global file gives empty data, while a faulty machine file is logged and
// costs only that machine.
GlobalSlotsData LoadSlotsData(const Resources& resources, const std::string& name) {
    GlobalSlotsData global;
    SlotConfigLoader::GlobalFile file;
    try {
        const auto text = resources.LoadText(name);
        // Thrown inside the try block so that a file that isn't there is logged and answered in
        // the same way as one that can't be parsed.
        if (!text) throw SlotConfigError(name, "", "file not found");
        file = SlotConfigLoader::ParseGlobal(name, *text);
    } catch (...) {
        ExceptionExtensions::LogException(std::current_exception());
        return global;
    }
    global.UpdateBetsList(file.bets);
    // Holds the ids accepted so far, to find a machine that repeats one.
    std::set<std::int32_t> ids;
    // The tutorial's machine may be one of the list or one of its own that the players' lobby
    // does not offer.
    // The test machines are known here too; the lobby offers one only when the server lists it.
    auto machineFiles = file.slots;
    // Test machines come after the listed ones, so when both use the same id the listed machine is
    // kept.
    machineFiles.insert(machineFiles.end(), file.testSlots.begin(), file.testSlots.end());
    if (!file.tutorialSlot.empty() &&
        std::find(machineFiles.begin(), machineFiles.end(), file.tutorialSlot) == machineFiles.end()) {
        try {
            // A tutorial machine of its own fills only tutorialSlotData. It joins neither
            // global.slots nor the id set, so it may share an id with a listed machine.
            global.tutorialSlotData = SlotConfigLoader::LoadMachine(resources, file.tutorialSlot).config->slotData;
        } catch (...) {
            ExceptionExtensions::LogException(std::current_exception());
        }
    }
    for (const auto& machineFile : machineFiles) {
        try {
            const auto machine = SlotConfigLoader::LoadMachine(resources, machineFile);
            const auto& slot = machine.config->slotData;
            // insert reports false for a known id: if two files both use id 7, the first stays and
            // the second is logged and left out before it reaches the list.
            if (!ids.insert(slot.id).second)
                throw SlotConfigError(machineFile, "slotData.id", "repeats the slot id of an earlier machine");
            global.slots.push_back(slot);
            // Matched by file name, and only after the checks above, so a tutorial machine
            // rejected for a repeated id leaves tutorialSlotData unset.
            if (machineFile == file.tutorialSlot) global.tutorialSlotData = slot;
        } catch (...) {
            ExceptionExtensions::LogException(std::current_exception());
        }
    }
    return global;
}

// Gives the builder, which is private to this source, a name that can be called from outside and
// registered as a scene.
void BuildLobbyScene() { BuildLobby(); }

// Has to run before start-up loads promotions or starts payments, since both rely on what is set
// here. No lobby object is built yet; the scene manager only receives the builder.
void RegisterLobbyScenes(SceneManager& scenes) {
    // Start-up loads the promotions' assets before the lobby exists.
    PromotionAssets::SetLoader(AdsAssetsDataSource::LoadAdsData);
    // Start-up starts the phone store's payments before the lobby exists.
    RegisterStorePayments();
    // Both names lead to the same builder, so the lobby is the same whichever one is used to enter
    // it.
    scenes.Register(kLobbySceneName, BuildLobbyScene);
    scenes.Register(kLobbySceneAlias, BuildLobbyScene);
    RegisterStickersScenes(scenes);
    // The wheel of fortune's selector reaches the header's back button through the interface layer.
    InstallHeaderBackAction();
}

}  // namespace game
