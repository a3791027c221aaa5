// The quest-pass holder against the test's own game server on loopback and a real notifications
// socket: one request at a time, the patches of each answer, the copies it publishes, the premium
// property and what a failure shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/AccessToken.h"
#include "foundation/GameData.h"
#include "foundation/json/JsonSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Analytics.h"
#include "questpass/data/QuestPassDataSource.h"
#include "server/socket/UniversalWebSocketManager.h"
#include "support/LogCapture.h"
#include "support/LoopbackWebSocketServer.h"
#include "support/game/GameServerFixture.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/notifications/InGameNotifications.h"
#include "ui/windows/UiRoot.h"

using namespace game;
using testsupport::Reply;

namespace {

constexpr const char* kState = "/rest/quest-pass/state";

// Builds one level as raw JSON. The two flags stand for the free and the premium reward, so
// LevelJson(1, true, true) is a level with both still to collect.
std::string LevelJson(int level, bool freeAvailable, bool premiumAvailable = false) {
    return R"({"seasonLevel":)" + std::to_string(level) + R"(,"requiredRp":100,"freeReward":{"isAvailable":)" +
           (freeAvailable ? "true" : "false") + R"(},"premiumReward":{"isAvailable":)" +
           (premiumAvailable ? "true" : "false") + "}}";
}

// The levels and quests are pasted in unquoted, so both must be complete JSON arrays, brackets
// included. The reputation level of 2 is the value a later test expects to survive a claim without
// a pass record.
std::string StateJson(bool premium, const std::string& levels, const std::string& quests = "[]") {
    return R"({"user":{"id":1,"userId":17,"isPremium":)" + std::string(premium ? "true" : "false") +
           R"(,"reputationLevel":2,"canClaimDailyAdReward":true},"seasonLevels":)" + levels + R"(,"quests":)" + quests +
           "}";
}

// Builds the claim part shared by the collect answers: the player's new coin balance and,
// optionally, a changed pass record. passUser is raw JSON too; its default is the JSON literal
// null, not a quoted word, and stands for an answer that leaves the pass user alone.
std::string Claim(std::int64_t coins, const std::string& passUser = "null") {
    return R"({"claimedReward":{"components":[{"type":"COINS","value":10}]},"updatedUser":{"id":17,"profile":{"coins":)" +
           std::to_string(coins) + R"(},"misc":{},"gameSettings":{}},"updatedQuestPassUser":)" + passUser + "}";
}

// Quest 4 is finished (10 of 10) and quest 5 is not (1 of 10). The order matters, because a test
// below reads them as quests[0] and quests[1].
const std::string kQuests = R"([{"id":4,"points":10,"requiredPoints":10},{"id":5,"points":1,"requiredPoints":10}])";

// Each test starts from one published state: not premium, level 1 with its free reward available,
// the two quests above, and a player holding 100 coins. Expectations about counts and flags below
// build on that start.
class QuestPassData : public testsupport::GameServerTest {
protected:
    // The order matters: addresses, token, player and the state reply must be in place before the
    // scene loads, because the data source fetches its first state without being asked. Nothing
    // here calls LoadData.
    void SetUp() override {
        UseBaseUrl(server.Url(""), true, ws.Url(""));
        StartLocalisation();
        AccessToken::Set("player");
        GameData::User() =
            std::make_shared<User>(JsonSettings::Deserialize<User>(R"({"id":17,"profile":{"coins":100},"misc":{},"gameSettings":{}})"));
        server.On("GET", kState, Reply::Ok(StateJson(false, "[" + LevelJson(1, true) + "]", kQuests)));
        // The notifications components stand in the same scene as the data source, so a notice
        // pushed through ws travels the real socket path before it can cause a reload.
        frames.engine().scenes().Register("QuestPass", [] {
            BuildUiRoot();
            auto root = platform::GameObject::Create("Managers");
            root->AddComponent<UniversalWebSocketManager>();
            root->AddComponent<InGameNotificationsDataSource>();
            // This test's server, not the one the process's registry fixed first.
            root->AddComponent<QuestPassDataSource>()->endpoint = std::make_shared<QuestPassWS>();
        });
        frames.engine().scenes().LoadScene("QuestPass");
        frames.Tick();
        data = QuestPassDataSource::instance();
        // What is stored is the published handle, not a deep copy. A later change to an object
        // that two publications share therefore also shows in the earlier entry.
        subscription = data->DataChangedObservable().Subscribe(
            [this](const QuestPassDataSource::State& state) { published.push_back(state); });
        // Waiting for the publication alone is not enough: while the refreshing flag is up, a
        // test's first request would be turned away. After this line the server has seen one GET,
        // and the next publication makes the size 2.
        TickUntil([&] { return published.size() == 1 && !data->IsRefreshingData().Value(); }, "the first state");
    }
    // The subscription's callback writes to this fixture, so it is ended first. The player and the
    // token are global and would otherwise carry over into the next test.
    void TearDown() override {
        subscription.Dispose();
        GameData::User().reset();
        AccessToken::Clear();
    }
    // Compares the whole path, so the collection of level 1 and the collection of everything are
    // counted apart. The count includes the GET made during SetUp.
    std::size_t RequestsFor(const std::string& method, const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.method == method && request.path == path) ++count;
        return count;
    }
    // The condition also holds when nothing has started, so call this after the request is under
    // way; otherwise it proves nothing about the answer.
    void WaitIdle(const char* what) {
        TickUntil([&] { return !data->IsRefreshingData().Value(); }, what);
    }
    // JSON nested three deep: data is a string holding JSON, and its payload is again such a
    // string. The raw literal sends the backslashes as written, so \\\"type\\\" becomes \"type\"
    // after the first parse and "type" after the second. Dropping one level of escapes breaks the
    // message.
    static std::string QuestCompletion() {
        return R"({"event":"IN_APP_NOTIFICATION","data":"{\"type\":\"QUEST\",\"payload\":\"{\\\"timePeriod\\\":\\\"DAILY\\\",)"
               R"(\\\"type\\\":\\\"ANY_SLOT_SPIN\\\",\\\"requiredPoints\\\":10}\"}"})";
    }
    platform::Analytics& analytics() { return frames.engine().Service<platform::Analytics>(); }

    testsupport::LoopbackWebSocketServer ws;
    QuestPassDataSource* data = nullptr;
    std::vector<QuestPassDataSource::State> published;
    platform::Disposable subscription;
    testsupport::LogCapture log;
};

}  // namespace

