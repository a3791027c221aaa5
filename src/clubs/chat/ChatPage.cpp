#include "clubs/chat/ChatPage.h"

#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

Ref<ChatController> BuildChatPage(const Ref<GameObject>& parent) {
    auto root = GameObject::Create("ChatPage", parent);
    ui::Stretch(root);
    return root->AddComponent<ChatController>();
}

}  // namespace game
