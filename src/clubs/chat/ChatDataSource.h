// The club chat's channel as the device knows it: the messages of the history load and of every live
// batch of the notifications socket, the new-messages flag that lights the chat badges, and the
// player's choice to show or hide system messages (stored per player). Lives with the lobby's
// managers, over the machines too, and listens to the socket for as long as it lives. A payload that
// is not a list of messages, and a player's message without a sender, are logged and dropped.
// A single-instance component; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/json/JsonFwd.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "server/rest/ChatWS.h"
#include "server/socket/UniversalSocketMessage.h"

namespace game {

// What the player sends: the text and the channel it goes to.
struct NewChatMessage {
    std::string message;
    std::string channelId;
};
JSON_DECLARE(NewChatMessage);

class ChatDataSource : public Singleton<ChatDataSource> {
public:
    using Batch = std::vector<ChatMessage>;

    // "SYSTEM_MESSAGES_STATE_{id}" of the signed-in player.
    static std::string SystemMessagesStatePrefsKey();

    // Every non-empty batch from the socket, whole, as it arrived; none without an instance.
    static platform::Observable<Batch> OnChatMessagesReceived();
    // The channel id of each removal notice, after the store was emptied.
    static platform::Observable<std::string> OnRemovedFromChannel();
    static bool NewMessagesAvailable();
    static void SetNewMessagesAsRead();
    // Shown (true) unless the player hid them; the default is shown.
    static bool GetSystemMessagesAvailability();
    static void SetSystemMessagesAvailability(bool enabled);

    // None until a history load chose a channel; else the channel's id with the stored list itself.
    std::optional<ChatChannelInitialData> TryToGetChatInitialData() const;
    // The history, as a cold request that retries every 3 s; none when the answer holds no channel.
    platform::Observable<std::optional<ChatChannelInitialData>> LoadChatInitialData();

    const std::vector<ChatMessage>& Messages() const { return _messages; }
    bool NewMessagesFlag() const { return _newChatMessagesAvailable; }

    // The handlers of the socket's typed messages and of the history's answer (tests feed them too).
    void OnMessageReceived(const UniversalSocketMessage& message);
    std::optional<ChatChannelInitialData> SelectInitialData(const std::vector<ChatChannelInitialData>& channels);

protected:
    void Start() override;

private:
    void MessagesReceived(const std::string& payload);
    void AddMessages(const Batch& batch, bool initial);
    void RemovedFromChannel();

    std::vector<ChatMessage> _messages;
    std::optional<ChatChannelInitialData> _chatInitialData;
    platform::Subject<Batch> _onChatMessagesReceived;
    platform::Subject<std::string> _onRemovedFromChannel;
    bool _newChatMessagesAvailable = false;
};

// Reads a socket payload as a list of messages, leaving out (and logging) a player's message without
// a sender; throws JsonException when the payload is not a JSON list of messages.
std::vector<ChatMessage> ParseChatBatch(const std::string& payload);

// The chat's managers among the lobby's.
void AddChatManagers(const platform::Ref<platform::GameObject>& root);

}  // namespace game
