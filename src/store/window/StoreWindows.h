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
    static constexpr float kRowHeight = 860;
};

// The window's group maker: an offer group (StoreOfferGroupTemplate) initialised with the offer and
// its title, its tiles and lists laid side by side.
StoreController::GroupBuilder StoreOfferGroupBuilder();
platform::Template<StoreWindow> StoreWindowTemplate();
platform::Template<StoreOfferNavigationButton> StoreOfferNavigationButtonTemplate();
platform::Template<NotEnoughTokensWindow> NotEnoughTokensWindowTemplate();
void InstallStoreWindows();

}  // namespace game
