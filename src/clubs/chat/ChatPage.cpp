/*
 * Runs the club chat page: it takes the history and live batches from ChatDataSource, turns them
 * into cells and shows them in a recycling list. Start subscribes to the streams and then
 * Initialize either shows the no-club text or loads the channel, and sending stays off until that
 * load has answered and the socket is connected. A sent message appears at once as a pending cell,
 * which the server's echo later replaces. Row heights depend on wrapped text and on neighbouring
 * cells, so a change to the list is followed by a measuring pass over it before it is drawn.
 * BuildChatPage creates the objects and templates the controller works with.
 */
#include "clubs/chat/ChatPage.h"

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <exception>

#include "clubs/chat/ChatDataSource.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonSettings.h"
#include "platform/engine/Engine.h"
#include "platform/services/Device.h"
#include "platform/services/Log.h"
#include "platform/tween/Tweens.h"
#include "server/socket/UniversalWebSocketManager.h"
#include "startup/profile/PlayerAvatarView.h"
#include "ui/widgets/KvScrollRect.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"
#include "clubs/ClubWidgets.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

std::int64_t PlayerId() { return GameData::User() ? GameData::User()->id : 0; }

const std::optional<Club>& PlayerClub() {
    // The function returns a reference, so the empty case needs an object that outlives the call.
    static const std::optional<Club> none;
    const auto& user = GameData::User();
    return user && user->profile ? user->profile->club : none;
}

// The language the player reads, as a culture: the month names follow a change in the settings.
const platform::CultureInfo& ReadingCulture() {
    return platform::CultureInfo::CreateSpecificCulture(LanguageName(I18n::GetSelectedLanguage()));
}

bool BlankText(const std::string& text) {
    // True for an empty string as well, which is what stops an empty message from being sent.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

// The height the text needs in its rectangle's width, its lines wrapped there.
float WrappedHeight(const platform::Text& text) {
    const auto rect = text.GetComponent<platform::RectTransform>();
    const float width = rect ? rect->rect().width : 0;
    // A preferred width of 2000 in a rectangle 900 wide gives ceil(2.22) = 3 lines. Without a
    // usable width the text counts as one line. The font size is the least line height, so an
    // empty text still takes up room.
    const float lines = width > 0 ? std::max(1.0f, std::ceil(text.preferredWidth() / width)) : 1.0f;
    return lines * std::max(text.preferredHeight(), text.fontSize());
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetHeight(GameObject& object, float height) {
    if (auto rect = object.GetComponent<platform::RectTransform>()) rect->SetSizeDelta({rect->sizeDelta().x, height});
}

// Lays the text out from the top of its parent at y (downwards) with the height, and gives the next y.
float PlaceText(const Ref<platform::Text>& text, float y, float height) {
    if (!text) return y;
    if (auto rect = text->GetComponent<platform::RectTransform>()) {
        // The position is that of the text's middle, hence the half height. With y 10 and height
        // 40 the text is put at -30 and the next one starts at 50.
        rect->SetAnchoredPosition({rect->anchoredPosition().x, -y - height / 2});
        rect->SetSizeDelta({rect->sizeDelta().x, height});
    }
    return y + height;
}

// The row object of the list: it keeps one view of each kind, made when first needed, and shows the
// one its cell needs.
class ChatCellRow : public platform::Component {
public:
    Ref<ChatMessageView> other, own;
    Ref<ChatSystemInfoMessage> system;

    template <class View>
    Ref<View> Show(Ref<View>& slot, const platform::Template<View>& made) {
        // A view is made once per row and kind and then kept, so a recycled row can change from
        // one kind to another without building it again.
        if (!slot && made) slot = made.Instantiate(gameObject().ref());
        // Hides the other kinds as it shows the wanted one. If the template is empty the slot
        // stays null, the existing views are hidden and the caller gets null.
        for (auto* view : {static_cast<platform::Component*>(other.get()), static_cast<platform::Component*>(own.get()),
                           static_cast<platform::Component*>(system.get())})
            if (view) view->gameObject().SetActive(view == slot.get());
        return slot;
    }
};

}  // namespace

// ---- filters and formats -----------------------------------------------------------------------

std::string FilterChatText(std::string_view text) {
    // Keeps the characters up to U+024F, which covers Latin letters with their accents, and leaves
    // out the rest, such as Cyrillic or emoji. Bytes that are not valid UTF-8 are left out as
    // well, so the result is valid UTF-8.
    std::string kept;
    kept.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length, and 0 marks a byte that can't begin a character. For C3
        // A9 the length is 2 and the lead gives 3; the next byte adds 0x29, which makes 0xE9, and
        // the character is kept.
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        std::uint32_t codePoint = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        // Checked before the loop, so a character cut off at the end of the text is not read past
        // its last byte.
        bool valid = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2) valid = false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Overlong forms and surrogates are not characters either.
        constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        // kLeast holds the smallest code point that needs each length. C0 80 decodes to 0, below
        // the 0x80 a two-byte form must reach, so it is refused.
        if (valid && (codePoint < kLeast[length] || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF))
            valid = false;
        if (!valid) {
            ++i;  // a stray byte goes alone; whatever follows is read afresh
            continue;
        }
        // A valid character above the limit is skipped whole: F0 9F 98 80 is U+1F600, adds nothing
        // and moves i on by 4.
        if (codePoint <= 0x024F) kept.append(text.substr(i, length));
        i += length;
    }
    return kept;
}

