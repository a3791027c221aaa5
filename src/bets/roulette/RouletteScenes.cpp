/*
 * Builds the two mini-roulette scenes in code, the tables list and the table itself, and registers
 * their builders with the scene manager. Each builder creates a canvas, hangs objects and
 * components on it, fills the controller's public references and activates the canvas last.
 * Repeated items such as tokens, pockets, rows and dots are given as templates, whose functions
 * run later for each instance and work out its position from the number of siblings. The table's
 * parts are built in a fixed order, because the gold game needs the effects root and the drop
 * areas' image made before it.
 */
#include "bets/roulette/RouletteScenes.h"

#include <memory>
#include <string>

#include "bets/common/TableSceneParts.h"
#include "bets/roulette/RouletteController.h"
#include "bets/roulette/RouletteTablesController.h"
#include "platform/engine/Scene.h"
#include "platform/toolkit/HsvAdjustmentEffect.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::Template;

namespace {

// The shared left-to-right order of the score table and the drop areas. Both start at x = -500 and
// step by 500, so each colour's column stands above its own area.
constexpr MiniRouletteBetType kColours[] = {MiniRouletteBetType::GREEN, MiniRouletteBetType::RED, MiniRouletteBetType::BLACK};

const char* ColourName(MiniRouletteBetType type) {
    switch (type) {
        case MiniRouletteBetType::GREEN: return "Green";
        case MiniRouletteBetType::RED: return "Red";
        case MiniRouletteBetType::BLACK: return "Black";
    }
    // Reached only by a value outside the enumeration; the name is used just to label objects.
    return "Colour";
}

// A tile named after its table once it knows it ("RouletteTable2"), its picture the button.
Template<RouletteTable> TileTemplate() {
    return Template<RouletteTable>::Of<RouletteTable>([](const Ref<GameObject>& parent) {
        // Counted before the tile is created, so the first tile gets 0. Three tiles land at x =
        // -400, 0 and 400; any other child in the container would shift them.
        const auto index = static_cast<float>(parent->children().size());
        auto button = ui::MakeButton("RouletteTable", parent, {360, 420}, {-400 + 400 * index, 0});
        auto& o = button->gameObject();
        auto tile = o.AddComponent<RouletteTable>();
        tile->button = button;
        tile->tableImage = o.GetComponent<Image>();
        tile->tableGrayscaleEffect = o.AddComponent<platform::GreyscaleEffect>();
        tile->label = ui::Label("Name", o.ref(), {340, 60}, {0, 150});
        // The max stake has an object of its own, so that its greyscale effect is separate from
        // the one on the tile's picture.
        auto stake = GameObject::Create("MaxStake", o.ref());
        ui::Centred(stake, {340, 60}, {0, 0});
        tile->maxStakeLabelGrayscaleEffect = stake->AddComponent<platform::GreyscaleEffect>();
        tile->maxStakeText = ui::Label("Value", stake, {340, 60}, {});
        tile->requiredLevelText = ui::Label("Level", o.ref(), {340, 60}, {0, -150});
        return tile;
    });
}

// One template serves the tray, the dragged copy and the tokens lying on the drop areas. The
// position set here suits the tray; the controller moves a dragged copy to the pointer right after
// creating it.
Template<RouletteToken> TokenTemplate() {
    return Template<RouletteToken>::Of<RouletteToken>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("Token", parent);
        // The token is already a child when the count is taken, hence the minus one. Four tokens
        // stand at -240, -80, 80 and 240, centred in the tray.
        const auto index = static_cast<float>(parent->children().size() - 1);
        ui::Centred(o, {140, 90}, {-240 + 160 * index, 0});
        auto token = o->AddComponent<RouletteToken>();
        token->tokenImage = o->AddComponent<Image>();
        token->grayscaleEffect = o->AddComponent<platform::GreyscaleEffect>();
        // A token starts in full colour, with the effect present but off.
        token->grayscaleEffect->SetEnabled(false);
        token->stakeText = ui::Label("Stake", o, {130, 80}, {});
        return token;
    });
}

