/*
 * Assembles the machine's scene from the shared builder's parts. The UI component is added first
 * and given the stop animation, the overlays and the shop window; the controller then takes
 * services that include that UI, and both go to Finish together. Overlays and the shop window are
 * handed over as templates, functions that build their objects under whatever parent they are
 * given.
 */
#include "slots/machines/Quillon/ui/QuillonScene.h"

#include <string>

#include "foundation/i18n/I18n.h"
#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "slots/machines/Quillon/QuillonSlotController.h"
#include "slots/machines/Quillon/ui/QuillonSlotUI.h"
#include "slots/machines/common/JackpotValueText.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

// The lambda captures name and title by value because the template outlives this call. The name
// also forms the title object's name and the clip: "mini_jackpot" gives "mini_jackpotTitle" and
// "quillon_mini_jackpot".
platform::Template<KvSlotEffect> JackpotOverlay(const std::string& name, const std::string& title) {
    return platform::Template<KvSlotEffect>::Of<KvSlotEffect>([name, title](const Ref<GameObject>& parent) {
        auto object = GameObject::Create(name, parent);
        ui::Stretch(object);
        ui::Label(name + "Title", object, {900, 200}, {}, title);
        auto effect = object->AddComponent<KvSlotEffect>();
        effect->canvasGroup = object->AddComponent<platform::CanvasGroup>();
        effect->sound = platform::MakeClip("quillon_" + name);
        effect->customAnimationTime = 3;
        return effect;
    });
}

platform::Template<QuillonShopWindow> ShopWindow() {
    return platform::Template<QuillonShopWindow>::Of<QuillonShopWindow>([](const Ref<GameObject>& parent) {
        auto root = ui::WindowObject("QuillonShopWindow", parent);
        ui::Shade(root, {0, 0, 0, 0.6f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = ui::Centred(panel, {900, 600});
        panel->AddComponent<platform::Image>();
        auto window = root->AddComponent<QuillonShopWindow>();
        window->windowAnimationType = BaseWindowScript::WindowAnimationType::SIMPLE;
        // The content is the panel alone, while the window component sits on the root, so the
        // shade is not part of the content.
        window->contentWindow = panelRect;
        ui::Label("Title", panel, {700, 100}, {0, 200}, ui::Key("QUILLON_SHOP_TITLE"));
        window->visitButton = ui::MakeButton("Visit", panel, {360, 120}, {0, -150}, ui::Key("QUILLON_SHOP_VISIT"));
        auto close = ui::MakeButton("Close", panel, {80, 80}, {400, 250}, "X");
        // The handler holds a plain pointer to the window, so the subscription is tied to that
        // window with AddTo and must not outlive it.
        close->onClick().Subscribe([w = window.get()](platform::Unit) { w->CloseWindow(); }).AddTo(*window);
        root->SetActive(true);
        return window;
    });
}

}  // namespace

void BuildQuillonScene() {
    SlotMachineSceneSettings settings{kQuillonSceneName, kQuillonConfigFile, MachineConfigKind::Of<QuillonConfiguration>(), ""};
    settings.symbolSize = {170, 170};
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Begin can yield no parts; the scene then gets no UI and no controller.
    if (!parts) return;
    auto ui = parts->uiObject->AddComponent<QuillonSlotUI>();
    ui->reelsAnimationController = parts->stops;
    ui->jackpotEffect = JackpotOverlay("jackpot", "JACKPOT");
    ui->miniJackpotEffect = JackpotOverlay("mini_jackpot", "MINI JACKPOT");
    ui->quillonShopWindow = ShopWindow();
    ui->quillonStoreButton = ui::MakeButton("QuillonShopButton", parts->screen, {200, 100}, {560, 330},
                                            ui::Key("QUILLON_SHOP"));
    // The services are made from the UI as well as the parts, so the UI component has to exist
    // before this line.
    auto controller = std::make_unique<QuillonSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                              platform::Engine::Current().Service<platform::Random>());
    controller->miniJackpotValueText = BuildJackpotValueText(parts->screen, "MiniJackpot", "MINI", {-300, 330});
    controller->jackpotValueText = BuildJackpotValueText(parts->screen, "Jackpot", "JACKPOT", {150, 330});
    // The controller is moved away here, so its two jackpot texts must be set before this call.
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
}

void RegisterQuillonScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kQuillonSceneName)) scenes.Register(kQuillonSceneName, BuildQuillonScene);
}

}  // namespace game
