// DidovErU's scene "DidovErU" (its file's slotData.scene), built in code over data/slots/didoveru.json:
// the common machine frame, the bonus hit overlay and the wheel bonus screen over the machine (the
// wheel of the file's segments with its pointer and ticks, the "SpinWheel" button), hidden between
// bonus games, and the machine's UI and controller. RereruroVizizadi builds its scene on the same
// wheel screen (WheelMachineScene).
#pragma once

#include <functional>

#include "platform/engine/Scene.h"
#include "slots/machines/DidovErU/ui/DidovErUSlotUI.h"
#include "slots/machines/common/SlotMachineScene.h"

namespace game {

inline constexpr const char* kDidovErUSceneName = "DidovErU";
inline constexpr const char* kDidovErUConfigFile = "slots/didoveru.json";

// What a wheel machine's scene adds to the common frame, for the variants that dress it.
struct WheelMachineSceneParts {
    platform::Ref<DidovErUSlotUI> ui;
    platform::Ref<platform::GameObject> bonusScreen;
    platform::Ref<DidovErUBonusGameWheel> wheel;
    platform::Ref<KvSlotDefaultScreenTransition> defaultScreenTransition;
};

// A wheel view of the controller's segments, 640 × 640 at offset in parent, with its disc
// (name + "Disc"), its pointer and its ticks (none without a sound).
platform::Ref<DidovErUBonusGameWheel> BuildWheelView(const platform::Ref<platform::GameObject>& parent, const std::string& name,
                                                     const DidovErUBonusGameController& controller, platform::Vector2 offset,
                                                     const std::string& tickSound);
// The bonus hit overlay: a 2 s effect with its sound.
platform::Template<KvSlotEffect> WheelBonusGameHitTemplate(const std::string& sound);

// Builds a DidovErU-rules machine: the bonus screen's transition is made by makeTransition on the
// screen's object (the plain transition when none), and dress adds the variant's own parts before
// the scene wakes.
void WheelMachineScene(const SlotMachineSceneSettings& settings, const std::string& effectSound,
                       const std::function<platform::Ref<DidovErUBonusGameTransition>(platform::GameObject&)>& makeTransition,
                       const std::function<void(SlotMachineSceneParts&, WheelMachineSceneParts&)>& dress);

// Registers the scene unless a scene of that name is registered already.
void RegisterDidovErUScene(platform::SceneManager& scenes);
void BuildDidovErUScene();

}  // namespace game
