/*
 * Leaves the current scene by closing the windows, raising the loading screen and asking for the
 * new scene. Feature and downloadable scenes are requested from the screen's on-shown action, and
 * a refused request ends in OnSceneLoadFailed; a slot machine first has to pass the requirements
 * check and is then handed to NeighbourServices.
 */
#include "ui/navigation/NavigationManager.h"

#include <string>

#include "foundation/i18n/I18n.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/OnDemandContent.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/dialogs/DialogsSpawner.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/standins/NeighbourServices.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

namespace {

void CloseAllWindows() {
    if (auto* spawner = WindowsSpawner::instance()) spawner->CloseAllWindows();
}

}  // namespace

void NavigationManager::NavigateToSlot(const SlotData& slotData) {
    if (!slotData.SlotInfo) platform::Log::Warning("Slot " + std::to_string(slotData.id) + " has no server description");
    // A machine without a server description counts as locked, and testing for it first keeps
    // SlotRequirementsMet from being called on nothing.
    if (!slotData.SlotInfo || !slotData.SlotInfo->SlotRequirementsMet()) {
        DialogBuilder(I18n::Get("INFORMATION"), I18n::Get("SLOT_UNLOCK_REQUIREMENTS_NOT_MET"), true)
            .Simple([] {}, "")
            .CloseWindowOnAnyButtonClick(true)
            .Show();
        return;
    }
    CloseAllWindows();
    if (slotData.scene == platform::Engine::Current().scenes().ActiveSceneName()) return;
    LoadingScreenManager::ShowLoadingScreen();
    // Called while the loading screen may still be fading in, since no on-shown action is passed
    // here.
    NeighbourServices::NavigateToSlot(slotData);
}

void NavigationManager::OpenWheelOfFortuneScene() { OpenFeatureScene(WheelOfFortuneSceneName); }

void NavigationManager::OpenStickersScene() { OpenFeatureScene(StickersSceneName); }

void NavigationManager::OpenBetsScene() { OpenDownloadableScene(betsSceneReference); }

void NavigationManager::OpenMiniRouletteScene() { OpenDownloadableScene(miniRouletteSceneReference); }

void NavigationManager::OpenDownloadableScene(const std::string& reference) {
    CloseAllWindows();
    // The reference is captured by value because the action normally runs after the fade-in, when
    // the caller's string may be gone.
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN, [reference] {
        if (!platform::OnDemandContent::current().LoadScene(reference, 100)) OnSceneLoadFailed();
    });
}

void NavigationManager::OpenFeatureScene(const std::string& scene) {
    CloseAllWindows();
    // Loaded from the on-shown action, so the old scene is never seen torn down.
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN,
                                            [scene] { LoadSceneOrFail(scene); });
}

void NavigationManager::LoadSceneOrFail(const std::string& scene) {
    if (!platform::Engine::Current().scenes().LoadScene(scene)) OnSceneLoadFailed();
}

// Reached from an on-shown action, it finds the screen in its Shown state, so the hide starts
// fading out at once.
void NavigationManager::OnSceneLoadFailed() {
    // The critical-error window may lie under the loading screen; it must be reachable.
    LoadingScreenManager::HideLoadingScreen();
    DialogsSpawner::ShowCriticalError(I18n::Get("ERROR_OCCURRED"));
}

}  // namespace game
