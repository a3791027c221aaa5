#include "apps/client/Scenes.h"

namespace client {

void RegisterScenes(platform::SceneManager& scenes) { game::RegisterStartupScenes(scenes); }

}  // namespace client