// An effect that plays for its clip's length.
Template<MiniRouletteEffectAnimation> Effect(const std::string& name, float seconds) {
    // One animator controller is shared by all instances of the template; the lambda's copy of the
    // pointer keeps it alive after this function returns. The clip and the "Play" entry must carry
    // the same name.
    auto controller = std::make_shared<platform::RuntimeAnimatorController>(
        platform::RuntimeAnimatorController{{{name, seconds}}, {{"Play", name}}});
    return Template<MiniRouletteEffectAnimation>::Of<MiniRouletteEffectAnimation>([name, controller](const Ref<GameObject>& parent) {
        auto o = GameObject::Create(name, parent);
        ui::Centred(o, {900, 300});
        auto animator = o->AddComponent<platform::Animator>(controller);
        auto effect = o->AddComponent<MiniRouletteEffectAnimation>();
        effect->animator = animator;
        auto particles = GameObject::Create("Particles", o);
        effect->particleSystems.push_back(particles->AddComponent<platform::ParticleSystem>());
        return effect;
    });
}

void BuildWheel(RouletteController& controller, const Ref<GameObject>& root) {
    auto wheelObject = GameObject::Create("Wheel", root);
    auto wheelRect = ui::Centred(wheelObject, {360, 360}, {0, 300});
    auto roulette = wheelObject->AddComponent<Roulette>();
    roulette->rouletteItemsContainer = wheelRect;
    roulette->numberTemplate = Template<RouletteNumberItem>::Of<RouletteNumberItem>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("Pocket", parent);
        // Every pocket is created at the same spot, 150 above the wheel's centre. Being 60 high it
        // reaches from 120 to 180, which is the edge of the 360 wheel.
        ui::Centred(o, {60, 60}, {0, 150});
        auto item = o->AddComponent<RouletteNumberItem>();
        item->image = o->AddComponent<Image>();
        item->image->SetRaycastTarget(false);
        item->number = ui::Label("Number", o, {60, 60}, {});
        auto line = GameObject::Create("Line", o);
        // The line lies 30 below the pocket's centre, on its lower edge.
        ui::Centred(line, {60, 6}, {0, -30});
        line->AddComponent<Image>()->SetRaycastTarget(false);
        item->additionalLine = line;
        return item;
    });
    roulette->tickSound = platform::MakeClip("mini_roulette_tick");
    auto timerObject = GameObject::Create("Countdown", root);
    ui::Centred(timerObject, {200, 80}, {0, 500});
    roulette->timer = timerObject->AddComponent<CountdownTimer>();
    roulette->timerText = ui::Label("Seconds", timerObject, {200, 80}, {});
    // The mark hangs on the root and not on the wheel, so it stays still while the wheel turns. It
    // spans 470 to 510 and so overlaps the wheel's top edge at 480.
    TablePicture("Mark", root, {20, 40}, {0, 490});
    controller.roulette = roulette;
}

