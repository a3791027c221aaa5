/*
 * Creates the object trees of two scenes in code and stores references to their parts in the
 * public fields of the controllers, which do the work later. Rows and tiles whose number is not
 * fixed here are handed over as templates: functions that build one more child under a given
 * parent and place it by the count of children already there. In both builders the canvas is
 * switched on last, after all fields are filled, and new parts should be wired before that step.
 */
#include "bets/betting/BetsScenes.h"

#include <string>

#include "bets/betting/BetTablesListController.h"
#include "bets/betting/BetsController.h"
#include "bets/common/BetCurrencyImages.h"
#include "bets/common/TableSceneParts.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "platform/engine/Scene.h"
#include "platform/toolkit/Canvas.h"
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

// A tile named after its table once it knows it ("Table7"), its picture the button.
Template<BetTable> TileTemplate() {
    // Position is left at the centre here; the tables scene wraps this template and moves each
    // tile to its place. The button's own object carries the tile component, so the button's Image
    // serves as the table's thumbnail.
    return Template<BetTable>::Of<BetTable>([](const Ref<GameObject>& parent) {
        auto button = ui::MakeButton("Table", parent, {360, 480}, {});
        auto& o = button->gameObject();
        auto tile = o.AddComponent<BetTable>();
        tile->thumbButton = button;
        tile->thumb = o.GetComponent<Image>();
        auto currency = GameObject::Create("Currency", o.ref());
        ui::Centred(currency, {80, 80}, {0, 160});
        auto currencyImage = currency->AddComponent<Image>();
        // The picture lies over the button, so it must not catch the clicks meant for it.
        currencyImage->SetRaycastTarget(false);
        tile->currencyImages.push_back(currencyImage);
        tile->maxBetText = ui::Label("MaxBet", o.ref(), {340, 60}, {0, 60});
        tile->usersOnTableText = ui::Label("Players", o.ref(), {340, 50}, {0, -40});
        tile->playersInQueueText = ui::Label("Queue", o.ref(), {340, 50}, {0, -100});
        tile->levelText = ui::Label("Level", o.ref(), {340, 60}, {0, -180});
        return tile;
    });
}

Ref<Image> Picture(const std::string& name, const Ref<GameObject>& parent, platform::Vector2 size, platform::Vector2 offset) {
    return TablePicture(name, parent, size, offset);
}

Ref<PlayerAvatarView> Avatar(const Ref<GameObject>& parent, platform::Vector2 offset) { return TableAvatar(parent, offset); }

// A ranking row: place colour, avatar (a button to the player's profile), nickname, chance and bet.
void FillPaymentRow(PaymentView& row, const Ref<GameObject>& o) {
    row.background = o->AddComponent<Image>();
    row.avatar = Avatar(o, {-260, 0});
    row.avatarButton = row.avatar->gameObject().AddComponent<platform::Button>();
    // The button sits on the avatar's object, and this image is what receives its clicks.
    row.avatar->avatarImage->SetRaycastTarget(true);
    row.nicknameText = ui::Label("Nick", o, {220, 50}, {-80, 0});
    row.percentChanceText = ui::Label("Chance", o, {140, 50}, {110, 0});
    row.coinsValueTExt = ui::Label("Bet", o, {160, 50}, {250, 0});
    row.currencyImage = Picture("Currency", o, {40, 40}, {350, 0});
}

Template<PaymentView> PaymentTemplate() {
    return Template<PaymentView>::Of<PaymentView>([](const Ref<GameObject>& parent) {
        // The name is taken before the row exists and counts from 1, hence the + 1; the position
        // below is computed after it was added, hence the - 1. The first row is thus "Row1" at
        // index 0.
        auto o = GameObject::Create("Row" + std::to_string(parent->children().size() + 1), parent);
        // Rows 64 high at steps of 68 go from 300 to 232, 164 and so on. The tenth, at -312, is
        // the last to fit the 700 high ranking area. As the new row is already a child, the
        // unsigned count is at least 1 and the subtraction cannot wrap.
        ui::Centred(o, {760, 64}, {0, 300 - 68 * static_cast<float>(parent->children().size() - 1)});
        auto row = o->AddComponent<PaymentView>();
        FillPaymentRow(*row, o);
        return row;
    });
}

// A raise row: minus, stake, plus; named "Stake1".."Stake4", its buttons "Plus1", "Minus1"...
Template<BetRow> BetRowTemplate() {
    return Template<BetRow>::Of<BetRow>([](const Ref<GameObject>& parent) {
        const auto n = std::to_string(parent->children().size() + 1);
        auto o = GameObject::Create("Stake" + n, parent);
        // Four rows land at 150, 50, -50 and -150, with gaps of 10 between them, and fill the 420
        // high container evenly.
        ui::Centred(o, {360, 90}, {0, 150 - 100 * static_cast<float>(parent->children().size() - 1)});
        auto row = o->AddComponent<BetRow>();
        row->minusButton = ui::MakeButton("Minus" + n, o, {80, 80}, {-140, 0}, "-");
        row->stakeText = ui::Label("Value", o, {180, 80}, {});
        row->plusButton = ui::MakeButton("Plus" + n, o, {80, 80}, {140, 0}, "+");
        return row;
    });
}

}  // namespace

