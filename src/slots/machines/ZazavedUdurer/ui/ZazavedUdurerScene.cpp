/*
 * Registers a builder that assembles the scene in a fixed order: the common frame, the UI with its
 * stop sequence and lights, then the controller, and a last step that joins them.
 */
#include "slots/machines/ZazavedUdurer/ui/ZazavedUdurerScene.h"

#include "slots/machines/common/SlotMachineScene.h"
#include "slots/machines/ZazavedUdurer/ZazavedUdurerSlotController.h"
#include "slots/machines/ZazavedUdurer/ui/ZazavedUdurerSlotUI.h"

namespace game {

namespace {
constexpr std::int32_t kFrameLights = 9;
}

void BuildZazavedUdurerScene() {
    SlotMachineSceneSettings settings{kZazavedUdurerSceneName, kZazavedUdurerConfigFile,
                              MachineConfigKind::Of<ZazavedUdurerConfiguration>(), ""};
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Without a frame nothing more is built, and no UI or controller is created.
    if (!parts) return;
    auto ui = parts->uiObject->AddComponent<ZazavedUdurerSlotUI>();
    // This has to be set before the UI's Awake runs, which initialises the stop sequence only if
    // it finds one.
    ui->reelsAnimationController = parts->stops;
    ui->diodes = SevensSlotsMachineDiodes::Build(parts->screen, kFrameLights, platform::MakeClip("special_line_hit"));
    auto controller = std::make_unique<ZazavedUdurerSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui));
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
}

void RegisterZazavedUdurerScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kZazavedUdurerSceneName)) scenes.Register(kZazavedUdurerSceneName, BuildZazavedUdurerScene);
}

}  // namespace game
