/*
 * Builds the bottom strip as a tree of objects with their components and hands back references to
 * the parts. Build creates the root switched off, lets the helpers create most of the controls and
 * fill in their fields, and switches the root on at the end, so that wake code finds those fields
 * set. The helpers rely on that order: they attach a component first and assign its fields
 * afterwards. The binder receives the same view references as the returned struct, but no
 * controller yet.
 */
#include "slots/presentation/board/KVSlotBoard.h"

#include <string>

#include "foundation/i18n/I18n.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/ShineEffect.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;
using platform::Vector2;

namespace {

constexpr Vector2 kBetButtonSize{110, 110};

// A button whose only texts are the ones the caller puts inside it.
Ref<platform::Button> PlainButton(const std::string& name, const Ref<GameObject>& parent, Vector2 size, Vector2 offset) {
    auto object = GameObject::Create(name, parent);
    ui::Centred(object, size, offset);
    object->AddComponent<platform::Image>();
    return object->AddComponent<platform::Button>();
}

// A game button (click sound, the long press's click swallowed) with a long-press listener, and a
// double-click listener when asked; the listeners go first, so the button finds its own at wake and the
// double-click listener finds the button.
Ref<KvButton> GameButton(const std::string& name, const Ref<GameObject>& parent, Vector2 size, Vector2 offset) {
    auto object = GameObject::Create(name, parent);
    ui::Centred(object, size, offset);
    object->AddComponent<platform::Image>();
    object->AddComponent<ButtonLongPressListener>();
    return object->AddComponent<KvButton>();
}

Ref<GameObject> Picture(const std::string& name, const Ref<GameObject>& parent, Vector2 size, Vector2 offset = {}) {
    auto object = GameObject::Create(name, parent);
    ui::Centred(object, size, offset);
    // Decoration must not catch touches: some of these pictures lie over buttons, and one that
    // took raycasts could keep a press from the button under it.
    object->AddComponent<platform::Image>()->SetRaycastTarget(false);
    return object;
}

Ref<KVSlotSpinButton> BuildSpinButton(const Ref<GameObject>& parent) {
    auto button = GameButton("Spin", parent, {260, 200}, {760, 0});
    auto& object = button->gameObject();
    auto spin = object.AddComponent<KVSlotSpinButton>();
    spin->spinButton = button;
    // GameButton has already put this listener and the image on the object, so they are fetched
    // here; the double-click listener is added only for this button.
    spin->spinButtonLongPressListener = object.GetComponent<ButtonLongPressListener>();
    spin->spinButtonDoubleClickListener = object.AddComponent<ButtonDoubleClickListener>();
    spin->buttonImage = object.GetComponent<platform::Image>();
    // KVSlotSpinButton copies the two pressed sprites into its picture states when it wakes, so
    // they have to be set while the board is still switched off.
    spin->buttonNormalSprite = "spin_button";
    spin->buttonPressedSprite = "spin_button_pressed";
    spin->buttonAutoSpinsSprite = "spin_button_auto";
    spin->buttonAutoSpinsPressedSprite = "spin_button_auto_pressed";
    // The look for NORMAL is set by hand here and below (normal face, label shown, icon and count
    // hidden): the component starts in NORMAL, and UpdateButtonState returns early for the mode it
    // already has, so it would not set this look itself.
    spin->buttonImage->SetSprite(spin->buttonNormalSprite);
    spin->spinTextContainer = ui::Label("SpinText", object.ref(), {240, 80}, {}, ui::Key("SPIN"))->gameObject().ref();
    spin->stopAutoSpinIcon = Picture("StopAutoSpin", object.ref(), {120, 120});
    ui::Label("Label", spin->stopAutoSpinIcon, {240, 80}, {}, ui::Key("STOP"));
    spin->stopAutoSpinIcon->SetActive(false);
    auto freeSpins = GameObject::Create("FreeSpins", object.ref());
    ui::Centred(freeSpins, {240, 80});
    spin->freeSpinsTextContainer = freeSpins;
    spin->freeSpinsText = ui::Label("Count", freeSpins, {240, 80}, {});
    freeSpins->SetActive(false);
    return spin;
}

Ref<AutoPlayButton> BuildAutoPlayButton(const Ref<GameObject>& parent) {
    auto button = PlainButton("AutoPlay", parent, {180, 140}, {520, 0});
    auto autoPlay = button->gameObject().AddComponent<AutoPlayButton>();
    autoPlay->button = button;
    autoPlay->icon = Picture("Icon", button->gameObject().ref(), {100, 100});
    ui::Label("Label", autoPlay->icon, {160, 60}, {}, ui::Key("AUTO"));
    autoPlay->buttonText = ui::Label("SpinsLeft", button->gameObject().ref(), {160, 60}, {});
    // Starts with the icon showing and the count hidden; KVSlotBoardBinder::Bind shows the count
    // if auto play is already on.
    autoPlay->buttonText->gameObject().SetActive(false);
    return autoPlay;
}

Ref<KVSlotBetScreenButton> BuildBetButton(const std::string& name, const std::string& label,
                                          const Ref<GameObject>& parent, Vector2 offset, KVSlotBetButtonType type) {
    auto button = GameButton(name, parent, kBetButtonSize, offset);
    auto& object = button->gameObject();
    ui::Label("Label", object.ref(), kBetButtonSize, {}, label);
    auto betButton = object.AddComponent<KVSlotBetScreenButton>();
    betButton->button = button;
    betButton->buttonLongPressListener = object.GetComponent<ButtonLongPressListener>();
    betButton->betButtonType = type;
    return betButton;
}

Ref<KVSlotBetScreen> BuildBetScreen(const Ref<GameObject>& parent) {
    auto object = GameObject::Create("BetScreen", parent);
    ui::Centred(object, {520, 200}, {-560, 0});
    auto screen = object->AddComponent<KVSlotBetScreen>();
    // Offsets are from the centre of the 520-wide screen: the 110-wide buttons span -255 to -145
    // and 145 to 255, which leaves 15 on each side of the 260-wide bet choice (-130 to 130).
    screen->decreaseBetButton =
        BuildBetButton("BetDown", "-", object, {-200, 0}, KVSlotBetButtonType::DECREASE_BET_BUTTON);
    screen->betChoiceButton = PlainButton("BetChoice", object, {260, 110}, {0, 0});
    screen->currentBetText = ui::Label("Bet", screen->betChoiceButton->gameObject().ref(), {260, 110}, {});
    screen->increaseBetButton = BuildBetButton("BetUp", "+", object, {200, 0}, KVSlotBetButtonType::INCREASE_BET_BUTTON);
    return screen;
}

Ref<CompassDropChanceProgressBar> BuildCompassBar(const Ref<GameObject>& parent) {
    auto object = GameObject::Create("CompassDropChance", parent);
    // The strip is 220 high, so its top edge is 110 above its centre; an offset of 150 puts the
    // 40-high bar at 130 to 170, just above the strip, and it shares the bet screen's x of -560.
    ui::Centred(object, {400, 40}, {-560, 150});
    object->AddComponent<platform::CanvasGroup>();
    auto bar = object->AddComponent<CompassDropChanceProgressBar>();
    auto fill = Picture("Fill", object, {400, 40});
    bar->progressBar = fill->GetComponent<platform::Image>();
    bar->progressBar->SetType(platform::ImageType::Filled);
    auto compass = Picture("Compass", object, {60, 60}, {-230, 0});
    bar->compassShiny = compass->AddComponent<platform::ShineEffect>();
    bar->increaseProgressSound = platform::MakeClip("compass_chance_up");
    bar->decreaseProgressSound = platform::MakeClip("compass_chance_down");
    return bar;
}

}  // namespace

