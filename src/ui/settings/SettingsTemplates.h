// The settings window's and its sub-windows' templates, as the interface root installs them on the
// window spawner.
#pragma once

#include "platform/engine/Template.h"
#include "ui/settings/SettingsWindows.h"

namespace game {

platform::Template<SettingsWindowScript> SettingsWindowTemplate();
platform::Template<GameSettingsWindow> GameSettingsWindowTemplate();
platform::Template<NotificationsSettingsWindow> NotificationsSettingsWindowTemplate();
platform::Template<DeleteAccountWindow> DeleteAccountWindowTemplate();

}  // namespace game
