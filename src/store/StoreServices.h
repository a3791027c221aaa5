// Where the store's services live. RegisterStorePayments installs the start-up chain's purchasing
// starter (the Purchaser, on a root of its own kept for the run, then its Initialize) and the
// machines' coins-short path (the store window and the first-bankruptcy offer).
// AddStoreManagers puts the signed-in player's store managers (the store state, the owned loot
// boxes, the in-app completion queue, the free-rewards claimer) under the lobby's managers; each is
// added once. It also gives the window spawners the store's windows.
#pragma once

#include "platform/engine/GameObject.h"

namespace game {

void RegisterStorePayments();
void AddStoreManagers(const platform::Ref<platform::GameObject>& root);

}  // namespace game
