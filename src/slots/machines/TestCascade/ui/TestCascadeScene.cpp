/*
 * Builds the cascade machine's scene between the common builder's Begin and Finish calls. Begin
 * takes the settings and yields the parts; the code then swaps in a destroyable symbol view, adds
 * the slot UI, hands it the falling stop sequence and the card-flip game, and creates the
 * controller. The UI has to exist before the controller, because the controller's services are
 * made from it.
 */
#include "slots/machines/TestCascade/ui/TestCascadeScene.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/TestCascade/TestCascadeController.h"
#include "slots/machines/TestCascade/ui/TestCascadeSlotUI.h"
#include "slots/machines/TestCascade/ui/TestCascadeSymbolView.h"
#include "slots/presentation/cardflip/CardFlipBonusGameTemplates.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

// The size is captured by value, so the template can make views long after this call has returned.
// Each view gets its own image and a destroy clip of the default length, which is also how long
// its fade takes.
platform::Template<KVSlotSymbolView> DestroyableSymbolView(platform::Vector2 size) {
    return platform::Template<KVSlotSymbolView>::Of<TestCascadeSymbolView>([size](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("Symbol", parent);
        auto rect = object->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetPivot({0.5f, 0.0f});
        auto view = object->AddComponent<TestCascadeSymbolView>();
        view->symbolImage = object->AddComponent<platform::Image>();
        view->destroyAnimationClip = platform::AnimationClip{"Destroy", TestCascadeSymbolView::DefaultDestroyTime};
        return view;
    });
}

}  // namespace

void BuildTestCascadeScene() {
    static const auto kind = MachineConfigKind::Of<TestCascadeConfiguration>();
    SlotMachineSceneSettings settings{"TestCascade", "slots/test_cascade.json", kind, {}};
    settings.symbolSize = {180, 150};
    settings.fallingReels = true;
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Without parts there is nothing to attach to, so the build ends before any UI or controller
    // is made.
    if (!parts) return;
    parts->wiring->symbolView = DestroyableSymbolView(settings.symbolSize);
    auto ui = parts->uiObject->AddComponent<TestCascadeSlotUI>();
    ui->reelsAnimationController = parts->fallingStops;
    // The cast checks nothing at run time: it relies on the settings having named
    // TestCascadeConfiguration as the kind to load.
    const auto& config = static_cast<const TestCascadeConfiguration&>(*parts->Assets().data.config);
    ui->cardFlipBonusGame = BuildCardFlipBonusGame(parts->canvas, config.cardFlipBonusGame, CardFlipBonusGameRewardType::BET_MULTIPLIER);
    auto controller = std::make_unique<TestCascadeController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                              platform::Engine::Current().Service<platform::Random>());
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
}

void RegisterTestCascadeScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kTestCascadeSceneName)) scenes.Register(kTestCascadeSceneName, BuildTestCascadeScene);
}

}  // namespace game
