/*
 * Assembles the header strip as one tree of objects under a canvas and returns handles to its
 * parts. The root stays inactive while components are added and their references filled in, and is
 * switched on last, so their start-up code finds the references set. From then on the controller
 * feeds the player block and the boost view, the navigation component owns the back button's
 * click, and the menu component finds its items under the panel. Without a back button there is no
 * navigation component either, and the loot box button is added instead.
 */
#include "lobby/header/TopHeaderBuilder.h"

#include "foundation/i18n/I18n.h"
#include "lobby/header/TopHeaderBackButton.h"
#include "platform/toolkit/RectTransform.h"
#include "store/others/StoreOtherPackages.h"
#include "stickers/lootboxes/LootBoxTemplates.h"
#include "store/safe/SafeTemplates.h"
#include "ui/animations/CurrencyAcquisitionAnimation.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;
using ui::Centred;
using ui::Label;
using ui::MakeButton;

namespace {

// A balloon below the header that closes on a tap anywhere or after five seconds.
Ref<Tooltip> MakeTooltip(const std::string& name, const Ref<GameObject>& parent, Vector2 offset) {
    return BuildTooltip(name, parent, {520, 160}, offset);
}

// The click subscription is tied to the item's lifetime. TopHeaderMenu::Start adds a second
// subscription to the same button that closes the menu, which is why the item component has to
// carry the button reference.
Ref<TopHeaderMenuItem> MenuItem(const std::string& name, const Ref<GameObject>& panel, Vector2 offset,
                                const ui::Key& text, std::function<void()> action) {
    auto button = MakeButton(name, panel, {300, 80}, offset, text);
    auto item = button->gameObject().AddComponent<TopHeaderMenuItem>();
    item->button = button;
    button->onClick().Subscribe([action](Unit) { action(); }).AddTo(*item);
    return item;
}

}  // namespace

