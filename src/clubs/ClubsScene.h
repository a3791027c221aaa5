// The clubs scene as this library builds it in code: the clubs panel with its header, tabs and page
// area under a canvas of its own ("Clubs"), the interface layers and the club card on the scene's
// windows spawner. The client adds the top header with its way back to the lobby.
#pragma once

namespace game {

inline constexpr const char* kClubsSceneName = "Clubs";

void BuildClubsScene();

}  // namespace game
