#include "lobby/promotions/PromotionActions.h"

#include "ui/standins/FeatureStandIns.h"
#include "lobby/slots/SlotsDataSource.h"
#include "platform/engine/Engine.h"
#include "platform/services/Browser.h"
#include "platform/services/Log.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

void PromotionActions::MoveToScene(const std::string& scene) {
    if (!FeatureStandIns::SceneExists(scene)) return;
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN,
                                            [scene] { NavigationManager::LoadSceneOrFail(scene); });
}

void PromotionActions::OpenWindow(const std::string& window) {
    if (window.empty()) return;
    auto* spawner = WindowsSpawner::instanceExists() ? WindowsSpawner::instance() : nullptr;
    if (!spawner) {
        FeatureStandIns::NotAvailableYet("The window \"" + window + "\"");
        return;
    }
    if (window == "Settings")
        spawner->SettingsWindow();
    else if (window == "GameSettings")
        spawner->GameSettingsWindow();
    else if (window == "NotificationsSettings")
        spawner->NotificationsSettingsWindow();
    else if (window == "DeleteAccount")
        spawner->DeleteAccountWindow();
    else if (window == "Languages")
        spawner->Languages();
    else
        FeatureStandIns::NotAvailableYet("The window \"" + window + "\"");
}

namespace {
WindowsSpawner* Spawner(const char* feature) {
    if (WindowsSpawner::instanceExists()) return WindowsSpawner::instance();
    FeatureStandIns::NotAvailableYet(feature);
    return nullptr;
}
}  // namespace

void PromotionActions::OpenStore() {
    if (auto* spawner = Spawner("The store window")) spawner->Store();
}

void PromotionActions::OpenQuestPass() {
    if (auto* spawner = Spawner("The quest pass window")) spawner->QuestPassWindow();
}

void PromotionActions::OpenUrl(const std::string& url) {
    if (!url.empty()) platform::Engine::Current().Service<platform::Browser>().OpenURL(url);
}

std::optional<SlotData> PromotionActions::PromotedMachine(std::int32_t slotId) {
    auto slot = SlotsDataSource::instanceExists() ? SlotsDataSource::GetSlotDataById(slotId) : std::nullopt;
    if (!slot) {
        platform::Log::Warning("The promoted machine " + std::to_string(slotId) + " is not in this build");
        return std::nullopt;
    }
    if (!slot->SlotInfo) {
        platform::Log::Warning("The promoted machine " + std::to_string(slotId) + " has no server description");
        return std::nullopt;
    }
    return slot;
}

void PromotionActions::NotAvailableYet(const std::string& feature) { FeatureStandIns::NotAvailableYet(feature); }

}  // namespace game