void BuildScoreTable(RouletteController& controller, const Ref<GameObject>& root) {
    auto tableObject = GameObject::Create("ScoreTable", root);
    ui::Centred(tableObject, {1500, 360}, {0, -110});
    auto table = tableObject->AddComponent<RouletteScoreTable>();
    float x = -500;
    for (const auto type : kColours) {
        auto columnObject = GameObject::Create(std::string(ColourName(type)) + "Column", tableObject);
        ui::Centred(columnObject, {480, 360}, {x, 0});
        // Columns are 480 wide at a step of 500, which leaves a gap of 20 between them.
        x += 500;
        auto column = columnObject->AddComponent<RouletteScoreTableColumn>();
        column->betType = type;
        column->playersCount = ui::Label("Players", columnObject, {200, 50}, {-120, 150});
        column->paymentsValue = ui::Label("Sum", columnObject, {200, 50}, {120, 150});
        auto rows = GameObject::Create("Rows", columnObject);
        ui::Centred(rows, {480, 300}, {0, -30});
        column->paymentRowsContainer = rows;
        column->rowTemplate = Template<RoulettePaymentRow>::Of<RoulettePaymentRow>([](const Ref<GameObject>& parent) {
            // Read before the row is created, so it starts at 0: the first row is "Row1" at y =
            // 110, the second "Row2" at 62. With a height of 46 and a step of 48, rows stand 2
            // apart.
            const auto n = parent->children().size();
            auto o = GameObject::Create("Row" + std::to_string(n + 1), parent);
            ui::Centred(o, {470, 46}, {0, 110 - 48 * static_cast<float>(n)});
            auto row = o->AddComponent<RoulettePaymentRow>();
            row->background = o->AddComponent<Image>();
            row->background->SetRaycastTarget(false);
            row->avatar = TableAvatar(o, {-200, 0});
            row->avatarButton = row->avatar->gameObject().AddComponent<platform::Button>();
            // The avatar's picture must take the pointer for its button to be clickable; the row's
            // background is switched off for raycasts.
            row->avatar->avatarImage->SetRaycastTarget(true);
            row->nickname = ui::Label("Nick", o, {240, 46}, {-30, 0});
            row->paymentValue = ui::Label("Stake", o, {140, 46}, {160, 0});
            return row;
        });
        column->aggregatedRowTemplate = Template<RouletteAggregatedPlayersRow>::Of<RouletteAggregatedPlayersRow>([](const Ref<GameObject>& parent) {
            auto o = GameObject::Create("MorePlayers", parent);
            // Fixed in the sixth slot, 110 - 240 = -130, whatever the number of rows. That leaves
            // room for five payment rows above it; a sixth would cover it.
            ui::Centred(o, {470, 46}, {0, 110 - 48 * 5});
            auto row = o->AddComponent<RouletteAggregatedPlayersRow>();
            row->background = o->AddComponent<Image>();
            row->background->SetRaycastTarget(false);
            row->aggregatedPlayersText = ui::Label("Players", o, {260, 46}, {-90, 0});
            row->betsSum = ui::Label("Sum", o, {160, 46}, {150, 0});
            return row;
        });
        table->columns.push_back(column);
    }
    controller.scoreTable = table;
}

// Hands back the picture behind the areas through areasImage, which BuildGold needs later. The
// token template is the same one the tray uses, so a dropped token looks like the one dragged.
void BuildFooter(RouletteController& controller, const Ref<GameObject>& root, const Template<RouletteToken>& tokens,
                 Ref<Image>& areasImage) {
    auto footerObject = GameObject::Create("DropAreas", root);
    ui::Centred(footerObject, {1500, 130}, {0, -360});
    areasImage = footerObject->AddComponent<Image>();
    // The backdrop ignores the pointer, leaving it to the areas themselves, whose images keep
    // their raycast setting.
    areasImage->SetRaycastTarget(false);
    areasImage->SetSprite("MiniRoulette/drop_areas");
    auto footer = footerObject->AddComponent<RouletteScoreTableFooter>();
    float x = -500;
    for (const auto type : kColours) {
        auto areaObject = GameObject::Create(std::string(ColourName(type)) + "Area", footerObject);
        ui::Centred(areaObject, {480, 130}, {x, 0});
        x += 500;
        auto area = areaObject->AddComponent<RouletteTokensDropArea>();
        area->type = type;
        area->image = areaObject->AddComponent<Image>();
        area->imageHsvModifier = areaObject->AddComponent<platform::HsvAdjustmentEffect>();
        auto tokensObject = GameObject::Create("Tokens", areaObject);
        // The tokens' container fills the whole area, so a token can lie wherever it was dropped
        // inside it.
        ui::Stretch(tokensObject);
        area->tokensContainer = tokensObject;
        area->tokenTemplate = tokens;
        // The colour picks the end of the translation key, for example "MINI_ROULETTE_RED".
        ui::Label("Colour", areaObject, {300, 40}, {0, 45}, ui::Key(std::string("MINI_ROULETTE_") + (type == MiniRouletteBetType::GREEN ? "GREEN" : type == MiniRouletteBetType::RED ? "RED" : "BLACK")));
        footer->tokenDropAreas.push_back(area);
    }
    controller.footer = footer;
}