void BuildBetsTablesScene() {
    auto canvasObject = TableSceneCanvas("BetsTables");
    auto managers = GameObject::Create("BetsTablesList", canvasObject);
    auto controller = managers->AddComponent<BetTablesListController>();
    // The same constant is used in RegisterBetsScenes, so the list refers to the table scene by
    // exactly the name it is registered under.
    controller->sceneReference = kBetsTableSceneName;
    auto row = GameObject::Create("Tables", canvasObject);
    ui::Centred(row, {1600, 500}, {0, -40});
    controller->tablesContainer = row;
    // The wrapper below captures this template by value, because it is still used after this
    // function has returned.
    auto tiles = TileTemplate();
    // Side by side in the row, in the list's order, each named after its table.
    controller->tileTemplate = Template<BetTable>::Of<BetTable>([tiles](const Ref<GameObject>& parent) {
        auto tile = tiles.Instantiate(parent);
        const auto index = static_cast<float>(parent->children().size() - 1);
        // Tiles 360 wide at steps of 400: the first three stand at -400, 0 and 400, which is
        // symmetrical about the row's middle. A fourth would stand at 800.
        tile->gameObject().GetComponent<platform::RectTransform>()->SetAnchoredPosition({-400 + 400 * index, 0});
        return tile;
    });
    auto progress = GameObject::Create("Loading", canvasObject);
    ui::Centred(progress, {200, 200});
    progress->AddComponent<Image>()->SetRaycastTarget(false);
    controller->progressBar = progress;
    canvasObject->SetActive(true);
}

