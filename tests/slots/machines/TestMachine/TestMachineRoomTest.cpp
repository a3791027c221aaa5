// The slot room on the test machine against the loopback game server and a real notifications socket
// (a loopback websocket server), on the frame clock: who sits where, the entry and exit sounds, the
// data times that keep stale coins out, big wins and applause, the inactivity leave and the rejoin on
// the next spin, the leave when the machine closes, and messages that are dropped.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/EventSystem.h"
#include "server/socket/UniversalWebSocketManager.h"
#include "slots/room/SlotPlayersTableController.h"
#include "support/LoopbackWebSocketServer.h"
#include "TestMachineFixture.h"

using namespace game;
using platform::LogLevel;
using platform::Ref;
using testsupport::Reply;
using namespace std::chrono_literals;

namespace {

constexpr std::int64_t kSelf = 42;
constexpr const char* kJoin = "/rest/slot-rooms/slots/9001";
constexpr const char* kLeave = "/rest/slot-rooms/leave";

nlohmann::ordered_json Member(std::int64_t id, const std::string& name, std::int64_t coins) {
    return {{"userId", id},
            {"username", name},
            {"coins", coins},
            {"sessionExpirationTime", 0},
            {"userDressedSkins", {{"avatarUrl", ""}, {"avatarId", 3}, {"frameId", 1}, {"backgroundId", 0}}},
            {"receivedReactions", nlohmann::json::array()}};
}

std::string Room(const std::vector<nlohmann::ordered_json>& members) {
    return nlohmann::ordered_json{{"slotId", 9001}, {"hash", "h"}, {"members", members}}.dump();
}

// A SLOT_ROOM envelope: the notification inside data, its record inside the notification's payload.
std::string Envelope(const std::string& type, const std::string& payload, std::int64_t sendTime) {
    const nlohmann::ordered_json notification = {{"type", type}, {"payload", payload}, {"sendTime", sendTime}};
    return nlohmann::ordered_json{{"event", "SLOT_ROOM"}, {"data", notification.dump()}}.dump();
}

std::string UserUpdate(std::int64_t id, int tier, std::int64_t coins, std::int64_t sendTime) {
    return Envelope("USER_UPDATE", nlohmann::ordered_json{{"userId", id}, {"winTier", tier}, {"coins", coins}}.dump(), sendTime);
}

std::string Reaction(std::int64_t from, std::int64_t to, std::int64_t sendTime) {
    return Envelope("REACTION",
                    nlohmann::ordered_json{{"senderId", from}, {"recipientId", to}, {"type", "APPLAUSE"}}.dump(), sendTime);
}

class TestMachineRoom : public testmachine::TestMachineSceneTest {
protected:
    void SetUp() override {
        // The machine was loaded once without a proper start-up: it asked nothing of the room.
        for (const auto& request : server.Requests()) EXPECT_EQ(request.path.find("/slot-rooms/"), std::string::npos);
        UseBaseUrl(server.Url(""), true, ws.Url(""));
        server.On("GET", kJoin, Reply::Ok(JoinAnswer({Member(kSelf, "Me", 5), Member(7, "Ann", 1500), Member(8, "Bob", 2'500'000)}, 1000)));
        server.On("POST", kLeave, Reply::Ok());
        GameData::WasProperlyLaunched() = true;
        auto socket = platform::GameObject::Create("Socket");
        socket->DontDestroyOnLoad();
        socket->AddComponent<UniversalWebSocketManager>();
        frames.engine().scenes().LoadScene(kTestMachineSceneName);
        frames.Tick(2);
        auto scenes = frames.engine().FindObjectsOfType<TestMachineScene>();
        scene = scenes.empty() ? Ref<TestMachineScene>{} : scenes.front();
        auto rooms = frames.engine().FindObjectsOfType<SlotPlayersTableController>();
        ASSERT_EQ(rooms.size(), 1u);
        room = rooms.front();
        table = room->playersTable;
        TickUntil([&] { return room->JoinedToRoom() && ws.OpenConnections() == 1; }, "the room is joined");
    }
    void TearDown() override { GameData::WasProperlyLaunched() = false; }

