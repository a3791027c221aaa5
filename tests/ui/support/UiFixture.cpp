/*
 * Builds the world an interface test runs in and offers the helpers that drive it. The constructor
 * points the engine's services at the data folder and a temporary one, clears the static game
 * state, then registers and loads the lobby, whose builder fills in the interface root and the
 * scene button. Taps enter through the event system and are followed by a frame, and clicks on the
 * scene button are read back from a shared counter. Services and state must be in place before the
 * scene loads, since scene objects may read them as they start.
 */
#include "ui/support/UiFixture.h"

#include <fstream>

#include "foundation/AccessToken.h"
#include "foundation/GameData.h"
#include "foundation/config/BuildInfo.h"
#include "foundation/config/ServerConfigManager.h"
#include "foundation/i18n/I18n.h"
#include "platform/services/Device.h"
#include "platform/services/Preferences.h"
#include "platform/services/Resources.h"
#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/toolkit/CanvasGroup.h"
#include "ui/navigation/UiScenes.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace uitest {

using namespace platform;
using game::ui::Centred;
using game::ui::MakeButton;
using game::ui::Stretch;


UiFixture::UiFixture() {
    auto& engine = frames.engine();
    auto& resources = engine.Service<Resources>();
    resources.SetRoot(KV_DATA_DIR);
    // WriteBuildInfo puts its file in this same temporary folder, so the overlay has to be set
    // before the build description is read.
    resources.SetOverlay(dir.path());
    engine.SetService(std::make_shared<Preferences>(dir.path() / "prefs.json"));
    engine.Service<Device>().SetSystemLanguage("English");
    game::GameData::Reset();
    game::ServerConfigManager::Reset();
    game::AccessToken::Clear();
    WriteBuildInfo(false);
    EventSystem::current();

    // The localisation outlives the test's scene changes, as the game's persistent managers do.
    auto i18n = GameObject::Create("I18n");
    i18n->DontDestroyOnLoad();
    i18n->AddComponent<game::I18n>();

    auto& scenes = engine.scenes();
    // The builder runs again at every load of "Lobby", so `ui` and `sceneButton` refer to the
    // objects of the latest load.
    scenes.Register("Lobby", [this] {
        ui = game::BuildUiRoot();
        auto scene = GameObject::Create("SceneUI");
        Stretch(scene);
        scene->AddComponent<Canvas>();
        scene->AddComponent<GraphicRaycaster>();
        sceneButton = MakeButton("SceneButton", scene, {200, 100}, {-760, -390});
        // The handler holds its own share of the counter, not the fixture, so the count stays
        // valid as long as the button does and carries on across reloads.
        sceneButton->onClick().Subscribe([clicks = sceneClicks](Unit) { ++*clicks; });
    });
    game::RegisterUiScenes(scenes);
    scenes.LoadScene("Lobby");
    frames.Tick(2);
}

// This body runs before the members are destroyed, so the resets happen while the engine and the
// temporary folder still exist.
UiFixture::~UiFixture() {
    game::GameData::Reset();
    game::BuildInfo::Reset();
    game::ServerConfigManager::Reset();
    game::AccessToken::Clear();
}

void UiFixture::WriteBuildInfo(bool development) {
    game::BuildInfo::Reset();
    // The stream is a temporary that closes at the end of the statement, so the file is completely
    // written when the method returns.
    std::ofstream(dir.path() / "build_info.json")
        << R"({"versionCode":142,"versionName":"1.4.2","restUrl":"http://127.0.0.1:1","betsUrl":"ws://127.0.0.1:1",)"
        << R"("chatUrl":"ws://127.0.0.1:1","isDevelopmentEnvironment":)" << (development ? "true" : "false")
        << R"(,"buildTime":"2026-12-27 12:00:00"})";
}

Template<game::BaseWindowScript> UiFixture::TestWindowTemplate(game::BaseWindowScript::WindowAnimationType type) {
    return Template<game::BaseWindowScript>::Of<TestWindow>([type](const Ref<GameObject>& parent) {
        auto root = GameObject::Create("TestWindow", parent);
        // The window is assembled inactive and switched on last, so its animation type, content
        // panel and button are set before it becomes active.
        root->SetActive(false);
        Stretch(root);
        root->AddComponent<CanvasGroup>();
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = Centred(panel, {400, 300});
        panel->AddComponent<Image>();
        auto window = root->AddComponent<TestWindow>();
        window->windowAnimationType = type;
        window->contentWindow = panelRect;
        window->panelButton = MakeButton("PanelButton", panel, {200, 100}, {});
        root->SetActive(true);
        return window;
    });
}

Ref<TestWindow> UiFixture::OpenTestWindow(game::BaseWindowScript::WindowAnimationType type) {
    auto window = game::WindowsSpawner::instance()->OpenWindow(TestWindowTemplate(type));
    // Gives an empty reference when the opened window is already gone or is not a TestWindow.
    return Ref<TestWindow>(std::dynamic_pointer_cast<TestWindow>(window.weak().lock()));
}

void UiFixture::Tap(const GameObject& object) { TapAt(CentreOf(object)); }

void UiFixture::TapAt(Vector2 point) {
    EventSystem::current().Tap(point);
    frames.Tick();
}

bool UiFixture::SceneButtonClicks() {
    // Compares against the count just before the tap, so clicks from earlier in the test do not
    // matter.
    const int before = *sceneClicks;
    Tap(sceneButton->gameObject());
    return *sceneClicks > before;
}

Vector2 UiFixture::CentreOf(const GameObject& object) {
    auto rt = object.GetComponent<RectTransform>();
    // An object without a RectTransform yields a default point, and Tap would then press there.
    return rt ? rt->WorldRect().center() : Vector2{};
}

// A missing button or label comes back as a readable placeholder, so a failed comparison shows
// which of the two was absent.
std::string UiFixture::LabelOf(const Ref<Button>& button) {
    if (!button) return "<no button>";
    auto label = button->gameObject().FindChild("Label");
    auto text = label ? label->GetComponent<Text>() : Ref<Text>();
    return text ? text->text() : "<no label>";
}

}  // namespace uitest
