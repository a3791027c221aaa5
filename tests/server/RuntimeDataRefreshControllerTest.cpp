// The runtime refresh of the start-up information against a real loopback server, on the frame clock:
// its timeline (counted from each answer), the five values it copies and the ones it leaves, the
// header's signal, the clock it must not move, and a failed refresh that must not end the refreshing.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "foundation/GameData.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "server/RuntimeDataRefreshController.h"
#include "support/LogCapture.h"
#include "support/game/GameServerFixture.h"

using namespace game;
using platform::LogLevel;
using testsupport::Reply;

namespace {

constexpr const char* kRunning =
    R"({"serverTime":5000000000000,"clubTournamentStarted":true,"clubTournamentStartTime":1000,)"
    R"("clubTournamentEndTime":2000,"globalExpMultiplier":2.5,"varnholdIntegrationFeatureFlag":false,)"
    R"("eventRandomRewardStartTime":77,"eventRandomRewardEndTime":78,"spinBoxMaxRewardDraws":9,)"
    R"("spinBoxMinSpinsToDrawReward":9,"spinBoxId":9,"miniBoxId":9})";
constexpr const char* kEnded = R"({"serverTime":6000000000000,"clubTournamentStarted":false,"clubTournamentStartTime":1000})";

class RuntimeRefresh : public testsupport::GameServerTest {
protected:
    RuntimeRefresh() {
        GameData::Reset();
        // What start-up left behind.
        GameData::EventRandomRewardStartTime() = 11;
        GameData::EventRandomRewardEndTime() = 12;
        GameData::SpinBoxMaxRewardDraws() = 3;
        GameData::SpinBoxMinSpinsToDrawReward() = 4;
        GameData::SpinBoxId() = 5;
        GameData::MiniBoxId() = 6;
        AbsoluteTime::UpdateTimeReference(kStartUpServerTime);
    }
    ~RuntimeRefresh() override { GameData::Reset(); }

    // Creates the component as a scene would and records the frame time of every refresh signal,
    // together with what the shared state held at that moment.
    void StartController() {
        startedAt = platform::Time::time();
        controller = platform::GameObject::Create("RuntimeData")->AddComponent<RuntimeDataRefreshController>();
        signal = controller->OnRuntimeDataRefreshed().Subscribe([this](platform::Unit) {
            refreshedAt.push_back(platform::Time::time());
            endTimeAtSignal.push_back(GameData::ClubTournamentEndTime());
        });
    }
    void TearDown() override { signal.Dispose(); }

    // Ticks one frame at a time and gives the server a moment to take what that frame sent, so the
    // frame time at which a request went out is known to within a frame or two.
    bool TickFrameByFrameUntilRequests(std::size_t count) {
        for (int frame = 0; frame < 600; ++frame) {
            frames.Tick();
            if (server.WaitForRequests(count, std::chrono::milliseconds(20))) return true;
        }
        return false;
    }

    static constexpr std::int64_t kStartUpServerTime = 1767000000000;
    double startedAt = 0;
    platform::Ref<RuntimeDataRefreshController> controller;
    platform::Disposable signal;
    std::vector<double> refreshedAt;
    std::vector<std::optional<std::int64_t>> endTimeAtSignal;
};

}  // namespace

// The next refresh is counted from the previous answer, so a slow answer pushes the next one back.
TEST_F(RuntimeRefresh, NextRequestGoesOneIntervalAfterThePreviousAnswer) {
    server.On("GET", "/", Reply::Ok(kRunning).HeldUntilReleased());
    StartController();
    frames.Advance(59.5);
    EXPECT_EQ(server.RequestCount(), 0u);  // start-up has just loaded it
    TickUntil([&] { return server.RequestCount() == 1; }, "the first refresh");
    EXPECT_GE(platform::Time::time() - startedAt, 60.0);

    frames.Advance(10);  // the answer is slow
    EXPECT_TRUE(refreshedAt.empty());
    server.Release("GET", "/");
    TickUntil([&] { return refreshedAt.size() == 1; }, "the first answer");
    ASSERT_EQ(refreshedAt.size(), 1u);
    const double answeredAt = refreshedAt[0];

    frames.Advance(59.5);
    EXPECT_EQ(server.RequestCount(), 1u);
    ASSERT_TRUE(TickFrameByFrameUntilRequests(2)) << "the second refresh";
    EXPECT_GE(platform::Time::time() - answeredAt, 60.0);
    EXPECT_LT(platform::Time::time() - answeredAt, 60.5);
}

