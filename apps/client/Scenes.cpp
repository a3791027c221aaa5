#include "apps/client/Scenes.h"

#include "lobby/LobbyScenes.h"
#include "slots/machines/TestMachine/TestMachineScene.h"

namespace client {

void RegisterScenes(platform::SceneManager& scenes) {
    game::RegisterStartupScenes(scenes);
    game::RegisterLobbyScenes(scenes);
    game::RegisterTestMachineScene(scenes);
}

}  // namespace client