std::string FormatChatTime(std::int64_t utcMillis, const platform::CultureInfo& culture) {
    using namespace std::chrono;
    const auto& device = platform::Engine::Current().Service<platform::Device>();
    // The offset is asked for the message's own moment rather than for now, so an old message can
    // have a different one from today's.
    const sys_time<milliseconds> local{milliseconds(utcMillis) + minutes(device.UtcOffsetMinutes(utcMillis))};
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> time{floor<milliseconds>(local - day)};
    const auto two = [](unsigned value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    // Day and minutes get two digits, the hour does not. For 0 milliseconds and an offset of 120
    // minutes the result is "01", the name of January and "2:00".
    return two(static_cast<unsigned>(date.day())) + " " + culture.MonthGenitiveName(static_cast<int>(static_cast<unsigned>(date.month()))) +
           " " + std::to_string(time.hours().count()) + ":" + two(static_cast<unsigned>(time.minutes().count()));
}

// ---- views ---------------------------------------------------------------------------------------

void ChatMessageView::Init(ChatMessageCellData& cell, bool calculateLayout, bool hideUserData, bool hideDate) {
    // Kept in the view because RefreshChatMessage binds again without being given them.
    _hideUserData = hideUserData;
    _hideDate = hideDate;
    Bind(cell);
    if (!calculateLayout) return;
    // Stacks the visible texts downwards and adds the padding at both ends. With a padding of 10,
    // a hidden nickname, a message of 36 and a time of 24, y goes 10, 46, 70 and the cell becomes
    // 80 high.
    float y = padding;
    if (!hideUserData) y = PlaceText(nicknameText, y, nicknameText ? WrappedHeight(*nicknameText) : 0);
    y = PlaceText(messageText, y, messageText ? WrappedHeight(*messageText) : 0);
    if (!hideDate) y = PlaceText(timeText, y, timeText ? WrappedHeight(*timeText) : 0);
    // Written back to the cell, where GetRowHeight finds it; the view itself may soon show another
    // message.
    cell.cellSize = y + padding;
    SetHeight(gameObject(), cell.cellSize);
}

// Changes the contents without measuring, which suits an echo: its text equals the pending one's.
void ChatMessageView::RefreshChatMessage(ChatMessageCellData& cell) { Bind(cell); }

void ChatMessageView::Bind(const ChatMessageCellData& cell) {
    const auto& message = cell.messageData;
    // Updated on each bind, because the avatar's click handler reads it at the moment of the click
    // and this view is reused for other senders.
    _senderId = message.sender ? message.sender->userId : 0;
    const bool showUser = !_hideUserData;
    if (avatar) {
        avatar->gameObject().SetActive(showUser);
        if (showUser && message.sender)
            avatar->Bind(message.sender->userId, message.sender->avatarId, message.sender->frameId, message.sender->avatarUrl);
    }
    if (showUser && avatarButton && !_avatarSubscribed) {
        // Bind runs again each time the view is reused. Without this mark each run would add a
        // subscription, and one tap would ask for the profile several times.
        _avatarSubscribed = true;
        auto self = RefAs<ChatMessageView>();
        avatarButton->onClick()
            .Subscribe([self](platform::Unit) {
                if (self && WindowsSpawner::instanceExists()) WindowsSpawner::instance()->PlayerProfile(self->_senderId);
            })
            .AddTo(*this);
    }
    // Escaped so that markup typed by a player is shown as text instead of being applied.
    if (messageText) messageText->SetText(platform::EscapeRichText(message.message));
    if (nicknameText) {
        nicknameText->SetText(message.sender ? platform::EscapeRichText(message.sender->username) : std::string());
        nicknameText->gameObject().SetActive(showUser);
    }
    if (timeText) {
        // A pending cell was made here and has no time from the server yet, so it shows the
        // sending text instead.
        timeText->SetText(cell.pending ? I18n::Get("SENDING_MESSAGE") : FormatChatTime(message.timestamp, ReadingCulture()));
        timeText->gameObject().SetActive(!_hideDate);
    }
    if (messageContent) messageContent->SetAlpha(cell.pending ? 0.5f : 1.0f);
}

void ChatSystemInfoMessage::Init(ChatMessageCellData& cell, bool calculateLayout) {
    if (messageText) messageText->SetText(platform::EscapeRichText(cell.messageData.message));
    if (!calculateLayout) return;
    // One text between two paddings: a padding of 10 and a height of 28 make a cell of 48.
    cell.cellSize = PlaceText(messageText, padding, messageText ? WrappedHeight(*messageText) : 0) + padding;
    SetHeight(gameObject(), cell.cellSize);
}

void ChatStateCloud::UpdateState(SocketConnectionState state) {
    // Connected needs no notice, so the cloud goes away. ERROR_DISCONNECTED shows the error text
    // and colour, and the remaining states are shown as connecting.
    if (state == SocketConnectionState::CONNECTED) {
        gameObject().SetActive(false);
        return;
    }
    const bool lost = state == SocketConnectionState::ERROR_DISCONNECTED;
    if (background) background->SetColor(lost ? disconnectedStateBackgroundColor : connectingStateBackgroundColor);
    if (messageText) messageText->SetText(lost ? I18n::Get("CHAT_SERVER_ERROR") : I18n::Get("CONNECTING") + "...");
    gameObject().SetActive(true);
}

platform::Observable<platform::Unit> SystemMessagesStateSwitchButton::OnButtonClicked() const {
    // A switch without a button gives a silent stream, so the page can subscribe without checking.
    return systemMessagesButton ? systemMessagesButton->onClick() : platform::Observable<platform::Unit>::Never();
}

void SystemMessagesStateSwitchButton::SetSprite(bool enabled) {
    if (systemMessagesOptionImage)
        systemMessagesOptionImage->SetSprite(enabled ? systemMessagesOptionOnSprite : systemMessagesOptionOffSprite);
}

// ---- the page ------------------------------------------------------------------------------------

void ChatController::Start() {
    // The list calls back into this object for its rows; OnDestroy takes the link away again.
    if (messageList) messageList->SetDataSource(this);
    ChatDataSource::OnChatMessagesReceived()
        .Subscribe([this](const std::vector<ChatMessage>& batch) { OnChatMessagesReceived(batch); })
        .AddTo(*this);
    ChatDataSource::OnRemovedFromChannel()
        .Subscribe([this](const std::string& channelId) { OnCurrentUserRemovedFromChatChannel(channelId); })
        .AddTo(*this);
    // The socket manager may be absent; the state then stays at its initial value and no cloud is
    // updated.
    if (UniversalWebSocketManager::instanceExists())
        if (auto state = UniversalWebSocketManager::ConnectionState())
            state->Subscribe([this](SocketConnectionState s) { OnChatStateChanged(s); }).AddTo(*this);
    // Comes after the subscriptions, so a batch that arrives while the history is loading already
    // has its handler.
    Initialize();
}

// Detaches the list and ends a running scroll, so that neither goes on working for a page that is
// being destroyed.
void ChatController::OnDestroy() {
    if (messageList) messageList->SetDataSource(nullptr);
    platform::Tweens::Kill(*this);
}

// Lifts just the block on sending. The pending cell stays in the list, and a late echo can still
// find it by its text.
void ChatController::Update() {
    // An echo that never comes stops blocking the next message.
    if (_awaitingEcho && platform::Time::time() - _sentAt >= kEchoWaitSeconds) {
        _awaitingEcho = false;
        UpdateSendButton();
    }
}

void ChatController::Initialize() {
    if (sendButton) sendButton->SetInteractable(false);
    if (inputField) inputField->SetInteractable(false);
    // Must come before the history is shown: OnInitialDataLoaded uses the setting read here to
    // leave out system messages.
    InitSystemMessagesOption();
    const auto& club = PlayerClub();
    // Without a club nothing is requested, and the input and send button stay off as set above.
    if (!club) {
        SetActive(noClubInfo, true);
        SetActive(chatContent, false);
        SetActive(loadingIndicator, false);
        return;
    }
    SetActive(noClubInfo, false);
    SetActive(chatContent, true);
    SetActive(loadingIndicator, true);
    if (auto* host = Host()) {
        if (ChatDataSource::NewMessagesAvailable()) host->ShowChatNotificationDot();
        host->UpdateChatButtonIcon(club->avatarId, club->LeagueKey());
        host->UpdateChatButtonText(platform::EscapeRichText(club->name));
    }
    if (!ChatDataSource::instanceExists()) return;  // the lookup's error says why the page stays loading
    auto* source = ChatDataSource::instance();
    // The data source may have loaded the channel before this page existed; its list is then shown
    // at once, without a request.
    if (auto data = source->TryToGetChatInitialData()) {
        OnInitialDataLoaded(data);
        return;
    }
    // The answer may come after the page is gone, so the handler tests this reference before using
    // it.
    auto self = RefAs<ChatController>();
    source->LoadChatInitialData()
        .Subscribe(
            [self](const std::optional<ChatChannelInitialData>& channel) {
                if (self) self->OnInitialDataLoaded(channel);
            },
            [](std::exception_ptr) {})  // every attempt is logged; the request retries without end
        .AddTo(*this);
}

void ChatController::InitSystemMessagesOption() {
    if (systemMessagesSwitch)
        systemMessagesSwitch->OnButtonClicked()
            .Subscribe([this](platform::Unit) { OnSystemMessagesButtonClicked(); })
            .AddTo(*this);
    _systemMessagesEnabled = ChatDataSource::GetSystemMessagesAvailability();
    UpdateSystemMessagesState();
}

void ChatController::UpdateSystemMessagesState() {
    // Also runs once at start, where it stores the value just read; on a click it stores the new
    // choice.
    ChatDataSource::SetSystemMessagesAvailability(_systemMessagesEnabled);
    if (systemMessagesSwitch) systemMessagesSwitch->SetSprite(_systemMessagesEnabled);
}

void ChatController::OnSystemMessagesButtonClicked() {
    _systemMessagesEnabled = !_systemMessagesEnabled;
    UpdateSystemMessagesState();
    ChatMessage notice;
    // The notice takes the same path as a socket batch. Its special id tells
    // OnChatMessagesReceived to show it even when system messages have just been switched off.
    notice.id = SystemMessagesInfoMessageId;
    notice.message = I18n::Get(_systemMessagesEnabled ? "SYSTEM_MESSAGES_ON" : "SYSTEM_MESSAGES_OFF");
    notice.systemMessage = true;
    // With no channel the id is empty, but the handler returns before comparing it, so no notice
    // is shown then.
    notice.channelId = _currentChannelId.value_or("");
    OnChatMessagesReceived({notice});
}

void ChatController::OnInitialDataLoaded(const std::optional<ChatChannelInitialData>& channel) {
    // An answer without a channel also ends the loading and opens the input, but SendChatMessage
    // then stops for want of a channel id.
    _initialDataLoaded = true;
    UpdateSendButton();
    if (inputField) inputField->SetInteractable(true);
    SetActive(loadingIndicator, false);
    if (!channel) return;
    _currentChannelId = channel->id;
    // Starts a new list, dropping the cells of an earlier load. The heights begin at 0 and are
    // filled in by ResizeScroller.
    _messages.emplace();
    for (const auto& message : channel->messages)
        if (_systemMessagesEnabled || !message.systemMessage) _messages->push_back({message, 0, false});
    ResizeScroller();
    // Needs the content height that ResizeScroller has just worked out, and jumps there because
    // there is no earlier position to glide from.
    ScrollToLastCell(false);
}

void ChatController::OnChatMessagesReceived(const std::vector<ChatMessage>& batch) {
    // Before the history is shown a batch is not lost: the data source has stored it, and the list
    // it hands over includes it.
    if (!_currentChannelId || !_messages) return;
    // The data source raises the flag before it publishes the batch, so clearing it here marks the
    // messages as read on the open page.
    ChatDataSource::SetNewMessagesAsRead();
    bool appended = false;
    auto& cells = *_messages;
    for (const auto& message : batch) {
        if (message.channelId != *_currentChannelId) {
            platform::Log::Error("This message does not belong to currently selected channel. Current channel id: " +
                                     *_currentChannelId + ", message channel: " + message.channelId +
                                     ", message id: " + std::to_string(message.id),
                                 "ChatController");
            continue;
        }
        // Goes before the check for repeats, because the switch's notices share one id and the
        // second would be taken for a copy of the first.
        if (message.systemMessage && message.id == SystemMessagesInfoMessageId) {
            cells.push_back({message, 0, false});
            appended = true;
            continue;
        }
        // The data source publishes batches whole, so ids already listed are skipped here. Pending
        // cells are left out of the comparison, as their id did not come from the server.
        if (std::any_of(cells.begin(), cells.end(),
                        [&](const ChatMessageCellData& cell) { return !cell.pending && cell.messageData.id == message.id; }))
            continue;
        if (IsOwn(message)) {
            // The echo of a message sent here: it takes the place of the first one pending with its text.
            const auto pending = std::find_if(cells.begin(), cells.end(), [&](const ChatMessageCellData& cell) {
                // Messages are matched by text because the pending cell has no server id. If the
                // same text was sent twice, the first echo settles the earlier cell.
                return cell.pending && cell.messageData.message == message.message;
            });
            if (pending == cells.end()) continue;
            _awaitingEcho = false;
            UpdateSendButton();
            // The index is needed to find the row on screen. The text is unchanged, so the
            // measured height is carried over, and a row not in view needs no redraw. Nothing was
            // appended, so the list isn't scrolled either.
            const auto index = static_cast<int>(pending - cells.begin());
            *pending = ChatMessageCellData{message, pending->cellSize, false};
            if (messageList)
                if (auto row = messageList->RowAt(index))
                    if (auto cellRow = row->GetComponent<ChatCellRow>(); cellRow && cellRow->own && cellRow->own->gameObject().activeSelf())
                        cellRow->own->RefreshChatMessage(*pending);
            continue;
        }
        // Hidden system messages get no cell here, though the data source keeps them.
        if (message.systemMessage && !_systemMessagesEnabled) continue;
        cells.push_back({message, 0, false});
        // By time stamp; a cell made here (pending, or the switch's notice) keeps its place after the
        // server's message it followed.
        std::vector<std::pair<std::int64_t, ChatMessageCellData>> keyed;
        keyed.reserve(cells.size());
        // The lowest key keeps local cells that stand before the first server message at the
        // front.
        std::int64_t key = INT64_MIN;
        for (auto& cell : cells) {
            const bool local = cell.pending || cell.messageData.id == SystemMessagesInfoMessageId;
            // A local cell takes the key of the server message before it. With cells 100, pending
            // and 200 and a new message of 150, the keys are 100, 100, 200, 150, and the sort
            // gives 100, pending, 150, 200.
            if (!local) key = cell.messageData.timestamp;
            keyed.emplace_back(key, std::move(cell));
        }
        // Has to be stable: a local cell shares its key with the message it follows, and would
        // otherwise be free to move ahead of it.
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < keyed.size(); ++i) cells[i] = std::move(keyed[i].second);
        appended = true;
    }
    // One measuring pass for the whole batch, not one for each message.
    if (appended) ConfigScroller();
}

