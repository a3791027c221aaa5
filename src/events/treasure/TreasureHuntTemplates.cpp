/*
 * Builds the treasure hunt's window, board fields and probability rows in code and hands them out
 * as templates. Each template holds a function that creates the object tree under a given parent,
 * adds the components and assigns their references. The window's builder makes the board, purchase
 * views, information panel and dialog first, then the controller that ties them together. The last
 * two functions give the window to the spawner and put the free-compass badge on a machine's
 * button.
 */
#include "events/treasure/TreasureHuntTemplates.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/CanvasGroup.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "slots/presentation/side/SlotsBoardSideButtons.h"
#include "ui/rewards/RewardsTemplates.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;

namespace {

// The side of a board cell in layout units; five give the 600 by 600 board, and a field's 112
// leaves 8 of its cell free.
constexpr float kCell = 120;

Ref<Image> Picture(const std::string& name, const Ref<GameObject>& parent, Vector2 size, const Sprite& sprite = {}) {
    auto o = GameObject::Create(name, parent);
    ui::Centred(o, size);
    auto image = o->AddComponent<Image>();
    image->SetSprite(sprite);
    return image;
}

Ref<StorePriceButton> PriceButton(const Ref<GameObject>& parent, Vector2 size, Vector2 offset) {
    auto o = GameObject::Create("Price", parent);
    ui::Centred(o, size, offset);
    auto price = o->AddComponent<StorePriceButton>();
    price->priceText = ui::Label("PriceText", o, size, {});
    price->coinsIcon = "coins_icon";
    price->tokensIcon = "tokens_icon";
    price->adIcon = "ad_icon";
    return price;
}

Template<TreasureHuntProbabilityTablePart> TablePartTemplate() {
    return Template<TreasureHuntProbabilityTablePart>::Of<TreasureHuntProbabilityTablePart>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("ProbabilityTablePart", parent);
        ui::Centred(o, {520, 400});
        auto part = o->AddComponent<TreasureHuntProbabilityTablePart>();
        part->headerText = ui::Label("Header", o, {520, 50}, {0, 175});
        auto rows = GameObject::Create("Rows", o);
        // Around the part's centre the header takes 150 to 200 and the rows -200 to 140, so they
        // fill its height of 400 with 10 between them.
        ui::Centred(rows, {520, 340}, {0, -30});
        part->spawnPlace = rows;
        part->rowTemplate = Template<TreasureHuntProbabilityTableRow>::Of<TreasureHuntProbabilityTableRow>([](const Ref<GameObject>& rowParent) {
            auto row = GameObject::Create("ProbabilityRow", rowParent);
            ui::Centred(row, {520, 60});
            auto component = row->AddComponent<TreasureHuntProbabilityTableRow>();
            component->background = row->AddComponent<Image>();
            // The board's own field template is reused, so a change to a field's look reaches both
            // the board and the table.
            component->field = TreasureHuntBoardFieldTemplate().Instantiate(row);
            component->probabilityText = ui::Label("Probability", row, {200, 50}, {150, 0});
            return component;
        });
        return part;
    });
}

}  // namespace

Template<TreasureHuntBoardField> TreasureHuntBoardFieldTemplate() {
    return Template<TreasureHuntBoardField>::Of<TreasureHuntBoardField>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("BoardField", parent);
        ui::Centred(o, {kCell - 8, kCell - 8});
        auto field = o->AddComponent<TreasureHuntBoardField>();
        field->fieldBackground = o->AddComponent<Image>();
        field->backgrounds = {"treasure_field_tier1", "treasure_field_tier2", "treasure_field_tier3", "treasure_field_tier4"};
        field->jackpotBackground = "treasure_field_jackpot";
        field->rewardView = RewardViewTemplate().Instantiate(o);
        auto arrow = Picture("Arrow", o, {60, 60}, "treasure_arrow");
        field->arrow = arrow->gameObject().GetComponent<RectTransform>();
        // The arrow, the jackpot icon and its ornament are made for every field but start hidden,
        // so a field can switch them on without creating objects.
        arrow->gameObject().SetActive(false);
        auto jackpot = Picture("JackpotIcon", o, {80, 80}, "treasure_jackpot");
        field->jackpotIcon = jackpot->gameObject().ref();
        jackpot->gameObject().SetActive(false);
        auto ornament = Picture("JackpotOrnament", o, {100, 100}, "treasure_jackpot_ornament");
        field->jackpotIconOrnament = ornament->gameObject().ref();
        ornament->gameObject().SetActive(false);
        field->highlight = Picture("Highlight", o, {kCell, kCell}, "treasure_field_highlight");
        // Hidden by zero alpha rather than by deactivation, so raising the colour's alpha is
        // enough to show it.
        field->highlight->SetColor(Color::white().WithAlpha(0));
        field->dimming = Picture("Dimming", o, {kCell - 8, kCell - 8});
        // The image keeps its 0.6 black and the group scales it: group alpha 0 shows nothing, 0.5
        // gives 0.3 and 1 gives the full 0.6.
        field->dimming->SetColor({0, 0, 0, 0.6f});
        field->dimmingCanvasGroup = field->dimming->gameObject().AddComponent<CanvasGroup>();
        field->dimmingCanvasGroup->SetAlpha(0);
        field->fieldHitAnimationDuration = 0.7f;
        return field;
    });
}

