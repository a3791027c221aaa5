/*
 * Builds the machine's window templates in code and opens windows from them on request. Each
 * template wraps a function that creates an object tree under a given parent and fills in the
 * window script's fields. Build stores three templates on the component and puts the info window's
 * on the UI, which opens it through ShowInfoWindow. Bind then connects buttons and board requests
 * to the Open methods, which return an empty Ref until it has run. Each Open method spawns the
 * window, initialises it and passes the player's choice to the controller, through a subscription
 * tied to that window.
 */
#include "slots/presentation/windows/KVSlotWindows.h"

#include <string>

#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "slots/engine/RoundResults.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;

namespace {

// The window's object over a shade, with its panel of the given size and a "Close" button.
template <class W>
Ref<W> Window(const std::string& name, const Ref<GameObject>& parent, Vector2 panelSize, Ref<GameObject>& panel) {
    auto root = GameObject::Create(name, parent);
    // The root stays inactive while it is assembled. The template functions that call this switch
    // it on as their last step, after assigning the window's fields, so the script is not active
    // with half of its references empty. A new window template built on this helper has to do the
    // same, or its window stays hidden.
    root->SetActive(false);
    ui::Stretch(root);
    root->AddComponent<CanvasGroup>();
    // The shade is created before the panel, so it comes first among the root's children and the
    // panel is drawn over it.
    auto shade = GameObject::Create("Background", root);
    ui::Stretch(shade);
    shade->AddComponent<Image>()->SetColor({0, 0, 0, 0.6f});
    panel = GameObject::Create("Panel", root);
    auto panelRect = ui::Centred(panel, panelSize);
    panel->AddComponent<Image>();
    auto window = root->AddComponent<W>();
    window->windowAnimationType = BaseWindowScript::WindowAnimationType::SIMPLE;
    window->contentWindow = panelRect;
    // The offset places the 80 x 80 button near the panel's corner: a 1000 x 700 panel gives (450,
    // 300), so the button ends at 490 and 340, 10 units inside the panel's edges at 500 and 350.
    auto close = ui::MakeButton("Close", panel, {80, 80}, {panelSize.x / 2 - 50, panelSize.y / 2 - 50}, "X");
    // The handler holds a plain pointer to the window. That is enough because the subscription is
    // tied to the same window through AddTo.
    close->onClick().Subscribe([w = window.get()](Unit) { w->CloseWindow(); }).AddTo(*window);
    return window;
}

// The object name doubles as the visible label, so renaming a toggle also changes what the player
// reads; the text does not go through ui::Key as the titles do.
Ref<Toggle> MakeToggle(const std::string& name, const Ref<GameObject>& panel, Vector2 offset) {
    auto o = GameObject::Create(name, panel);
    ui::Centred(o, {300, 70}, offset);
    o->AddComponent<Image>();
    ui::Label("Label", o, {300, 70}, {}, name);
    return o->AddComponent<Toggle>();
}

// The cell size and spacing given here are starting values. Code that fills the grid may replace
// them, as SlotInfoWindowLinesPage does with the cell size once it knows the machine's reels.
Ref<GridLayoutGroup> Grid(const std::string& name, const Ref<GameObject>& parent, Vector2 size, Vector2 offset,
                          Vector2 cell, Vector2 spacing) {
    auto o = GameObject::Create(name, parent);
    ui::Centred(o, size, offset);
    auto grid = o->AddComponent<GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = spacing;
    return grid;
}

}  // namespace

