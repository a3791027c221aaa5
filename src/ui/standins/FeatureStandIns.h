// The features the lobby, the header and the machines lead to whose windows or scenes are not in this build yet
// (the store, the quest pass, clubs, the treasure hunt, ...): their buttons are there and only say so, as
// a warning of the log (which the client's terminal shows). Main thread only.
#pragma once

#include <string>

namespace game {

struct FeatureStandIns {
    // Warns that the feature is not available yet.
    static void NotAvailableYet(const std::string& feature);
    // The scene is registered with the engine; otherwise logs that it is not available yet.
    static bool SceneExists(const std::string& scene);
};

}  // namespace game
