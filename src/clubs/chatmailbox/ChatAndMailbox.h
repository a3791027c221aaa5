// The chat and mailbox window (the club chat and the mailbox as two tab pages) and the button that
// opens it, in the lobby and on the header at machines. The button carries two badges: the chat's,
// lit by a batch that sets the chat's new-messages flag while the window is closed and hidden while
// it is open, and the mail's, from the list loaded when the button starts and every removal an open
// mailbox reports. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "clubs/chat/ChatPage.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Button.h"
#include "server/rest/MailboxWS.h"
#include "ui/clubs/ClubAvatarView.h"
#include "ui/widgets/tabs/TabMenu.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class WindowsSpawner;

class ChatAndMailboxWindow : public BaseWindowScript, public IChatTabHost {
public:
    // Editor values: the chat tab's button and badge.
    platform::Ref<TabMenuButtonWithClubAvatarPlace> chatButton;
    platform::Ref<platform::GameObject> chatButtonNotificationDot;

    // The chat page's calls: the club's picture and name on its tab, and its badge.
    void UpdateChatButtonIcon(std::int32_t clubAvatarId, const std::optional<ClubLeagueKey>& clubLeagueKey) override;
    void UpdateChatButtonText(const std::string& text) override;
    void ShowChatNotificationDot() override;
    // Hides the chat tab's badge and marks the chat's messages read.
    void SetChatMessagesAsRead();
};

class ChatAndMailboxButtonController : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::Button> button;
    platform::Ref<platform::GameObject> mailboxNotificationDot;
    platform::Ref<platform::GameObject> chatNotificationObject;

    void OpenChatAndMailboxWindow();
    void ShowMailboxNotificationDot(bool show);
    void OnChatMessageReceived();
    void OnMailsListLoaded(const std::vector<MailboxMessage>& mails);

    bool WindowOpened() const { return _windowOpened; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool _windowOpened = false;
    platform::Ref<BaseWindowScript> _window;
    platform::CompositeDisposable _subscriptions;
};

// The window's template on the spawner.
void InstallChatAndMailboxWindows(WindowsSpawner& spawner);
// The opening button "ChatButton" with its two badges, under the parent at the offset.
platform::Ref<ChatAndMailboxButtonController> AddChatAndMailboxButton(const platform::Ref<platform::GameObject>& parent,
                                                                      platform::Vector2 size, platform::Vector2 offset);

}  // namespace game