void ChatController::OnCurrentUserRemovedFromChatChannel(const std::string& channelId) {
    if (!_currentChannelId || channelId != *_currentChannelId) {
        platform::Log::Error("Current User has been removed from channel that he never should be!", "ChatController");
        return;
    }
    // The cells stay on the page, but without the id later batches are ignored and sending stops.
    _currentChannelId.reset();
}

void ChatController::OnChatStateChanged(SocketConnectionState state) {
    // True just on the change to connected, so a repeated CONNECTED does not lift the block on a
    // message sent over the same connection.
    const bool reconnected = state == SocketConnectionState::CONNECTED && _socketConnectionState != state;
    _socketConnectionState = state;
    // An echo awaited over the lost connection may not come any more, so the player need not wait
    // out the time limit.
    if (reconnected) _awaitingEcho = false;
    UpdateSendButton();
    if (stateCloud) stateCloud->UpdateState(state);
}

void ChatController::ReloadTranslations() {
    // A hidden cloud is skipped; it takes its text in the current language when it is next shown.
    if (stateCloud && stateCloud->gameObject().activeSelf()) stateCloud->UpdateState(_socketConnectionState);
    // Translated texts and month names can wrap differently, so the rows are measured again, and
    // the reader keeps their place.
    if (messageList && _messages) ReloadKeepingOffset();
}

