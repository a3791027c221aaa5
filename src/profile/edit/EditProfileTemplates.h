// The edit-profile window and the country window as the running client builds them, with the entry
// templates of the four skin pages, and the hook that hands the window templates to a scene's
// WindowsSpawner.
#pragma once

#include "platform/engine/Template.h"
#include "profile/edit/EditCountryWindow.h"
#include "profile/edit/PlayerProfileEditProfileWindow.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

platform::Template<PlayerProfileEditProfileWindow> EditProfileWindowTemplate();
platform::Template<EditCountryWindow> EditCountryWindowTemplate();
platform::Template<SelectableCountryRow> SelectableCountryRowTemplate();
platform::Template<SelectablePlayerAvatar> SelectablePlayerAvatarTemplate();
platform::Template<SelectablePlayerFrame> SelectablePlayerFrameTemplate();
platform::Template<SelectablePlayerBackground> SelectablePlayerBackgroundTemplate();
platform::Template<SelectablePlayerTitle> SelectablePlayerTitleTemplate();

// Sets the spawner's edit-profile and country window templates.
void SetEditProfileWindowTemplates(WindowsSpawner& spawner);
// The edit-profile, country and profile windows' templates for the active scene's spawner, when it
// has one.
void AddProfileWindowTemplates();

}  // namespace game
