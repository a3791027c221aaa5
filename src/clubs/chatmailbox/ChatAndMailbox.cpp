/*
 * Links the opening button's badges to the chat and mail data, and lets the chat page change its
 * own tab through the window. Start subscribes the button to clicks, chat batches and the mail
 * list, and OnDestroy drops those subscriptions. While _windowOpened is set, new chat batches
 * leave the button's badge alone; Update polls the window and clears the flag once it is gone.
 */
#include "clubs/chatmailbox/ChatAndMailbox.h"

#include "clubs/chat/ChatDataSource.h"
#include "clubs/mailbox/MailboxDataSource.h"
#include "foundation/ExceptionExtensions.h"
#include "platform/engine/GameObject.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

// ---- ChatAndMailboxWindow ----

void ChatAndMailboxWindow::UpdateChatButtonIcon(std::int32_t clubAvatarId,
                                                const std::optional<ClubLeagueKey>& clubLeagueKey) {
    if (!chatButton) return;
    chatButton->ShowAvatar();
    chatButton->InitializeClubAvatarView(clubAvatarId, clubLeagueKey);
}

void ChatAndMailboxWindow::UpdateChatButtonText(const std::string& text) {
    if (chatButton) chatButton->UpdateTitle(text);
}

void ChatAndMailboxWindow::ShowChatNotificationDot() {
    if (chatButtonNotificationDot) chatButtonNotificationDot->SetActive(true);
}

// Opening the window does not come here: OpenChatAndMailboxWindow hides only the button's own
// badge, and the messages are marked read by this call.
void ChatAndMailboxWindow::SetChatMessagesAsRead() {
    if (chatButtonNotificationDot) chatButtonNotificationDot->SetActive(false);
    ChatDataSource::SetNewMessagesAsRead();
}

// ---- ChatAndMailboxButtonController ----

void ChatAndMailboxButtonController::Awake() {
    if (chatNotificationObject) chatNotificationObject->SetActive(false);
}

void ChatAndMailboxButtonController::Start() {
    auto self = RefAs<ChatAndMailboxButtonController>();
    if (button)
        _subscriptions.Add(button->onClick().Subscribe([self](platform::Unit) {
            if (self) self->OpenChatAndMailboxWindow();
        }));
    _subscriptions.Add(ChatDataSource::OnChatMessagesReceived().Subscribe([self](const ChatDataSource::Batch&) {
        if (self) self->OnChatMessageReceived();
    }));
    _subscriptions.Add(MailboxDataSource::GetMails().Subscribe(
        [self](const std::vector<MailboxMessage>& mails) {
            if (self) self->OnMailsListLoaded(mails);
        },
        [](std::exception_ptr error) { ExceptionExtensions::LogException(error); }));
    // Batches that came before this subscription existed are not seen by the handler, so the badge
    // Awake hid is set here from the data source's flag.
    if (chatNotificationObject) chatNotificationObject->SetActive(ChatDataSource::NewMessagesAvailable());
}

void ChatAndMailboxButtonController::OnDestroy() { _subscriptions.Dispose(); }

void ChatAndMailboxButtonController::Update() {
    // The window's destruction marks it closed again.
    if (_windowOpened && (!_window || _window->IsDestroyRequested())) {
        _windowOpened = false;
        _window = {};
    }
}

void ChatAndMailboxButtonController::OnChatMessageReceived() {
    // Never hides the badge: only opening the window does.
    if (!_windowOpened && ChatDataSource::NewMessagesAvailable() && chatNotificationObject)
        chatNotificationObject->SetActive(true);
}

void ChatAndMailboxButtonController::OnMailsListLoaded(const std::vector<MailboxMessage>& mails) {
    // Works in both directions, unlike the chat handler: an empty list hides the dot, and an open
    // window makes no difference.
    ShowMailboxNotificationDot(!mails.empty());
}

void ChatAndMailboxButtonController::ShowMailboxNotificationDot(bool show) {
    if (mailboxNotificationDot) mailboxNotificationDot->SetActive(show);
}

void ChatAndMailboxButtonController::OpenChatAndMailboxWindow() {
    if (!WindowsSpawner::instanceExists()) return;
    // Set before the spawner is called, so a batch handled during the opening cannot light the
    // badge again. If no window comes back, the flag is taken back below.
    _windowOpened = true;
    if (chatNotificationObject) chatNotificationObject->SetActive(false);
    _window = WindowsSpawner::instance()->ChatAndMailboxWindow();
    if (!_window) _windowOpened = false;
}

}  // namespace game