void BuildBetsTableScene() {
    auto canvasObject = TableSceneCanvas("BetsTable");
    auto root = canvasObject;
    auto managers = GameObject::Create("BetsTableScreen", root);
    auto controller = managers->AddComponent<BetsController>();
    // Collects the parts that depend on the table's currency: the pot's picture below and, at the
    // winner panel, one particle list for coins and one for tokens. A new picture of the currency
    // has to be added to its images as well.
    auto currency = managers->AddComponent<BetCurrencyImages>();
    currency->coinSprite = "Bets/coin";
    currency->tokenSprite = "Bets/token";

    // Round: seconds left, pot and chance bars over the reel.
    controller->timeText = ui::Label("TimeLeft", root, {200, 80}, {0, 470});
    auto pot = GameObject::Create("Pot", root);
    ui::Centred(pot, {400, 80}, {0, 390});
    ui::Label("Title", pot, {160, 80}, {-110, 0}, ui::Key("POT"));
    controller->potText = ui::Label("Value", pot, {200, 80}, {90, 0});
    currency->images.push_back(Picture("Currency", pot, {50, 50}, {220, 0}));
    controller->leftChanceBar = Picture("LeftChance", root, {300, 30}, {-400, 390});
    controller->rightChanceBar = Picture("RightChance", root, {300, 30}, {400, 390});
    // The loop runs over copies of the references, but they point to the controller's own bars.
    // Both start empty.
    for (auto& bar : {controller->leftChanceBar, controller->rightChanceBar}) {
        bar->SetType(platform::ImageType::Filled);
        bar->SetFillAmount(0);
    }

    auto reelArea = GameObject::Create("Reel", root);
    ui::Centred(reelArea, {700, 100}, {0, 270});
    auto reel = reelArea->AddComponent<BetsReel>();
    reel->container = reelArea->GetComponent<platform::RectTransform>();
    reel->cellTemplate = Template<Image>::Of<Image>([](const Ref<GameObject>& parent) {
        auto cell = GameObject::Create("Face", parent);
        auto rect = ui::Centred(cell, {100, 100});
        // Anchored at the container's left edge, halfway up. BetsReel likewise counts the middle
        // as half the container's width from the left.
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        auto image = cell->AddComponent<Image>();
        image->SetRaycastTarget(false);
        return image;
    });
    // Cells 0 to 7 exist from the start and get no winner's face, so the target must come in by
    // recycling. Position 40 is handed out when cell 32 leaves, at a scroll below -3300, well
    // before the earliest stop at -3608.
    reel->targetPlayerIndex = 40;
    reel->tickSound = platform::MakeClip("bets_reel_tick");
    controller->reel = reel;

    // The composing panel: own bet, new bet, four raise rows, max stake, place bet, info.
    auto panel = GameObject::Create("Betting", root);
    ui::Centred(panel, {420, 700}, {-620, -120});
    auto own = GameObject::Create("OwnBet", panel);
    ui::Centred(own, {400, 60}, {0, 310});
    ui::Label("Title", own, {200, 60}, {-100, 0}, ui::Key("YOUR_BET"));
    controller->ownBetText = ui::Label("Value", own, {200, 60}, {100, 0});
    auto composed = GameObject::Create("NewBet", panel);
    ui::Centred(composed, {400, 60}, {0, 250});
    ui::Label("Title", composed, {200, 60}, {-100, 0}, ui::Key("NEW_BET"));
    controller->newBetText = ui::Label("Value", composed, {200, 60}, {100, 0});
    auto rows = GameObject::Create("Stakes", panel);
    ui::Centred(rows, {400, 420}, {0, 0});
    controller->betRowsContainer = rows;
    controller->betRowTemplate = BetRowTemplate();
    controller->maxStakeButton = ui::MakeButton("MaxStake", panel, {190, 80}, {-100, -290}, ui::Key("MAX_BET"));
    controller->placeBetButton = ui::MakeButton("PlaceBet", panel, {190, 80}, {100, -290}, ui::Key("PLACE_BET"));
    controller->infoButton = ui::MakeButton("BetsInfo", root, {80, 80}, {860, 300}, "i");

    // The ranking with the player's own row above it.
    auto ranking = GameObject::Create("Ranking", root);
    ui::Centred(ranking, {780, 700}, {300, -160});
    auto ownRow = GameObject::Create("OwnRow", root);
    // Continues the ranking upwards: the area's centre at -160 puts its first row at 140, and this
    // row stands 70 higher at the same x.
    ui::Centred(ownRow, {760, 64}, {300, 210});
    controller->currentUser = ownRow->AddComponent<PaymentView>();
    // PaymentView::Start reads this flag once to choose between the own row and a bettor's row, so
    // it has to be set before the canvas is switched on.
    controller->currentUser->isCurrentUser = true;
    FillPaymentRow(*controller->currentUser, ownRow);
    controller->rankingContainer = ranking;
    controller->paymentTemplate = PaymentTemplate();

    auto queue = GameObject::Create("Queue", root);
    ui::Centred(queue, {900, 200}, {0, 0});
    queue->AddComponent<Image>();
    controller->queueText = ui::Label("QueueText", queue, {880, 80}, {0, 40});
    controller->tableFullText = ui::Label("TableFull", queue, {880, 80}, {0, -40});
    // Hidden only after its texts are built and stored; the controller keeps the reference with
    // which to show it.
    queue->SetActive(false);
    controller->queueView = queue;

    auto winner = GameObject::Create("WinnerPanel", root);
    ui::Centred(winner, {700, 360}, {0, 0});
    winner->AddComponent<Image>();
    controller->winnerAvatar = Avatar(winner, {0, 100});
    controller->winnerAvatarButton = controller->winnerAvatar->gameObject().AddComponent<platform::Button>();
    controller->winnerAvatar->avatarImage->SetRaycastTarget(true);
    controller->winnerText = ui::Label("Winner", winner, {680, 60}, {0, 10});
    controller->winnerChanceText = ui::Label("WinnerChance", winner, {680, 60}, {0, -60});
    controller->winnerStakeText = ui::Label("WinnerStake", winner, {680, 60}, {0, -130});
    // Each effect is listed twice: in winnerParticles, which holds both, and in the list of its
    // own currency. The name is turned into a std::string because comparing two char pointers
    // would compare addresses, and the conditional yields the member list itself, so push_back
    // changes the original.
    for (const char* name : {"WinnerCoins", "WinnerTokens"}) {
        auto effect = GameObject::Create(name, winner);
        ui::Centred(effect, {700, 360});
        auto particles = effect->AddComponent<platform::ParticleSystem>();
        controller->winnerParticles.push_back(particles);
        (std::string(name) == "WinnerCoins" ? currency->coinsParticles : currency->tokenParticles).push_back(particles);
    }
    winner->SetActive(false);
    controller->winnerPanel = winner;

    controller->levelUpEffect = MachineLevelUpEffectTemplate();
    controller->levelUpContainer = root;
    controller->winningSound = platform::MakeClip("bets_win");
    canvasObject->SetActive(true);
}

void InstallBetsWindows(WindowsSpawner& spawner) {
    spawner.betsInfoWindow = TableRulesWindow("BetsInfoWindow", "LUMORA", "BETS_RULES");
}

// Hands over the builder functions without calling them, so nothing is created at registration.
void RegisterBetsScenes(platform::SceneManager& scenes) {
    scenes.Register(kBetsTablesSceneName, BuildBetsTablesScene);
    scenes.Register(kBetsTableSceneName, BuildBetsTableScene);
}

}  // namespace game
