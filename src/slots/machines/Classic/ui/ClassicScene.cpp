/*
 * Assembles the scene in code: the common builder opens the machine frame, this code adds the
 * lights, the UI and the controller, and the builder's Finish receives them. The UI component is
 * created first because the controller's services are made from it. The tutorial's symbols
 * provider has to be stored in the assets before the controller is built, since the controller is
 * given its raw pointer.
 */
#include "slots/machines/Classic/ui/ClassicScene.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/Classic/ClassicSlotSlotController.h"
#include "slots/machines/Classic/ui/ClassicSlotSlotUI.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

constexpr std::int32_t kSideLights = 6;
constexpr float kLampSize = 50;
// Measured from centre to centre: lamps 50 high at a spacing of 90 leave a gap of 40.
constexpr float kLampSpacing = 90;
constexpr float kColumnX = 420;

Ref<SlotClassicMachineScreenLight> Lamp(const Ref<GameObject>& parent, const std::string& name, float x, float y) {
    auto object = GameObject::Create(name, parent);
    auto rect = object->AddComponent<platform::RectTransform>();
    rect->SetSizeDelta({kLampSize, kLampSize});
    rect->SetAnchoredPosition({x, y});
    auto image = object->AddComponent<platform::Image>();
    // The alpha of 0 is what makes the lamp off, as the lamp reads its state from this picture's
    // opacity.
    image->SetColor({1, 0.9f, 0.4f, 0});  // off
    auto lamp = object->AddComponent<SlotClassicMachineScreenLight>();
    lamp->lightOnImage = image;
    return lamp;
}

Ref<SlotClassicMachineScreenLightAnim> SideLights(const Ref<GameObject>& parent) {
    auto object = GameObject::Create("SideLights", parent);
    ui::Stretch(object);
    auto lights = object->AddComponent<SlotClassicMachineScreenLightAnim>();
    for (std::int32_t i = 0; i < kSideLights; ++i) {
        // Centres the column around 0. With six lamps the middle index is 2.5, so lamp 0 sits at
        // 2.5 * 90 = 225 and lamp 5 at -225. The cast to float comes before the halving; an
        // integer division would give 2 and move the column off centre.
        const float y = (static_cast<float>(kSideLights - 1) / 2 - static_cast<float>(i)) * kLampSpacing;
        // Both lamps of a row are added in the same pass, which keeps equal indexes at equal
        // heights; the light show pairs the columns by index.
        lights->leftLights.push_back(Lamp(object, "Left_" + std::to_string(i), -kColumnX, y));
        lights->rightLights.push_back(Lamp(object, "Right_" + std::to_string(i), kColumnX, y));
    }
    return lights;
}

Ref<FlashingAnimation> BackgroundLights(const Ref<GameObject>& parent) {
    auto object = GameObject::Create("BackgroundLights", parent);
    ui::Stretch(object);
    auto image = object->AddComponent<platform::Image>();
    // Starts fully transparent, matching the minimum alpha below, so the glow stays unseen until
    // the flashing is started.
    image->SetColor({1, 1, 1, 0});
    // A glow over the whole screen: touches go through it to the effects and their buttons.
    image->SetRaycastTarget(false);
    auto flashing = object->AddComponent<FlashingAnimation>();
    flashing->image = image;
    flashing->minAlphaValue = 0;
    flashing->maxAlphaValue = 0.8f;
    return flashing;
}

}  // namespace

void BuildClassicScene() {
    SlotMachineSceneSettings settings{kClassicSceneName, kClassicConfigFile, MachineConfigKind::Of<ClassicSlotConfiguration>(), ""};
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Without parts there is nothing to attach to, so the build ends before any of the machine's
    // own objects are created.
    if (!parts) return;
    auto ui = parts->uiObject->AddComponent<ClassicSlotSlotUI>();
    ui->reelsAnimationController = parts->stops;
    ui->backgroundLightsFlashingAnim = BackgroundLights(parts->screen);
    ui->machineScreenLightAnim = SideLights(parts->screen);
    ui->featureHitSound = platform::MakeClip("classic_feature_hit");
    // The first-game tutorial's four scripted spins, checked against the machine when it was loaded.
    auto& assets = parts->Assets();
    // Skipped for another kind of configuration. The controller can be built with a null provider
    // and refuses it only when a tutorial round is played.
    if (const auto* classic = dynamic_cast<const ClassicSlotConfiguration*>(assets.data.config.get()))
        assets.tutorialSymbols = std::make_unique<GameTutorialSymbolsProvider>(*classic, classic->preparedSymbolsIndexes);
    // The controller keeps plain pointers to the tutorial and its symbols provider, both held by
    // the assets, so the assets must outlive it.
    auto controller = std::make_unique<ClassicSlotSlotController>(
        SlotMachineSceneBuilder::Services(*parts, *ui), platform::Engine::Current().Service<platform::Random>(),
        ClassicGameTutorial{&assets.tutorial, assets.tutorialSymbols.get()});
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
}

void RegisterClassicScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kClassicSceneName)) scenes.Register(kClassicSceneName, BuildClassicScene);
}

}  // namespace game
