/*
 * Opening runs in two steps: the loading screen's callback calls LoadScene, which branches on
 * where the scene comes from.
 */
#include "slots/engine/navigator/SlotDataExtensions.h"

#include "platform/services/OnDemandContent.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/NavigationManager.h"

namespace game {

void SlotDataExtensions::NavigateToScene(const SlotData& slot) {
    // Captures the slot by value, as the callback may outlive the caller's reference.
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN, [slot] { LoadScene(slot); });
}

void SlotDataExtensions::LoadScene(const SlotData& slot) {
    if (!slot.isAddressableContent) {
        NavigationManager::LoadSceneOrFail(slot.scene);
        return;
    }
    // A false return has to be reported here by hand.
    if (!platform::OnDemandContent::current().LoadScene(slot.sceneAddressableReference, kSceneLoadingPriority))
        NavigationManager::OnSceneLoadFailed();
}

}  // namespace game
