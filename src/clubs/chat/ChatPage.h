// The club chat page of the chat and mailbox window: the channel's messages on a recycling list, the
// text input with its send button, the connection banner and the switch that shows or hides system
// messages. It shows what the chat's data source holds, follows its live batches and sends the
// player's messages on the notifications socket, each shown at once as a pending cell ("Sending...")
// until the server's echo takes its place: the first pending cell with the echo's text, so an own
// message sent from another device never replaces one pending here and is skipped. An own message not
// echoed within 10 s of game time stops blocking the send button (the cell stays pending). Every
// change of the list measures every cell again in two passes; scrolling never measures. Texts that
// players wrote are shown as typed (their tags escaped). Scene components; main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/i18n/ITranslationsReloader.h"
#include "foundation/model/ClubLeagueKey.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/services/Culture.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Controls.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RecyclingListView.h"
#include "platform/toolkit/Text.h"
#include "server/rest/ChatWS.h"
#include "server/socket/UniversalSocketMessage.h"

namespace game {

class PlayerAvatarView;

// What the chat page asks of the window that holds it (found among the page's parents): the chat
// tab's badge, its club avatar and its title.
class IChatTabHost {
public:
    virtual ~IChatTabHost() = default;
    virtual void ShowChatNotificationDot() = 0;
    virtual void UpdateChatButtonIcon(std::int32_t clubAvatarId, const std::optional<ClubLeagueKey>& clubLeagueKey) = 0;
    virtual void UpdateChatButtonText(const std::string& text) = 0;
};

struct ChatMessageCellData {
    ChatMessage messageData;
    float cellSize = 0;
    bool pending = false;
};

// One chat message: avatar and nickname (left out after the same sender's message), the text and the
// time (left out before the same sender's next message), at half opacity while pending.
class ChatMessageView : public platform::Component {
public:
    platform::Ref<platform::CanvasGroup> messageContent;
    platform::Ref<PlayerAvatarView> avatar;
    platform::Ref<platform::Button> avatarButton;
    platform::Ref<platform::Text> nicknameText;
    platform::Ref<platform::Text> messageText;
    platform::Ref<platform::Text> timeText;
    float padding = 16;

    void Init(ChatMessageCellData& cell, bool calculateLayout, bool hideUserData, bool hideDate);
    // Binds the cell with the hide flags it has, without measuring.
    void RefreshChatMessage(ChatMessageCellData& cell);
    std::int64_t SenderId() const { return _senderId; }

private:
    void Bind(const ChatMessageCellData& cell);

    bool _hideUserData = false;
    bool _hideDate = false;
    bool _avatarSubscribed = false;
    std::int64_t _senderId = 0;
};

// One system line (a join, a leave, the switch's notice).
class ChatSystemInfoMessage : public platform::Component {
public:
    platform::Ref<platform::Text> messageText;
    float padding = 10;

    void Init(ChatMessageCellData& cell, bool calculateLayout);
};

// The banner over the chat while the socket is connecting or lost.
class ChatStateCloud : public platform::Component {
public:
    platform::Ref<platform::Image> background;
    platform::Ref<platform::Text> messageText;
    platform::Color connectingStateBackgroundColor{0.35f, 0.35f, 0.1f, 0.9f};
    platform::Color disconnectedStateBackgroundColor{0.5f, 0.1f, 0.1f, 0.9f};

    void UpdateState(SocketConnectionState state);
};

class SystemMessagesStateSwitchButton : public platform::Component {
public:
    platform::Ref<platform::Button> systemMessagesButton;
    platform::Ref<platform::Image> systemMessagesOptionImage;
    platform::Sprite systemMessagesOptionOffSprite;
    platform::Sprite systemMessagesOptionOnSprite;

    platform::Observable<platform::Unit> OnButtonClicked() const;
    void SetSprite(bool enabled);
};

class ChatController : public platform::Component,
                       public platform::IRecyclingListViewDataSource,
                       public ITranslationsReloader {
public:
    static constexpr std::int64_t SystemMessagesInfoMessageId = -69;
    // How long an own message blocks the send button without its echo (game time).
    static constexpr double kEchoWaitSeconds = 10;
    static constexpr double kScrollSeconds = 0.5;

    platform::Template<ChatMessageView> otherMessageTemplate;
    platform::Template<ChatMessageView> ownMessageTemplate;
    platform::Template<ChatSystemInfoMessage> systemMessageTemplate;
    platform::Ref<platform::Button> sendButton;
    platform::Ref<SystemMessagesStateSwitchButton> systemMessagesSwitch;
    platform::Ref<platform::InputField> inputField;
    platform::Ref<platform::RecyclingListView> messageList;
    platform::Ref<platform::GameObject> noClubInfo;
    platform::Ref<platform::GameObject> chatContent;
    platform::Ref<ChatStateCloud> stateCloud;
    platform::Ref<platform::GameObject> loadingIndicator;

    void SendChatMessage();
    void LockScrollingToNewMessage(bool locked) { _lockedScrollingToNewMessage = locked; }

    int GetRowCount(platform::RecyclingListView& list) override;
    float GetRowHeight(platform::RecyclingListView& list, int index) override;
    platform::Ref<platform::GameObject> GetRowView(platform::RecyclingListView& list, int index) override;

    void OnChatMessagesReceived(const std::vector<ChatMessage>& batch);
    void OnCurrentUserRemovedFromChatChannel(const std::string& channelId);
    void OnChatStateChanged(SocketConnectionState state);
    void OnSystemMessagesButtonClicked();
    // The banner, "Sending..." and the months in the newly chosen language.
    void ReloadTranslations() override;

    const std::vector<ChatMessageCellData>& Cells() const { return _messages ? *_messages : kNoCells; }
    const std::optional<std::string>& CurrentChannelId() const { return _currentChannelId; }
    bool InitialDataLoaded() const { return _initialDataLoaded; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline const std::vector<ChatMessageCellData> kNoCells{};

    void Initialize();
    void InitSystemMessagesOption();
    void UpdateSystemMessagesState();
    void OnInitialDataLoaded(const std::optional<ChatChannelInitialData>& channel);
    void ConfigScroller();
    void ResizeScroller();
    void ReloadKeepingOffset();
    void ScrollToLastCell(bool animated);
    void UpdateSendButton();
    IChatTabHost* Host() const;
    bool IsOwn(const ChatMessage& message) const;
    bool SameSender(int index, int other) const;

    std::optional<std::string> _currentChannelId;
    std::optional<std::vector<ChatMessageCellData>> _messages;
    bool _calculateLayout = false;
    bool _lockedScrollingToNewMessage = false;
    SocketConnectionState _socketConnectionState = SocketConnectionState::CONNECTING;
    bool _initialDataLoaded = false;
    bool _systemMessagesEnabled = true;
    // Set by a send, cleared by the echo, by a reconnection or after kEchoWaitSeconds.
    bool _awaitingEcho = false;
    double _sentAt = 0;
};

// The text the player may send: every character outside U+0000 to U+024F, and every byte that is not
// part of a valid UTF-8 character, is left out.
std::string FilterChatText(std::string_view text);
// "dd MMMM H:mm" in the device's time zone, with the month's name in the culture's language.
std::string FormatChatTime(std::int64_t utcMillis, const platform::CultureInfo& culture);

// Builds the chat page, stretched over its parent (the window's chat tab page).
platform::Ref<ChatController> BuildChatPage(const platform::Ref<platform::GameObject>& parent);

}  // namespace game