void ChatController::UpdateSendButton() {
    if (sendButton)
        sendButton->SetInteractable(_initialDataLoaded && !_awaitingEcho &&
                                    _socketConnectionState == SocketConnectionState::CONNECTED);
}

void ChatController::SendChatMessage() {
    if (!inputField) return;
    const std::string text = FilterChatText(inputField->text());
    // Shows the player what is really going to be sent, without raising the field's change event.
    // If only blanks are left, they stay in the field and nothing is sent.
    inputField->SetTextWithoutNotify(text);
    if (BlankText(text)) return;
    if (!_currentChannelId || !_messages) return;  // nowhere to send it: no channel, or removed from it
    // Blocks the button until the echo comes, the time limit passes or the socket reconnects.
    _awaitingEcho = true;
    _sentAt = platform::Time::time();
    UpdateSendButton();
    ChatMessage local;
    local.message = text;
    if (const auto& user = GameData::User(); user && user->profile)
        local.sender = ChatMessageSender{user->profile->id, user->profile->nick.Value(), user->profile->avatar, 0, 0, 0, 0};
    local.channelId = *_currentChannelId;
    if (UniversalWebSocketManager::instanceExists())
        UniversalWebSocketManager::instance()->SendSocketMessage(
            {"NEW_MESSAGE", JsonSettings::Serialize(NewChatMessage{text, *_currentChannelId})});
    // The height is 0 and the cell pending; the reload below measures it, and the echo replaces
    // it.
    _messages->push_back({local, 0, true});
    // Must precede the scroll, whose target is worked out from the content height with the new
    // cell in it.
    ReloadKeepingOffset();
    ScrollToLastCell(true);
    inputField->SetText("");
}