Template<AutoPlayWindow> AutoPlayWindowTemplate() {
    return Template<AutoPlayWindow>::Of<AutoPlayWindow>([](const Ref<GameObject>& parent) {
        Ref<GameObject> panel;
        auto w = Window<AutoPlayWindow>("AutoPlayWindow", parent, {1000, 700}, panel);
        ui::Label("Title", panel, {600, 80}, {0, 280}, ui::Key("AUTO_PLAY"));
        w->quickSpinToggle = MakeToggle("QuickSpin", panel, {-320, 150});
        w->stopOnBigWinToggle = MakeToggle("StopOnBigWin", panel, {0, 150});
        w->stopOnBonusGameToggle = MakeToggle("StopOnBonusGame", panel, {320, 150});
        auto slider = GameObject::Create("SpinsAmount", panel);
        // The slider spans -250 to 250, and the two 100-wide step buttons at -350 and 350 leave a
        // gap of 50 on each side of it. Widening the slider means moving the buttons too.
        ui::Centred(slider, {500, 60}, {0, 0});
        w->spinsAmountSlider = slider->AddComponent<Slider>();
        w->spinsAmountText = ui::Label("SpinsAmountText", panel, {200, 60}, {0, -80});
        w->decreaseButton = ui::MakeButton("Decrease", panel, {100, 100}, {-350, 0}, "-");
        // The long-press listener sits on the same object as the button, here and on the increase
        // button below.
        w->decreaseButton->gameObject().AddComponent<ButtonLongPressListener>();
        w->increaseButton = ui::MakeButton("Increase", panel, {100, 100}, {350, 0}, "+");
        w->increaseButton->gameObject().AddComponent<ButtonLongPressListener>();
        w->saveButton = ui::MakeButton("Save", panel, {300, 100}, {0, -250}, ui::Key("SAVE"));
        w->gameObject().SetActive(true);
        return w;
    });
}

namespace {

// The cell size is captured by value, because the template is stored in the window and used after
// the caller's local variable is gone.
Template<BetsSelectorItem> BetsSelectorItemTemplate(Vector2 cell) {
    return Template<BetsSelectorItem>::Of<BetsSelectorItem>([cell](const Ref<GameObject>& parent) {
        Ref<Text> label;
        // MakeButton hands back its label through the last argument. The text starts empty and the
        // label becomes the item's stakeText, to be filled for each bet.
        auto button = ui::MakeButton("Bet", parent, cell, {}, "", &label);
        auto item = button->gameObject().AddComponent<BetsSelectorItem>();
        item->button = button;
        item->stakeText = label;
        item->buttonImage = button->GetComponent<Image>();
        return item;
    });
}

// A package has two buttons in a 280 x 420 area: the large one spans -90 to 210 vertically and the
// small one -205 to -115, so they do not overlap. The large button's own image serves as the icon,
// and the small button's label as the cost text.
Template<BonusGamePurchasePackage> BonusGamePurchasePackageTemplate() {
    return Template<BonusGamePurchasePackage>::Of<BonusGamePurchasePackage>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("Package", parent);
        ui::Centred(o, {280, 420});
        auto package = o->AddComponent<BonusGamePurchasePackage>();
        package->canvasGroup = o->AddComponent<CanvasGroup>();
        Ref<Text> cost;
        package->mainButton = ui::MakeButton("Package", o, {280, 300}, {0, 60});
        package->icon = package->mainButton->GetComponent<Image>();
        package->smallButton = ui::MakeButton("Buy", o, {240, 90}, {0, -160}, "", &cost);
        package->costText = cost;
        return package;
    });
}

}  // namespace

Template<BetsSelectorWindow> BetsSelectorWindowTemplate() {
    return Template<BetsSelectorWindow>::Of<BetsSelectorWindow>([](const Ref<GameObject>& parent) {
        Ref<GameObject> panel;
        auto w = Window<BetsSelectorWindow>("BetsSelectorWindow", parent, {1100, 800}, panel);
        ui::Label("Title", panel, {600, 80}, {0, 330}, ui::Key("SELECT_BET"));
        // One size is shared by the grid and the item template, so that a bet button fills its
        // cell. Four columns fit the 960-wide grid: 4 x 220 plus 3 gaps of 20 is 940, while a
        // fifth would need 1180.
        const Vector2 cell{220, 90};
        w->itemsContainer = Grid("Bets", panel, {960, 500}, {0, 30}, cell, {20, 20});
        w->itemTemplate = BetsSelectorItemTemplate(cell);
        // Both next-level labels are children of this container, so switching it off hides them
        // together.
        w->nextStakeContainer = GameObject::Create("NextStake", panel);
        ui::Centred(w->nextStakeContainer, {900, 100}, {0, -320});
        w->nextLevelText = ui::Label("NextLevel", w->nextStakeContainer, {600, 80}, {-150, 0});
        w->nextLevelStakeText = ui::Label("NextLevelStake", w->nextStakeContainer, {250, 80}, {320, 0});
        w->gameObject().SetActive(true);
        return w;
    });
}

