// The way out of a table game's scene: the lobby ("MainMenu") loads in its place, behind the loading
// screen when asked, and a message for the player is shown there once the lobby has loaded (a
// dialog opened in the leaving scene would go with it, unseen). Main thread only.
#pragma once

#include <string>

namespace game {

void ReturnToLobby(const std::string& message = "", bool behindLoadingScreen = true);

}  // namespace game
