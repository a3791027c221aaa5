// The profile library's windows as the window spawner opens them: the profile window's layout (its
// main, statistics and skins-gallery pages behind three tabs), and the step that hands the templates
// to a spawner.
#pragma once

#include "platform/engine/Template.h"
#include "ui/windows/PlayerProfileWindow.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

platform::Template<IPlayerProfileWindow> PlayerProfileWindowTemplate();

// Sets the profile window's template on the spawner (AddProfileWindowTemplates sets it with the
// edit-profile windows' for a scene).
void SetProfileWindowTemplates(WindowsSpawner& spawner);

}  // namespace game
