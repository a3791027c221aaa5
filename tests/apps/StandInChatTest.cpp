// The stand-in game server's club chat over loopback: two real members on the notifications socket,
// messages checked where they are granted and echoed to every member with the server's id and time,
// the invented members' answers, the history's last 100, and the system messages and removals that
// joins, leaves, kicks and role changes bring.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "apps/StandInSession.h"
#include "apps/game-server/StandInChat.h"
#include "platform/net/WebSocketClient.h"

namespace {

// One player's notifications socket and every envelope it heard.
class Listener {
public:
    Listener(int port, const std::string& token)
        : socket_("ws://127.0.0.1:" + std::to_string(port) + "/notifications/subscribe",
                  platform::WebSocketHandlers{[this] { Add({{"event", "open"}}); }, {}, {},
                                              [this](const std::string& text) { Add(nlohmann::json::parse(text)); }}) {
        socket_.SetHeaders({{"Authorization", "Bearer " + token}});
        socket_.Connect();
        EXPECT_TRUE(WaitFor(1)) << "the socket opens";
    }
    void Send(const std::string& text, const std::string& channel = "club-1") {
        const nlohmann::json data = {{"message", text}, {"channelId", channel}};
        socket_.Send(nlohmann::json({{"event", "NEW_MESSAGE"}, {"data", data.dump()}}).dump());
    }
    void SendRaw(std::string frame) { socket_.Send(std::move(frame)); }
    bool WaitFor(std::size_t count) {
        std::unique_lock lock(m_);
        return cv_.wait_for(lock, std::chrono::seconds(5), [&] { return heard_.size() >= count; });
    }
    // The chat messages heard, each with its envelope's event, after the socket's opening.
    std::vector<nlohmann::json> Chat() {
        std::lock_guard lock(m_);
        std::vector<nlohmann::json> out;
        for (const auto& e : heard_) {
            if (e["event"] == "NEW_MESSAGE")
                for (const auto& message : nlohmann::json::parse(e["data"].get<std::string>())) out.push_back(message);
            if (e["event"] == "REMOVED_FROM_CHANNEL") out.push_back({{"removed", e["data"]}});
        }
        return out;
    }
    std::size_t Count() {
        std::lock_guard lock(m_);
        return heard_.size();
    }

private:
    void Add(nlohmann::json e) {
        std::lock_guard lock(m_);
        heard_.push_back(std::move(e));
        cv_.notify_all();
    }
    std::mutex m_;
    std::condition_variable cv_;
    std::vector<nlohmann::json> heard_;
    platform::WebSocketClient socket_;
};

class StandInChat : public standin::StandInSessionTest {
protected:
    void StartIn(const std::string& club) {
        auto options = BaseOptions();
        options.storeDataDir = KV_DATA_DIR;
        options.clubForNewPlayers = club;
        Launch(options);
        port = server->StartNotifications(0);
    }
    httplib::Result As(const std::string& who, const std::string& method, const std::string& path, const std::string& body = "") {
        const httplib::Headers headers{{"Authorization", "Bearer " + tokens[who]}};
        return method == "GET" ? client->Get(path, headers) : client->Post(path, headers, body, "application/json");
    }
    std::string SignInAs(const std::string& who) {
        logins[who] = SignIn(who + "-device");
        tokens[who] = logins[who].accessToken;
        return tokens[who];
    }
    static std::vector<std::string> Texts(const std::vector<nlohmann::json>& messages) {
        std::vector<std::string> texts;
        for (const auto& m : messages) texts.push_back(m.contains("removed") ? "removed " + m["removed"].get<std::string>()
                                                                            : m.value("message", ""));
        return texts;
    }

    int port = 0;
    std::map<std::string, std::string> tokens;
    std::map<std::string, game::UserLoginResponse> logins;
};

}  // namespace

