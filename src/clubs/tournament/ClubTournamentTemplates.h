// The club tournament's layouts: the window with its three pages and their rows, and the lobby's
// button with its badge.
#pragma once

#include "clubs/tournament/ClubTournamentWindow.h"
#include "platform/engine/Template.h"

namespace game {

class WindowsSpawner;

platform::Template<ClubTournamentWindow> ClubTournamentWindowTemplate();
platform::Template<ClubTournamentClubRow> ClubTournamentClubRowTemplate();
platform::Template<ClubTournamentClubMemberRow> ClubTournamentClubMemberRowTemplate();
platform::Template<ClubTournamentRewardRow> ClubTournamentRewardRowTemplate();
// The spawner's tournament window.
void InstallClubTournamentWindow(WindowsSpawner& spawner);
// The lobby's "ClubTournamentButton" at the offset, with its badge, hidden until the season starts.
platform::Ref<ClubTournamentMainMenuController> AddClubTournamentLobbyEntry(const platform::Ref<platform::GameObject>& parent,
                                                                           platform::Vector2 offset);

}  // namespace game
