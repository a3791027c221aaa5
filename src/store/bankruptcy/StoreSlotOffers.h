// The store's side of a machine's coins-short path: the first-bankruptcy offer loaded and opened,
// and the store window. InstallStoreSlotOffers gives every machine scene made afterwards its own.
#pragma once

namespace game {

void InstallStoreSlotOffers();

}  // namespace game