TEST_F(RuntimeRefresh, CopiesTheRunningValuesOnlyAndLeavesTheClock) {
    server.OnSequence("GET", "/", {Reply::Ok(kRunning), Reply::Ok(kEnded)});
    StartController();
    frames.Advance(59.5);
    TickUntil([&] { return refreshedAt.size() == 1; }, "the first refresh");
    ASSERT_EQ(endTimeAtSignal.size(), 1u);

    EXPECT_TRUE(GameData::ClubTournamentStarted());
    EXPECT_EQ(GameData::ClubTournamentStartTime(), 1000);
    EXPECT_EQ(GameData::ClubTournamentEndTime(), 2000);
    EXPECT_EQ(GameData::GlobalExpMultiplier(), 2.5);
    EXPECT_FALSE(GameData::IsVarnholdIntegrationEnabled());
    EXPECT_EQ(endTimeAtSignal[0], 2000);  // the header reads the new values when signalled
    // Start-up's own members and the clock stay as start-up set them.
    EXPECT_EQ(GameData::EventRandomRewardStartTime(), 11);
    EXPECT_EQ(GameData::EventRandomRewardEndTime(), 12);
    EXPECT_EQ(GameData::SpinBoxMaxRewardDraws(), 3);
    EXPECT_EQ(GameData::SpinBoxMinSpinsToDrawReward(), 4);
    EXPECT_EQ(GameData::SpinBoxId(), 5);
    EXPECT_EQ(GameData::MiniBoxId(), 6);
    // The answer's serverTime lies years ahead; the clock still counts from start-up's. (The frames
    // ticked while the loopback server answered move the test clock too, so the bound is loose.)
    const auto now = AbsoluteTime::GetUTCTimeMillis();
    EXPECT_GE(now, kStartUpServerTime + 60000);
    EXPECT_LT(now, kStartUpServerTime + 86400000);

    // Absent values are copied too: the tournament's end and the multiplier are cleared.
    frames.Advance(59.5);
    TickUntil([&] { return refreshedAt.size() == 2; }, "the second refresh");
    EXPECT_FALSE(GameData::ClubTournamentStarted());
    EXPECT_EQ(GameData::ClubTournamentStartTime(), 1000);
    EXPECT_FALSE(GameData::ClubTournamentEndTime());
    EXPECT_FALSE(GameData::GlobalExpMultiplier());
    EXPECT_TRUE(GameData::IsVarnholdIntegrationEnabled());
}

// One bad minute at the server must not freeze the tournament dates for the rest of the session.
TEST_F(RuntimeRefresh, AFailedRefreshIsLoggedAndTheNextOneComesOnSchedule) {
    const auto busy = Reply::Status(503, R"({"message":"busy","hash":"h"})");
    server.OnSequence("GET", "/", {busy, busy, Reply::Ok(kRunning)});
    testsupport::LogCapture log;
    StartController();
    frames.Advance(59.5);
    TickUntil([&] { return log.Count(LogLevel::Exception) == 1; }, "the refresh given up");
    const double failedAt = platform::Time::time();
    EXPECT_EQ(server.RequestCount(), 2u);  // both attempts of the start-up information
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);  // one line per attempt
    EXPECT_TRUE(refreshedAt.empty());
    EXPECT_FALSE(GameData::ClubTournamentStarted());
    EXPECT_FALSE(GameData::ClubTournamentEndTime());

    frames.Advance(59.5);
    EXPECT_EQ(server.RequestCount(), 2u);
    TickUntil([&] { return refreshedAt.size() == 1; }, "the next refresh");
    ASSERT_EQ(refreshedAt.size(), 1u);
    EXPECT_GE(refreshedAt[0] - failedAt, 60.0);
    EXPECT_EQ(server.RequestCount(), 3u);
    EXPECT_EQ(GameData::ClubTournamentEndTime(), 2000);
}

TEST_F(RuntimeRefresh, DestroyingTheComponentEndsTheLoopAndItsRequest) {
    server.On("GET", "/", Reply::Never());
    StartController();
    frames.Advance(59.5);
    TickUntil([&] { return server.RequestCount() == 1; }, "the first refresh");
    platform::GameObject::Destroy(controller->gameObject().ref());
    frames.Tick();
    EXPECT_TRUE(server.WaitForConnectionClosed(0));
    frames.Advance(130);
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_TRUE(refreshedAt.empty());
}