void ChatController::ConfigScroller() {
    // Keeps the offset, so that with scrolling locked the reader stays where they were, and
    // otherwise the glide starts from there.
    ReloadKeepingOffset();
    if (!_lockedScrollingToNewMessage) ScrollToLastCell(true);
}

void ChatController::ReloadKeepingOffset() {
    if (!messageList) return;
    // Read first, because ResizeScroller sets the offset to 0.
    const float offset = messageList->ScrollOffset();
    ResizeScroller();
    messageList->SetScrollOffset(offset);
}

void ChatController::ResizeScroller() {
    if (!messageList) return;
    // Heights are known only once a view has wrapped its text, so the list is loaded twice. The
    // first pass has a boundless viewport, which brings each cell in to be measured; the second
    // has the real viewport and uses the heights found.
    const float viewport = messageList->ViewportHeight();
    messageList->SetScrollOffset(0);
    messageList->SetViewportHeight(FLT_MAX);
    _calculateLayout = true;
    messageList->ReloadData();
    messageList->SetViewportHeight(viewport);
    // Cleared before the second load, so that the rows in view take the stored heights instead of
    // measuring again.
    _calculateLayout = false;
    messageList->ReloadData();
}

void ChatController::ScrollToLastCell(bool animated) {
    if (!messageList) return;
    // Ends a glide still under way, which would otherwise go on setting its own offset against the
    // new one.
    platform::Tweens::Kill(*this);
    // Content of 2000 in a viewport of 560 gives 1440. Content shorter than the viewport would
    // give a negative offset, so 0 is used.
    const float target = std::max(0.0f, messageList->ContentHeight() - messageList->ViewportHeight());
    if (!animated) {
        messageList->SetScrollOffset(target);
        return;
    }
    // The animation holds the list rather than this page, and tests it on each step.
    auto list = messageList;
    platform::Tweens::Value(messageList->ScrollOffset(), target, kScrollSeconds,
                            [list](float offset) {
                                if (list) list->SetScrollOffset(offset);
                            })
        .SetEase(platform::Ease::InOutSine)
        .SetTarget(*this);
}

