// The club chat's data source against a real notifications socket and a loopback game server, on the
// frame clock: what it stores and republishes of each batch, the new-messages flag, removals, the
// history load and the payloads it must drop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clubs/ChatFixture.h"
#include "platform/services/Preferences.h"

using namespace chattest;
using platform::LogLevel;
using testsupport::Reply;

namespace {

class ChatData : public ChatFixture {};

}  // namespace

// Catches a repeated id stored twice or flagging the chat again, and a batch trimmed before others
// see it.
TEST_F(ChatData, ABatchThatRepeatsAStoredIdAddsNothingAndIsRepublishedWhole) {
    StartChat();
    PushAndWait(Envelope("NEW_MESSAGE", List({MessageJson(1, "a", 5, 100), MessageJson(2, "b", 6, 200)})), 1);
    EXPECT_TRUE(ChatDataSource::NewMessagesAvailable());
    ChatDataSource::SetNewMessagesAsRead();
    PushAndWait(Envelope("MESSAGE_NOTIFICATION", List({MessageJson(2, "b", 6, 200)})), 2);
    EXPECT_FALSE(ChatDataSource::NewMessagesAvailable());
    PushAndWait(Envelope("NEW_MESSAGE", List({MessageJson(2, "b", 6, 200), MessageJson(3, "c", 5, 50)})), 3);
    EXPECT_EQ(Ids(batches[2]), (std::vector<std::int64_t>{2, 3}));
    // Kept in arrival order: only a history load reorders.
    EXPECT_EQ(Ids(Source().Messages()), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_TRUE(ChatDataSource::NewMessagesAvailable());
}

// Catches hidden system messages lighting the badges, and a player's message beside them ignored.
TEST_F(ChatData, WithSystemMessagesHiddenOnlyAPlayersMessageSetsTheFlag) {
    StartChat();
    ChatDataSource::SetSystemMessagesAvailability(false);
    EXPECT_EQ(platform::Engine::Current().Service<platform::Preferences>().GetInt("SYSTEM_MESSAGES_STATE_17", 9), 0);
    PushAndWait(Envelope("NEW_MESSAGE", List({MessageJson(1, "Ann joined", 0, 100), MessageJson(2, "Bob left", 0, 110)})), 1);
    EXPECT_FALSE(ChatDataSource::NewMessagesAvailable());
    EXPECT_EQ(Source().Messages().size(), 2u);  // stored all the same
    PushAndWait(Envelope("NEW_MESSAGE", List({MessageJson(3, "Eve joined", 0, 120), MessageJson(4, "hi", 5, 130)})), 2);
    EXPECT_TRUE(ChatDataSource::NewMessagesAvailable());
    ChatDataSource::SetNewMessagesAsRead();
    ChatDataSource::SetSystemMessagesAvailability(true);
    PushAndWait(Envelope("NEW_MESSAGE", List({MessageJson(5, "Tom joined", 0, 140)})), 3);
    EXPECT_TRUE(ChatDataSource::NewMessagesAvailable());
}

// Catches a removal republished before the store is emptied, or leaving the flag or channel behind.
TEST_F(ChatData, ARemovalEmptiesTheStoreAndClearsTheFlagBeforeItIsRepublished) {
    SetOwnClub(7);
    server.On("GET", kHistoryPath, Reply::Ok(List({ChannelJson("c7", {MessageJson(1, "a", 5, 100)})})));
    StartChat();
    TickStillUntil([&] { return Source().TryToGetChatInitialData().has_value(); }, "the history");
    PushAndWait(Envelope("NEW_MESSAGE", List({MessageJson(2, "b", 5, 200)})), 1);
    std::vector<std::string> removed;
    std::size_t storedAtRemoval = 99;
    bool flagAtRemoval = true;
    ChatDataSource::OnRemovedFromChannel().Subscribe([&](const std::string& id) {
        removed.push_back(id);
        storedAtRemoval = Source().Messages().size();
        flagAtRemoval = ChatDataSource::NewMessagesAvailable();
    });
    ws.Push(Envelope("REMOVED_FROM_CHANNEL", "c7"));
    TickStillUntil([&] { return !removed.empty(); }, "the removal");
    EXPECT_EQ(removed, (std::vector<std::string>{"c7"}));
    EXPECT_EQ(storedAtRemoval, 0u);
    EXPECT_FALSE(flagAtRemoval);
    EXPECT_FALSE(Source().TryToGetChatInitialData());
}

// Catches a history load that drops the live messages, reorders unstably, or flags the chat.
TEST_F(ChatData, AHistoryLoadAfterLiveMessagesKeepsBothOrderedByTimeStamp) {
    StartChat();  // no club yet: no history asked for
    PushAndWait(Envelope("NEW_MESSAGE", List({MessageJson(10, "late", 5, 300), MessageJson(11, "early", 6, 100)})), 1);
    ChatDataSource::SetNewMessagesAsRead();
    EXPECT_EQ(RequestsFor("GET", kHistoryPath), 0u);
    server.On("GET", kHistoryPath,
              Reply::Ok(List({ChannelJson("c7", {MessageJson(20, "mid", 5, 200), MessageJson(10, "late", 5, 300),
                                                 MessageJson(21, "tie", 6, 100)})})));
    std::optional<ChatChannelInitialData> loaded;
    Source().LoadChatInitialData().Subscribe([&](const std::optional<ChatChannelInitialData>& data) { loaded = data; });
    TickStillUntil([&] { return loaded.has_value(); }, "the history");
    EXPECT_EQ(loaded->id, "c7");
    EXPECT_EQ(Ids(loaded->messages), (std::vector<std::int64_t>{11, 21, 20, 10}));
    EXPECT_EQ(Ids(Source().Messages()), (std::vector<std::int64_t>{11, 21, 20, 10}));
    EXPECT_FALSE(ChatDataSource::NewMessagesAvailable());
    const auto again = Source().TryToGetChatInitialData();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->id, "c7");
    EXPECT_TRUE(again->name.empty());
    EXPECT_EQ(Ids(again->messages), Ids(Source().Messages()));
}

