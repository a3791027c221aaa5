#include "ui/standins/FeatureStandIns.h"

#include "platform/engine/Engine.h"
#include "platform/services/Log.h"

namespace game {

void FeatureStandIns::NotAvailableYet(const std::string& feature) {
    // A warning, so a person at the terminal sees it among the screens.
    platform::Log::Warning(feature + " is not available in this build yet");
}

bool FeatureStandIns::SceneExists(const std::string& scene) {
    if (platform::Engine::Current().scenes().IsRegistered(scene)) return true;
    NotAvailableYet("The scene \"" + scene + "\"");
    return false;
}

}  // namespace game
