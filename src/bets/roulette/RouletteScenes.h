// The mini-roulette scenes built in code: the tables list and the table, downloadable content known
// by their references. RegisterRouletteScenes registers them with the scene manager; the client adds
// the top header over them and the rules window to the table's spawner.
#pragma once

namespace platform {
class SceneManager;
}

namespace game {

class WindowsSpawner;

inline constexpr const char* kMiniRouletteTablesSceneName = "Scenes/MiniRoulette/MiniRouletteTables";
inline constexpr const char* kMiniRouletteTableSceneName = "Scenes/MiniRoulette/MiniRouletteTable";

void BuildMiniRouletteTablesScene();
void BuildMiniRouletteTableScene();
void RegisterRouletteScenes(platform::SceneManager& scenes);
// Sets the spawner's mini-roulette rules window ("MINI_ROULETTE_RULES" on a panel with a close button).
void InstallRouletteWindows(WindowsSpawner& spawner);

}  // namespace game