// Catches a member's history never loaded, several channels taken silently, and an empty answer
// that leaves a channel behind.
TEST_F(ChatData, AMembersStartLoadsTheHistoryAndTwoChannelsAreLoggedWithTheFirstUsed) {
    SetOwnClub(7);
    server.On("GET", kHistoryPath,
              Reply::Ok(List({ChannelJson("c7", {MessageJson(1, "a", 5, 100)}), ChannelJson("c8", {MessageJson(2, "b", 5, 50)})})));
    StartChat();
    TickStillUntil([&] { return Source().TryToGetChatInitialData().has_value(); }, "the history");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "List contains more than one chat channel's data! User id: 17"));
    EXPECT_EQ(Source().TryToGetChatInitialData()->id, "c7");
    EXPECT_EQ(Ids(Source().Messages()), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(RequestsFor("GET", kHistoryPath), 1u);
    EXPECT_FALSE(Source().SelectInitialData({}));
    EXPECT_EQ(Source().TryToGetChatInitialData()->id, "c7");
}

// Catches a bad payload that stops the chat or half-enters the store, and a player's message
// without a sender kept (the page would show it as nobody's).
TEST_F(ChatData, BadPayloadsAreLoggedAndDroppedAndTheChatGoesOn) {
    StartChat();
    const std::vector<std::string> bad = {
        "not json", R"({"id":1})", R"([1,2])", R"([{"id":"x"}])", R"("text")",
    };
    for (const auto& payload : bad) ws.Push(Envelope("NEW_MESSAGE", payload));
    ws.Push(Envelope("NEW_MESSAGE", List({R"({"id":3,"message":"nobody","timestamp":5,"channelId":"c7"})",
                                          MessageJson(4, "ok", 5, 6)})));
    TickStillUntil([&] { return batches.size() == 1; }, "the good batch");
    EXPECT_EQ(log.Count(LogLevel::Exception), bad.size());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A chat message without a sender was dropped. Message id: 3"));
    EXPECT_EQ(Ids(batches[0]), (std::vector<std::int64_t>{4}));
    EXPECT_EQ(Ids(Source().Messages()), (std::vector<std::int64_t>{4}));
    // A batch of only such messages is empty, so nothing is published or flagged.
    ChatDataSource::SetNewMessagesAsRead();
    ws.Push(Envelope("NEW_MESSAGE", List({R"({"id":8,"message":"nobody"})"})));
    PushAndWait(Envelope("NEW_MESSAGE", List({MessageJson(9, "next", 5, 7)})), 2);
    EXPECT_EQ(Ids(batches[1]), (std::vector<std::int64_t>{9}));
}
