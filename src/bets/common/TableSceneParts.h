// Pieces both table games' code-built scenes are made of: the scene's canvas (hidden until the
// scene is filled, stretched over the screen, taking touches) over the persistent managers and the
// interface root, a picture that takes no touches, a player's framed avatar, and the rules window (a
// title and the rules text on a panel with a close button).
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/Image.h"
#include "startup/profile/PlayerAvatarView.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

platform::Ref<platform::GameObject> TableSceneCanvas(const std::string& name);
platform::Ref<platform::Image> TablePicture(const std::string& name, const platform::Ref<platform::GameObject>& parent,
                                            platform::Vector2 size, platform::Vector2 offset);
platform::Ref<PlayerAvatarView> TableAvatar(const platform::Ref<platform::GameObject>& parent, platform::Vector2 offset);
platform::Template<BaseWindowScript> TableRulesWindow(const std::string& name, const std::string& titleKey, const std::string& rulesKey);

}  // namespace game