// Catches a notice that queues or doubles a reload while a request runs, or one that never reloads.
TEST_F(QuestPassData, ANoticeReloadsOnlyWhileNoRequestRuns) {
    TickUntil([&] { return ws.OpenConnections() == 1; }, "the socket opens");
    server.On("POST", "/rest/quest-pass/levels/rewards/collect", Reply::Ok("{}").HeldUntilReleased());
    data->CollectAllRewards();
    // The request must have reached the server before the notice is pushed, so that the held reply
    // surely keeps the collection running.
    TickUntil([&] { return RequestsFor("POST", "/rest/quest-pass/levels/rewards/collect") == 1; }, "the collection");
    // The notice must reach the data source while the collection still runs, however late the socket
    // delivers it; the data source heard it first, having subscribed first.
    int notices = 0;
    auto heard = InGameNotificationsDataSource::instance()->QuestCompletionEvent().Subscribe(
        [&](const QuestPassQuestCompletionEventNotification&) { ++notices; });
    ws.Push(QuestCompletion());
    TickUntil([&] { return notices == 1; }, "the notice");
    frames.Tick(20, 0);
    server.Release("POST", "/rest/quest-pass/levels/rewards/collect");
    WaitIdle("the collection's answer");
    // A reload that had been queued behind the collection would go out in these frames. The count
    // of 1 below is the load from SetUp.
    frames.Tick(5, 0);
    EXPECT_EQ(RequestsFor("GET", kState), 1u);

    ws.Push(QuestCompletion());
    TickUntil([&] { return RequestsFor("GET", kState) == 2; }, "the reload");
    WaitIdle("the reload's answer");
    heard.Dispose();
}

