// The loot box window against the test's own game server: what its spin button offers for each
// state of the box, an opening from the answer to the rewards window and back, a failed opening, the
// spin box obtained for an advert skipped with a coupon (and a refusal for good), a premium box that
// cannot be loaded, a finished purchase's count, and box data that cannot be shown as given.
#include <gtest/gtest.h>

#include "foundation/GameData.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/services/Analytics.h"
#include "platform/services/Log.h"
#include "foundation/json/JsonSettings.h"
#include "stickers/support/LootBoxFixture.h"
#include "ui/windows/WindowsSpawner.h"
#include "store/ads/FreeRewardsWindow.h"
#include "store/purchase/StorePurchasesController.h"
#include "ui/rewards/RewardsWindow.h"

using namespace game;
using stickerstest::LootBoxFixture;
using testsupport::Reply;

namespace {

class LootBoxWindowTest : public LootBoxFixture {
protected:
    std::vector<platform::AnalyticsEvent> Events() { return frames.engine().Service<platform::Analytics>().events(); }
    std::string Owned(const platform::Ref<LootBoxWindow>& window) { return window->ownedBoxesText->text(); }
};

}  // namespace

// Catches owned boxes hidden behind an advert or a price, a countdown in another format, and a short
// spin count shown without the localised upper-case text, its line break and the counter.
TEST_F(LootBoxWindowTest, TheSpinButtonShowsWhatTheBoxAllowsOwnedBoxesFirst) {
    SetSpinCounter(3);
    // Read when the case opens: an hour and five minutes and a little from then.
    const std::string inAnHour = "IN_AN_HOUR";
    struct Case {
        const char* what;
        std::string box;
        std::int32_t spins;
        std::string text;
        bool interactable;
    };
    const Case cases[] = {
        {"an owned spin box that an advert could also give", Box(1, "SPIN_BOX", 2), kSpinsNeeded, "SPIN", true},
        {"an owned store box that could also be bought",
         Box(55, "BASIC_BOX", 1, R"(,"storeProduct":{"id":7,"priceType":"COINS","priceValue":100})"), 0, "SPIN", true},
        {"a spin box ready for its advert", Box(1, "SPIN_BOX", 0), kSpinsNeeded, "Watch", true},
        {"a spin box waiting an hour and five minutes",
         Box(1, "SPIN_BOX", 0, ",\"nextBoxAvailableAt\":" + inAnHour), kSpinsNeeded, "1h 05min", false},
        {"a spin box due with 3 of 10 spins", Box(1, "SPIN_BOX", 0), 3, "PLAY TO UNLOCK\n3/10", false},
        {"a store box for money the catalogue does not know",
         Box(55, "BASIC_BOX", 0, R"(,"storeProduct":{"id":7,"priceType":"IAP","iapPackage":"unknown_box"})"), 3,
         "PLAY TO UNLOCK\n3/10", false},
    };
    for (const auto& c : cases) {
        SetSpinCounter(c.spins);
        const auto id = c.box.find("\"id\":1,") != std::string::npos ? 1 : 55;
        auto box = c.box;
        if (const auto at = box.find(inAnHour); at != std::string::npos)
            box.replace(at, inAnHour.size(), std::to_string(AbsoluteTime::GetUTCTimeMillis() + (60 + 5) * 60'000 + 30'000));
        auto window = OpenWindow(id, box);
        ASSERT_TRUE(window) << c.what;
        EXPECT_EQ(ButtonText(window).rfind(c.text, 0), 0u) << c.what << ": " << ButtonText(window);
        EXPECT_EQ(window->spinButton->Interactable(), c.interactable) << c.what;
        WindowsSpawner::instance()->CloseAllWindows();
        frames.Tick(2);
    }
}

