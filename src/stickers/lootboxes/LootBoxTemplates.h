// The loot boxes' windows as this library builds them in code, the step that hands them to a scene's
// windows spawner (so that the spin box, the store, the quest pass and the reward views open them),
// and the header's owned-boxes button.
#pragma once

#include "platform/engine/Template.h"
#include "stickers/lootboxes/LootBoxWindow.h"
#include "stickers/lootboxes/LootBoxesEq.h"

namespace game {

class WindowsSpawner;

platform::Template<LootBoxWindow> LootBoxWindowTemplate();
platform::Template<LootBoxProbabilitiesWindow> LootBoxProbabilitiesWindowTemplate();
platform::Template<LootBoxesEqWindow> LootBoxesEqWindowTemplate();
// Sets the spawner's loot box, probabilities and owned-boxes templates.
void InstallLootBoxWindows(WindowsSpawner& spawner);
// The owned-boxes button ("LootBoxesEqButton") with its counter and dot.
platform::Ref<LootBoxesEqButton> BuildLootBoxesEqButton(const platform::Ref<platform::GameObject>& parent,
                                                        platform::Vector2 size, platform::Vector2 offset);

}  // namespace game