TopHeader BuildTopHeader(const Ref<GameObject>& canvas, bool withBackButton) {
    TopHeader header;
    auto root = GameObject::Create("TopHeader", canvas);
    // TopHeaderNavigationManager::Awake binds the click through backButton and binds nothing while
    // that is null, so waking the root before the assignments below would leave the back button
    // without an action.
    root->SetActive(false);
    auto rect = root->AddComponent<RectTransform>();
    // Anchored to both top corners with a zero width delta, the strip is as wide as its canvas;
    // the top pivot makes its 110 units of height hang down from the edge.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, 110});
    header.root = root;

    if (withBackButton) {
        Ref<Text> label;
        // The caption is created empty and its text object handed back through the last argument;
        // SetHomeActionButtonSprite fills in icon and caption once both references are set.
        auto back = MakeButton("BackButton", root, {150, 80}, {-860, 0}, "", &label);
        auto picture = back->gameObject().AddComponent<TopHeaderBackButton>();
        picture->buttonImage = back->GetComponent<Image>();
        picture->label = label;
        picture->SetHomeActionButtonSprite();
        auto navigation = root->AddComponent<TopHeaderNavigationManager>();
        navigation->backButton = back;
        header.navigation = navigation;
    }

    auto profile = root->AddComponent<TopHeaderPlayerProfile>();
    header.profile = profile;
    auto avatar = MakeButton("AvatarButton", root, {150, 80}, {-690, 0}, ui::Key("PROFILE"));
    profile->levelText = Label("Level", root, {100, 60}, {-560, 10});
    auto bar = GameObject::Create("LevelProgress", root);
    Centred(bar, {160, 20}, {-440, -25});
    profile->levelProgress = bar->AddComponent<FillingProgressBar>();
    profile->levelProgress->progressBar = bar->AddComponent<Image>();
    profile->levelProgress->progressBar->SetType(ImageType::Filled);
    profile->levelProgress->progressBar->SetRaycastTarget(false);
    profile->levelTooltipButton = MakeButton("LevelInfoButton", root, {60, 60}, {-380, 10}, "?");
    profile->levelTooltip = MakeTooltip("LevelTooltip", root, {-480, -150});
    profile->coinsText = Label("Coins", root, {300, 80}, {-180, 0});
    profile->coinsEngineeringNotation = false;
    profile->tokensText = Label("Tokens", root, {250, 80}, {120, 0});
    // The scene's currency flights end at these counters.
    if (CurrencyAcquisitionAnimation::instanceExists()) {
        auto* flights = CurrencyAcquisitionAnimation::instance();
        flights->defaultDestinationPosition = profile->coinsText->GetComponent<RectTransform>();
        flights->alternativeDefaultDestinationPosition = profile->tokensText->GetComponent<RectTransform>();
    }
    profile->particlesUp = root->AddComponent<UiParticle>();
    profile->particlesDown = GameObject::Create("ParticlesDown", root)->AddComponent<UiParticle>();

    auto boostHolder = GameObject::Create("ExpBoost", root);
    Centred(boostHolder, {200, 90}, {350, 0});
    auto boost = boostHolder->AddComponent<ExpBoostView>();
    auto badge = GameObject::Create("Badge", boostHolder);
    Centred(badge, {200, 90});
    boost->badge = badge;
    Ref<Text> multiplier;
    boost->button = MakeButton("Multiplier", badge, {120, 60}, {-40, 10}, "", &multiplier);
    boost->multiplierText = multiplier;
    boost->remainTimeText = Label("RemainingTime", badge, {200, 30}, {0, -35});
    boost->multiplierAnimator = boostHolder->AddComponent<Animator>();
    boost->tooltip = MakeTooltip("BoostTooltip", root, {350, -150});
    // Hidden until TopHeaderController::SetUpExpBoost finds a running boost. The badge alone goes
    // inactive: its holder carries the view, the animator and the countdown, which must stay
    // active to bring it back.
    badge->SetActive(false);
    header.boost = boost;
    header.safe = BuildSafeButton(root, {60, 80}, {448, 0});

    auto controller = root->AddComponent<TopHeaderController>();
    controller->headerPlayerProfile = profile;
    controller->expBoostView = boost;
    controller->expBoostTimer = boostHolder->AddComponent<CountdownTimer>();
    controller->avatarButton = avatar;
    controller->storeButton = MakeButton("StoreButton", root, {160, 80}, {560, 0}, ui::Key("STORE"));
    AddStoreFreeBadge(controller->storeButton->gameObject().ref());
    // The lobby's owned loot boxes, under the store button.
    if (!withBackButton) header.lootBoxes = BuildLootBoxesEqButton(root, {160, 60}, {560, -90});
    controller->settingsButton = MakeButton("SettingsButton", root, {160, 80}, {720, 0}, ui::Key("SETTINGS"));
    header.controller = controller;

    // The button gets a container of its own because TopHeaderMenu puts a canvas on that container
    // to lift the button above the open panel.
    auto container = GameObject::Create("HamburgerContainer", root);
    Centred(container, {100, 80}, {870, 0});
    auto menu = root->AddComponent<TopHeaderMenu>();
    menu->hamburgerButtonContainer = container;
    menu->hamburgerButton = MakeButton("HamburgerButton", container, {100, 80}, {}, ui::Key("MENU"));
    auto panel = GameObject::Create("MenuPanel", root);
    Centred(panel, {340, 200}, {790, -160});
    panel->AddComponent<Image>();
    menu->menuCanvasGroup = panel->AddComponent<CanvasGroup>();
    // The returned items need not be kept, since the menu collects them from the panel's children.
    // Offsets of 45 and -45 with a height of 80 leave a gap of 10 between the two.
    MenuItem("LanguagesItem", panel, {0, 45}, ui::Key("LANGUAGES"), [] {
        if (WindowsSpawner::instanceExists()) WindowsSpawner::instance()->Languages();
    });
    MenuItem("SettingsItem", panel, {0, -45}, ui::Key("SETTINGS"), [] {
        if (WindowsSpawner::instanceExists()) WindowsSpawner::instance()->SettingsWindow();
    });
    header.menu = menu;

    root->SetActive(true);
    return header;
}

}  // namespace game
