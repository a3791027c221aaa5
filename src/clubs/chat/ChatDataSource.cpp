/*
 * Keeps one list of chat messages fed from two sides: the history request and the live socket
 * batches. Both paths drop player messages that lack a sender and then go through AddMessages,
 * which skips ids already stored, so the two may overlap and arrive in either order. Live batches
 * are stored first and then published, so a subscriber that looks at the store finds the batch
 * there. A removal notice empties the store before it is announced. The static accessors stand in
 * for a missing instance with silent streams or false.
 */
#include "clubs/chat/ChatDataSource.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "foundation/GameData.h"
#include "foundation/json/JsonRecord.h"
#include "foundation/json/JsonSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "server/rest/RestClient.h"
#include "server/socket/UniversalWebSocketManager.h"

namespace game {

JSON_RECORD(NewChatMessage, message, channelId)

namespace {

platform::Preferences& Prefs() { return platform::Engine::Current().Service<platform::Preferences>(); }

// 0 stands for nobody signed in; the preference key is then built with 0 too.
std::int64_t PlayerId() { return GameData::User() ? GameData::User()->id : 0; }

bool PlayerHasClub() {
    const auto& user = GameData::User();
    return user && user->profile && user->profile->club.has_value();
}

// Every player's message carries its sender; one without is logged and left out.
void DropMessagesWithoutSender(std::vector<ChatMessage>& messages) {
    std::erase_if(messages, [](const ChatMessage& message) {
        if (message.systemMessage || message.sender) return false;
        platform::Log::Error("A chat message without a sender was dropped. Message id: " + std::to_string(message.id),
                             "ChatDataSource");
        return true;
    });
}

}  // namespace

// A parse failure is left to the caller; MessagesReceived catches it and drops the payload.
std::vector<ChatMessage> ParseChatBatch(const std::string& payload) {
    auto batch = JsonSettings::Deserialize<std::vector<ChatMessage>>(payload);
    DropMessagesWithoutSender(batch);
    return batch;
}

std::string ChatDataSource::SystemMessagesStatePrefsKey() {
    return "SYSTEM_MESSAGES_STATE_" + std::to_string(PlayerId());
}

// A stream that stays silent lets callers subscribe without first checking for the instance.
platform::Observable<ChatDataSource::Batch> ChatDataSource::OnChatMessagesReceived() {
    if (!instanceExists()) return platform::Observable<Batch>::Never();
    return instance()->_onChatMessagesReceived.AsObservable();
}

platform::Observable<std::string> ChatDataSource::OnRemovedFromChannel() {
    if (!instanceExists()) return platform::Observable<std::string>::Never();
    return instance()->_onRemovedFromChannel.AsObservable();
}

bool ChatDataSource::NewMessagesAvailable() { return instanceExists() && instance()->_newChatMessagesAvailable; }

void ChatDataSource::SetNewMessagesAsRead() {
    if (instanceExists()) instance()->_newChatMessagesAvailable = false;
}

bool ChatDataSource::GetSystemMessagesAvailability() { return Prefs().GetInt(SystemMessagesStatePrefsKey(), 1) != 0; }

void ChatDataSource::SetSystemMessagesAvailability(bool enabled) {
    Prefs().SetInt(SystemMessagesStatePrefsKey(), enabled ? 1 : 0);
    Prefs().Save();
}

// Takes the id from the chosen channel but the messages from the store, so live messages that came
// after the history are included.
std::optional<ChatChannelInitialData> ChatDataSource::TryToGetChatInitialData() const {
    if (!_chatInitialData) return std::nullopt;
    ChatChannelInitialData data;
    data.id = _chatInitialData->id;
    data.messages = _messages;
    return data;
}

// Storing happens inside Select, as the answer passes through, so a subscriber with an empty
// handler still fills the store.
platform::Observable<std::optional<ChatChannelInitialData>> ChatDataSource::LoadChatInitialData() {
    auto self = RefAs<ChatDataSource>();
    return RestClient::Chat().GetChatInitialData().Select(
        [self](const std::vector<ChatChannelInitialData>& channels) -> std::optional<ChatChannelInitialData> {
            if (!self) return std::nullopt;
            return self->SelectInitialData(channels);
        });
}

void ChatDataSource::Start() {
    // Without a club no history is asked for, but the socket is listened to either way.
    if (PlayerHasClub())
        LoadChatInitialData()
            .Subscribe([](const std::optional<ChatChannelInitialData>&) {}, [](std::exception_ptr) {})
            .AddTo(*this);
    auto messages = UniversalWebSocketManager::OnMessageReceived();
    if (!messages) return;  // the lookup logged it
    messages->Subscribe([this](const UniversalSocketMessage& message) { OnMessageReceived(message); }).AddTo(*this);
}

void ChatDataSource::OnMessageReceived(const UniversalSocketMessage& message) {
    switch (message.Type) {
        case UniversalSocketMessageType::NEW_MESSAGE:
        case UniversalSocketMessageType::MESSAGE_NOTIFICATION: MessagesReceived(message.MessageString); break;
        case UniversalSocketMessageType::REMOVED_FROM_CHANNEL:
            // The store is emptied first, so a subscriber to the notice can't read the old
            // channel's messages from it.
            RemovedFromChannel();
            _onRemovedFromChannel.OnNext(message.MessageString);
            break;
        default: break;
    }
}

void ChatDataSource::MessagesReceived(const std::string& payload) {
    Batch batch;
    try {
        batch = ParseChatBatch(payload);
    } catch (const std::exception& e) {
        platform::Log::Exception(e, "ChatDataSource");
        return;
    }
    // Also reached when each message of the batch was dropped for lacking a sender.
    if (batch.empty()) return;
    // The store keeps just the new ids, while the event carries the whole batch; subscribers have
    // to skip repeats themselves.
    AddMessages(batch, false);
    _onChatMessagesReceived.OnNext(batch);
}

void ChatDataSource::AddMessages(const Batch& batch, bool initial) {
    std::unordered_set<std::int64_t> stored;
    for (const auto& message : _messages) stored.insert(message.id);
    Batch kept;
    for (const auto& message : batch)
        if (!stored.contains(message.id)) kept.push_back(message);
    if (kept.empty()) return;
    if (!initial) {
        // With system messages hidden, a batch of system messages alone leaves the flag as it was;
        // one player's message among them raises it. History never raises it.
        const bool systemShown = GetSystemMessagesAvailability();
        if (systemShown || std::any_of(kept.begin(), kept.end(), [](const ChatMessage& m) { return !m.systemMessage; }))
            _newChatMessagesAvailable = true;
    }
    _messages.insert(_messages.end(), kept.begin(), kept.end());
}

void ChatDataSource::RemovedFromChannel() {
    _messages.clear();
    _chatInitialData.reset();
    _newChatMessagesAvailable = false;
}

std::optional<ChatChannelInitialData> ChatDataSource::SelectInitialData(const std::vector<ChatChannelInitialData>& channels) {
    if (channels.empty()) return std::nullopt;
    if (channels.size() > 1)
        platform::Log::Error("List contains more than one chat channel's data! User id: " + std::to_string(PlayerId()),
                             "ChatDataSource");
    const auto& channel = channels.front();
    _chatInitialData = channel;
    Batch messages = channel.messages;
    DropMessagesWithoutSender(messages);
    AddMessages(messages, true);
    // Live messages may have been stored before the history came. With 50 stored and a history of
    // 10 and 20, the list is 50, 10, 20 until this sort makes it 10, 20, 50. Equal time stamps
    // keep their order.
    std::stable_sort(_messages.begin(), _messages.end(),
                     [](const ChatMessage& a, const ChatMessage& b) { return a.timestamp < b.timestamp; });
    ChatChannelInitialData result;
    result.id = channel.id;
    result.messages = _messages;
    return result;
}

void AddChatManagers(const platform::Ref<platform::GameObject>& root) {
    platform::GameObject::Create("ChatDataSource", root)->AddComponent<ChatDataSource>();
}

}  // namespace game
