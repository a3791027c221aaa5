/*
 * Assembles the machine's scene as objects and components and links them by reference.
 * BuildZedadodaRodaduzevScene starts from the common frame, swaps the line presenter, adds the
 * intro and the board screen, and hands the UI and a controller to Finish. The intro and the board
 * screen are built inactive, and ZedadodaRodaduzevSlotUI activates them when a round has a board
 * game. The reels share the configuration's symbols by pointer, so the configuration must outlive
 * them.
 */
#include "slots/machines/ZedadodaRodaduzev/ui/ZedadodaRodaduzevScene.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/ZedadodaRodaduzev/ZedadodaRodaduzevSlotController.h"
#include "slots/machines/ZedadodaRodaduzev/ui/ZedadodaRodaduzevSlotUI.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "slots/presentation/presenters/KVSlotMultiwaysLineHitAnimator.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

constexpr const char* kSprites = "Slots/ZedadodaRodaduzev/";
// The unit of the board's layout: both the step between neighbouring cells and the side of a
// cell's picture.
constexpr float kCellSize = 110;

// Returns a recipe rather than a view, for a reel's pool to create pictures from. The lambda
// captures nothing, so it can run long after this function has returned.
platform::Template<GNBonusGameSymbolView> CellViewTemplate() {
    return platform::Template<GNBonusGameSymbolView>::Of<GNBonusGameSymbolView>([](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("BoardSymbol", parent);
        auto rect = object->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta({kCellSize, kCellSize});
        rect->SetPivot({0.5f, 1.0f});
        auto view = object->AddComponent<GNBonusGameSymbolView>();
        view->image = object->AddComponent<platform::Image>();
        view->image->SetRaycastTarget(false);
        view->counterText = ui::Label("Multiplier", object, {kCellSize, 40}, {0, -kCellSize / 3});
        view->updateMultiplierSound = platform::MakeClip("zedadodarodaduzev_multiplier");
        return view;
    });
}

// Returns the screen inactive. config may be null, in which case the reels get no symbols and the
// passing pictures of their strips stay empty. boardVisibilityController is left unset here and
// filled in by the scene builder.
Ref<GNBonusGameUI> BuildBoardScreen(const Ref<GameObject>& canvas, const ZedadodaRodaduzevConfiguration* config) {
    auto root = GameObject::Create("ZedadodaRodaduzevBonusGame", canvas);
    ui::Stretch(root);
    root->AddComponent<platform::CanvasGroup>();
    auto board = root->AddComponent<GNBonusGameUI>();
    board->config = config;

    auto background = GameObject::Create("BoardBackground", root);
    ui::Stretch(background);
    board->bonusGameBackground = background->AddComponent<platform::Image>();
    board->bonusGameBackground->SetSprite(std::string(kSprites) + "board_background");
    board->bonusGameBackground->SetRaycastTarget(false);

    auto panel = GameObject::Create("BoardInfoPanel", root);
    board->bonusGameInfoPanel = ui::Centred(panel, {900, 120}, {0, 420});
    ui::Label("MultiplierCaption", panel, {300, 40}, {-250, 30}, ui::Key("ZEDADODARODADUZEV_MULTIPLIER"));
    board->multiplierText = ui::Label("BoardMultiplier", panel, {300, 60}, {-250, -20}, "0");
    ui::Label("SpinsCaption", panel, {300, 40}, {250, 30}, ui::Key("ZEDADODARODADUZEV_SPINS"));
    board->freeSpinsText = ui::Label("BoardSpins", panel, {300, 60}, {250, -20}, "3");

    auto cells = GameObject::Create("BoardCells", root);
    ui::Centred(cells, {5 * kCellSize, 5 * kCellSize});
    auto effects = GameObject::Create("BoardEffects", root);
    board->effectsContainer = ui::Stretch(effects);
    const auto symbols = config != nullptr ? &config->bonusGameSymbols : nullptr;
    for (std::int32_t x = 0; x < GNBonusGameBoard::ColumnsCount; ++x) {
        // Filled top cell first, so reels[x][y] is row y of column x. The reference holds only
        // until the next emplace_back, which may move the columns, so each pass takes its own.
        auto& column = board->reels.emplace_back();
        const auto size = GNBonusGameBoard::ColumnSizes[static_cast<std::size_t>(x)];
        for (std::int32_t y = 0; y < size; ++y) {
            // Column, then row: Cell20 is the first cell of column 2.
            auto cell = GameObject::Create("Cell" + std::to_string(x) + std::to_string(y), cells);
            // Columns offset by half a cell: a hexagon three cells a side.
            const float top = static_cast<float>(size - 1) * kCellSize / 2;
            // A column of 3 has top 110 and puts its cells at y 110, 0 and -110; a column of 4
            // starts at 165. Subtracting 2 from x centres the five columns, from -220 to 220.
            ui::Centred(cell, {kCellSize, kCellSize},
                        {static_cast<float>(x - 2) * kCellSize, top - static_cast<float>(y) * kCellSize});
            auto reel = cell->AddComponent<GNSymbolReel>();
            reel->bonusGame = symbols;
            reel->viewTemplate = CellViewTemplate();
            column.push_back(reel);
        }
    }

    auto jackpot = GameObject::Create("Jackpot", root);
    ui::Stretch(jackpot);
    board->jackpotAmination = jackpot->AddComponent<platform::CanvasGroup>();
    ui::Label("JackpotText", jackpot, {800, 150}, {}, ui::Key("ZEDADODARODADUZEV_JACKPOT"));
    board->jackpotPartice = jackpot->AddComponent<platform::UiParticle>();
    jackpot->SetActive(false);

    board->spinningSound = platform::MakeClip("zedadodarodaduzev_board_spin");
    board->jackpotSound = platform::MakeClip("zedadodarodaduzev_jackpot");
    board->reelStopSound = platform::MakeClip("zedadodarodaduzev_cell_stop");
    root->SetActive(false);
    return board;
}

}  // namespace

