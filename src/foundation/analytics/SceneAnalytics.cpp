/*
 * Forwards the name of each loaded scene to GameAnalytics, through a subscription made in Start
 * and tied to this component by AddTo.
 */
#include "foundation/analytics/SceneAnalytics.h"

#include "foundation/analytics/GameAnalytics.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"

namespace game {

void SceneAnalytics::Start() {
    platform::Engine::Current()
        .scenes()
        .SceneLoaded()
        .Subscribe([](const platform::SceneLoadedEvent& loaded) {
            platform::Log::Info("Logging scene loaded analytics event");
            GameAnalytics::LogSceneChanged(loaded.name);
        })
        .AddTo(*this);
}

}  // namespace game
