// The quest pass window against the test's own game server: the state request at opening, the first
// page, the header's points bar and season countdown, the lobby's badge and menu button, the
// dimming screen and the presentation of collections and level-ups.
#include <gtest/gtest.h>

#include "foundation/GameData.h"
#include "foundation/json/JsonSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/services/RemoteConfigService.h"
#include "questpass/support/QuestPassFixture.h"
#include "questpass/window/QuestPassControls.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/rewards/RewardsWindow.h"

using namespace game;
using questpasstest::QuestPassFixture;
using testsupport::Reply;

namespace {

class QuestPassWindowTest : public QuestPassFixture {
protected:
    static QuestPassState Parse(const std::string& json) { return JsonSettings::Deserialize<QuestPassState>(json); }
    void SetRemote(const std::string& key, const std::string& value) {
        auto& remote = frames.engine().Service<platform::RemoteConfigService>();
        remote.SetServerValues(std::map<std::string, std::string>{{key, value}});
        remote.FetchAndActivateAsync([](bool) {});
        frames.Tick(2);
    }
    // Two collectable quests and no level reward; one level reward and no quest; both; neither.
    std::string QuestsOnly() { return State("[" + Level(1) + "]", "[" + Quest(1, R"("points":10)") + "," + Quest(2, R"("points":12)") + "]"); }
    std::string RewardOnly() { return State("[" + Level(1, 100, true) + "]"); }
};

}  // namespace

// Catches a window that draws only from its own request, or skips the request when a state is there.
TEST_F(QuestPassWindowTest, OpeningRequestsTheStateAndFirstDrawsTheOnePublished) {
    Publish(State("[" + Level(1) + "," + Level(2) + "]", "[]", false, 1, 40));
    const auto before = StateRequests();
    server.On("GET", kState, Reply::Ok(State("[]")).HeldUntilReleased());
    QuestPassWindows::OpenQuestPassWindow();
    TickUntil([&] { return StateRequests() == before + 1; }, "the window's state request");
    auto header = Find<QuestPassHeaderController>();
    ASSERT_TRUE(header);
    EXPECT_EQ(header->rpText->text(), "40/100");
    EXPECT_EQ(header->currentReputationLevelText->text(), "1");
    EXPECT_EQ(header->nextReputationLevelText->text(), "2");
    server.Release("GET", kState);
    TickUntil([] { return !QuestPassStateFeed::IsRefreshing(); }, "the window's request");
}

