/*
 * Assembles the interface tree and the builders for its windows. BuildUiRoot creates one root with
 * a canvas layer each for windows, currency flights, dialogs, critical errors and the input cover,
 * attaches the spawners and gives them templates; the loading screen gets a root of its own. A
 * template wraps a function that takes a parent and returns a finished window. The tree and the
 * window templates here follow one order: create the object inactive, add components, set their
 * fields, activate it last, because waking components read those fields.
 */
#include "ui/windows/UiRoot.h"

#include <string>

#include "foundation/SingletonScope.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "ui/animations/CurrencyAcquisitionAnimation.h"
#include "ui/dialogs/DialogsSpawner.h"
#include "ui/languages/LanguageRow.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/apprate/AppRateTemplates.h"
#include "ui/rewards/RewardsTemplates.h"
#include "ui/settings/SettingsTemplates.h"
#include "ui/windows/InputManager.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;
using ui::Centred;
using ui::Label;
using ui::MakeButton;
using ui::Shade;
using ui::Stretch;
using ui::WindowObject;

namespace {

// ---- Building blocks --------------------------------------------------------------------------

Ref<GameObject> Child(const std::string& name, const Ref<GameObject>& parent) { return GameObject::Create(name, parent); }

// Each layer sorts by its own order rather than by its place under the root canvas, and carries
// its own raycaster so that its canvas can receive touches.
Ref<GameObject> Layer(const std::string& name, const Ref<GameObject>& parent, int order) {
    auto o = Child(name, parent);
    Stretch(o);
    auto canvas = o->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    o->AddComponent<GraphicRaycaster>();
    return o;
}

void CloseOnClick(const Ref<Button>& button, const Ref<BaseWindowScript>& window) {
    // The subscription is tied to the window, so it ends with it. CloseWindow ignores the click
    // while closing is locked or an exit already runs.
    button->onClick()
        .Subscribe([window](Unit) {
            if (window) window->CloseWindow();
        })
        .AddTo(*window);
}

// ---- Window templates -------------------------------------------------------------------------

Ref<LanguageRow> AddLanguageRow(const Ref<GameObject>& panel, Language language, const std::string& name,
                                Vector2 offset) {
    auto button = MakeButton("Row_" + LanguageName(language), panel, {700, 120}, offset);
    auto& o = button->gameObject();
    auto flag = Child("Flag", o.ref());
    // The row is 700 wide, so its left edge is at -350; a flag 100 wide centred at -270 covers
    // -320 to -220, which leaves a margin of 30.
    Centred(flag, {100, 70}, {-270, 0});
    auto flagImage = flag->AddComponent<Image>();
    flagImage->SetRaycastTarget(false);
    auto row = o.AddComponent<LanguageRow>();
    row->languageFlag = "flag_" + LanguageName(language);
    row->languageName = name;
    row->language = language;
    row->languageImage = flagImage;
    // Relies on MakeButton naming its text child "Label"; another name there would make this
    // lookup fail.
    row->languageText = o.FindChild("Label")->GetComponent<Text>();
    row->button = button;
    return row;
}

Template<BaseWindowScript> LanguagesWindowTemplate() {
    return Template<BaseWindowScript>::Of<BaseWindowScript>([](const Ref<GameObject>& parent) {
        auto root = WindowObject("LanguagesWindow", parent);
        Shade(root, {0, 0, 0, 0.6f});
        auto panel = Child("Panel", root);
        auto panelRect = Centred(panel, {900, 600});
        panel->AddComponent<Image>();
        auto english = AddLanguageRow(panel, Language::en, "English", {0, 90});
        auto polish = AddLanguageRow(panel, Language::pl, "Polski", {0, -60});
        // Half the panel is 450 by 300, so an 80 by 80 button at (410, 260) sits flush in the top
        // right corner.
        auto close = MakeButton("CloseButton", panel, {80, 80}, {410, 260}, "X");
        auto window = root->AddComponent<BaseWindowScript>();
        // The rows exist before the window component, so they get their reference to it here,
        // while the tree is still inactive.
        english->window = window;
        polish->window = window;
        // Must be set before activation: Awake fetches the camera for ANCHORED, and OnEnable
        // starts the entry, which moves and scales contentWindow.
        window->windowAnimationType = BaseWindowScript::WindowAnimationType::ANCHORED;
        window->contentWindow = panelRect;
        CloseOnClick(close, window);
        root->SetActive(true);
        return window;
    });
}

Template<DialogWindow> DialogTemplate() {
    return Template<DialogWindow>::Of<DialogWindow>([](const Ref<GameObject>& parent) {
        auto root = WindowObject("DialogWindow", parent);
        auto background = Child("Background", root);
        Stretch(background);
        background->AddComponent<Image>()->SetColor({0, 0, 0, 0.6f});
        // Makes a touch outside the panel close the dialog. The panel is a later sibling with an
        // image of its own, which takes the touches inside.
        auto backgroundButton = background->AddComponent<Button>();
        auto panel = Child("Panel", root);
        auto panelRect = Centred(panel, {1000, 600});
        panel->AddComponent<Image>();
        auto window = root->AddComponent<DialogWindow>();
        window->windowAnimationType = BaseWindowScript::WindowAnimationType::FADE;
        window->contentWindow = panelRect;
        window->titleText = Label("Title", panel, {900, 80}, {0, 230});
        window->messageText = Label("Message", panel, {900, 300}, {0, 40});
        // The last argument stores the button's text child in the window, so the texts left empty
        // here can be set per dialog. Positive and negative cover -350 to -50 and 50 to 350;
        // neutral covers -150 to 150 and so overlaps both.
        window->positiveButton = MakeButton("PositiveButton", panel, {300, 100}, {-200, -210}, "", &window->positiveButtonText);
        window->negativeButton = MakeButton("NegativeButton", panel, {300, 100}, {200, -210}, "", &window->negativeButtonText);
        window->neutralButton = MakeButton("NeutralButton", panel, {300, 100}, {0, -210}, "", &window->neutralButtonText);
        window->closeButton = MakeButton("CloseButton", panel, {80, 80}, {460, 260}, "X");
        window->backgroundButton = backgroundButton;
        CloseOnClick(window->closeButton, window);
        CloseOnClick(backgroundButton, window);
        root->SetActive(true);
        return window;
    });
}

Template<ConnectionErrorWindow> CriticalErrorTemplate() {
    // The template is typed by ConnectionErrorWindow but builds a CriticalErrorWindow. Nothing
    // here subscribes a close to the shade or the button, unlike in the dialog.
    return Template<ConnectionErrorWindow>::Of<CriticalErrorWindow>([](const Ref<GameObject>& parent) {
        auto root = WindowObject("CriticalErrorWindow", parent);
        Shade(root, {0, 0, 0, 0.8f});
        auto panel = Child("Panel", root);
        auto panelRect = Centred(panel, {1000, 500});
        panel->AddComponent<Image>();
        auto window = root->AddComponent<CriticalErrorWindow>();
        window->windowAnimationType = BaseWindowScript::WindowAnimationType::FADE;
        window->contentWindow = panelRect;
        window->message = Label("Message", panel, {900, 300}, {0, 60});
        window->reconnectButton = MakeButton("ReconnectButton", panel, {300, 100}, {0, -170}, "Ok");
        root->SetActive(true);
        return window;
    });
}

Template<LoadingScreenUI> NormalLoadingScreenTemplate() {
    return Template<LoadingScreenUI>::Of<LoadingScreenUI>([](const Ref<GameObject>& parent) {
        auto root = Child("LoadingScreen", parent);
        // Built without WindowObject, so it has to be made inactive here before LoadingScreenUI is
        // added and given its bar and text.
        root->SetActive(false);
        Stretch(root);
        root->AddComponent<Image>()->SetSprite("loading_screen");
        auto bar = Child("ProgressBar", root);
        Centred(bar, {1200, 40}, {0, -400});
        auto fill = bar->AddComponent<Image>();
        fill->SetType(ImageType::Filled);
        fill->SetFillAmount(0);
        auto ui = root->AddComponent<LoadingScreenUI>();
        ui->progressBarObject = bar;
        ui->progressBarImage = fill;
        ui->versionText = Label("Version", root, {600, 50}, {620, -500});
        root->SetActive(true);
        return ui;
    });
}

Template<RectTransform> DimmingLoadingScreenTemplate() {
    return Template<RectTransform>::Of<RectTransform>([](const Ref<GameObject>& parent) {
        auto root = Child("DimmingLoadingScreen", parent);
        auto rect = Stretch(root);
        root->AddComponent<Image>()->SetColor({0, 0, 0, 0.6f});
        return rect;
    });
}

// ---- Layers -----------------------------------------------------------------------------------

Ref<GameObject> BuildLoadingScreenRoot() {
    // A loading screen root that already exists is reused, so building the interface again does
    // not create a second one.
    if (LoadingScreenManager::instanceExists()) return LoadingScreenManager::instance()->gameObject().ref();
    auto root = GameObject::Create("LoadingScreenRoot");
    root->SetActive(false);
    root->AddComponent<SingletonScope>();
    Stretch(root);
    root->AddComponent<Canvas>()->SetSortingOrder(UiRoot::kLoadingScreenOrder);
    root->AddComponent<GraphicRaycaster>();
    auto container = Child("Container", root);
    Stretch(container);
    auto manager = root->AddComponent<LoadingScreenManager>();
    manager->loadingScreenContainer = container->AddComponent<CanvasGroup>();
    manager->loadingScreen = NormalLoadingScreenTemplate();
    manager->dimmingLoadingScreen = DimmingLoadingScreenTemplate();
    root->SetActive(true);
    return root;
}

}  // namespace

