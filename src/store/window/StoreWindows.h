// The store's windows built in code: the store window (balances, level button with its tooltip, the
// midnight countdown, the navigation bar over the row of offer groups, the loading panel) and the
// not-enough-tokens window. InstallStoreWindows gives the current engine's window spawners these
// templates (WindowsSpawner::Store, WindowsSpawner::NotEnoughTokensWindow).
#pragma once

#include "platform/engine/Template.h"
#include "store/window/StoreWindow.h"

namespace game {

class NotEnoughTokensWindow;

// Sizes of the row the groups are laid in.
struct StoreWindowLayout {
    static constexpr float kViewportWidth = 1700;
    static constexpr float kRowHeight = 760;
};

// The window's group maker: a titled list of tiles of each offer's products.
StoreController::GroupBuilder StoreOfferGroupBuilder();
platform::Template<StoreWindow> StoreWindowTemplate();
platform::Template<StoreOfferNavigationButton> StoreOfferNavigationButtonTemplate();
platform::Template<NotEnoughTokensWindow> NotEnoughTokensWindowTemplate();
void InstallStoreWindows();

}  // namespace game
