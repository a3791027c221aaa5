/*
 * Forwards calls to neighbouring subsystems through hooks held in an engine service. A static
 * method looks up the current engine's service, copies the hook and runs it, or gives a neutral
 * answer when the hook is empty. Installing a hook therefore takes effect at the next call,
 * without a change in the callers.
 */
#include "ui/standins/NeighbourServices.h"

#include "foundation/AccessToken.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/NavigationManager.h"

namespace game {

namespace {

void NavigateToSlotStandIn(const SlotData& slotData) {
    if (slotData.isAddressableContent) {
        // Downloadable machines need the on-demand content service, which does not exist yet.
        platform::Log::Error("Downloadable scene '" + slotData.sceneAddressableReference + "' is not available");
        NavigationManager::OnSceneLoadFailed();
        return;
    }
    // Copied out, because the callback runs once the screen is up, when slotData may no longer
    // exist.
    const auto scene = slotData.scene;
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN,
                                            [scene] { NavigationManager::LoadSceneOrFail(scene); });
}

}  // namespace

NeighbourServices::NeighbourServices(platform::Engine&)
    : clearAuthData([] { AccessToken::Clear(); }), hideBigAd([] {}), navigateToSlot(NavigateToSlotStandIn) {}

NeighbourServices& NeighbourServices::current() { return platform::Engine::Current().Service<NeighbourServices>(); }

void NeighbourServices::ClearAuthData() {
    auto hook = current().clearAuthData;  // a hook may replace itself
    if (hook) hook();
}

void NeighbourServices::HideBigAd() {
    auto hook = current().hideBigAd;  // a hook may replace itself
    if (hook) hook();
}

void NeighbourServices::NavigateToSlot(const SlotData& slotData) {
    auto hook = current().navigateToSlot;
    if (hook) hook(slotData);
}

std::vector<SlotData> NeighbourServices::AllSlotsData() {
    auto hook = current().allSlotsData;
    return hook ? hook() : std::vector<SlotData>{};
}

std::vector<LevelBet> NeighbourServices::AvailableBets(std::int32_t level) {
    auto hook = current().availableBets;
    return hook ? hook(level) : std::vector<LevelBet>{};
}

// None when no hook is set or when the hook itself returns none; the caller sees no difference.
std::optional<NeighbourServices::SlotSpins> NeighbourServices::LoadedSlotSpins() {
    auto hook = current().loadedSlotSpins;
    return hook ? hook() : std::nullopt;
}

NeighbourServices::AdRequest NeighbourServices::ShowAd(const std::string& message, const std::string& placement) {
    auto hook = current().showAd;
    if (hook) return hook(message, placement);
    // Still one result and a completion, so a caller waiting for the outcome is not left hanging.
    return AdRequest::Return(AdsResult{false, AdsResultType::ERROR_NOT_READY});
}

}  // namespace game