// Catches a second tap sending a second request, and a purchase during a request that sends anyway or
// never completes.
TEST_F(QuestPassData, OneRequestAtATimeAndAPurchaseMeanwhileCompletesEmpty) {
    server.On("POST", "/rest/quest-pass/levels/1/rewards/collect",
              Reply::Ok(R"({"claimRewardResponse":)" + Claim(200) + R"(,"level":)" + LevelJson(1, false) + "}")
                  .HeldUntilReleased());
    // The second call comes before any frame has run, so the flag has to go up inside the first
    // call; a flag raised later would let both through.
    data->CollectReward(1, false);
    data->CollectReward(1, false);
    EXPECT_TRUE(data->IsRefreshingData().Value());
    bool completed = false, yielded = false;
    // The expectations follow without a tick, so completion must happen during Subscribe itself. A
    // caller waiting for the end is released at once and gets no state.
    data->PurchaseNextLevel().Subscribe([&](const QuestPassState&) { yielded = true; }, {}, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_FALSE(yielded);
    // Two requests are the state from SetUp and one collection. The frames after it give a wrongly
    // sent second collection or purchase time to arrive before the counts are checked.
    TickUntil([&] { return server.RequestCount() == 2; }, "the collection");
    frames.Tick(5, 0);
    server.Release("POST", "/rest/quest-pass/levels/1/rewards/collect");
    WaitIdle("the answer");
    EXPECT_EQ(RequestsFor("POST", "/rest/quest-pass/levels/1/rewards/collect"), 1u);
    EXPECT_EQ(RequestsFor("POST", "/rest/quest-pass/levels/buy"), 0u);
    // Level 1 had a free reward at the start; the answer's level replaces it with one already
    // taken, and the flag must follow.
    EXPECT_FALSE(published.back()->levelRewardAvailable);
    EXPECT_EQ(GameData::User()->profile->coins.Value(), 200);
}

// Catches an answer for a level the state lacks that is dropped (no flag, no user, no publication) or
// that overwrites another level.
TEST_F(QuestPassData, ALevelAnswerForAnAbsentLevelStillRecomputesMergesAndPublishes) {
    server.On("GET", kState, Reply::Ok(StateJson(false, "[" + LevelJson(1, false) + "," + LevelJson(2, false) + "]")));
    data->LoadData();
    TickUntil([&] { return published.size() == 2; }, "a state without rewards");
    // Written straight into the published level, leaving levelRewardAvailable false. Level 2 now
    // has a reward, so recomputing over the state's own levels gives true even though level 9 is
    // not among them.
    published.back()->seasonLevels[1].freeReward.isAvailable = true;  // the server's flag is stale
    std::vector<RewardCollectData> events;
    auto collected = data->OnRewardCollectedEvent().Subscribe([&](const RewardCollectData& e) { events.push_back(e); });
    server.On("POST", "/rest/quest-pass/levels/9/rewards/collect",
              Reply::Ok(R"({"claimRewardResponse":)" + Claim(300, R"({"id":1,"reputationLevel":5})") + R"(,"level":)" +
                        LevelJson(9, true) + "}"));
    data->CollectReward(9, false);
    TickUntil([&] { return published.size() == 3; }, "the publication");
    const auto& state = *published.back();
    // Still two levels: the answer's level 9 is neither appended nor written over level 1.
    ASSERT_EQ(state.seasonLevels.size(), 2u);
    EXPECT_EQ(state.seasonLevels[0].seasonLevel, 1);
    EXPECT_TRUE(state.levelRewardAvailable);
    EXPECT_EQ(state.user.reputationLevel, 5);
    EXPECT_EQ(GameData::User()->profile->coins.Value(), 300);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FALSE(events[0].Doubled);
}

// Catches the flag taken from the answer's levels after collecting everything.
TEST_F(QuestPassData, AfterCollectAllTheFlagIsFalse) {
    // The answer claims that level 1 still has both rewards. The level itself is taken over as
    // sent, yet the flag must be false.
    server.On("POST", "/rest/quest-pass/levels/rewards/collect",
              Reply::Ok(R"({"claimRewardResponse":)" + Claim(150) + R"(,"levels":[)" + LevelJson(1, true, true) + "]}"));
    data->CollectAllRewards();
    TickUntil([&] { return published.size() == 2; }, "the publication");
    EXPECT_FALSE(published.back()->levelRewardAvailable);
    EXPECT_TRUE(published.back()->seasonLevels[0].freeReward.isAvailable);
    EXPECT_EQ(published.back()->user.reputationLevel, 2);  // no pass record in the claim: kept
}

// Catches a collected quest that only the newest copy shows, or a doubled flag lost on the way.
TEST_F(QuestPassData, ACollectedQuestShowsInEarlierCopies) {
    const auto before = published.back();
    std::vector<RewardCollectData> events;
    auto collected = data->OnRewardCollectedEvent().Subscribe([&](const RewardCollectData& e) { events.push_back(e); });
    server.On("POST", "/rest/quest-pass/quests/4/collect",
              Reply::Ok(R"({"claimRewardResponse":)" + Claim(400) + R"(,"collectedQuestId":4,"seasonLevels":[]})"));
    // The two arguments become the query flags in the same order, spelled True and False with a
    // capital. The first also returns as Doubled in the event.
    data->CollectQuestReward(4, true, false);
    TickUntil([&] { return published.size() == 2; }, "the publication");
    EXPECT_EQ(server.Requests().back().target, "/rest/quest-pass/quests/4/collect?isAdReward=True&useAdCoupon=False");
    // A new publication is a different object, but the quest inside is shared, so the older handle
    // shows quest 4 as collected while quest 5 stays untouched.
    EXPECT_NE(published.back(), before);
    EXPECT_TRUE(published.back()->quests[0].isCollected);
    EXPECT_TRUE(before->quests[0].isCollected);
    EXPECT_FALSE(before->quests[1].isCollected);
    EXPECT_FALSE(published.back()->levelRewardAvailable);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].Doubled);
}