IChatTabHost* ChatController::Host() const {
    // Searches upwards from the parent, so the nearest host wins. The page can also stand without
    // one; the result is then null and Initialize skips the tab button.
    for (auto object = gameObject().parent(); object; object = object->parent())
        for (const auto& component : object->components())
            if (auto* host = dynamic_cast<IChatTabHost*>(component.get()); host && !component->IsDestroyRequested())
                return host;
    return nullptr;
}

bool ChatController::IsOwn(const ChatMessage& message) const {
    // A message without a sender, such as the switch's notice, is not the player's own.
    return message.sender && message.sender->userId == PlayerId();
}

bool ChatController::SameSender(int index, int other) const {
    const auto& cells = Cells();
    // Cells beyond either end count as a different sender, so the first cell shows its nickname
    // and the last its time. The index itself must be valid; only the other one is checked.
    if (other < 0 || other >= static_cast<int>(cells.size())) return false;
    const auto& a = cells[static_cast<std::size_t>(index)].messageData;
    const auto& b = cells[static_cast<std::size_t>(other)].messageData;
    // A system message between two messages of one player breaks the group, and both then show the
    // full set.
    return !b.systemMessage && a.sender && b.sender && a.sender->userId == b.sender->userId;
}

int ChatController::GetRowCount(platform::RecyclingListView&) { return static_cast<int>(Cells().size()); }

float ChatController::GetRowHeight(platform::RecyclingListView&, int index) {
    const float size = Cells()[static_cast<std::size_t>(index)].cellSize;
    // While measuring every cell must be on the list, so none may be empty.
    return _calculateLayout ? std::max(size, 1.0f) : size;
}