// Catches an owned count that waits for the rewards window or ignores the server's count, a missing
// "box_id", a player merged before the rewards are collected, and a window that closes mid-spin.
TEST_F(LootBoxWindowTest, AnOpeningDropsTheCountAtTheAnswerSpinsShowsTheRewardsAndTakesTheServersCount) {
    auto window = OpenWindow(55, Box(55, "BASIC_BOX", 3));
    EXPECT_EQ(Owned(window), "Owned: 3");
    server.On("POST", OpenPath(55), Reply::Ok(Opening(55, 5)).HeldUntilReleased());
    ASSERT_TRUE(Click(window->spinButton->button()));
    TickUntilRequested("POST", OpenPath(55), 1, "the opening");
    // Waiting for the answer: closing is held.
    window->OnCloseButtonClicked();
    frames.Tick(2);
    EXPECT_TRUE(Find<LootBoxWindow>());
    server.Release("POST", OpenPath(55));
    TickUntil([&] { return window->rewardsReel->PlayingSpinTween(); }, "the spin");
    EXPECT_EQ(Owned(window), "Owned: 2");
    EXPECT_EQ(ButtonText(window), "Spinning...");
    window->OnCloseButtonClicked();
    frames.Tick(2);
    EXPECT_TRUE(Find<LootBoxWindow>());
    const auto events = Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "loot_box_openecd");
    ASSERT_EQ(events.back().parameters.size(), 1u);
    EXPECT_EQ(events.back().parameters[0].name, "box_id");

    FinishSpin(window);
    frames.Advance(0.6);
    EXPECT_EQ(Profile().coins.Value(), 5000);
    CollectRewards();
    EXPECT_EQ(Profile().coins.Value(), 5300);
    EXPECT_EQ(Owned(window), "Owned: 5");
    EXPECT_EQ(ButtonText(window), "SPIN");
    EXPECT_TRUE(window->rewardsReel->Drifting());
}

// Catches a failed opening that changes the count or shows no reason, and a last box that leaves the
// window open or notifies its closing twice.
TEST_F(LootBoxWindowTest, AFailedOpeningKeepsTheCountAndTheLastBoxClosesTheWindowOnce) {
    auto window = OpenWindow(55, Box(55, "BASIC_BOX", 1));
    int closed = 0;
    window->OnLootBoxWindowClosed().Subscribe([&](platform::Unit) { ++closed; });
    server.On("POST", OpenPath(55), Reply::Status(400, R"({"message":"No box left","hash":"h1"})"));
    ASSERT_TRUE(Click(window->spinButton->button()));
    TickUntil([&] { return !DialogMessage().empty(); }, "the refusal");
    EXPECT_EQ(DialogMessage().rfind("No box left\nh1", 0), 0u);
    EXPECT_EQ(Owned(window), "Owned: 1");
    EXPECT_EQ(ButtonText(window), "SPIN");
    EXPECT_EQ(RequestsFor("POST", OpenPath(55)), 2u);  // its two attempts

    server.On("POST", OpenPath(55), Reply::Ok(Opening(55, 0)));
    SpinAndCollect(window);
    EXPECT_FALSE(Find<LootBoxWindow>());
    EXPECT_EQ(closed, 1);
}

// The spin box for an advert skipped with a coupon: catches a refusal for good that is asked again
// for ever (the overlay up, the button stuck loading), and a 5xx that is not asked again.
TEST_F(LootBoxWindowTest, ObtainingTheSpinBoxStopsAtARefusalForGoodButRepeatsAfterAServerError) {
    Profile().adCoupons.SetValue(2);
    constexpr const char* kObtain = "/rest/loot-boxes/spinbox/obtain";
    SetSpinCounter(kSpinsNeeded);
    auto window = OpenWindow(1, Box(1, "SPIN_BOX", 0));
    server.On("POST", kObtain, Reply::Status(400, R"({"message":"Not yet","hash":"h2"})"));
    ASSERT_TRUE(Click(window->spinButton->button()));
    frames.Advance(0.6);
    auto choice = Find<FreeRewardsWindow>();
    ASSERT_TRUE(choice);
    ASSERT_TRUE(Click(choice->skipAdButton));
    TickUntil([&] { return !DialogMessage().empty(); }, "the refusal");
    EXPECT_EQ(DialogMessage().rfind("Not yet\nh2", 0), 0u);
    EXPECT_FALSE(window->loadingOverlay->activeSelf());
    EXPECT_FALSE(window->Loading());
    EXPECT_EQ(ButtonText(window).rfind("Watch", 0), 0u);
    frames.Advance(5);
    EXPECT_EQ(RequestsFor("POST", kObtain), 1u);
    EXPECT_NE(server.Requests().back().target.find("useAdCoupon=True"), std::string::npos);
    WindowsSpawner::instance()->CloseAllWindows();
    frames.Tick(2);

    window = OpenWindow(1, Box(1, "SPIN_BOX", 0));
    server.On("POST", kObtain, Reply::Status(503, "{}"));
    ASSERT_TRUE(Click(window->spinButton->button()));
    frames.Advance(0.6);
    ASSERT_TRUE(Click(Find<FreeRewardsWindow>()->skipAdButton));
    TickUntilRequested("POST", kObtain, 2, "the first attempt");
    EXPECT_TRUE(window->loadingOverlay->activeSelf());
    server.On("POST", kObtain,
              Reply::Ok(R"({"userBox":{"lootBoxId":1,"type":"SPIN_BOX","ownedCount":1},)"
                        R"("user":{"id":17,"profile":{"coins":5000,"tokens":100},"misc":{"spinBoxSpinsCounter":0},"gameSettings":{}}})"));
    frames.Advance(2.1);
    TickUntil([&] { return window->AvailableBoxes() == 1; }, "the spin box");
    EXPECT_FALSE(window->loadingOverlay->activeSelf());
    EXPECT_EQ(ButtonText(window), "SPIN");
    EXPECT_EQ(Owned(window), "Owned: 1");
}

