// The quest pass's windows as this layer builds them in code, and the step that hands them to a
// scene's windows spawner so that every opener (the lobby's button, the boards' quest buttons, the
// premium buttons) finds them.
#pragma once

#include "platform/engine/Template.h"
#include "questpass/window/QuestPassWindow.h"

namespace game {

class WindowsSpawner;

platform::Template<QuestPassWindow> QuestPassWindowTemplate();
// Sets the spawner's quest pass and premium purchase templates.
void InstallQuestPassWindows(WindowsSpawner& spawner);

}  // namespace game
