#include "apps/client/Scenes.h"

#include "lobby/LobbyScenes.h"
#include "slots/machines/Classic/ui/ClassicScene.h"
#include "slots/machines/DeveverEdezur/ui/DeveverEdezurScene.h"
#include "slots/machines/TestMachine/TestMachineScene.h"
#include "slots/machines/ZazavedUdurer/ui/ZazavedUdurerScene.h"

namespace client {

void RegisterScenes(platform::SceneManager& scenes) {
    game::RegisterStartupScenes(scenes);
    game::RegisterLobbyScenes(scenes);
    game::RegisterClassicScene(scenes);
    game::RegisterDeveverEdezurScene(scenes);
    game::RegisterZazavedUdurerScene(scenes);
    game::RegisterTestMachineScene(scenes);
}

}  // namespace client
