// The first-game tutorial placed in the client's scenes: every scene's tutorial coordinator gets a
// game tutorial manager, and the lobby gets the tutorial's lobby steps over the objects its builder
// marked. Each runs after the scene's own builder. Main thread.
#pragma once

namespace game {

// Every tutorial coordinator built from now on carries the game tutorial's manager.
void InstallGameTutorial();
// The lobby's GameTutorialMenuController over the lobby's tall slots tile, list, header, canvas and
// promotions picture; nothing outside the lobby.
void AddGameTutorialMenu();

}  // namespace game