Template<BonusGamePurchaseWindow> BonusGamePurchaseWindowTemplate() {
    return Template<BonusGamePurchaseWindow>::Of<BonusGamePurchaseWindow>([](const Ref<GameObject>& parent) {
        Ref<GameObject> panel;
        auto w = Window<BonusGamePurchaseWindow>("BonusGamePurchaseWindow", parent, {1100, 700}, panel);
        ui::Label("Title", panel, {600, 80}, {0, 280}, ui::Key("BUY_BONUS_GAME"));
        w->packagesContainer = GameObject::Create("Packages", panel);
        ui::Centred(w->packagesContainer, {1000, 450}, {0, -40});
        // Three packages of 280 with two gaps of 40 take 920 of the container's 1000 units; a
        // fourth would need 1240.
        w->packagesContainer->AddComponent<HorizontalLayoutGroup>()->spacing = 40;
        w->packageTemplate = BonusGamePurchasePackageTemplate();
        w->gameObject().SetActive(true);
        return w;
    });
}

// The lines type is worked out once, when the template is made, from the checker's dynamic type. A
// null checker fails both casts and counts as NORMAL. The template keeps a reference to config and
// the plain checker pointer, so both must outlive the template and every window made from it.
Template<BaseWindowScript> SlotInfoWindowTemplate(const BaseSlotConfig& config, const KVSlotLineHitChecker* hitChecker) {
    const auto linesType = dynamic_cast<const MultiwaysLineHitChecker*>(hitChecker) ? LinesType::MULTIWAYS
                           : dynamic_cast<const ClusterLineHitChecker*>(hitChecker) ? LinesType::CLUSTERS
                                                                                     : LinesType::NORMAL;
    return Template<BaseWindowScript>::Of<SlotInfoWindow>([&config, hitChecker, linesType](const Ref<GameObject>& parent) {
        Ref<GameObject> panel;
        auto w = Window<SlotInfoWindow>("SlotInfoWindow", parent, {1600, 1000}, panel);
        // These three fields are what SlotInfoWindow::Start works from. It returns at once without
        // a config, so they are set here, before the window is switched on.
        w->config = &config;
        w->hitChecker = hitChecker;
        w->linesType = linesType;
        w->headersSlotNames.push_back(ui::Label("Header", panel, {800, 80}, {0, 450}));

        auto table = GameObject::Create("PayTable", panel);
        auto tableRect = ui::Centred(table, {1500, 400}, {0, 200});
        w->payTable = table->AddComponent<InfoWindowPayTable>();
        w->payTable->payTableContainer = tableRect;
        auto symbols = GameObject::Create("Symbols", table);
        ui::Centred(symbols, {1500, 100}, {0, 150});
        w->payTable->symbolRow = symbols->AddComponent<HorizontalLayoutGroup>();
        // Six rows of values fit the 280-high grid: 6 x 40 plus 5 gaps of 4 is 260.
        // ConstructPayTables sets the row count from the payouts.
        w->payTable->valueRows = Grid("Values", table, {1500, 280}, {0, -50}, {120, 40}, {4, 4});
        w->payTable->payRowCell = Template<Text>::Of<Text>([](const Ref<GameObject>& cellParent) {
            auto cell = GameObject::Create("Value", cellParent);
            ui::Centred(cell, {120, 40});
            auto text = cell->AddComponent<Text>();
            // Table cells only display values, so they are taken out of raycasts and do not catch
            // the pointer; the line table's cells below are treated the same way.
            text->SetRaycastTarget(false);
            return text;
        });

        auto page = GameObject::Create("LinesPage", panel);
        ui::Centred(page, {1500, 450}, {0, -250});
        auto lines = page->AddComponent<SlotInfoWindowLinesPage>();
        w->linesPage = lines;
        lines->titleText = ui::Label("LinesTitle", page, {600, 60}, {0, 200});
        lines->linesAmountText = ui::Label("LinesAmount", page, {600, 50}, {0, 150});
        lines->descriptionText = ui::Label("Description", page, {1400, 100}, {0, 60});
        lines->additionalDescriptionText = ui::Label("AdditionalDescription", page, {1400, 100}, {0, -60});
        // The cell size matches a machine of 5 reels and 3 rows, (5 x 50 - 5) by (3 x 50 - 5).
        // TryToSpawnLines recomputes it for the actual machine.
        lines->linesSpawnPlace = Grid("LineTables", page, {1500, 300}, {0, -60}, {245, 145}, {10, 10});
        auto example = GameObject::Create("Example", page);
        ui::Centred(example, {400, 200}, {0, -170});
        lines->exampleImage = example->AddComponent<Image>();
        // Both example pictures are assigned whatever the lines type; Setup shows the one that
        // fits, or hides the image for pay lines.
        lines->multiwaysExample = "info_multiways_example";
        lines->groupsExample = "info_symbol_groups_example";
        // Templates nest here: the page creates one LineTable per pay line, and each table creates
        // its own cells from the inner template. The 180 x 80 size is only a start, since
        // BuildLineTable resizes the table to its rows and columns.
        lines->lineTable = Template<LineTable>::Of<LineTable>([](const Ref<GameObject>& tableParent) {
            auto o = GameObject::Create("LineTable", tableParent);
            ui::Centred(o, {180, 80});
            auto lineTable = o->AddComponent<LineTable>();
            lineTable->grid = o->AddComponent<GridLayoutGroup>();
            lineTable->grid->cellSize = {30, 20};
            lineTable->cell = Template<Image>::Of<Image>([](const Ref<GameObject>& cellParent) {
                auto cell = GameObject::Create("Cell", cellParent);
                ui::Centred(cell, {30, 20});
                auto image = cell->AddComponent<Image>();
                image->SetRaycastTarget(false);
                return image;
            });
            return lineTable;
        });
        w->gameObject().SetActive(true);
        return Ref<SlotInfoWindow>(w);
    });
}

