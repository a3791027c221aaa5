#include "apps/client/Scenes.h"

#include "lobby/LobbyScenes.h"

namespace client {

void RegisterScenes(platform::SceneManager& scenes) {
    game::RegisterStartupScenes(scenes);
    game::RegisterLobbyScenes(scenes);
}

}  // namespace client