UiRoot BuildUiRoot() {
    UiRoot ui;
    auto root = GameObject::Create("UI");
    // Keeps the spawners and managers asleep until their templates, containers and cover image are
    // in place.
    root->SetActive(false);
    Stretch(root);
    ui.canvas = root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    root->AddComponent<NavigationManager>();

    ui.windows = Layer("Windows", root, UiRoot::kWindowsOrder);
    auto windows = ui.windows->AddComponent<WindowsSpawner>();
    windows->languageWindow = LanguagesWindowTemplate();
    windows->rewardsWindow = RewardsWindowTemplate();
    windows->allRewardsDialog = AllRewardsDialogTemplate();
    windows->settingsWindow = SettingsWindowTemplate();
    windows->gameSettingsWindow = GameSettingsWindowTemplate();
    windows->notificationsSettingsWindow = NotificationsSettingsWindowTemplate();
    windows->deleteAccountWindow = DeleteAccountWindowTemplate();
    windows->gameReviewDialogWindow = AppRateDialogWindowTemplate();

    BuildCurrencyFlights(Layer("CurrencyFlights", root, UiRoot::kCurrencyFlightsOrder));

    ui.dialogs = Layer("Dialogs", root, UiRoot::kDialogsOrder);
    ui.criticalErrors = Layer("CriticalErrors", root, UiRoot::kCriticalErrorOrder);
    auto dialogs = ui.dialogs->AddComponent<DialogsSpawner>();
    dialogs->smallPopupWindow = DialogTemplate();
    dialogs->criticalError = CriticalErrorTemplate();
    // Critical errors get a layer apart from the dialogs, though the same spawner serves both;
    // Layer's Stretch added the rectangle fetched here.
    dialogs->criticalErrorContainer = ui.criticalErrors->GetComponent<RectTransform>();

    ui.inputCover = Layer("InputCover", root, UiRoot::kInputCoverOrder);
    auto cover = Child("Cover", ui.inputCover);
    Stretch(cover);
    auto coverImage = cover->AddComponent<Image>();
    // Fully transparent, yet still an image that takes touches, so input is blocked without
    // anything being seen.
    coverImage->SetColor(Color::clear());
    ui.inputCover->AddComponent<InputManager>(coverImage);

    root->SetActive(true);
    // Created without a parent, so it stands beside the UI root and does not go inactive or away
    // with it.
    ui.loadingScreen = BuildLoadingScreenRoot();
    return ui;
}

}  // namespace game
