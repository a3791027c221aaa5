// The chat tests' client: the clubs tests' client with a real notifications socket (a loopback
// websocket server) and the chat's data source beside the socket's manager, and the JSON of chat
// messages and of the socket's envelopes that carry them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "clubs/chat/ChatDataSource.h"
#include "clubs/ClubsFixture.h"
#include "server/socket/UniversalWebSocketManager.h"
#include "support/LoopbackWebSocketServer.h"

namespace chattest {

using namespace game;

// A player's message (sender given) or a system message (sender 0).
inline std::string MessageJson(std::int64_t id, const std::string& text, std::int64_t senderId, std::int64_t timestamp,
                               const std::string& channel = "c7") {
    std::string json = R"({"id":)" + std::to_string(id) + R"(,"message":")" + text + R"(","timestamp":)" +
                       std::to_string(timestamp) + R"(,"channelId":")" + channel + "\"";
    if (senderId)
        json += R"(,"systemMessage":false,"sender":{"userId":)" + std::to_string(senderId) + R"(,"username":"P)" +
                std::to_string(senderId) + R"(","avatarUrl":""})";
    else
        json += R"(,"systemMessage":true)";
    return json + "}";
}

inline std::string List(const std::vector<std::string>& items) {
    std::string out = "[";
    for (const auto& item : items) out += (out.size() > 1 ? "," : "") + item;
    return out + "]";
}

// The socket's envelope with the data as one JSON string.
inline std::string Envelope(const std::string& event, const std::string& data) {
    std::string escaped;
    for (char c : data) {
        if (c == '"' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return R"({"event":")" + event + R"(","data":")" + escaped + "\"}";
}

inline std::string ChannelJson(const std::string& id, const std::vector<std::string>& messages) {
    return R"({"id":")" + id + R"(","name":"Mine","description":"","messages":)" + List(messages) + "}";
}

inline constexpr const char* kHistoryPath = "/rest/chat/user/channel/all/messages";

class ChatFixture : public clubstest::ClubsFixture {
protected:
    ChatFixture() { UseBaseUrl(server.Url(""), true, ws.Url("")); }

    // The socket's manager and the data source, started, with the socket open.
    void StartChat() {
        auto root = platform::GameObject::Create("ChatManagers");
        root->AddComponent<UniversalWebSocketManager>();
        AddChatManagers(root);
        frames.Tick();
        TickUntil([&] { return ws.OpenConnections() == 1; }, "the socket opens");
        // The server counts the connection once it has answered the handshake; the client hears the
        // answer later, however late a loaded machine delivers it, and only then is connected.
        TickStillUntil([] { return UniversalWebSocketManager::instance()->State() == SocketConnectionState::CONNECTED; },
                       "the client connected");
        ChatDataSource::OnChatMessagesReceived().Subscribe([this](const ChatDataSource::Batch& batch) { batches.push_back(batch); });
    }
    ChatDataSource& Source() { return *ChatDataSource::instance(); }
    // Pushes the envelope and waits until the data source has published that many batches.
    void PushAndWait(const std::string& text, std::size_t batchCount) {
        ws.Push(text);
        TickStillUntil([&] { return batches.size() >= batchCount; }, "the batch published");
    }
    static std::vector<std::int64_t> Ids(const std::vector<ChatMessage>& messages) {
        std::vector<std::int64_t> ids;
        for (const auto& message : messages) ids.push_back(message.id);
        return ids;
    }

    testsupport::LoopbackWebSocketServer ws;
    std::vector<ChatDataSource::Batch> batches;
};

}  // namespace chattest
