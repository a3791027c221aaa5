// The random-reward event: the state the window acts on, the player's own arrangement of the grid,
// the lobby button's daily opening, and the window's draw, collection, order and purchase against a
// loopback server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/randomreward/EventRandomRewardButton.h"
#include "events/randomreward/EventRandomRewardDataSource.h"
#include "events/randomreward/EventRandomRewardWindow.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonSettings.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Preferences.h"
#include "store/purchase/PurchaseManagers.h"
#include "store/purchase/StorePurchasesController.h"
#include "store/support/StoreFixture.h"
#include "ui/support/TestTutorial.h"
#include "ui/tutorial/TutorialsManager.h"
#include "ui/windows/UiRoot.h"
#include "ui/windows/WindowsSpawner.h"

using namespace game;
using testsupport::Reply;
using State = EventRandomRewardDataSource::State;

namespace {

constexpr std::int64_t kDay = 24LL * 3600 * 1000;
const std::string kRoot = "/rest/events/random-reward/rewards";
const std::string kState = kRoot + "/state";

std::string Coins(int value) { return R"({"components":[{"type":"COINS","value":)" + std::to_string(value) + "}]}"; }
Reward CoinsReward(int value) { return JsonSettings::Deserialize<Reward>(Coins(value)); }
std::vector<Reward> Grid() {
    std::vector<Reward> grid;
    for (int i = 0; i < 9; ++i) grid.push_back(CoinsReward((i + 1) * 1000));
    return grid;
}
std::string GridJson() {
    std::string out = "[";
    for (int i = 0; i < 9; ++i) out += (i ? "," : "") + Coins((i + 1) * 1000);
    return out + "]";
}
EventRandomRewardState Record(const std::string& json) { return JsonSettings::Deserialize<EventRandomRewardState>(json); }

class RandomReward : public storetest::StoreFixture {
protected:
    RandomReward() {
        // A player the claims' answers can be merged into.
        GameData::User() = std::make_shared<User>(JsonSettings::Deserialize<User>(
            R"({"id":17,"profile":{"coins":5000,"tokens":100},"misc":{},"gameSettings":{}})"));
        GameData::EventRandomRewardStartTime() = kNow - kDay;
        GameData::EventRandomRewardEndTime() = kNow + 6 * kDay;
        server.On("GET", kState, Reply::Ok(R"({"isEventDay":true,"dailyRewards":[],"rewardIapPackage":"random_reward_remaining"})"));
        frames.engine().scenes().Register("Lobby", [this] {
            BuildUiRoot();
            auto managers = platform::GameObject::Create("Managers");
            CreatePurchaseManagers(managers);
            if (tutorial_) {
                auto object = platform::GameObject::Create("TutorialsManager");
                object->SetActive(false);
                object->AddComponent<TutorialsManager>()->gameTutorialManager = uitest::MakeTestTutorial();
                object->SetActive(true);
            }
            AddEventRandomRewardLobbyEntry(platform::GameObject::Create("MainMenu"), {330, 350});
        });
    }
    ~RandomReward() override {
        GameData::EventRandomRewardStartTime().reset();
        GameData::EventRandomRewardEndTime().reset();
    }
    platform::Ref<EventRandomRewardButton> Enter(bool tutorial = false) {
        tutorial_ = tutorial;
        frames.engine().scenes().LoadScene("Lobby");
        frames.Tick(3);
        return Find<EventRandomRewardButton>();
    }
    // The window of the lobby, its state loaded.
    platform::Ref<EventRandomRewardController> Window() {
        frames.engine().Service<platform::Preferences>().SetInt(EventRandomRewardButton::RecentEventDayKey(), 0);
        const auto loads = RequestsFor("GET", kState);
        Enter();
        TickStillUntil([&] { return RequestsFor("GET", kState) >= loads + 2; }, "the window's and the button's loads");
        auto controller = Find<EventRandomRewardController>();
        TickStillUntil([&] { return controller->dataSource->CurrentState().has_value(); }, "the state");
        frames.Advance(0.5);
        return controller;
    }
    void WaitIdle(const platform::Ref<EventRandomRewardController>& controller) {
        TickStillUntil([&] { return !controller->dataSource->IsUpdatingState(); }, "the call");
        frames.Advance(0.5);
    }
    bool tutorial_ = false;
};

}  // namespace