void BuildZedadodaRodaduzevScene() {
    SlotMachineSceneSettings settings{kZedadodaRodaduzevSceneName, kZedadodaRodaduzevConfigFile,
                                      MachineConfigKind::Of<ZedadodaRodaduzevConfiguration>(), ""};
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Without a frame there is nothing to attach to, so the scene is left unbuilt.
    if (!parts) return;
    // A configuration of another type casts to null, which BuildBoardScreen accepts.
    const auto* config = dynamic_cast<const ZedadodaRodaduzevConfiguration*>(parts->Assets().data.config.get());
    auto& random = platform::Engine::Current().Service<platform::Random>();

    // Ways have no line to draw: the ways presenter takes the pay-line presenter's place.
    auto payLines = parts->wiring->lineHitAnimator;
    auto ways = GameObject::Create("WaysHits", parts->root)->AddComponent<KVSlotMultiwaysLineHitAnimator>();
    ways->dimNotAnimatedSymbols = true;
    // Takes over the pay-line presenter's container, or an empty reference when the frame has no
    // such presenter.
    ways->focusedSymbolsContainer = payLines ? payLines->focusedSymbolsContainer : Ref<platform::RectTransform>{};
    parts->wiring->lineHitAnimator = ways;
    // Destroyed last, once its container has been copied and the wiring points to ways.
    if (payLines) GameObject::Destroy(payLines->gameObject().ref());

    auto ui = parts->uiObject->AddComponent<ZedadodaRodaduzevSlotUI>();
    auto intro = GameObject::Create("BonusIntro", parts->canvas);
    ui::Stretch(intro);
    ui->bonusGameAnimationContainer = intro->AddComponent<platform::CanvasGroup>();
    ui::Label("BonusIntroText", intro, {800, 120}, {0, 300}, ui::Key("ZEDADODARODADUZEV_BONUS_GAME"));
    auto symbol = GameObject::Create("BonusIntroSymbol", intro);
    ui->bonusGameAnimationSymbol = ui::Centred(symbol, {400, 400});
    auto picture = symbol->AddComponent<platform::Image>();
    picture->SetSprite(std::string(kSprites) + "bonus");
    picture->SetRaycastTarget(false);
    intro->SetActive(false);
    ui->bonusGameSound = platform::MakeClip("zedadodarodaduzev_bonus_intro");
    ui->bonusGameUI = BuildBoardScreen(parts->canvas, config);

    // The controller's services are made from the UI, so it comes after ui has its intro and board
    // screen. Ownership then passes to Finish.
    auto controller =
        std::make_unique<ZedadodaRodaduzevSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui), random);
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
    // BuildBoardScreen sees only the canvas and the configuration, so the link to the frame's own
    // board is made here.
    ui->bonusGameUI->boardVisibilityController = parts->scene->Board.visibility;
}

// Passes the builder itself, so registering creates no scene objects.
void RegisterZedadodaRodaduzevScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kZedadodaRodaduzevSceneName))
        scenes.Register(kZedadodaRodaduzevSceneName, BuildZedadodaRodaduzevScene);
}

}  // namespace game