Template<TreasureHuntWindow> TreasureHuntWindowTemplate() {
    return Template<TreasureHuntWindow>::Of<TreasureHuntWindow>([](const Ref<GameObject>& parent) {
        auto root = ui::WindowObject("TreasureHuntWindow", parent);
        ui::Shade(root, {0, 0, 0, 0.6f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = ui::Centred(panel, {1700, 980});
        panel->AddComponent<Image>();
        auto window = root->AddComponent<TreasureHuntWindow>();
        window->contentWindow = panelRect;
        window->closeButton = ui::MakeButton("CloseButton", panel, {90, 90}, {800, 440}, "X");
        ui::Label("Title", panel, {800, 80}, {0, 440}, ui::Key("TREASURE_HUNT"));

        // The board: a grid of cells filled column by column, and its rows as text.
        auto boardObject = GameObject::Create("Board", panel);
        // Spans -750 to -150 across the panel, whose left edge is at -850; the spin and purchase
        // controls take the right half.
        ui::Centred(boardObject, {5 * kCell, 5 * kCell}, {-450, -30});
        auto board = boardObject->AddComponent<TreasureHuntBoard>();
        auto grid = GameObject::Create("FieldsGrid", boardObject);
        ui::Stretch(grid);
        board->fieldsGrid = grid;
        board->boardField = TreasureHuntBoardFieldTemplate();
        auto pulses = GameObject::Create("FieldUpdates", boardObject);
        ui::Stretch(pulses);
        board->fieldUpdateAnimationContainer = pulses;
        board->fieldJumpSound = MakeClip("treasure_jump");
        board->fieldHitSound = MakeClip("treasure_hit");
        board->fieldUpdateSound = MakeClip("treasure_field_update");
        board->boardText = ui::Label("Map", panel, {5 * kCell, 5 * kCell}, {-450, -30});

        ui::Label("ResetLabel", panel, {400, 50}, {400, 330}, ui::Key("TREASURE_HUNT_RESET_IN"));
        window->timeToRefreshText = ui::Label("TimeToRefresh", panel, {400, 50}, {400, 280});
        ui::Label("CompassesLabel", panel, {400, 50}, {400, 200}, ui::Key("TREASURE_HUNT_COMPASSES"));
        window->compassesText = ui::Label("Compasses", panel, {400, 50}, {400, 150});
        Ref<Text> spinLabel;
        auto spin = ui::MakeButton("Spin", panel, {360, 110}, {400, 40}, "SPIN", &spinLabel);
        window->spinButtonText = spinLabel;

        // One view per product the map offers: the advert compass and the three packs.
        for (int i = 0; i < 4; ++i) {
            // Centres fall at 100, 290, 480 and 670; at 180 wide each leaves 10 to the next, and
            // the last ends at 760, inside the panel's 850.
            auto pack = ui::MakeButton("CompassPack" + std::to_string(i + 1), panel, {180, 160},
                                       {100.0f + 190.0f * static_cast<float>(i), -160});
            auto& o = pack->gameObject();
            auto view = o.AddComponent<TreasureHuntCompassesPurchaseView>();
            view->purchaseButton = pack;
            view->compassesCountText = ui::Label("CompassesCount", o.ref(), {170, 50}, {0, 35});
            view->priceButton = PriceButton(o.ref(), {170, 50}, {0, -40});
            window->compassesPurchaseViews.push_back(view);
        }
        // The advert compass: the button shows exactly when its price does.
        auto adButton = ui::MakeButton("AdCompass", panel, {360, 90}, {400, -320}, ui::Key("TREASURE_HUNT_FREE_COMPASS"));
        // Sits on the button's own object, so switching that object hides or shows button and
        // price together. Only the advert icon is set, as this offer is not paid in coins or
        // tokens.
        auto adPrice = adButton->gameObject().AddComponent<StorePriceButton>();
        adPrice->priceText = ui::Label("PriceText", adButton->gameObject().ref(), {300, 40}, {0, -30});
        adPrice->adIcon = "ad_icon";
        window->compassesForAdButton = adPrice;
        adButton->gameObject().SetActive(false);

        // The information panel with the probabilities, behind its button.
        auto infoPanel = GameObject::Create("InfoPanel", panel);
        ui::Centred(infoPanel, {1100, 860}, {-250, -40});
        infoPanel->AddComponent<Image>()->SetColor({0, 0, 0, 0.9f});
        auto table = infoPanel->AddComponent<TreasureHuntProbabilityTable>();
        // The table clears all children of this place whenever it is filled, so put nothing else
        // into the panel; the table itself is a component of the panel and stays.
        table->spawnPlace = infoPanel;
        table->tablePartTemplate = TablePartTemplate();
        board->probabilityTable = table;
        infoPanel->SetActive(false);
        auto info = ui::MakeButton("Info", panel, {90, 90}, {-800, 440}, "?");
        // Each click flips the panel. The captured reference is checked because the panel may be
        // gone, and the subscription is tied to the button's lifetime.
        info->onClick().Subscribe([infoPanel](Unit) {
            if (infoPanel) infoPanel->SetActive(!infoPanel->activeSelf());
        }).AddTo(*info);

        auto progress = GameObject::Create("Progress", panel);
        // The same offset as the spin button, so the spinner appears over its middle.
        ui::Centred(progress, {80, 80}, {400, 40});
        progress->AddComponent<Image>()->SetSprite("loading_spinner");
        progress->SetActive(false);

        // The dialog that offers the smallest pack, hidden until the player spins without compasses.
        auto dialogObject = ui::WindowObject("PurchaseCompassesDialog", root);
        ui::Shade(dialogObject, {0, 0, 0, 0.5f});
        auto dialogPanel = GameObject::Create("Panel", dialogObject);
        auto dialogRect = ui::Centred(dialogPanel, {700, 420});
        dialogPanel->AddComponent<Image>();
        auto dialog = dialogObject->AddComponent<PurchaseCompassesDialog>();
        dialog->contentWindow = dialogRect;
        ui::Label("Message", dialogPanel, {640, 80}, {0, 140}, ui::Key("TREASURE_HUNT_NO_COMPASSES"));
        dialog->compassesValueText = ui::Label("CompassesValue", dialogPanel, {300, 60}, {0, 50});
        dialog->priceText = ui::Label("Price", dialogPanel, {300, 60}, {0, -20});
        dialog->confirmButton = ui::MakeButton("ConfirmButton", dialogPanel, {300, 90}, {0, -130}, ui::Key("TREASURE_HUNT_BUY_COMPASSES"));

        // Added once the parts it refers to exist; this is where the window, board, timer, buttons
        // and dialog are joined.
        auto controller = root->AddComponent<TreasureHuntWindowController>();
        controller->window = window;
        controller->board = board;
        controller->mapRefreshTimer = root->AddComponent<CountdownTimer>();
        controller->spinButton = spin;
        controller->freeSpinForAdButton = adButton;
        controller->progressBar = progress;
        controller->purchaseCompassesDialog = dialog;
        window->levelUpEffect = MachineLevelUpEffectTemplate();
        // The root is activated after the references are assigned, so nothing that runs on
        // activation finds them unset. The dialog is switched off last and stays hidden inside the
        // active window.
        root->SetActive(true);
        dialogObject->SetActive(false);
        return window;
    });
}

void InstallTreasureHuntWindows(WindowsSpawner& spawner) {
    // The spawner's slot is typed for the base window class, so the specific template is wrapped
    // in a function whose result converts to that base.
    spawner.treasureHuntWindow = Template<BaseWindowScript>::Of<TreasureHuntWindow>(
        [](const Ref<GameObject>& parent) { return TreasureHuntWindowTemplate().Instantiate(parent); });
}

void AddTreasureHuntToMachine() {
    // Without a spawner the window is not installed, but the badge is still added.
    if (WindowsSpawner::instanceExists()) InstallTreasureHuntWindows(*WindowsSpawner::instance());
    // Only the first button found gets the badge. Call this once per scene: each call adds a new
    // component and dot to the button it finds.
    for (auto& button : Engine::Current().FindObjectsOfType<SlotsBoardTreasureHuntButton>()) {
        AddTreasureHuntFreeSpinsIndicator(button->gameObject().ref(), {50, 50});
        return;
    }
}

}  // namespace game