// Catches a window left waiting for a premium box whose load failed, with its overlay up for ever.
TEST_F(LootBoxWindowTest, APremiumBoxThatCannotBeLoadedClosesTheWindowAsWithoutOne) {
    server.On("GET", BoxPath(3), Reply::Status(500, "{}"));
    auto window = OpenWindow(9, Box(9, "MINI_BOX", 1, ",\"premiumBoxId\":3,\"upToMultiplier\":10"));
    EXPECT_TRUE(window->premiumHint->gameObject().activeSelf());
    EXPECT_EQ(window->premiumHint->text->text(), "Win up to X10");
    TickUntilRequested("GET", BoxPath(3), 1, "the premium box");
    server.On("POST", OpenPath(9), Reply::Ok(Opening(9, 0)));
    SpinAndCollect(window);
    EXPECT_FALSE(Find<LootBoxWindow>());
}

// With a premium box: catches a window that closes after the last box instead of moving on, or does
// not show the premium box's own state.
TEST_F(LootBoxWindowTest, AfterTheLastBoxTheWindowMovesOnToThePremiumBox) {
    server.On("GET", BoxPath(3), Reply::Ok(Box(3, "SLOT_BOX", 0, R"(,"storeProduct":{"id":8,"priceType":"TOKENS","priceValue":20})")));
    auto window = OpenWindow(9, Box(9, "MINI_BOX", 1, ",\"premiumBoxId\":3"));
    server.On("POST", OpenPath(9), Reply::Ok(Opening(9, 0)));
    SpinAndCollect(window);
    frames.Advance(1.0);
    ASSERT_TRUE(Find<LootBoxWindow>());
    EXPECT_EQ(window->CurrentBox()->id, 3);
    EXPECT_EQ(window->title->text(), "Box 3");
    EXPECT_EQ(ButtonText(window), "20");
    EXPECT_TRUE(window->spinButton->Interactable());
}

// Catches a finished purchase of this window that takes the first listed count whatever box it names,
// and another feature's purchase that changes the window's count.
TEST_F(LootBoxWindowTest, AFinishedOrderTakesTheCountOfTheCurrentBoxsEntry) {
    const auto claim = [](const std::string& boxes) {
        return JsonSettings::Deserialize<CollectRewardResponse>(
            R"({"updatedUser":{"id":17,"profile":{"coins":5000},"misc":{}},"updatedUserLootBoxes":)" + boxes + "}");
    };
    struct Case {
        const char* what;
        std::string boxes;
        std::int32_t count;
    };
    const Case cases[] = {
        {"the current box listed second", R"([{"boxId":9,"count":4},{"boxId":55,"count":2}])", 2},
        {"the current box not listed", R"([{"boxId":9,"count":4}])", 4},
        {"an empty list", "[]", 0},
        {"no list", "null", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(LootBoxWindow::OrderedCount(claim(c.boxes), 55), c.count) << c.what;
}

// Catches box data that crashes the window or drops the configured colour: a colour that cannot be
// read, and a box that draws no reward (no indicator to land under).
TEST_F(LootBoxWindowTest, AColourThatCannotBeReadKeepsTheConfiguredOneAndAnEmptyBoxKeepsOneIndicator) {
    auto box = Box(55, "BASIC_BOX", 1);
    box.replace(box.find("\"#FF0000\""), 9, "\"red\"");
    box.replace(box.find("\"rewardsInBox\":3"), 16, "\"rewardsInBox\":0");
    auto window = OpenWindow(55, box);
    ASSERT_TRUE(window);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "\"red\""));
    const auto& theme = *window->themeSetter;
    EXPECT_EQ(theme.primaryColor, platform::Color::white());
    EXPECT_EQ(theme.secondaryColor, (platform::Color{0, 1, 0, 1}));
    EXPECT_EQ(window->rewardsReel->rewardIndicators->indicators.size(), 1u);
    EXPECT_EQ(window->probabilitiesPanel->rewardsInBoxText->text(), "Items in the box: 0");
}
