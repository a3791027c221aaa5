// The rate-us window's template, as the interface root installs it on the window spawner.
#pragma once

#include "platform/engine/Template.h"
#include "ui/apprate/AppRateDialogWindow.h"

namespace game {

platform::Template<AppRateDialogWindow> AppRateDialogWindowTemplate();

}  // namespace game
