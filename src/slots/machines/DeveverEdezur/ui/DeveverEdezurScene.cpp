/*
 * Builds the machine's scene on the common frame: the shared builder makes the parts, this code
 * adds the UI with its reel stops and diodes, and Finish receives the UI and the controller.
 */
#include "slots/machines/DeveverEdezur/ui/DeveverEdezurScene.h"

#include "slots/machines/DeveverEdezur/DeveverEdezuRlotController.h"
#include "slots/machines/DeveverEdezur/ui/DeveverEdezurSlotUI.h"
#include "slots/machines/common/SlotMachineScene.h"

namespace game {

namespace {
constexpr std::int32_t kFrameLights = 9;
}

void BuildDeveverEdezurScene() {
    SlotMachineSceneSettings settings{kDeveverEdezurSceneName, kDeveverEdezurConfigFile,
                              MachineConfigKind::Of<DeveverEdezurConfiguration>(),
                              DeveverEdezurConfiguration::FreeSpinsProvider};
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Stops before anything of this machine's own is added, since the UI and the diodes hang on
    // objects in the parts.
    if (!parts) return;
    auto ui = parts->uiObject->AddComponent<DeveverEdezurSlotUI>();
    ui->reelsAnimationController = parts->stops;
    ui->diodes = SevensSlotsMachineDiodes::Build(parts->screen, kFrameLights, platform::MakeClip("special_line_hit"));
    // The UI is passed to the services and so has to be made first. The free-spin provider stays
    // owned by the scene's assets.
    auto controller = std::make_unique<DeveverEdezuRlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                                    parts->Assets().freeSpinsProvider.get());
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
}

void RegisterDeveverEdezurScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kDeveverEdezurSceneName)) scenes.Register(kDeveverEdezurSceneName, BuildDeveverEdezurScene);
}

}  // namespace game