Ref<GameObject> ChatController::GetRowView(platform::RecyclingListView& list, int index) {
    // The index is checked against the list before use, and a row that can't be filled is answered
    // with an empty reference.
    if (!_messages || index < 0 || index >= static_cast<int>(_messages->size())) return {};
    auto& cell = (*_messages)[static_cast<std::size_t>(index)];
    Ref<ChatCellRow> row;
    // Rows that scrolled out of view are used again; a new one is made only if none is waiting.
    if (auto recycled = list.DequeueReusableRow()) row = recycled->GetComponent<ChatCellRow>();
    if (!row) {
        auto object = GameObject::Create("ChatCell", list.content() ? list.content()->gameObject().ref() : list.gameObject().ref());
        auto rect = object->AddComponent<platform::RectTransform>();
        // Stretched over the content's width and hung from its top edge, so a change of height
        // extends the row downwards.
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({0, 0});
        row = object->AddComponent<ChatCellRow>();
    }
    if (cell.messageData.systemMessage) {
        if (auto view = row->Show(row->system, systemMessageTemplate)) view->Init(cell, _calculateLayout);
    } else {
        auto view = IsOwn(cell.messageData) ? row->Show(row->own, ownMessageTemplate) : row->Show(row->other, otherMessageTemplate);
        // Messages in a row from one sender share a nickname at the top and a time at the bottom.
        // For senders A, A, B the first shows the nickname, the second the time and the third
        // both.
        if (view) view->Init(cell, _calculateLayout, SameSender(index, index - 1), SameSender(index, index + 1));
    }
    SetHeight(row->gameObject(), cell.cellSize);
    return row->gameObject().ref();
}


// ---- the page's objects --------------------------------------------------------------------------

namespace {

constexpr float kListWidth = 1500;
constexpr float kMessageWidth = 900;

// A text laid out from the top of its parent (its y is set when measured).
Ref<platform::Text> TopText(const std::string& name, const Ref<GameObject>& parent, float width, float x, float fontSize) {
    auto text = ui::Label(name, parent, {width, fontSize}, {});
    text->SetFontSize(fontSize);
    auto rect = text->GetComponent<platform::RectTransform>();
    // PlaceText counts its y downwards from the parent's top, which holds only with the anchors
    // there. It keeps the x set here.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetAnchoredPosition({x, -fontSize / 2});
    return text;
}

Ref<GameObject> TopRow(const std::string& name, const Ref<GameObject>& parent) {
    auto object = GameObject::Create(name, parent);
    auto rect = object->AddComponent<platform::RectTransform>();
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    // The height of 100 is a start value; SetHeight replaces it once the cell has been measured.
    rect->SetSizeDelta({0, 100});
    return object;
}

// A message view: the avatar beside the text on the writer's side (left for others, right for the
// player), the nickname above and the time below.
platform::Template<ChatMessageView> MessageTemplate(bool own) {
    // The builder runs later, when a row first needs the view, so it holds its own copy of the
    // flag.
    return platform::Template<ChatMessageView>::Of<ChatMessageView>([own](const Ref<GameObject>& parent) {
        auto o = TopRow(own ? "OwnChatMessage" : "ChatMessage", parent);
        auto view = o->AddComponent<ChatMessageView>();
        view->messageContent = o->AddComponent<platform::CanvasGroup>();
        const float side = own ? 1.0f : -1.0f;
        auto avatarButton = ui::MakeButton("Avatar", o, {86, 86}, {side * (kListWidth / 2 - 60), 0});
        auto avatarRect = avatarButton->GetComponent<platform::RectTransform>();
        // Anchored to the top, the avatar stays beside the first lines however tall the message
        // grows.
        avatarRect->SetAnchors({0.5f, 1}, {0.5f, 1});
        avatarRect->SetAnchoredPosition({side * (kListWidth / 2 - 60), -60});
        view->avatarButton = avatarButton;
        view->avatar = avatarButton->gameObject().AddComponent<PlayerAvatarView>();
        view->avatar->avatarImage = avatarButton->GetComponent<platform::Image>();
        // 750 - 140 - 450 = 160, to the right for the player and to the left for others. The
        // player's text then runs from -290 to 610, clear of the avatar, which begins at 647.
        const float x = side * (kListWidth / 2 - 140 - kMessageWidth / 2);
        view->nicknameText = TopText("Nickname", o, kMessageWidth, x, 30);
        view->messageText = TopText("Message", o, kMessageWidth, x, 36);
        view->timeText = TopText("Time", o, kMessageWidth, x, 24);
        for (const auto& text : {view->nicknameText, view->messageText, view->timeText})
            text->SetAlignment(own ? platform::TextAlignment::Right : platform::TextAlignment::Left);
        return view;
    });
}

platform::Template<ChatSystemInfoMessage> SystemLineTemplate() {
    return platform::Template<ChatSystemInfoMessage>::Of<ChatSystemInfoMessage>([](const Ref<GameObject>& parent) {
        auto o = TopRow("ChatSystemMessage", parent);
        auto view = o->AddComponent<ChatSystemInfoMessage>();
        // 1300 wide and centred, as a system line has no avatar to leave room for.
        view->messageText = TopText("Message", o, kListWidth - 200, 0, 28);
        view->messageText->SetAlignment(platform::TextAlignment::Center);
        view->messageText->SetColor({0.8f, 0.8f, 0.6f, 1});
        return view;
    });
}

}  // namespace

