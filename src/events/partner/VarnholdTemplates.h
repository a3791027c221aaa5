// The partner event's window built in code, the spawner's template for it, and the lobby's button.
#pragma once

#include "events/partner/VarnholdEventWindow.h"
#include "events/partner/VarnholdQuestView.h"
#include "platform/engine/Template.h"

namespace game {

class WindowsSpawner;

platform::Template<VarnholdQuestView> VarnholdQuestViewTemplate();
platform::Template<VarnholdEventWindow> VarnholdEventWindowTemplate();
// Sets the spawner's partner event window.
void InstallVarnholdWindows(WindowsSpawner& spawner);
// The lobby's "VarnholdButton" with its indicator, under parent at the offset.
platform::Ref<VarnholdButton> AddVarnholdButton(const platform::Ref<platform::GameObject>& parent, platform::Vector2 offset);

}  // namespace game
