/*
 * Logs that a feature can't be reached, and lets a caller test a scene's registration first, so a
 * missing scene gives a message and false.
 */
#include "lobby/FeatureStandIns.h"

#include "platform/engine/Engine.h"
#include "platform/services/Log.h"

namespace game {

void FeatureStandIns::NotAvailableYet(const std::string& feature) {
    platform::Log::Info(feature + " is not available in this build yet");
}

bool FeatureStandIns::SceneExists(const std::string& scene) {
    if (platform::Engine::Current().scenes().IsRegistered(scene)) return true;
    NotAvailableYet("The scene \"" + scene + "\"");
    return false;
}

}  // namespace game
