/*
 * Builds the one scene that stands behind both start-up names and registers it together with the
 * UI scenes. The builder first makes sure the long-lived managers exist, then the UI root, then
 * the start-up and sign-in objects. Groups whose components point at each other are put together
 * on inactive objects and switched on once their fields are filled, so the order of creation,
 * wiring and activation matters throughout.
 */
#include "startup/scenes/StartupScenes.h"

#include "foundation/SingletonScope.h"
#include "foundation/i18n/I18n.h"
#include "foundation/remote/RemoteConfig.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "startup/auth/AuthController.h"
#include "startup/auth/LoginController.h"
#include "startup/init/GameInitializationController.h"
#include "startup/init/ServerWarningPanel.h"
#include "startup/init/ZrvFacebookButton.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/UiScenes.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/UiRoot.h"

namespace game {

using namespace platform;
using ui::Centred;
using ui::Label;
using ui::MakeButton;

// The session controller stands for the whole set: once it exists, nothing here runs again. The
// other two managers are checked one by one, because either may exist before the session does.
void EnsurePersistentManagers() {
    if (AuthController::instanceExists()) return;
    auto root = GameObject::Create("PersistentManagers");
    // The root stays inactive while its children are added, so no manager becomes active before
    // the last one is in place.
    root->SetActive(false);
    root->AddComponent<SingletonScope>();
    if (!I18n::instanceExists()) GameObject::Create("I18n", root)->AddComponent<I18n>();
    if (!RemoteConfig::instanceExists()) GameObject::Create("RemoteConfig", root)->AddComponent<RemoteConfig>();
    GameObject::Create("AuthController", root)->AddComponent<AuthController>();
    root->SetActive(true);
}

Template<GDPRWindow> GDPRWindowTemplate() {
    return Template<GDPRWindow>::Of<GDPRWindow>([](const Ref<GameObject>& parent) {
        auto root = GameObject::Create("GDPRWindow", parent);
        // Inactive until the window's fields below are set; the window must not start with its
        // panel, text or button missing.
        root->SetActive(false);
        auto rt = root->AddComponent<RectTransform>();
        // Anchors at the parent's opposite corners with no extra size make the root cover the
        // whole parent, while the panel inside keeps its fixed size.
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        root->AddComponent<CanvasGroup>();
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = Centred(panel, {1100, 700});
        panel->AddComponent<Image>();
        auto window = root->AddComponent<GDPRWindow>();
        window->windowAnimationType = BaseWindowScript::WindowAnimationType::FADE;
        window->contentWindow = panelRect;
        window->messageText = Label("Message", panel, {1000, 400}, {0, 80}, "");
        window->acceptButton = MakeButton("AcceptButton", panel, {600, 110}, {0, -240}, ui::Key("ACCEPT"));
        root->SetActive(true);
        return window;
    });
}

void BuildStartupScene() {
    EnsurePersistentManagers();
    auto ui = BuildUiRoot();

    auto init = GameObject::Create("GameInitialization");
    init->SetActive(false);
    auto gdpr = init->AddComponent<GDPRController>();
    // Only the recipe is stored here; no window object is made until the template is used.
    gdpr->_gdprWindow = GDPRWindowTemplate();
    // The consent controller is added first because the initialization controller holds a
    // reference to it.
    init->AddComponent<GameInitializationController>()->gdprWindowController = gdpr;

    auto screen = GameObject::Create("LoginScreen", ui.canvas->gameObject().ref());
    screen->AddComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    auto flows = GameObject::Create("SignInFlows");
    auto login = GameObject::Create("Login");
    login->SetActive(false);
    auto controller = login->AddComponent<LoginController>();
    controller->guestSignInProviderFlow = flows->AddComponent<GuestSignInFlow>();
    controller->facebookSignInProviderFlow = flows->AddComponent<FacebookSignInFlow>();
    controller->appleSignInProviderFlow = flows->AddComponent<AppleSignInFlow>();
    controller->googlePlayGamesSignInProviderFlow = flows->AddComponent<GooglePlayGamesSignInFlow>();
    // The four sign-in buttons are 110 high and their centres lie 140 apart (180, 40, -100, -240),
    // which leaves gaps of 30. A new button has to keep to that step or move the others.
    controller->guestLoginButton = MakeButton("GuestButton", screen, {600, 110}, {0, 180}, ui::Key("SIGN_IN_GUEST"));
    controller->fbLoginButton = MakeButton("FacebookButton", screen, {600, 110}, {0, 40}, ui::Key("SIGN_IN_FACEBOOK"));
    controller->appleLoginButton = MakeButton("AppleButton", screen, {600, 110}, {0, -100}, ui::Key("SIGN_IN_APPLE"));
    controller->gpgLoginButton = MakeButton("GooglePlayGamesButton", screen, {600, 110}, {0, -240}, ui::Key("SIGN_IN_GOOGLE_PLAY_GAMES"));
    MakeButton("SocialPageButton", screen, {400, 90}, {0, -380}, ui::Key("SOCIAL_PAGE"))
        ->gameObject()
        .AddComponent<ZrvFacebookButton>();
    // Hidden until something shows a server's warning.
    auto warning = GameObject::Create("ServerWarningPanel", screen);
    warning->SetActive(false);
    Centred(warning, {1400, 120}, {0, 400});
    warning->AddComponent<Image>();
    warning->AddComponent<ServerWarningPanel>()->serverWarningMessageText = Label("Message", warning, {1300, 100}, {0, 0});

    // Both objects are switched on last, when all references above are set, and initialization
    // goes before sign-in.
    init->SetActive(true);
    login->SetActive(true);
}

void RegisterStartupScenes(SceneManager& scenes) {
    scenes.Register(kFirstSceneName, BuildStartupScene);
    scenes.Register(kLoginSceneName, BuildStartupScene);
    RegisterUiScenes(scenes);
}

}  // namespace game
