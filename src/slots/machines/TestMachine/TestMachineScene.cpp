/*
 * Builds the test machine's scene from the common parts, adding its own UI, stop sequence and
 * controller between the builder's Begin and Finish.
 */
#include "slots/machines/TestMachine/TestMachineScene.h"

#include <memory>

#include "slots/machines/TestMachine/TestMachineController.h"
#include "slots/machines/TestMachine/TestMachineSlotUI.h"

namespace game {

void BuildTestMachineScene() {
    const SlotMachineSceneSettings settings{"TestMachine", "slots/test_machine.json", {}, "freeSpins"};
    // Failure to get the parts ends the build here, with no UI or controller created.
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    if (!parts) return;
    auto ui = parts->uiObject->AddComponent<TestMachineSlotUI>();
    ui->reelsAnimationController = parts->stops;
    // The free-spin provider is passed as a plain pointer the controller does not own; a null one
    // makes free spins draw from the base provider.
    auto controller = std::make_unique<TestMachineController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                              parts->Assets().freeSpinsProvider.get());
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
}

void RegisterTestMachineScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kTestMachineSceneName)) scenes.Register(kTestMachineSceneName, BuildTestMachineScene);
}

}  // namespace game
