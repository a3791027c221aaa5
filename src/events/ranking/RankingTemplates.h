// The slot tournaments' and the global ranking's windows built in code, the spawner's templates for
// them, and the scene's data providers they load through.
#pragma once

#include "events/ranking/GlobalRanking.h"
#include "events/ranking/SlotTournaments.h"
#include "platform/engine/Template.h"

namespace game {

class WindowsSpawner;

platform::Template<SlotTournamentRankingEntry> SlotTournamentRankingEntryTemplate();
platform::Template<SlotRankingWindow> SlotRankingWindowTemplate();
platform::Template<GlobalRankingRow> GlobalRankingRowTemplate();
platform::Template<GlobalRankingWindow> GlobalRankingWindowTemplate();
// Sets the spawner's two windows and places the data providers in the scene (once).
void InstallRankingWindows(WindowsSpawner& spawner);
// The same on the scene's spawner, for the lobby and the machines.
void AddRankingsToScene();

}  // namespace game
