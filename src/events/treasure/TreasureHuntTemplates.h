// The treasure hunt's window built in code, the spawner's template for it, and the badges on the
// lobby's and the machines' treasure-hunt buttons.
#pragma once

#include "events/treasure/TreasureHuntProbabilityTable.h"
#include "events/treasure/TreasureHuntWindow.h"
#include "platform/engine/Template.h"

namespace game {

class WindowsSpawner;

platform::Template<TreasureHuntBoardField> TreasureHuntBoardFieldTemplate();
platform::Template<TreasureHuntWindow> TreasureHuntWindowTemplate();
// Sets the spawner's treasure hunt window.
void InstallTreasureHuntWindows(WindowsSpawner& spawner);
// The machine's scene: the spawner's window and the free-compass badge on the board's button.
void AddTreasureHuntToMachine();

}  // namespace game
