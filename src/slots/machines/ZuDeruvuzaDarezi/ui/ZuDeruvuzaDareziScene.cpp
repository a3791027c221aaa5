#include "slots/machines/ZuDeruvuzaDarezi/ui/ZuDeruvuzaDareziScene.h"

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "slots/machines/ZuDeruvuzaDarezi/ZuDeruvuzaDareziSlotController.h"
#include "slots/machines/ZuDeruvuzaDarezi/ui/ZuDeruvuzaDareziSlotUI.h"
#include "slots/machines/common/SlotMachineScene.h"

namespace game {

void BuildZuDeruvuzaDareziScene() {
    SlotMachineSceneSettings settings{kZuDeruvuzaDareziSceneName, kZuDeruvuzaDareziConfigFile,
                                      MachineConfigKind::Of<ZuDeruvuzaDareziConfiguration>(),
                                      ZuDeruvuzaDareziConfiguration::FreeSpinsProvider};
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    if (!parts) return;
    auto ui = parts->uiObject->AddComponent<ZuDeruvuzaDareziSlotUI>();
    ui->reelsAnimationController = parts->stops;
    auto controller = std::make_unique<ZuDeruvuzaDareziSlotController>(
        SlotMachineSceneBuilder::Services(*parts, *ui), parts->Assets().freeSpinsProvider.get(),
        platform::Engine::Current().Service<platform::Random>());
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
}

void RegisterZuDeruvuzaDareziScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kZuDeruvuzaDareziSceneName))
        scenes.Register(kZuDeruvuzaDareziSceneName, BuildZuDeruvuzaDareziScene);
}

}  // namespace game