KVSlotBoard KVSlotBoard::Build(const Ref<GameObject>& parent, BoardAnimationType animationType) {
    KVSlotBoard board;
    board.root = GameObject::Create("Board", parent);
    board.root->SetActive(false);
    auto rect = board.root->AddComponent<platform::RectTransform>();
    // Anchored along the parent's whole bottom edge: a width delta of 0 follows the parent, the
    // height is kHeight, and the pivot on the bottom edge makes anchored y 0 the resting place
    // that ShowBoard returns to.
    rect->SetAnchors({0, 0}, {1, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta({0, kHeight});
    // The visibility controller looks up the rectangle and this group when it wakes; FADE animates
    // the group.
    board.root->AddComponent<platform::CanvasGroup>();
    board.visibility = board.root->AddComponent<KVSlotBoardVisibilityController>();
    board.visibility->animationType = animationType;

    board.betScreen = BuildBetScreen(board.root);
    board.lastWinScreen = ui::Label("LastWin", board.root, {360, 100}, {0, 0})->gameObject().AddComponent<KVSlotLastWinScreen>();
    board.lastWinScreen->lastWinText = board.lastWinScreen->GetComponent<platform::Text>();
    board.compassDropChance = BuildCompassBar(board.root);
    board.autoPlayButton = BuildAutoPlayButton(board.root);
    board.spinButton = BuildSpinButton(board.root);

    // Last, so it lies over every control of the strip.
    auto blocker = GameObject::Create("UiBlocker", board.root);
    ui::Stretch(blocker);
    // Fully transparent, but raycasts are not turned off as they are in Picture, so it can take
    // touches without being seen.
    blocker->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0});
    blocker->SetActive(false);
    board.visibility->uiBlocker = blocker;

    board.binder = board.root->AddComponent<KVSlotBoardBinder>();
    board.binder->spinButton = board.spinButton;
    board.binder->autoPlayButton = board.autoPlayButton;
    board.binder->betScreen = board.betScreen;
    board.binder->lastWinScreen = board.lastWinScreen;
    board.binder->compassDropChanceProgress = board.compassDropChance;

    board.root->SetActive(true);
    return board;
}

}  // namespace game
