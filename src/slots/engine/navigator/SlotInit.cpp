/*
 * Ties the sleep setting to the component's life: Awake turns sleep off, and OnDestroy hands it
 * back to the system's setting.
 */
#include "slots/engine/navigator/SlotInit.h"

#include "platform/toolkit/Screen.h"
#include "ui/loading/LoadingScreenManager.h"

namespace game {

void SlotInit::Awake() { platform::Screen::SetSleepTimeout(platform::Screen::kNeverSleep); }

void SlotInit::Start() { LoadingScreenManager::HideLoadingScreen(); }

void SlotInit::OnDestroy() { platform::Screen::SetSleepTimeout(platform::Screen::kSystemSetting); }

}  // namespace game