// Catches a wrong automatic choice, a setting that beats the override, or an unknown value that
// opens anything but the rewards page.
TEST_F(QuestPassWindowTest, TheFirstPageFollowsTheSettingAndTheOverride) {
    struct Case {
        const char* setting;
        std::string state;
        int page;
    };
    const std::string both = State("[" + Level(1, 100, true) + "]", "[" + Quest(1, R"("points":10)") + "]");
    const std::string neither = State("[" + Level(1) + "]");
    const Case cases[] = {
        {"AUTO_QUESTS", QuestsOnly(), 1}, {"AUTO_QUESTS", RewardOnly(), 0}, {"AUTO_QUESTS", both, 1},
        {"AUTO_QUESTS", neither, 1},      {"AUTO_REWARDS", both, 0},        {"AUTO_REWARDS", QuestsOnly(), 1},
        {"QUESTS", neither, 1},           {"REWARDS", QuestsOnly(), 0},     {"SOMETHING_ELSE", QuestsOnly(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " " + c.state);
        EXPECT_EQ(QuestPassNavigationController::ChooseInitialPage(c.setting, Parse(c.state)), c.page);
    }
    // A premium reward counts only for a premium player.
    const auto premiumOnly = State("[" + Level(1, 100, false, true) + "]", "[" + Quest(1, R"("points":10)") + "]");
    EXPECT_EQ(QuestPassNavigationController::ChooseInitialPage("AUTO_REWARDS", Parse(premiumOnly)), 1);

    // In the window: the override to the quests page wins over "REWARDS".
    SetRemote("quest_pass_initial_page", "REWARDS");
    server.On("GET", kState, Reply::Ok(neither).HeldUntilReleased());
    auto window = QuestPassWindows::OpenQuestPassWindow();
    ASSERT_TRUE(window);
    window->OverrideInitialPage(1);
    // The window draws first from the state already published.
    frames.Tick(3);
    server.Release("GET", kState);
    TickUntil([] { return !QuestPassStateFeed::IsRefreshing(); }, "the window's request");
    EXPECT_EQ(window->navigationController->CurrentPage(), 1);
    EXPECT_FALSE(window->navigationController->navigationItems[0].content->activeSelf());
    EXPECT_TRUE(window->navigationController->navigationItems[1].content->activeSelf());
}

// Catches a points bar that divides by a required amount of 0, or that ignores the clamp into the
// level list.
TEST_F(QuestPassWindowTest, TheHeadersPointsBarIsFullWhenNothingIsRequired) {
    Publish(State("[" + Level(1, 100) + "," + Level(2, 0) + "]", "[]", false, 1, 30));
    auto window = OpenWindow();
    auto header = Find<QuestPassHeaderController>();
    ASSERT_TRUE(header);
    const float parent = header->rpProgressBar->parentRect().width;
    EXPECT_FLOAT_EQ(header->rpProgressBar->rect().width, parent);
    EXPECT_EQ(header->rpText->text(), "30/0");
    // Past the last level the final level's points apply: 30 of 100 animate over 0.68 s.
    Publish(State("[" + Level(1, 100) + "]", "[]", false, 5, 30));
    frames.Advance(0.7);
    EXPECT_NEAR(header->rpProgressBar->rect().width, parent * 0.3f, 0.5f);
}

// Catches a pulse that starts at exactly 5 days, or one that keeps running once more time is left.
TEST_F(QuestPassWindowTest, TheSeasonTimerPulsesOnlyWithLessThanFiveDaysLeft) {
    const auto endingIn = [&](std::int64_t millis) {
        auto state = State("[" + Level(1) + "]");
        const auto at = state.find(std::to_string(kNow + 20 * kDay));
        state.replace(at, std::to_string(kNow + 20 * kDay).size(), std::to_string(kNow + millis));
        return state;
    };
    Publish(endingIn(5 * kDay + 60'000));
    OpenWindow();
    auto header = Find<QuestPassHeaderController>();
    EXPECT_FALSE(header->IsPulsing());
    Publish(endingIn(kDay * 49 / 10));
    EXPECT_TRUE(header->IsPulsing());
    EXPECT_EQ(header->seasonTimerText->text(), "4d 21h");
    Publish(endingIn(6 * kDay));
    EXPECT_FALSE(header->IsPulsing());
}

// Catches a badge that shows 11 as "11", or stays up with nothing to collect; and a menu button
// that ignores its setting.
TEST_F(QuestPassWindowTest, TheLobbyBadgeAndMenuButtonFollowTheWaitingItems) {
    GameData::WasProperlyLaunched() = true;
    auto object = platform::GameObject::Create("QuestsButton");
    auto badge = platform::GameObject::Create("Badge", object);
    auto indicator = object->AddComponent<QuestPassActivityIndicator>();
    indicator->indicator = badge;
    indicator->indicatorText = badge->AddComponent<platform::Text>();
    auto menu = object->AddComponent<QuestPassMenuButton>();
    menu->image = object->AddComponent<platform::Image>();
    menu->buttonDefaultSprite = "default";
    menu->buttonAvailableSprite = "available";
    // Eight stacked rewards and three collectable quests.
    std::string quests = "[" + Quest(1, R"("points":10)") + "," + Quest(2, R"("points":10)") + "," +
                         Quest(3, R"("points":10)") + "]";
    Publish(State("[" + Level(1, 100, true, false, R"(,"stackedFreeRewardsToCollect":8)") + "]", quests));
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(indicator->indicatorText->text(), "9+");
    EXPECT_EQ(menu->image->sprite(), "available");
    Publish(State("[" + Level(1) + "]"));
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_EQ(menu->image->sprite(), "default");
    SetRemote("quest_pass_menu_button_type", "GOLD");
    Publish(State("[" + Level(1) + "]"));
    EXPECT_EQ(menu->image->sprite(), "available");
    GameData::WasProperlyLaunched() = false;
}

// Catches a dimming screen left up when the window goes while its request runs.
TEST_F(QuestPassWindowTest, TheDimmingScreenFollowsTheRequestAndGoesWithTheWindow) {
    server.On("GET", kState, Reply::Ok(State("[]")).HeldUntilReleased());
    auto window = QuestPassWindows::OpenQuestPassWindow();
    frames.Tick(2);
    EXPECT_TRUE(QuestPassStateFeed::IsRefreshing());
    EXPECT_TRUE(LoadingScreenManager::IsShown());
    platform::GameObject::Destroy(window->gameObject().ref());
    frames.Advance(0.5);
    EXPECT_FALSE(LoadingScreenManager::IsShown());
    server.Release("GET", kState);
    TickUntil([] { return !QuestPassStateFeed::IsRefreshing(); }, "the request's end");
}

// Catches an overlay or celebration that plays over the rewards window instead of after it.
TEST_F(QuestPassWindowTest, TheLevelUpOverlayWaitsForTheRewardsWindow) {
    Publish(State("[" + Level(1, 100, true) + "," + Level(2) + "]", "[]", false, 0, 90));
    auto window = OpenWindow();
    server.On("POST", "/rest/quest-pass/levels/1/rewards/collect",
              Reply::Ok(R"({"claimRewardResponse":{"claimedReward":{"components":[{"type":"COINS","value":100}]},)"
                        R"("updatedUser":{"id":17,"profile":{"coins":5100}},"levelUpdate":null,)"
                        R"("updatedQuestPassUser":{"id":1,"userId":17,"isPremium":false,"reputationLevel":1,)"
                        R"("reputationPoints":0,"canClaimDailyAdReward":false}},)" +
                        std::string(R"("level":)") + Level(1) + "}"));
    QuestPassStateFeed::Source()->CollectReward(1, false);
    TickUntil([] { return !QuestPassStateFeed::IsRefreshing(); }, "the collection");
    frames.Advance(0.5);
    auto rewards = Find<RewardsWindow>();
    ASSERT_TRUE(rewards);
    EXPECT_FALSE(window->reputationLevelUpEffect->gameObject().activeSelf());
    ASSERT_TRUE(Click(rewards->collectButton));
    frames.Advance(1.0);
    EXPECT_TRUE(window->reputationLevelUpEffect->gameObject().activeSelf());
    EXPECT_EQ(window->reputationLevelUpEffect->previousLevelText->text(), "0");
    EXPECT_EQ(window->reputationLevelUpEffect->newLevelText->text(), "1");
    window->reputationLevelUpEffect->Skip();
    frames.Advance(0.4);
    EXPECT_FALSE(window->reputationLevelUpEffect->gameObject().activeSelf());
}
