// The lobby scene "Scenes/MainMenu" (also reached as "MainMenu"), registered with the engine before
// the first load, and the lobby's managers kept across scene loads until log-out: the slot navigator
// with the game-wide slot data of data/slots/, the slot list and quick play, the promotions and the
// periodic refresh of the start-up information. The lobby shows the header, the quick-play row and
// every machine's tile, the secondary games on a page of their own, and the feature buttons; it takes
// the loading screen down once the slot list is in.
#pragma once

#include <string>

#include "platform/engine/Scene.h"
#include "platform/services/Resources.h"
#include "slots/engine/SlotConfig.h"

namespace game {

void RegisterLobbyScenes(platform::SceneManager& scenes);
void BuildLobbyScene();

// Makes the lobby's managers unless they are there, with the slot data read from the resources.
void EnsureLobbyManagers();
// The game-wide slot data of the resources: the bets and every machine whose file can be read. A
// machine file that cannot be read (or repeats an earlier machine's id) is logged and left out, so
// one broken machine does not take the others from the lobby; a game-wide file that cannot be read
// is logged and gives no machines at all. The tutorial's machine need not be in the list: the
// shipped one (the developers' test machine) is not, so players never see it in the lobby.
GlobalSlotsData LoadSlotsData(const platform::Resources& resources,
                              const std::string& name = "slots/global_slots.json");
// Makes them with the given slot data (the machines of the build, the bets, the tutorial machine).
void CreateLobbyManagers(GlobalSlotsData global);

}  // namespace game