Ref<ChatController> BuildChatPage(const Ref<GameObject>& parent) {
    auto root = GameObject::Create("ChatPage", parent);
    ui::Stretch(root);
    auto page = root->AddComponent<ChatController>();
    auto info = GameObject::Create("ChatNoClubInfo", root);
    ui::Centred(info, {1200, 100});
    ui::Label("Text", info, {1200, 100}, {}, ui::Key("CHAT_NO_CLUB"));
    // Hidden until Initialize finds that the player has no club.
    info->SetActive(false);
    page->noClubInfo = info;

    auto content = GameObject::Create("ChatContent", root);
    ui::Stretch(content);
    page->chatContent = content;
    auto listObject = GameObject::Create("ChatMessages", content);
    ui::Centred(listObject, {kListWidth, 560}, {0, 40});
    listObject->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0.25f});
    auto listContent = GameObject::Create("Content", listObject);
    auto contentRect = listContent->AddComponent<platform::RectTransform>();
    contentRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    // Hung from the top with a height of 0, so the content grows downwards as rows are added.
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({kListWidth, 0});
    auto scroll = listObject->AddComponent<KvScrollRect>();
    scroll->SetContent(contentRect);
    scroll->SetHorizontal(false);
    page->messageList = listObject->AddComponent<platform::RecyclingListView>();
    // The list and the scroll area are given the same rectangle, so dragging moves the rows the
    // list lays out.
    page->messageList->SetContent(contentRect);
    page->otherMessageTemplate = MessageTemplate(false);
    page->ownMessageTemplate = MessageTemplate(true);
    page->systemMessageTemplate = SystemLineTemplate();

    auto input = GameObject::Create("ChatInput", content);
    ui::Centred(input, {1100, 80}, {-160, -300});
    input->AddComponent<platform::Image>();
    page->inputField = input->AddComponent<platform::InputField>();
    page->sendButton = ui::MakeButton("Send", content, {240, 80}, {600, -300}, ui::Key("CHAT_SEND"));
    // The handler tests its reference to the page, and the subscription is tied to the page's
    // life.
    page->sendButton->onClick().Subscribe([p = page](platform::Unit) {
        if (p) p->SendChatMessage();
    }).AddTo(*page);

    auto switchButton = ui::MakeButton("SystemMessagesSwitch", content, {420, 60}, {520, 350}, ui::Key("CHAT_SYSTEM_MESSAGES"));
    auto toggle = switchButton->gameObject().AddComponent<SystemMessagesStateSwitchButton>();
    toggle->systemMessagesButton = switchButton;
    auto mark = GameObject::Create("State", switchButton->gameObject().ref());
    ui::Centred(mark, {50, 50}, {-170, 0});
    toggle->systemMessagesOptionImage = mark->AddComponent<platform::Image>();
    // The mark lies on top of the button, so it lets touches through to it.
    toggle->systemMessagesOptionImage->SetRaycastTarget(false);
    toggle->systemMessagesOptionOnSprite = "Chat/switch_on";
    toggle->systemMessagesOptionOffSprite = "Chat/switch_off";
    page->systemMessagesSwitch = toggle;

    auto cloud = GameObject::Create("ChatStateCloud", content);
    ui::Centred(cloud, {900, 70}, {0, 280});
    auto state = cloud->AddComponent<ChatStateCloud>();
    state->background = cloud->AddComponent<platform::Image>();
    // The cloud covers heights 245 to 315 and the list reaches up to 320, so it must let touches
    // through for the list to be dragged there.
    state->background->SetRaycastTarget(false);
    state->messageText = ui::Label("Text", cloud, {880, 60}, {});
    // Hidden until the first connection state other than connected arrives.
    cloud->SetActive(false);
    page->stateCloud = state;
    // Sits inside the chat content, so it disappears along with it when the player has no club.
    page->loadingIndicator = clubui::Busy("ChatLoading", content, {0, 40});
    return page;
}

}  // namespace game