// Only builds: the buttons react to nothing until Bind is called. A template replaced on the
// returned component takes effect at the next opening, because the Open methods read the fields
// each time.
Ref<KVSlotWindows> KVSlotWindows::Build(const Ref<GameObject>& board, BaseSlotUI& ui, const BaseSlotConfig& config,
                                        const KVSlotLineHitChecker* hitChecker) {
    auto windows = GameObject::Create("MachineWindows", board)->AddComponent<KVSlotWindows>();
    // Between the last win and the auto-play button; the strip's blocker stays over them.
    windows->infoButton = ui::MakeButton("Info", board, {100, 100}, {250, 0}, "i");
    windows->bonusGamePurchaseButton = ui::MakeButton("BuyBonus", board, {110, 110}, {370, 0}, ui::Key("BUY_BONUS"));
    Ref<GameObject> blocker;
    // The blocker is remembered in the loop and moved after it, so the board's child list does not
    // change while it is being walked. If several children carry the name, the last one is taken;
    // if none does, nothing is moved.
    for (const auto& child : board->children())
        if (child->name() == "UiBlocker") blocker = child->ref();
    if (blocker) blocker->SetParent(board);
    windows->autoPlayWindow = AutoPlayWindowTemplate();
    windows->betsSelectorWindow = BetsSelectorWindowTemplate();
    windows->bonusGamePurchaseWindow = BonusGamePurchaseWindowTemplate();
    ui.infoWindow = SlotInfoWindowTemplate(config, hitChecker);
    return windows;
}

void KVSlotWindows::Bind(KVSlotController& controller, KVSlotBoardBinder& binder, BaseSlotUI& ui,
                         const GlobalSlotsData& bets) {
    // The controller pointer doubles as the "already bound" mark. A second call changes nothing,
    // even with other arguments, which keeps one click from opening a window twice.
    if (_controller != nullptr) return;
    _controller = &controller;
    _bets = &bets;
    // The handler refers to ui directly, so the UI must live at least as long as this component,
    // which holds the subscription.
    if (infoButton) infoButton->onClick().Subscribe([&ui](Unit) { ui.ShowInfoWindow(); }).AddTo(*this);
    if (bonusGamePurchaseButton) {
        // Availability is read once, at binding. A machine that sells no bonus games gets a hidden
        // button with no handler.
        const bool available = controller.Config().BonusGamePurchaseAvailable();
        bonusGamePurchaseButton->gameObject().SetActive(available);
        if (available)
            bonusGamePurchaseButton->onClick().Subscribe([this](Unit) { OpenBonusGamePurchaseWindow(); }).AddTo(*this);
    }
    binder.OnAutoPlayWindowRequested().Subscribe([this](Unit) { OpenAutoPlayWindow(); }).AddTo(*this);
    binder.OnBetSelectionRequested().Subscribe([this](std::int32_t index) { OpenBetsSelectorWindow(index); }).AddTo(*this);
}

