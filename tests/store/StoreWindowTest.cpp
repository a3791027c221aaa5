// The store window against the test's own game server: its groups and navigation built from the
// state, the refresh on opening, the purchases it reacts to, the scroll and selection of the row, and
// its level button, midnight countdown and promotion badge.
#include <gtest/gtest.h>

#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Device.h"
#include "platform/services/RemoteConfigService.h"
#include "store/StoreServices.h"
#include "store/purchase/StorePurchasesController.h"
#include "store/state/StoreDataSource.h"
#include "store/support/StoreFixture.h"
#include "store/window/StoreWindow.h"
#include "store/window/StoreWindowWidgets.h"
#include "ui/rewards/RewardsWindow.h"
#include "ui/windows/WindowsSpawner.h"

using namespace game;
using platform::Ref;
using testsupport::Reply;

namespace {

constexpr const char* kStatePath = "/rest/store/state";

std::string Products(const std::string& price = R"("priceType":"TOKENS","priceValue":10)") {
    return R"({"products":[{"id":1,)" + price + R"(,"reward":{"components":[{"type":"COINS","value":1000}]}}]})";
}

// Every offer of the store, nothing free unless asked.
std::string FullState(bool withQuestPassAndSafe = true, const std::string& dailyPrice = R"("priceType":"TOKENS","priceValue":5)") {
    std::string state = R"({"storeLevel":{"storeLevel":3,"fromUserLevel":1,"toUserLevel":20,"tokensToCoinsRate":1},)"
                        R"("oneTimeOffer":{"product":{"id":9,"priceType":"TOKENS","priceValue":1}},)"
                        R"("dailyOffer":{"nextReset":0,"adResetAvailable":false,"offers":[{"available":true,"product":{"id":5,)" +
                        dailyPrice + R"(}}]},)"
                        R"("lootBoxesOffer":)" + Products() + R"(,"stickersPackOffer":)" + Products() +
                        R"(,"adCouponsOffer":)" + Products() + R"(,"tokens":)" + Products() + R"(,"coins":)" + Products();
    if (withQuestPassAndSafe)
        state += R"(,"questPassOffer":{},"safeOffer":{"safeResponse":{"balance":10,"limits":{"coinsMaximum":100}}})";
    return state + "}";
}

class StoreWindowTest : public storetest::StoreFixture {
protected:
    StoreWindowTest() {
        server.On("GET", kStatePath, Reply::Ok(FullState()));
        AddStoreManagers(platform::GameObject::Create("StoreManagers"));
        frames.Tick();
    }

    Ref<StoreController> Open() {
        WindowsSpawner::instance()->Store();
        frames.Tick(2);
        return Find<StoreController>();
    }
    void UntilState() {
        TickUntil([] { return StoreDataSource::instance()->StoreState().Value() && !StoreDataSource::instance()->IsForcedRefresh(); },
                  "the store state");
        frames.Tick();
    }
    Ref<StoreController> OpenWithState() {
        auto controller = Open();
        UntilState();
        return controller;
    }
    static std::vector<std::string> Titles(const StoreOfferNavigation& navigation) {
        std::vector<std::string> titles;
        for (const auto& [group, button] : navigation.Views()) titles.push_back(button->titleText->text());
        return titles;
    }
    bool LoadingShown() {
        auto panel = Find<StoreLoadingPanelController>();
        return panel && panel->loadingPanel->activeSelf();
    }
};

}  // namespace

