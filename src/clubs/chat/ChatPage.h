// The club chat page of the chat and mailbox window.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace game {

class ChatController : public platform::Component {};

// Builds the chat page, stretched over its parent (the window's chat tab page).
platform::Ref<ChatController> BuildChatPage(const platform::Ref<platform::GameObject>& parent);

}  // namespace game
