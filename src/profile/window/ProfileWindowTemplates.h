// The profile library's windows as the window spawner opens them: the profile window's layout (its
// main, statistics and skins-gallery pages behind three tabs), and the step that hands the templates
// to a scene's spawner.
#pragma once

#include "platform/engine/Template.h"
#include "ui/windows/PlayerProfileWindow.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

platform::Template<IPlayerProfileWindow> PlayerProfileWindowTemplate();

// Sets the profile windows' templates on the spawner.
void SetProfileWindowTemplates(WindowsSpawner& spawner);
// The same for the active scene's spawner, when it has one.
void AddProfileWindows();

}  // namespace game
