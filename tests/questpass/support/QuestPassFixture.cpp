/*
 * Sets up a signed-in player and the quest pass managers against the test's server, and writes the
 * JSON states that server replies with. Level() and Quest() return single objects, and State()
 * splices array texts into a whole reply, which Publish() serves and makes the data source load.
 * The static QuestPassStateFeed is the shared state the waits watch: frames are ticked until it
 * stops refreshing.
 */
#include "questpass/support/QuestPassFixture.h"

#include "foundation/GameData.h"
#include "foundation/json/JsonSettings.h"
#include "platform/engine/GameObject.h"
#include "questpass/purchase/QuestPassPurchaseWindow.h"
#include "questpass/window/QuestPassControls.h"
#include "questpass/window/QuestPassStateFeed.h"
#include "questpass/window/QuestPassTemplates.h"
#include "store/state/StoreDataSource.h"
#include "ui/windows/WindowsSpawner.h"

namespace questpasstest {

using namespace game;

QuestPassFixture::QuestPassFixture() {
    // With every record a whole merge reads.
    GameData::User() = std::make_shared<User>(JsonSettings::Deserialize<User>(
        R"({"id":17,"profile":{"coins":5000,"tokens":100},"misc":{},"gameSettings":{}})"));
    // Both replies are in place before the managers exist, so the first load finds a state without
    // levels or quests.
    server.On("GET", "/rest/store/state", testsupport::Reply::Ok("{}"));
    server.On("GET", kState, testsupport::Reply::Ok(State("[]")));
    auto managers = platform::GameObject::Create("QuestPassManagers");
    managers->AddComponent<StoreDataSource>();
    AddQuestPassManagers(managers);
    InstallQuestPassWindows(*WindowsSpawner::instance());
    frames.Tick(2);
    TickUntil([] { return QuestPassStateFeed::Latest() != nullptr && !QuestPassStateFeed::IsRefreshing(); },
              "the first quest pass state");
}

std::string QuestPassFixture::Level(int number, std::int64_t requiredRp, bool freeAvailable, bool premiumAvailable,
                                    const std::string& extra) {
    const auto reward = [](bool available, const char* type) {
        return std::string(R"({"isAvailable":)") + (available ? "true" : "false") +
               R"(,"isCollected":false,"reward":{"components":[{"type":")" + type + R"(","value":100}]}})";
    };
    // The price follows the number, so level 3 costs 30 tokens. Nothing is put before extra, so a
    // non-empty one must start with its own comma.
    return R"({"seasonLevel":)" + std::to_string(number) + R"(,"levelUpTokensPrice":)" + std::to_string(10 * number) +
           R"(,"requiredRp":)" + std::to_string(requiredRp) + R"(,"freeReward":)" + reward(freeAvailable, "COINS") +
           R"(,"premiumReward":)" + reward(premiumAvailable, "TOKENS") + extra + "}";
}

// Unlike extra in Level() and State(), fields comes without a leading comma, which is added here.
// A field that repeats a default, such as points, stands in the object twice, the given one last.
std::string QuestPassFixture::Quest(std::int64_t id, const std::string& fields) {
    return R"({"id":)" + std::to_string(id) +
           R"(,"questName":"ANY_SLOT_SPIN","premium":false,"questPeriodType":"DAILY","condition":"NONE",)"
           R"("conditionValue":0,"points":0,"requiredPoints":10,"isCollected":false,)"
           R"("rewardResponse":{"components":[{"type":"QUEST_PASS_RP","value":50},{"type":"COINS","value":25000}]})" +
           (fields.empty() ? "" : "," + fields) + "}";
}

std::string QuestPassFixture::State(const std::string& levels, const std::string& quests, bool premium, int level,
                                    std::int64_t points, const std::string& extra) {
    // levels and quests must be complete JSON arrays, brackets included; extra lands at the top
    // level, beside the season and user.
    return R"({"season":{"season":3,"endTime":)" + std::to_string(kNow + 20 * kDay) +
           R"(},"user":{"id":1,"userId":17,"isPremium":)" + (premium ? "true" : "false") +
           R"(,"reputationLevel":)" + std::to_string(level) + R"(,"reputationPoints":)" + std::to_string(points) +
           R"(,"canClaimDailyAdReward":false},"seasonLevels":)" + levels +
           R"(,"levelRewardAvailable":false,"questRewardAvailable":false,"premiumOrderId":null,)"
           R"("questResetPrices":[{"periodType":"DAILY","cost":20,"isAdResetAvailable":false},)"
           R"({"periodType":"WEEKLY","cost":50,"isAdResetAvailable":true}],"quests":)" +
           quests + R"(,"tutorialAvailable":false)" + extra + "}";
}

void QuestPassFixture::Publish(const std::string& state) {
    server.On("GET", kState, testsupport::Reply::Ok(state));
    // Taken before the load starts, because the wait recognises the new state by its address and
    // not by its content.
    const auto* before = QuestPassStateFeed::Latest();
    QuestPassStateFeed::Source()->LoadData();
    TickUntil([before] { return QuestPassStateFeed::Latest() != before && !QuestPassStateFeed::IsRefreshing(); },
              "the published state");
    frames.Tick(2);
}

platform::Ref<QuestPassWindow> QuestPassFixture::OpenWindow() {
    auto window = QuestPassWindows::OpenQuestPassWindow();
    // Gives the window frames to start its request; without them the wait below could end before
    // any refresh had begun.
    frames.Tick(2);
    TickStillUntil([] { return !QuestPassStateFeed::IsRefreshing(); }, "the window's state request");
    frames.Advance(0.6);
    return window;
}

bool QuestPassFixture::PurchaseWindowOpen() {
    // Asking moves the game on by one frame, so the answer includes what that frame opens or
    // closes.
    frames.Tick();
    return static_cast<bool>(Find<QuestPassPurchaseWindow>());
}

}  // namespace questpasstest