// Adds the gold game to the root and gives it the pictures it works on. It copies
// controller.effectsRoot as it stands, so the effects root must be assigned before this call.
void BuildGold(RouletteController& controller, const Ref<GameObject>& root, const Ref<Image>& table, const Ref<Image>& areas) {
    auto gold = root->AddComponent<GoldGameController>();
    gold->rouletteEffectAnimationRoot = controller.effectsRoot;
    gold->goldGameAnim = Effect("GoldRoundEffect", 2.5f);
    gold->goldDropAreaImage = areas;
    gold->header = TablePicture("TableHeader", root, {1500, 80}, {0, 80});
    // The header starts with the gold controller's own default sprite, so the normal look is
    // defined in one place.
    gold->header->SetSprite(gold->goldGameHeaderDefaultSprite);
    gold->tableImage = table;
    gold->goldGameSound = platform::MakeClip("mini_roulette_gold");
    auto flash = GameObject::Create("Flash", root);
    ui::Stretch(flash);
    gold->flashImage = flash->AddComponent<Image>();
    gold->flashImage->SetRaycastTarget(false);
    // The flash stretches over the whole root, so it starts inactive.
    flash->SetActive(false);
    controller.goldGameController = gold;
}

}  // namespace

void BuildMiniRouletteTablesScene() {
    auto canvasObject = TableSceneCanvas("MiniRouletteTables");
    auto managers = GameObject::Create("MiniRouletteTablesList", canvasObject);
    auto controller = managers->AddComponent<RouletteTablesController>();
    // The name the table scene is registered under below; the two must stay the same for the list
    // to open the table.
    controller->sceneReference = kMiniRouletteTableSceneName;
    auto row = GameObject::Create("Tables", canvasObject);
    ui::Centred(row, {1600, 500}, {0, -40});
    controller->tablesContainer = row;
    controller->rouletteTableTemplate = TileTemplate();
    // Activated once the container and the template are assigned, so the controller starts with
    // its references filled.
    canvasObject->SetActive(true);
}