Ref<AutoPlayWindow> KVSlotWindows::OpenAutoPlayWindow() {
    auto* spawner = WindowsSpawner::instance();
    // Without a spawner in the scene, or before Bind, the result is an empty Ref; the same goes
    // for a window the spawner does not open. Callers have to test it.
    if (!spawner || !_controller) return {};
    auto window = spawner->OpenWindow(autoPlayWindow);
    if (!window) return {};
    window->Init(kMaxAutoSpins, _controller->GetMemorizedAutoPlayData());
    window->OnSave()
        .Subscribe([controller = _controller](const AutoPlayData& settings) { controller->OnAutoPlaySettingsSaved(settings); })
        .AddTo(*window);
    return window;
}

Ref<BetsSelectorWindow> KVSlotWindows::OpenBetsSelectorWindow(std::int32_t currentBetIndex) {
    auto* spawner = WindowsSpawner::instance();
    if (!spawner || !_controller) return {};
    auto window = spawner->OpenWindow(betsSelectorWindow);
    if (!window) return {};
    const auto& user = GameData::User();
    // The bets data and the player's level are assigned before Init, which receives only the
    // current index. Without a user or profile the level is 0.
    window->globalSlotsData = _bets;
    window->playerLevel = user && user->profile ? user->profile->level.Value() : 0;
    window->Init(currentBetIndex);
    window->OnBetSelected()
        .Subscribe([controller = _controller](std::int32_t index) { controller->SetBet(index); })
        .AddTo(*window);
    return window;
}

// Works from the controller's bet and the player's coins at the moment of the call. Before Bind
// the list is empty; without a user or profile the coins count as 0, so any package with a cost
// above 0 is unavailable.
std::vector<BonusGamePurchasePackageData> KVSlotWindows::PurchasePackages() const {
    std::vector<BonusGamePurchasePackageData> packages;
    if (!_controller) return packages;
    const auto& user = GameData::User();
    const std::int64_t coins = user && user->profile ? user->profile->coins.Value() : 0;
    const auto& configured = _controller->Config().BonusGamePurchasePackages();
    for (std::size_t i = 0; i < configured.size(); ++i) {
        BonusGamePurchasePackageData data;
        // Index is the position in the configuration and comes back through OnPackageSelected to
        // name the package, so entries must not be skipped or reordered without keeping it.
        data.Index = static_cast<std::int32_t>(i);
        // A bet of 1,000 and a multiplier of 50 cost 50,000. A player with exactly 50,000 coins
        // can buy; one with 49,999 cannot.
        data.Cost = CheckedMul(_controller->Bet, configured[i].BetMultiplier());
        data.Available = coins >= data.Cost;
        data.Icon = configured[i].Icon();
        packages.push_back(data);
    }
    return packages;
}

Ref<BonusGamePurchaseWindow> KVSlotWindows::OpenBonusGamePurchaseWindow() {
    auto* spawner = WindowsSpawner::instance();
    if (!spawner || !_controller) return {};
    auto window = spawner->OpenWindow(bonusGamePurchaseWindow);
    if (!window) return {};
    // Costs and availability are computed for this opening and passed as a finished list, so a bet
    // changed later shows up only when the list is built again.
    window->Init(PurchasePackages());
    window->OnPackageSelected()
        .Subscribe([controller = _controller](std::int32_t index) {
            controller->OnBonusGamePurchasePackageSelected(static_cast<std::size_t>(index));
        })
        .AddTo(*window);
    return window;
}

}  // namespace game