// Catches a state machine that reads the wrong flag first: an order in NEW before a draw, a drawn
// but unopened reward, or a finished order of any kind that could be bought again.
TEST(EventRandomRewardState, TheStateFollowsTheRecord) {
    struct Case {
        const char* name;
        std::optional<std::string> json;
        State state;
    };
    const std::string drawn = R"("drawnReward":)" + Coins(5);
    const Case cases[] = {
        {"no state", std::nullopt, State::NOT_DRAWN},
        {"nothing drawn", R"({"rewardCollected":false})", State::NOT_DRAWN},
        {"a NEW order without a draw", R"({"orderStatus":{"id":"o","status":"NEW"}})", State::ORDER_STARTED},
        {"drawn", "{" + drawn + "}", State::REWARD_DRAWN},
        {"drawn with a cancelled order", "{" + drawn + R"(,"orderStatus":{"id":"o","status":"CANCELED"}})", State::REWARD_DRAWN},
        {"collected", "{" + drawn + R"(,"rewardCollected":true})", State::REWARD_COLLECTED},
        {"collected, order NEW", R"({"rewardCollected":true,"orderStatus":{"id":"o","status":"NEW"}})", State::ORDER_STARTED},
        {"collected, COMPLETED", R"({"rewardCollected":true,"orderStatus":{"id":"o","status":"COMPLETED"}})", State::COMPLETED},
        {"collected, CANCELED", R"({"rewardCollected":true,"orderStatus":{"id":"o","status":"CANCELED"}})", State::COMPLETED},
        {"collected, EXPIRED", R"({"rewardCollected":true,"orderStatus":{"id":"o","status":"EXPIRED"}})", State::COMPLETED},
        {"collected, no funds", R"({"rewardCollected":true,"orderStatus":{"id":"o","status":"INVALID_NO_FUNDS"}})", State::COMPLETED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto record = c.json ? std::optional(Record(*c.json)) : std::nullopt;
        EXPECT_EQ(EventRandomRewardDataSource::StateOf(record), c.state);
    }
    EXPECT_TRUE(EventRandomRewardUtils::IsStateWithoutActions(State::NOT_DRAWN));
    EXPECT_TRUE(EventRandomRewardUtils::IsStateWithoutActions(State::COMPLETED));
    EXPECT_FALSE(EventRandomRewardUtils::IsStateWithoutActions(State::ORDER_STARTED));
    // A status name the record does not know, or a text for a flag, is refused.
    for (const char* bad : {R"({"orderStatus":{"id":"o","status":"LOST"}})", R"({"rewardCollected":"yes"})"})
        EXPECT_THROW(Record(bad), std::exception) << bad;
}

// Catches an arrangement that changes between openings or players of one seed, a generator other
// than the subtractive one, a drawn reward off the tapped tile, and (the fault mended) a stored tile
// index outside the day's rewards that reads past the list.
TEST(EventRandomRewardArrangement, EachPlayerKeepsOneArrangementWithTheDrawnRewardOnTheTappedTile) {
    const auto grid = Grid();
    auto values = [](const std::vector<Reward>& list) {
        std::vector<std::int64_t> out;
        for (const auto& reward : list) out.push_back(reward.components.front().value / 1000);
        return out;
    };
    struct Case {
        const char* name;
        std::int64_t userId;
        std::optional<Reward> base;
        std::int32_t stored;
        std::vector<std::int64_t> expected;
    };
    // Player 17's numbers order the grid 9 4 6 7 1 3 2 5 8 (worked out from the generator's definition).
    const Case cases[] = {
        {"the drawn reward on tile 3", 17, CoinsReward(1000), 2, {9, 4, 1, 7, 6, 3, 2, 5, 8}},
        {"an id 2^31 - 1 further", 17 + 2147483647LL, CoinsReward(1000), 2, {9, 4, 1, 7, 6, 3, 2, 5, 8}},
        {"no reward equal to the base", 17, CoinsReward(77), 2, {6, 4, 9, 7, 1, 3, 2, 5, 8}},
        {"a negative stored tile", 17, CoinsReward(1000), -3, {1, 4, 6, 7, 9, 3, 2, 5, 8}},
        {"a stored tile past the grid", 17, CoinsReward(1000), 9, {1, 4, 6, 7, 9, 3, 2, 5, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto list = EventRandomRewardUtils::CreateAdjustedRewardsList(grid, c.base, c.userId, c.stored);
        EXPECT_EQ(values(list), c.expected);
        EXPECT_EQ(values(EventRandomRewardUtils::CreateAdjustedRewardsList(grid, c.base, c.userId, c.stored)), c.expected)
            << "the next opening";
    }
    EXPECT_TRUE(EventRandomRewardUtils::CreateAdjustedRewardsList({}, CoinsReward(1), 17, 4).empty());
}

// Catches a window opened twice a day, not again the next day, opened or its day stored during a
// tutorial, a button shown (or the server asked) when the event has no end, and an indicator lit for
// a reward already opened.
TEST_F(RandomReward, TheLobbyOpensTheWindowOnceAUtcDayOutsideTutorials) {
    auto button = Enter(true);
    frames.Advance(0.5);
    EXPECT_FALSE(button->OpenedWindow()) << "a tutorial runs";
    EXPECT_EQ(frames.engine().Service<platform::Preferences>().GetInt(EventRandomRewardButton::RecentEventDayKey(), 0), 0);

    button = Enter();
    EXPECT_TRUE(button->OpenedWindow());
    TickStillUntil([&] { return RequestsFor("GET", kState) >= 2; }, "the loads");
    frames.Advance(0.5);
    EXPECT_TRUE(button->indicator->activeSelf());

    server.On("GET", kState, Reply::Ok(R"({"isEventDay":true,"drawnReward":)" + Coins(5) + R"(,"rewardCollected":true})"));
    button = Enter();
    EXPECT_FALSE(button->OpenedWindow()) << "the same UTC day";
    TickStillUntil([&] { return RequestsFor("GET", kState) >= 3; }, "the button's load");
    frames.Advance(0.5);
    EXPECT_FALSE(button->indicator->activeSelf());

    AbsoluteTime::UpdateTimeReference(kNow + kDay);
    const auto dayBefore = RequestsFor("GET", kState);
    button = Enter();
    EXPECT_TRUE(button->OpenedWindow()) << "the next UTC day";
    TickStillUntil([&] { return RequestsFor("GET", kState) >= dayBefore + 2; }, "the window's and the button's loads");
    frames.Advance(0.5);

    GameData::EventRandomRewardEndTime().reset();
    const auto asked = RequestsFor("GET", kState);
    button = Enter();
    frames.Advance(0.5);
    EXPECT_FALSE(button->container->activeSelf());
    EXPECT_EQ(RequestsFor("GET", kState), asked);

    // A reply the record cannot take is refused and logged; the indicator stays off.
    GameData::EventRandomRewardEndTime() = kNow + 6 * kDay;
    server.On("GET", kState, Reply::Ok(R"({"isEventDay":true,"orderStatus":{"id":"o","status":"LOST"}})"));
    const auto logged = log.Entries().size();
    button = Enter();
    TickStillUntil([&] { return RequestsFor("GET", kState) >= asked + 1; }, "the bad load");
    frames.Advance(0.5);
    EXPECT_FALSE(button->indicator->activeSelf());
    EXPECT_GT(log.Entries().size(), logged);
}

// Catches a draw that stores the tile before the server answered, keeps the tiles open after a
// failure, or shows the reward on another tile; and a collection that sends other flags or leaves
// the other tiles hidden.
TEST_F(RandomReward, ATapDrawsOnItsTileAndTheCollectionRevealsTheGrid) {
    EventRandomRewardDataSource::SetDrawnRewardObjectIndex(6);
    server.On("POST", kRoot + "/free/draw", Reply::Status(400, R"({"message":"no draws today","hash":"h1"})"));
    auto controller = Window();
    EXPECT_EQ(controller->dataSource->CurrentStateAbstraction(), State::NOT_DRAWN);
    ASSERT_TRUE(Click(controller->tiles[4]->button));
    WaitIdle(controller);
    EXPECT_NE(DialogMessage().find("no draws today"), std::string::npos);
    EXPECT_EQ(EventRandomRewardDataSource::DrawnRewardObjectIndex(), 6) << "a failed draw keeps the stored tile";
    EXPECT_FALSE(Click(controller->tiles[3]->button)) << "the tiles stay locked";

    server.On("POST", kRoot + "/free/draw", Reply::Ok(Coins(1000)));
    platform::GameObject::Destroy(controller->gameObject().ref());
    controller = Window();
    ASSERT_TRUE(Click(controller->tiles[2]->button));
    WaitIdle(controller);
    EXPECT_EQ(EventRandomRewardDataSource::DrawnRewardObjectIndex(), 2);
    EXPECT_EQ(controller->dataSource->CurrentStateAbstraction(), State::REWARD_DRAWN);
    frames.Advance(2.5);
    EXPECT_FLOAT_EQ(controller->tiles[2]->rewardGroup->alpha(), 1);
    EXPECT_FLOAT_EQ(controller->tiles[0]->rewardGroup->alpha(), 0);

    server.On("POST", kRoot + "/free/open",
              Reply::Ok(R"({"rewards":)" + GridJson() + R"(,"baseReward":)" + Coins(1000) +
                        R"(,"claimInfo":{"claimedReward":)" + Coins(1000) +
                        R"(,"updatedUser":{"id":17,"profile":{"coins":6000},"misc":{},"gameSettings":{}}}})"));
    auto window = Find<EventRandomRewardWindow>();
    ASSERT_TRUE(Click(window->actionButton));
    frames.Tick(2);
    auto rewards = controller->OpenedRewardsWindow();
    ASSERT_TRUE(rewards);
    ASSERT_TRUE(Click(rewards->collectButton));
    TickUntilRequested("POST", kRoot + "/free/open", 1, "the collection");
    WaitIdle(controller);
    EXPECT_EQ(server.Requests().back().target, kRoot + "/free/open?isAdReward=False&useAdCoupon=False");
    EXPECT_EQ(controller->dataSource->CurrentStateAbstraction(), State::REWARD_COLLECTED);
    EXPECT_EQ(Profile().coins.Value(), 6000);
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_FLOAT_EQ(controller->tiles[i]->rewardGroup->alpha(), i == 2 ? 1.0f : 0.66f) << i;
}

// Catches a purchase road that completes the order under another invoker, acts on another feature's
// finished purchase or reports another feature's failed purchase (the faults mended: only its own
// purchases count).
TEST_F(RandomReward, TheRestIsBoughtThroughTheEventsOwnPurchase) {
    server.On("GET", kState,
              Reply::Ok(R"({"isEventDay":true,"drawnReward":)" + Coins(1000) + R"(,"baseReward":)" + Coins(1000) +
                        R"(,"rewardCollected":true,"dailyRewards":)" + GridJson() +
                        R"(,"rewardIapPackage":"random_reward_remaining"})"));
    auto controller = Window();
    ASSERT_EQ(controller->dataSource->CurrentStateAbstraction(), State::REWARD_COLLECTED);
    // The lobby's own purchase road, which the store's fixture did not hear.
    std::vector<std::string> ends;
    StorePurchasesController::OnPurchaseCancelled().Subscribe([&](platform::Unit) { ends.push_back("cancelled"); });

    // Another feature's cancelled purchase says nothing here.
    server.On("POST", "/rest/store/orders", Reply::Status(400, R"({"message":"no","hash":"h"})"));
    StorePurchasesController::StartPurchase(Product(R"({"id":7,"priceType":"COINS","priceValue":0})"), 1,
                                            PurchaseInvoker::QUEST_PASS);
    TickUntil([&] { return ends.size() == 1; }, "the other purchase");
    frames.Tick(3);
    EXPECT_EQ(DialogMessage(), "");

    // The event's own order is paid under its invoker; without the package in the catalogue the
    // payment fails and the window says so.
    server.On("POST", kRoot + "/remaining/place-order",
              Reply::Ok(R"({"id":"ord-9","quantity":1,"unitPrice":0,"unitPriceType":"IAP","isIapPurchase":true,"iapPackage":"random_reward_remaining","items":[],"reward":)" +
                        Coins(44000) + "}"));
    ASSERT_TRUE(Click(Find<EventRandomRewardWindow>()->actionButton));
    TickUntil([&] { return ends.size() == 2; }, "the event's purchase");
    frames.Tick(3);
    EXPECT_EQ(DialogMessage(), I18n::Get("PURCHASE_FAILED"));
    EXPECT_EQ(controller->dataSource->CurrentStateAbstraction(), State::ORDER_STARTED);

    // Only a finished purchase of the event completes its state and shows what the order grants.
    CompletedOrder order;
    order.CollectionResponse.updatedUser = JsonSettings::Deserialize<User>(R"({"id":17,"profile":{"coins":9000},"misc":{},"gameSettings":{}})");
    order.PurchaseInvoker = PurchaseInvoker::STORE;
    controller->OnPurchaseFinished(order);
    EXPECT_EQ(controller->dataSource->CurrentStateAbstraction(), State::ORDER_STARTED);
    order.PurchaseInvoker = PurchaseInvoker::EVENT_RANDOM_REWARD;
    controller->OnPurchaseFinished(order);
    frames.Tick(2);
    EXPECT_EQ(controller->dataSource->CurrentStateAbstraction(), State::COMPLETED);
    EXPECT_EQ(Profile().coins.Value(), 9000);
    EXPECT_TRUE(Find<RewardsWindow>());
}

// Catches a countdown that shows hours below one hour, drops the leading field's zero padding rule,
// or an action text in the wrong state.
TEST(EventRandomRewardTexts, TheCountdownAndTheActionText) {
    EXPECT_EQ(EventRandomRewardCountdownTimer::Format(59'000), "0:59");
    EXPECT_EQ(EventRandomRewardCountdownTimer::Format(kDay - 1000), "23:59:59");
    EXPECT_EQ(EventRandomRewardCountdownTimer::Format(3'600'000), "1:00:00");
    EXPECT_EQ(EventRandomRewardBottomPanelController::ActionText(State::NOT_DRAWN, "$1"), "?");
}