// Catches a message that reaches one member only, one without the server's id, time or sender, a
// refused message (another channel, blank, too long, not an envelope) passed on, and a history that
// is not the last 100 in order.
TEST_F(StandInChat, AMembersMessageReachesEveryMemberWithTheServersIdAndTime) {
    StartIn("MEMBER");
    Listener ann(port, SignInAs("ann"));
    Listener bob(port, SignInAs("bob"));
    ann.SendRaw("not json");
    ann.SendRaw(R"({"event":"NEW_MESSAGE","data":"[1]"})");
    ann.Send("elsewhere", "club-2");
    ann.Send("   ");
    ann.Send(std::string(gameserver::StandInChat::kMaxTextBytes + 1, 'x'));
    ann.Send("hello <b>all</b>");
    ASSERT_TRUE(bob.WaitFor(2));
    ASSERT_TRUE(ann.WaitFor(2));
    const auto heard = bob.Chat();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]["message"], "hello <b>all</b>");
    EXPECT_GT(heard[0]["id"].get<std::int64_t>(), 0);
    EXPECT_GT(heard[0]["timestamp"].get<std::int64_t>(), 0);
    EXPECT_EQ(heard[0]["channelId"], "club-1");
    EXPECT_EQ(heard[0]["systemMessage"], false);
    EXPECT_EQ(heard[0]["sender"]["username"], logins["ann"].user.profile->nick.Value());
    EXPECT_EQ(ann.Chat(), heard) << "the echo is the same message";

    // The third message a member writes is answered by an invented member.
    ann.Send("two");
    bob.Send("three");
    ASSERT_TRUE(ann.WaitFor(5));
    const auto later = ann.Chat();
    ASSERT_EQ(later.size(), 4u);
    EXPECT_EQ(later[2]["message"], "three");
    EXPECT_GE(later[3]["sender"]["userId"].get<std::int64_t>(), 2'000'000'000) << later[3];
    for (std::size_t i = 1; i < later.size(); ++i) EXPECT_GE(later[i]["timestamp"], later[i - 1]["timestamp"]);

    for (int i = 0; i < 100; ++i) ann.Send("m" + std::to_string(i));
    ASSERT_TRUE(bob.WaitFor(5 + 100 + 33));
    auto res = As("bob", "GET", "/rest/chat/user/channel/all/messages");
    ASSERT_EQ(res->status, 200) << res->body;
    const auto channels = nlohmann::json::parse(res->body);
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0]["id"], "club-1");
    const auto& messages = channels[0]["messages"];
    ASSERT_EQ(messages.size(), gameserver::StandInChat::kHistoryLength);
    EXPECT_EQ(messages.back()["message"], "m99");
    for (std::size_t i = 1; i < messages.size(); ++i) EXPECT_GT(messages[i]["id"], messages[i - 1]["id"]);
}

// Catches a kicked or leaving player who is not told, system messages missing for a join, a kick, a
// role change or a leave, and a player without a club given a channel.
TEST_F(StandInChat, ClubChangesAddSystemMessagesAndRemoveThoseWhoLeave) {
    StartIn("LEADER");
    SignInAs("lea");
    StartIn("MEMBER");
    Listener lea(port, SignInAs("lea"));
    Listener max(port, SignInAs("max"));  // joins club 1 at sign-in, before any call: no message
    const auto maxId = logins["max"].user.id;
    ASSERT_EQ(As("lea", "POST", "/rest/clubs/member/update-role/1", R"({"role":"DEPUTY_LEADER","userId":2000000002})")->status, 200);
    ASSERT_EQ(As("lea", "POST", "/rest/clubs/manage/users/kick/1/" + std::to_string(maxId))->status, 200);
    ASSERT_TRUE(max.WaitFor(3));
    ASSERT_TRUE(lea.WaitFor(3));
    EXPECT_EQ(Texts(max.Chat()).back(), "removed club-1");
    const auto seen = Texts(lea.Chat());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[0].find(" is now a deputy leader / "), std::string::npos) << seen[0];
    EXPECT_NE(seen[1].find(" was removed from the club / "), std::string::npos) << seen[1];
    EXPECT_EQ(As("max", "GET", "/rest/chat/user/channel/all/messages")->body, "[]");

    ASSERT_EQ(As("max", "POST", "/rest/clubs/join-club/4")->status, 200) << "an open club";
    ASSERT_EQ(As("max", "POST", "/rest/clubs/leave-club")->status, 200);
    ASSERT_TRUE(max.WaitFor(5));
    const auto own = Texts(max.Chat());
    EXPECT_NE(own[own.size() - 2].find(" joined the club / "), std::string::npos) << own[own.size() - 2];
    EXPECT_EQ(own.back(), "removed club-4");
    EXPECT_EQ(lea.Count(), 3u) << "club 1 heard nothing of club 4";
}