    static std::string JoinAnswer(const std::vector<nlohmann::ordered_json>& members, std::int64_t sendTime) {
        return nlohmann::ordered_json{{"room", nlohmann::json::parse(Room(members))}, {"sendTime", sendTime}}.dump();
    }
    std::vector<std::optional<std::int64_t>> Seats() const {
        std::vector<std::optional<std::int64_t>> seats;
        for (const auto& seat : table->TablePlayers()) seats.push_back(seat.PlayerId);
        return seats;
    }
    // Pushes the text and ticks zero-length frames until the room has taken it in.
    void PushAndWait(const std::string& text, const std::function<bool()>& done) {
        ws.Push(text);
        ASSERT_TRUE(frames.TickUntil(done, 5000ms, 0)) << text;
    }
    std::size_t Sounds(const std::string& clip) {
        std::size_t n = 0;
        for (const auto& sound : frames.engine().Service<platform::Audio>().oneShots()) n += sound.clip == clip;
        return n;
    }
    std::size_t RequestsTo(const std::string& method, const std::string& path) const {
        std::size_t n = 0;
        for (const auto& request : server.Requests()) n += request.method == method && request.path == path;
        return n;
    }
    std::string Coins(std::int64_t id) const { return table->SeatOf(id)->coinsText->text(); }

    testsupport::LoopbackWebSocketServer ws;
    Ref<SlotPlayersTableController> room;
    Ref<SlotPlayersTable> table;
};

using Seat = std::optional<std::int64_t>;

}  // namespace

// Would catch the player seated among the others, sounds on the first update, a leaver's seat kept,
// or a newcomer not taking the freed seat.
TEST_F(TestMachineRoom, SeatsNeverHoldThePlayerAndOnlyLaterArrivalsAndDeparturesSound) {
    EXPECT_EQ(Seats(), (std::vector<Seat>{7, 8, std::nullopt, std::nullopt}));
    EXPECT_EQ(table->SeatOf(8)->nicknameText->text(), "Bob");
    EXPECT_EQ(Coins(8), TablePlayerView::GetCoinsValueString(2'500'000));
    EXPECT_TRUE(table->SeatOf(7)->Visible());
    EXPECT_FALSE(table->TablePlayers()[2].PlayerView->Visible());
    EXPECT_EQ(table->SeatOf(7)->playerAvatarView->AvatarId(), 3);
    EXPECT_EQ(Sounds("room_user_entry") + Sounds("room_user_exit"), 0u);

    // Ann leaves and Cid takes her seat in the same update; Bob stays where he is.
    PushAndWait(Envelope("ROOM_MEMBERS_UPDATE", Room({Member(8, "Bob", 1), Member(kSelf, "Me", 5), Member(9, "Cid", 10)}), 2000),
                [&] { return Seats()[0] == 9; });
    EXPECT_EQ(Seats(), (std::vector<Seat>{9, 8, std::nullopt, std::nullopt}));
    EXPECT_EQ(Sounds("room_user_entry"), 1u);
    EXPECT_EQ(Sounds("room_user_exit"), 0u);

    // Only the player is left: every seat empties, two exits.
    PushAndWait(Envelope("ROOM_MEMBERS_UPDATE", Room({Member(kSelf, "Me", 5)}), 3000), [&] { return !Seats()[1]; });
    EXPECT_EQ(Seats(), (std::vector<Seat>(4)));
    EXPECT_EQ(Sounds("room_user_exit"), 2u);
    EXPECT_FALSE(table->TablePlayers()[0].PlayerView->Visible());
}

