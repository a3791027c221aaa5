/*
 * Assembles the side buttons from code and wires them to the windows they open. Build adds the
 * treasure hunt button to an object it is given, creates the tournament button and the spin box
 * under the board, and hands the machine's UI to the parts that must stop auto play. The two
 * button components defined here subscribe to their taps in Start, so their button field has to be
 * set by then. BuildSpinBox puts a progress button and a SpinBoxButton on one object; a separate
 * controller object then feeds it with counts.
 */
#include "slots/presentation/side/SlotsBoardSideButtons.h"

#include "foundation/i18n/I18n.h"
#include "platform/engine/GameObject.h"
#include "ui/standins/FeatureStandIns.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using platform::GameObject;
using platform::Ref;
using platform::Unit;

void SlotsBoardTreasureHuntButton::Start() {
    // AddTo ties the subscription to this component, because the handler captures this.
    if (button) button->onClick().Subscribe([this](Unit) { OnClick(); }).AddTo(*this);
}

void SlotsBoardTreasureHuntButton::OnClick() {
    // A missing UI or controller only skips the stop; the window opens anyway.
    if (slotUi)
        if (auto* controller = slotUi->SlotController()) controller->StopAutoSpins();
    WindowsSpawner::OpenTreasureHunt();
}

void SlotsTournamentButton::Start() {
    if (button) button->onClick().Subscribe([this](Unit) { OnClick(); }).AddTo(*this);
}

void SlotsTournamentButton::OnClick() {
    // Without a spawner in the scene, the tap ends in a notice instead of a call on a missing
    // instance.
    if (!WindowsSpawner::instanceExists()) {
        FeatureStandIns::NotAvailableYet("The slot tournaments window");
        return;
    }
    WindowsSpawner::instance()->SlotRanking();
}

namespace {

Ref<SpinBoxButton> BuildSpinBox(const Ref<GameObject>& board) {
    const platform::Vector2 size{150, 150};
    Ref<platform::Text> label;
    auto button = ui::MakeButton("SpinBox", board, size, {-870, 270}, "", &label);
    auto& object = button->gameObject();
    auto progress = object.AddComponent<SlotsBoardButtonWithProgress>();
    progress->button = button;
    progress->progressPanel = button->GetComponent<platform::Image>();
    progress->fullProgressPanelIcon = "spinbox_panel_full";
    progress->incompleteProgressPanelIcon = "spinbox_panel";
    auto bar = GameObject::Create("Progress", object.ref());
    // The filling bar, the full bar and both texts share the same centre, since ApplyLook switches
    // between them in place.
    ui::Centred(bar, {140, 24}, {0, -55});
    progress->progressBar = bar->AddComponent<FillingProgressBar>();
    auto fill = GameObject::Create("Fill", bar);
    ui::Stretch(fill);
    // UpdateProgress animates the fill only when this inner image is set.
    progress->progressBar->progressBar = fill->AddComponent<platform::Image>();
    // The fill lies over the button, so it must not catch the taps meant for it.
    progress->progressBar->progressBar->SetRaycastTarget(false);
    progress->fullProgressBar = GameObject::Create("FullProgress", object.ref());
    ui::Centred(progress->fullProgressBar, {140, 24}, {0, -55});
    progress->progressText = ui::Label("ProgressText", object.ref(), {140, 40}, {0, -55});
    progress->collectText = ui::Label("CollectText", object.ref(), {140, 40}, {0, -55}, ui::Key("COLLECT"));

    auto spinBox = object.AddComponent<SpinBoxButton>();
    spinBox->buttonProgress = progress;
    auto chest = GameObject::Create("Chest", object.ref());
    ui::Centred(chest, {90, 90}, {0, 15});
    spinBox->chestIcon = chest->AddComponent<platform::Image>();
    // This picture has to be set before the first UpdateUi, which remembers the icon's current
    // sprite as the look of a box that is not full.
    spinBox->chestIcon->SetSprite("spinbox_chest");
    spinBox->chestIcon->SetRaycastTarget(false);
    spinBox->enabledChestIcon = "spinbox_chest_open";
    spinBox->freeBadge = ui::Label("FreeBadge", object.ref(), {100, 40}, {40, 60}, ui::Key("FREE"))->gameObject().ref();
    spinBox->particlesObject = GameObject::Create("Particles", object.ref());
    // The button's own label is hidden because the progress and collect texts take its role.
    if (label) label->gameObject().SetActive(false);
    return spinBox;
}

}  // namespace

SlotsBoardSideButtons SlotsBoardSideButtons::Build(const Ref<GameObject>& board, const Ref<GameObject>& treasureHunt,
                                                   const Ref<BaseSlotUI>& ui) {
    SlotsBoardSideButtons buttons;
    // With no object for it, the treasure hunt button is left out and its field in the result
    // stays null.
    if (treasureHunt) {
        treasureHunt->AddComponent<platform::Image>();
        auto huntButton = treasureHunt->AddComponent<platform::Button>();
        ui::Label("Label", treasureHunt, {120, 40}, {0, -40}, ui::Key("TREASURE_HUNT"));
        buttons.treasureHunt = treasureHunt->AddComponent<SlotsBoardTreasureHuntButton>();
        buttons.treasureHunt->button = huntButton;
        buttons.treasureHunt->slotUi = ui;
    }
    auto tournament = ui::MakeButton("Tournament", board, {150, 110}, {-870, 430}, ui::Key("SLOT_TOURNAMENTS"));
    buttons.tournament = tournament->gameObject().AddComponent<SlotsTournamentButton>();
    buttons.tournament->button = tournament;

    auto spinBox = BuildSpinBox(board);
    // The controller sits on its own object beside the button. Its button and slotUi are filled in
    // right after creation, and its Start needs both to subscribe.
    buttons.spinBox = GameObject::Create("SpinBoxController", board)->AddComponent<SpinboxButtonController>();
    buttons.spinBox->button = spinBox;
    buttons.spinBox->slotUi = ui;
    return buttons;
}

}  // namespace game