// Assembles the table scene around one RouletteController. The controller skips most references
// that are empty, so a part left unassigned here tends to vanish without an error.
void BuildMiniRouletteTableScene() {
    auto canvasObject = TableSceneCanvas("MiniRouletteTable");
    auto root = canvasObject;
    auto tableImage = root->AddComponent<Image>();
    tableImage->SetRaycastTarget(false);
    tableImage->SetSprite("MiniRoulette/table");
    auto managers = GameObject::Create("MiniRouletteTableScreen", root);
    auto controller = managers->AddComponent<RouletteController>();

    BuildWheel(*controller, root);
    auto history = GameObject::Create("History", root);
    ui::Centred(history, {800, 50}, {0, 90});
    auto board = history->AddComponent<RouletteHistoryBoard>();
    board->container = history;
    board->maxHistoryCount = 10;
    board->dotTemplate = Template<RouletteHistoryDot>::Of<RouletteHistoryDot>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("Dot", parent);
        // Ten dots, the board's maximum, run from -360 to -360 + 80 * 9 = 360 and fit the 800 wide
        // strip. Raising maxHistoryCount needs a smaller step or a wider strip.
        ui::Centred(o, {40, 40}, {-360 + 80 * static_cast<float>(parent->children().size() - 1), 0});
        auto dot = o->AddComponent<RouletteHistoryDot>();
        dot->image = o->AddComponent<Image>();
        dot->image->SetRaycastTarget(false);
        return dot;
    });
    controller->historyBoard = board;
    BuildScoreTable(*controller, root);

    auto tokens = TokenTemplate();
    controller->tokenTemplate = tokens;
    // Empty until BuildFooter fills it; BuildGold then receives it.
    Ref<Image> areasImage;
    BuildFooter(*controller, root, tokens, areasImage);
    auto tray = GameObject::Create("TokenTray", root);
    ui::Centred(tray, {900, 100}, {0, -480});
    controller->tokensContainer = tray;

    auto bet = GameObject::Create("YourBet", root);
    ui::Centred(bet, {300, 120}, {-780, 330});
    ui::Label("Title", bet, {300, 50}, {0, 30}, ui::Key("MINI_ROULETTE_BET"));
    controller->betText = ui::Label("Value", bet, {300, 50}, {0, -30});
    auto win = GameObject::Create("LastWin", root);
    ui::Centred(win, {300, 120}, {-780, 190});
    ui::Label("Title", win, {300, 50}, {0, 30}, ui::Key("MINI_ROULETTE_LAST_WIN"));
    controller->lastWinText = ui::Label("Value", win, {300, 50}, {0, -30});
    controller->infoButton = ui::MakeButton("RouletteInfo", root, {80, 80}, {860, 330}, "i");

    auto effects = GameObject::Create("Effects", root);
    ui::Stretch(effects);
    auto effectsRoot = effects->AddComponent<MiniRouletteEffectAnimationRoot>();
    effectsRoot->backgroundImage = effects->AddComponent<Image>();
    // Fully transparent and closed to raycasts: the layer covers the whole table and would
    // otherwise take the pointer from the tokens and buttons.
    effectsRoot->backgroundImage->SetColor({0, 0, 0, 0});
    effectsRoot->backgroundImage->SetRaycastTarget(false);
    controller->effectsRoot = effectsRoot;
    // The second argument is the clip's length in seconds.
    controller->loseEffect = Effect("LoseEffect", 1.5f);
    controller->winEffect = Effect("WinEffect", 2);
    controller->fiveWinsEffect = Effect("FiveWinsEffect", 3);
    controller->endlessWinEffect = Effect("EndlessWinEffect", 3.5f);
    controller->goldWinEffect = Effect("GoldWinEffect", 3);
    controller->greenWinEffect = Effect("GreenWinEffect", 2.5f);
    BuildGold(*controller, root, tableImage, areasImage);

    // Added to the root after all other parts, so a dragged token comes last in sibling order. It
    // stretches over the root, which lets the token be moved anywhere on the table.
    auto dragged = GameObject::Create("DraggedToken", root);
    ui::Stretch(dragged);
    controller->draggedTokenContainer = dragged;

    controller->winSound = platform::MakeClip("mini_roulette_win");
    controller->fiveInRowSound = platform::MakeClip("mini_roulette_five_in_row");
    controller->tenInRowSound = platform::MakeClip("mini_roulette_ten_in_row");
    controller->loseSound = platform::MakeClip("mini_roulette_lose");
    controller->tokenDragSound = platform::MakeClip("mini_roulette_token_drag");
    controller->tokenDropSound = platform::MakeClip("mini_roulette_token_drop");
    // Activation comes last here too: RouletteController::Start reads the template, footer, wheel
    // and texts and then connects, so all of them must be set by then.
    canvasObject->SetActive(true);
}

// Sets the rules window on the spawner, which is also where the table's info button asks for it.
// The title and the rules are passed as translation keys.
void InstallRouletteWindows(WindowsSpawner& spawner) {
    spawner.rouletteInfoWindow = TableRulesWindow("RouletteInfoWindow", "MINI_ROULETTE", "MINI_ROULETTE_RULES");
}

// Only the functions are handed over, under the scenes' names; nothing is built at this point.
void RegisterRouletteScenes(platform::SceneManager& scenes) {
    scenes.Register(kMiniRouletteTablesSceneName, BuildMiniRouletteTablesScene);
    scenes.Register(kMiniRouletteTableSceneName, BuildMiniRouletteTableScene);
}

}  // namespace game