// Would catch coins from an older notification overwriting newer ones.
TEST_F(TestMachineRoom, AStaleSendTimeLeavesTheCoins) {
    PushAndWait(UserUpdate(7, 0, 999'000, 500), [] { return true; });
    frames.Tick(3, 0);
    PushAndWait(UserUpdate(8, 0, 7777, 1500), [&] { return Coins(8) == TablePlayerView::GetCoinsValueString(7777); });
    EXPECT_EQ(Coins(7), TablePlayerView::GetCoinsValueString(1500));
}

// Would catch a tier that shows the wrong cloud, a plain update showing the applause button, or an
// unknown tier showing a cloud.
TEST_F(TestMachineRoom, WinTiersPickTheCloudAndAnyBigWinOffersApplause) {
    struct Case {
        int tier;
        bool cloud;
        const char* icon;
    } cases[] = {{0, false, ""}, {1, true, "room_big_win"}, {3, true, "room_legendary_win"}, {4, false, ""}};
    std::int64_t time = 2000;
    for (const auto& c : cases) {
        SCOPED_TRACE("tier " + std::to_string(c.tier));
        auto view = table->SeatOf(7);
        const auto clouds = view->CloudShows();
        const auto bigWinSounds = Sounds("room_user_big_win");
        const std::int64_t coins = 1000 * (11 + c.tier);
        PushAndWait(UserUpdate(7, c.tier, coins, ++time), [&] { return Coins(7) == TablePlayerView::GetCoinsValueString(coins); });
        EXPECT_EQ(view->CloudShows() - clouds, c.cloud ? 1 : 0);
        EXPECT_EQ(Sounds("room_user_big_win") - bigWinSounds, c.cloud ? 1u : 0u);
        if (c.cloud) {
            EXPECT_EQ(view->actionCloudIcon->sprite(), c.icon);
        }
        frames.Advance(0.5);
        EXPECT_EQ(view->ApplauseButtonShown(), c.tier > 0);
        EXPECT_EQ(view->ActionCloudShown(), c.cloud);
        frames.Advance(10);  // every animation over
        EXPECT_FALSE(view->ApplauseButtonShown());
        EXPECT_FALSE(view->ActionCloudShown());
    }
}

// Would catch applause to the player shown in the middle of a big win, or one cloud per applause.
TEST_F(TestMachineRoom, ApplauseDuringABigWinSpinShowsAtItsEndOneCloudPerSender) {
    SlotFullResult bigWin;
    bigWin.BigWinIndex = 1;
    const auto& events = scene->SlotUI->UiEvents();
    events.OnSpinStarted.OnNext(bigWin);
    PushAndWait(Reaction(7, kSelf, 2000), [&] { return room->QueuedReactions() == 1; });
    PushAndWait(Reaction(8, kSelf, 2001), [&] { return room->QueuedReactions() == 2; });
    PushAndWait(Reaction(7, kSelf, 2002), [&] { return room->QueuedReactions() == 3; });
    EXPECT_EQ(table->SeatOf(7)->CloudShows(), 0);
    events.OnRoundCompleted.OnNext({bigWin, std::nullopt});
    EXPECT_EQ(table->SeatOf(7)->CloudShows(), 1);
    EXPECT_EQ(table->SeatOf(8)->CloudShows(), 1);
    EXPECT_EQ(table->SeatOf(7)->actionCloudIcon->sprite(), "room_applause");
    EXPECT_EQ(room->QueuedReactions(), 0u);

    // Outside a big win it shows at once; between two others an icon flies.
    PushAndWait(Reaction(8, kSelf, 2003), [&] { return table->SeatOf(8)->CloudShows() == 2; });
    PushAndWait(Reaction(7, 8, 2004), [&] { return table->SeatOf(8)->FlyingApplauseIcons() == 1; });
    frames.Advance(1.1);
    EXPECT_EQ(table->SeatOf(8)->FlyingApplauseIcons(), 0u);
}

// Would catch an applause tap sent without its body or its retries, or the button left up.
TEST_F(TestMachineRoom, TappingTheApplauseSendsItWithUpToThreeAttempts) {
    const std::string route = "/rest/slot-rooms/recipients/8/reactions/send";
    server.OnSequence("POST", route, {Reply::Status(500), Reply::Status(500), Reply::Ok(R"({"senderId":42,"recipientId":8})")});
    PushAndWait(UserUpdate(8, 2, 3'000'000, 2000), [&] { return table->SeatOf(8)->CloudShows() == 1; });
    frames.Advance(0.5);
    auto view = table->SeatOf(8);
    ASSERT_TRUE(view->ApplauseButtonShown());
    EXPECT_FALSE(view->avatarButton->interactable());
    platform::EventSystem::current().Tap(view->applauseButton->GetComponent<platform::RectTransform>()->WorldRect().center());
    frames.Tick();
    EXPECT_TRUE(view->applauseParticles->isPlaying());
    ASSERT_TRUE(frames.TickUntil([&] { return RequestsTo("POST", route) == 3; }, 10000ms));
    EXPECT_EQ(server.Requests().back().body, R"({"reactionType":"APPLAUSE"})");
    frames.Advance(1);
    EXPECT_FALSE(view->ApplauseButtonShown());
    EXPECT_TRUE(view->avatarButton->interactable());
    EXPECT_FALSE(logs.Contains(LogLevel::Warning, "was not sent"));
}

// Would catch a room kept after a pause, seats left full, or a spin that does not join again.
TEST_F(TestMachineRoom, ThirtySecondsWithoutASpinLeaveAndEmptyTheSeatsAndTheNextSpinJoins) {
    const auto& events = scene->SlotUI->UiEvents();
    events.OnSpinStarted.OnNext(SlotFullResult{});
    events.OnRoundCompleted.OnNext({SlotFullResult{}, std::nullopt});
    frames.Advance(29.5, 0.25);
    EXPECT_EQ(RequestsTo("POST", kLeave), 0u);
    frames.Advance(0.75, 0.25);
    EXPECT_FALSE(room->JoinedToRoom());
    TickUntil([&] { return Seats() == std::vector<Seat>(4); }, "the seats empty");
    EXPECT_EQ(RequestsTo("POST", kLeave), 1u);
    const auto joins = RequestsTo("GET", kJoin);
    scene->Controller().TryToSpin(nullptr);
    EXPECT_TRUE(room->JoiningToRoom());
    TickUntil([&] { return room->JoinedToRoom(); }, "the room is joined again");
    EXPECT_EQ(RequestsTo("GET", kJoin), joins + 1);
    EXPECT_EQ(Seats()[0], 7);
    EXPECT_EQ(Sounds("room_user_entry"), 2u);  // not the first update of the screen any more
}

// Would catch a machine that closes without leaving, or leaves more than once.
TEST_F(TestMachineRoom, ClosingTheMachineSendsOneLeave) {
    platform::GameObject::Destroy(room->gameObject().ref());
    frames.Tick();
    TickUntil([&] { return RequestsTo("POST", kLeave) == 1; }, "the leave is sent");
    frames.Advance(5, 0.25);
    EXPECT_EQ(RequestsTo("POST", kLeave), 1u);
}

// Would catch a malformed message that crashes, changes seats or goes unlogged, and other message
// types taken for the room's.
TEST_F(TestMachineRoom, MalformedMessagesAreLoggedAndDropped) {
    for (const std::string& text : {std::string(R"({"event":"SLOT_ROOM","data":"{not json"})"),
                                   Envelope("ROOM_MEMBERS_UPDATE", "[1,2", 5000), Envelope("USER_UPDATE", R"({"userId":"x"})", 5000)}) {
        SCOPED_TRACE(text);
        const auto errors = logs.Count(LogLevel::Error);
        PushAndWait(text, [&] { return logs.Count(LogLevel::Error) > errors; });
        EXPECT_TRUE(logs.Contains(LogLevel::Error, "A slot room message was dropped"));
    }
    PushAndWait(R"({"event":"SLOT_ROOM","data":"null"})", [] { return true; });
    std::string other = Envelope("ROOM_MEMBERS_UPDATE", Room({Member(9, "Cid", 1)}), 6000);
    other.replace(other.find("SLOT_ROOM"), 9, "IN_APP_NOTIFICATION");
    ws.Push(other);
    frames.Tick(5, 0);
    EXPECT_EQ(Seats(), (std::vector<Seat>{7, 8, std::nullopt, std::nullopt}));
    EXPECT_EQ(Coins(7), TablePlayerView::GetCoinsValueString(1500));
}

// Would catch a failed join or leave given up on, or one retried before its 3 s.
TEST_F(TestMachineRoom, AFailedRefreshOrLeaveIsTriedAgainThreeSecondsLater) {
    server.OnSequence("GET", kJoin, {Reply::Status(500), Reply::Ok(JoinAnswer({Member(9, "Cid", 10)}, 5000))});
    server.OnSequence("POST", kLeave, {Reply::Status(503), Reply::Ok()});
    frames.Advance(15.1, 0.1);  // the refresh
    ASSERT_TRUE(frames.TickUntil([&] { return !room->JoiningToRoom() || RequestsTo("GET", kJoin) == 2; }, 5000ms, 0)) << "the refresh is asked";
    ASSERT_TRUE(frames.TickUntil([&] { return logs.Contains(LogLevel::Warning, "Joining the slot room failed"); }, 5000ms, 0)) << "the failure is logged";
    const auto joins = RequestsTo("GET", kJoin);
    frames.Advance(2.8, 0.1);
    EXPECT_EQ(RequestsTo("GET", kJoin), joins);
    frames.Advance(0.3, 0.1);
    ASSERT_TRUE(frames.TickUntil([&] { return Seats()[0] == 9; }, 5000ms, 0)) << "the second attempt seats Cid";

    const auto& events = scene->SlotUI->UiEvents();
    events.OnSpinStarted.OnNext(SlotFullResult{});
    events.OnRoundCompleted.OnNext({SlotFullResult{}, std::nullopt});
    frames.Advance(30.1, 0.1);
    ASSERT_TRUE(frames.TickUntil([&] { return RequestsTo("POST", kLeave) == 1; }, 5000ms, 0)) << "the leave is asked";
    // The failure comes back in real time; the retry is then 3 s of game time away.
    ASSERT_TRUE(frames.TickUntil([&] { return Seats() == std::vector<Seat>(4); }, 5000ms, 0.1)) << "the second leave empties the seats";
    EXPECT_EQ(RequestsTo("POST", kLeave), 2u);
}
