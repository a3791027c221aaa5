/*
 * Builds the machine's scene in dependency order. The common builder makes the frame, the UI
 * component is added and given its stops, effects and sounds, and the controller is then made from
 * services that need both the parts and the UI. Finish receives the UI and the controller once
 * their fields are filled in.
 */
#include "slots/machines/RezudUzurOzivo/ui/RezudUzurOzivoScene.h"

#include <string>

#include "slots/machines/RezudUzurOzivo/RezudUzurOzivoSlotController.h"
#include "slots/machines/RezudUzurOzivo/ui/RezudUzurOzivoSlotUI.h"
#include "slots/machines/common/JackpotValueText.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

// The fade-out starts when this time is over, so an effect shows for 2 s, the 0.5 s fade-in
// included, and then fades for 0.5 s: 2.5 s in all.
constexpr float kJackpotClipSeconds = 2.0f;

// Returns the effect on an inactive object. The UI activates it when a jackpot is won, and that
// activation starts the fade-in.
Ref<RezudUzurOzivoSlotJackpotEffect> JackpotEffect(const Ref<GameObject>& screen, const std::string& name,
                                                  const std::string& title) {
    auto object = GameObject::Create(name, screen);
    ui::Centred(object, {900, 300});
    ui::Label(name + "Title", object, {900, 200}, {}, title);
    auto effect = object->AddComponent<RezudUzurOzivoSlotJackpotEffect>();
    effect->canvasGroup = object->AddComponent<platform::CanvasGroup>();
    // The effect reads only the clip's length, as the time to wait before fading out.
    effect->clip = platform::AnimationClip{name, kJackpotClipSeconds};
    object->SetActive(false);
    return effect;
}

}  // namespace

void BuildRezudUzurOzivoScene() {
    SlotMachineSceneSettings settings{kRezudUzurOzivoSceneName, kRezudUzurOzivoConfigFile,
                                      MachineConfigKind::Of<RezudUzurOzivoConfiguration>(), ""};
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Without parts there is nothing to attach to, so no UI or controller is made.
    if (!parts) return;
    auto ui = parts->uiObject->AddComponent<RezudUzurOzivoSlotUI>();
    ui->reelsAnimationController = parts->stops;
    ui->majorJackpotEffect = JackpotEffect(parts->screen, "MajorJackpotEffect", "MAJOR JACKPOT");
    ui->miniJackpotEffect = JackpotEffect(parts->screen, "MiniJackpotEffect", "MINI JACKPOT");
    ui->majorJackpotSound = platform::MakeClip("rezuduzurozivo_major_jackpot");
    ui->miniJackpotSound = platform::MakeClip("rezuduzurozivo_mini_jackpot");
    auto controller = std::make_unique<RezudUzurOzivoSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui));
    // The texts are set while the controller is still owned here; the pointer is empty once it has
    // been moved into Finish.
    controller->miniJackpotValueText = BuildJackpotValueText(parts->screen, "MiniJackpot", "MINI", {-300, 330});
    controller->majorJackpotValueText = BuildJackpotValueText(parts->screen, "MajorJackpot", "MAJOR", {300, 330});
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
}

void RegisterRezudUzurOzivoScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kRezudUzurOzivoSceneName))
        scenes.Register(kRezudUzurOzivoSceneName, BuildRezudUzurOzivoScene);
}

}  // namespace game
