// The first-game tutorial placed in the client's scenes: every scene's tutorial coordinator gets a
// game tutorial manager, the lobby gets the tutorial's lobby steps over the objects its builder
// marked, and Classic, the tutorial's machine, its machine steps and pretend balance. Each runs after
// the scene's own builder (a machine's, after its header). Main thread.
#pragma once

namespace game {

// Every tutorial coordinator built from now on carries the game tutorial's manager.
void InstallGameTutorial();
// The lobby's GameTutorialMenuController over the lobby's tall slots tile, list, header, canvas and
// promotions picture; nothing outside the lobby.
void AddGameTutorialMenu();
// Classic's GameTutorialSlotController over the machine's screen, spin button, bet panel and the
// header's back button, and the GameTutorialFakeCurrency on the header's counters; nothing outside
// Classic.
void AddGameTutorialSlot();

}  // namespace game