// Catches a group added for an absent offer, a group out of the table's order, the special offers left
// out when the state has neither of them, or a free badge on the wrong button.
TEST_F(StoreWindowTest, OneGroupAndButtonPerOfferInTheTablesOrder) {
    const std::vector<std::string> nine{I18n::Get("STORE_SPECIAL_OFFERS"), I18n::Get("SAFE"), "Quest Pass",
                                        I18n::Get("STORE_DAILY_DEALS"),    I18n::Get("STORE_LOOT_BOXES"),
                                        I18n::Get("STICKERS"),             I18n::Get("STORE_AD_COUPONS"),
                                        I18n::Get("TOKENS"),               I18n::Get("COINS")};
    auto controller = OpenWithState();
    ASSERT_TRUE(controller);
    EXPECT_EQ(Titles(*controller->offerNavigation), nine);
    EXPECT_EQ(controller->Groups().size(), 9u);
    EXPECT_EQ(controller->storeLevelText->text(), "3");

    // Without quest-pass and safe offers and with the daily deal free, the seven left in order, the
    // badge on the daily deals alone.
    server.On("GET", kStatePath, Reply::Ok(FullState(false, R"("priceType":"COINS","priceValue":0)")));
    StoreDataSource::instance()->RefreshStoreData(true);
    UntilState();
    auto seven = nine;
    seven.erase(seven.begin() + 1, seven.begin() + 3);
    EXPECT_EQ(Titles(*controller->offerNavigation), seven);
    EXPECT_EQ(controller->Groups().size(), 7u);
    for (const auto& [group, button] : controller->offerNavigation->Views())
        EXPECT_EQ(button->activityBadge->activeSelf(), button->titleText->text() == I18n::Get("STORE_DAILY_DEALS"))
            << button->titleText->text();
    // The groups of the last state replaced the earlier ones.
    EXPECT_EQ(controller->offerGroupContainer->gameObject().children().size(), 7u);
}

// Catches a window that asks again while a forced refresh runs, or drops the loading panel before the
// running refresh has answered.
TEST_F(StoreWindowTest, OpeningDuringAForcedRefreshWaitsForIt) {
    server.On("GET", kStatePath, Reply::Ok(FullState()).HeldUntilReleased());
    StoreDataSource::instance()->RefreshStoreData(true);
    frames.Tick();
    Open();
    TickUntilRequested("GET", kStatePath, 1, "the refresh's request");
    frames.Advance(0.5);
    EXPECT_EQ(RequestsFor("GET", kStatePath), 1u);
    EXPECT_TRUE(LoadingShown());
    server.Release("GET", kStatePath);
    UntilState();
    EXPECT_EQ(RequestsFor("GET", kStatePath), 1u);
    EXPECT_FALSE(LoadingShown());

    // Opened with no refresh running, it asks for a fresh state itself.
    Open();
    UntilState();
    EXPECT_EQ(RequestsFor("GET", kStatePath), 2u);
}

// Catches the window reacting to another feature's purchase, or a store purchase that leaves the
// player, the rewards window or the state as they were.
TEST_F(StoreWindowTest, AStorePurchaseShowsItsRewardAndReloadsOthersAreLeftAlone) {
    GameData::User()->gameSettings.emplace();
    OpenWithState();
    server.On("POST", "/rest/store/orders",
              Reply::Ok(R"({"id":"o1","quantity":1,"unitPrice":0,"unitPriceType":"COINS","isIapPurchase":false,"items":[]})"));
    server.On("POST", "/rest/store/orders/o1/complete",
              Reply::Ok(R"({"claimedReward":{"components":[{"type":"COINS","value":1000}]},)"
                        R"("updatedUser":{"id":17,"profile":{"coins":6000,"tokens":100},"misc":{},"gameSettings":{}}})"));
    const auto product = Product(R"({"id":5,"priceType":"COINS","priceValue":0})");
    struct Case {
        PurchaseInvoker invoker;
        bool handled;
    };
    for (const Case c : {Case{PurchaseInvoker::QUEST_PASS, false}, Case{PurchaseInvoker::STORE, true}}) {
        SCOPED_TRACE(PurchaseInvokerName(c.invoker));
        const auto states = RequestsFor("GET", kStatePath);
        const auto before = finished.size();
        StorePurchasesController::StartPurchase(product, 1, c.invoker);
        TickUntil([&] { return finished.size() > before; }, "the finished purchase");
        frames.Advance(0.5);
        UntilState();
        EXPECT_EQ(static_cast<bool>(Find<RewardsWindow>()), c.handled);
        EXPECT_EQ(RequestsFor("GET", kStatePath) > states, c.handled);
        EXPECT_EQ(Profile().coins.Value(), c.handled ? 6000 : 5000);
    }
    EXPECT_EQ(Find<StoreController>()->coinsText->text(), "6,000");
}

