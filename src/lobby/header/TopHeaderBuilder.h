// Builds the header strip in code as the scenes that show it use it (the lobby, the machines, the
// other full screens): the back button, the player block (level, level bar, coins, tokens), the
// experience-boost badge, the coin safe, the store, settings and profile buttons, and the hamburger menu.
#pragma once

#include "lobby/header/TopHeaderController.h"
#include "lobby/header/TopHeaderMenu.h"
#include "lobby/header/TopHeaderNavigationManager.h"
#include "store/safe/SafeController.h"

namespace game {

class LootBoxesEqButton;

struct TopHeader {
    platform::Ref<platform::GameObject> root;
    platform::Ref<TopHeaderController> controller;
    platform::Ref<TopHeaderPlayerProfile> profile;
    platform::Ref<ExpBoostView> boost;
    platform::Ref<TopHeaderMenu> menu;
    platform::Ref<SafeController> safe;
    // None when built without a back button (the lobby has its own page navigation).
    platform::Ref<TopHeaderNavigationManager> navigation;
    // The owned loot boxes; the lobby's header only.
    platform::Ref<LootBoxesEqButton> lootBoxes;
};

// Under a canvas object of the scene, along its top edge.
TopHeader BuildTopHeader(const platform::Ref<platform::GameObject>& canvas, bool withBackButton);

}  // namespace game
