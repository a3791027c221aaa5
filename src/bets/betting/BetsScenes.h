// The pot-bets scenes built in code: the tables list and the table, both downloadable content known
// by their references. RegisterBetsScenes registers them with the scene manager; the client adds the
// top header over them and the rules window to the table's spawner.
#pragma once

namespace platform {
class SceneManager;
}

namespace game {

class WindowsSpawner;

inline constexpr const char* kBetsTablesSceneName = "Scenes/Bets/BetsTables";
inline constexpr const char* kBetsTableSceneName = "Scenes/Bets/BetsTable";

void BuildBetsTablesScene();
void BuildBetsTableScene();
void RegisterBetsScenes(platform::SceneManager& scenes);
// Sets the spawner's pot-bets rules window ("BETS_RULES" on a panel with a close button).
void InstallBetsWindows(WindowsSpawner& spawner);

}  // namespace game