// Catches a last button that scrolls to its group's left edge (leaving the row short of its end), a
// middle button that misses the rule, or a selection off at the start of the row.
TEST_F(StoreWindowTest, TheNavigationScrollsToGroupsAndSelectsTheOneInView) {
    auto controller = OpenWithState();
    auto& navigation = *controller->offerNavigation;
    const auto& views = navigation.Views();
    ASSERT_EQ(views.size(), 9u);
    EXPECT_TRUE(views.front().second->IsSelected());
    for (std::size_t i = 1; i < views.size(); ++i) EXPECT_FALSE(views[i].second->IsSelected());

    auto scroll = navigation.scrollRect;
    ASSERT_TRUE(Click(views.back().second->button));
    frames.Advance(0.3);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.0f, 1e-3);

    // A middle group: the content moves to -(x - W/2 * x / C).
    const auto& third = views[2].first;
    const float x = third->localPosition().x - third->rect().width * third->pivot().x;
    const float w = scroll->viewport()->rect().width;
    const float c = scroll->content()->rect().width;
    ASSERT_TRUE(Click(views[2].second->button));
    frames.Advance(0.3);
    EXPECT_NEAR(scroll->content()->anchoredPosition().x, -(x - 0.5f * w * x / c), 0.5f);
    EXPECT_TRUE(views[2].second->IsSelected() || views[1].second->IsSelected());
    int selected = 0;
    for (const auto& view : views) selected += view.second->IsSelected() ? 1 : 0;
    EXPECT_EQ(selected, 1);
}

// Catches a level message with its number left out, a maximum shown while a next level exists, or a
// tap that shows nothing.
TEST_F(StoreWindowTest, TheLevelButtonTellsTheNextLevelOrTheMaximum) {
    OpenWithState();
    auto level = Find<StoreLevelButton>();
    EXPECT_NE(level->storeMessage.find("20"), std::string::npos) << level->storeMessage;
    ASSERT_TRUE(Click(level->button));
    frames.Advance(0.5);
    EXPECT_TRUE(level->storeTooltip->gameObject().activeSelf());

    server.On("GET", kStatePath, Reply::Ok(R"({"storeLevel":{"storeLevel":9,"toUserLevel":null}})"));
    StoreDataSource::instance()->RefreshStoreData(true);
    UntilState();
    EXPECT_EQ(level->storeMessage, I18n::Get("MAX_STORE_LEVEL_REACHED"));
}

// Catches a countdown read from the server-anchored clock instead of the device's, or one that runs
// to the wrong midnight.
TEST_F(StoreWindowTest, TheMidnightCountdownReadsTheDevicesUtcClock) {
    OpenWithState();
    // 2 h 5 min 30 s before a midnight UTC on the device; the server clock reads another time.
    constexpr std::int64_t kMidnight = 1'799'971'200'000;
    static_assert(kMidnight % 86'400'000 == 0);
    frames.engine().Service<platform::Device>().SetUtcNowMillis(kMidnight + 86'400'000 - 7'530'000);
    frames.Tick();
    EXPECT_EQ(Find<StoreMidnightTimer>()->timerText->text(), "2h 05min");
}

// Catches a badge shown with the flag off or without a shop event, or a bonus rounded instead of
// truncated.
TEST_F(StoreWindowTest, ThePromotionBadgeShowsAShopEventsBonus) {
    auto holder = platform::GameObject::Create("Badge");
    auto badge = holder->AddComponent<StorePromotionBadge>();
    badge->promotionBadge = platform::GameObject::Create("Shown", holder);
    badge->promotionSizeText = badge->promotionBadge->AddComponent<platform::Text>();
    GameData::GameEventInfo() = GameEventInfo{1, 1.25, true, false};
    frames.Tick(2);
    EXPECT_FALSE(badge->promotionBadge->activeSelf()) << "the flag is off by default";
    auto& remote = frames.engine().Service<platform::RemoteConfigService>();
    remote.SetServerValues(std::map<std::string, std::string>{{"show_promotion_badge", "true"}});
    remote.FetchAndActivateAsync([](bool) {});
    frames.Tick(2);
    EXPECT_TRUE(badge->promotionBadge->activeSelf());
    EXPECT_EQ(badge->promotionSizeText->text(), "+25%");
    GameData::GameEventInfo().reset();
    frames.Tick();
    EXPECT_FALSE(badge->promotionBadge->activeSelf());
    EXPECT_EQ(badge->promotionSizeText->text(), "+25%");
}