// Catches the premium property set at every publication, or missed when the pass is bought.
TEST_F(QuestPassData, ThePremiumPropertyIsSetFirstAndOnChangeOnly) {
    EXPECT_EQ(analytics().userProperties().at("QuestPassPremium"), "False");
    // Emptying the recorded properties makes a repeated write visible: after loading the same
    // state, the key must still be absent.
    analytics().Clear();
    data->LoadData();
    TickUntil([&] { return published.size() == 2; }, "the same state");
    EXPECT_EQ(analytics().userProperties().count("QuestPassPremium"), 0u);
    // The purchase answer carries both the player and a whole new state. The coins go from 100 to
    // 1, and premium turns from false to true, which is the change that sets the property again.
    server.On("POST", "/rest/quest-pass/levels/buy",
              Reply::Ok(R"({"user":{"id":17,"profile":{"coins":1},"misc":{},"gameSettings":{}},"state":)" + StateJson(true, "[]") + "}"));
    std::vector<bool> bought;
    data->PurchaseNextLevel().Subscribe([&](const QuestPassState& s) { bought.push_back(s.user.isPremium); });
    TickUntil([&] { return published.size() == 3; }, "the bought state");
    EXPECT_EQ(bought, std::vector<bool>{true});
    EXPECT_EQ(analytics().userProperties().at("QuestPassPremium"), "True");
    EXPECT_EQ(GameData::User()->profile->coins.Value(), 1);
}

// Catches a failed load that clears the state or shows a dialog, and a failed reset that shows none.
TEST_F(QuestPassData, AFailedResetShowsTheDialogAndAFailedLoadNothing) {
    const auto last = published.back();
    server.On("GET", kState, Reply::Status(500, R"({"message":"down"})"));
    data->LoadData();
    WaitIdle("the failed load");
    // Compares handles, so even an equal state published anew would fail here.
    EXPECT_EQ(data->LastPublishedState(), last);
    EXPECT_TRUE(frames.engine().FindObjectsOfType<DialogWindow>().empty());

    std::size_t resets = 0;
    auto reset = data->OnQuestsReset().Subscribe([&](platform::Unit) { ++resets; });
    server.On("POST", "/rest/quest-pass/quests/WEEKLY/reset", Reply::Status(400, R"({"message":"Too late","hash":"h1"})"));
    data->ResetQuests(QuestTimePeriod::WEEKLY, false, false);
    WaitIdle("the failed reset");
    frames.Tick(2);
    auto dialogs = frames.engine().FindObjectsOfType<DialogWindow>();
    ASSERT_EQ(dialogs.size(), 1u);
    // Looks for the server's message within the text, so other words around it are allowed.
    EXPECT_NE(dialogs[0]->messageText->text().find("Too late"), std::string::npos);
    EXPECT_EQ(resets, 0u);
    EXPECT_EQ(data->LastPublishedState(), last);
}

// Catches a malformed reply that replaces the state or is logged without the record's name.
TEST_F(QuestPassData, BadRepliesAreRefusedNamingTheRecordAndTheStateStays) {
    const auto last = published.back();
    // The first reply has text where a quest's id must be a number; the second has an unknown
    // quest name. Both arrive with a success status, so the refusal has to come from reading the
    // body.
    for (const char* bad : {R"({"quests":[{"id":"four"}]})", R"({"quests":[{"questName":"FLY_A_KITE"}]})"}) {
        SCOPED_TRACE(bad);
        server.On("GET", kState, Reply::Ok(bad));
        // A new capture for each reply, so the entry logged for the first cannot satisfy the check
        // for the second.
        testsupport::LogCapture failures;
        data->LoadData();
        WaitIdle("the refusal");
        EXPECT_EQ(data->LastPublishedState(), last);
        bool named = false;
        for (const auto& entry : failures.Entries())
            named = named || entry.message.find("QuestPass") != std::string::npos;
        EXPECT_TRUE(named);
    }
}
