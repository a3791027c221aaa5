// The coin safe against the test's own game server: the safe picture by fill, the badge and the door,
// the safe window's texts, its inert buy button and its buy-out through the phone store, and the
// header's safe button following the server and the store state.
#include <gtest/gtest.h>

#include <map>

#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonSettings.h"
#include "foundation/remote/RemoteConfig.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/toolkit/PointerEvents.h"
#include "store/ads/AdsController.h"
#include "store/PaymentFixture.h"
#include "store/purchase/StandaloneStoreController.h"
#include "store/purchase/StorePurchasesController.h"
#include "store/safe/SafeDialogWindow.h"
#include "store/safe/SafeOfferSubGroup.h"
#include "store/safe/SafeTemplates.h"
#include "store/state/StoreDataSource.h"
#include "ui/rewards/RewardsWindow.h"
#include "ui/windows/WindowsSpawner.h"

using namespace game;
using platform::Ref;
using testsupport::Reply;

namespace {

std::string SafeJson(std::int64_t balance, std::int64_t capacity, const std::string& package = "tokens_100") {
    return R"({"balance":)" + std::to_string(balance) + R"(,"limits":{"coinsMaximum":)" + std::to_string(capacity) +
           R"(,"coinsMinimum":0},"product":{"id":501,"priceType":"IAP","priceValue":0,"iapPackage":)" +
           (package.empty() ? std::string("null") : "\"" + package + "\"") +
           R"(,"reward":{"components":[{"type":"COINS","value":)" + std::to_string(balance) + "}]}}}";
}

SafeProductResponse Safe(std::int64_t balance, std::int64_t capacity) {
    return JsonSettings::Deserialize<SafeProductResponse>(SafeJson(balance, capacity));
}

class SafeTest : public storetest::PaymentTest {
protected:
    SafeTest() {
        frames.engine().Service<platform::RemoteConfigService>().SetServerValues(
            std::map<std::string, std::string>{{"safe_notation", "2"}});
        managers = platform::GameObject::Create("Managers");
        managers->AddComponent<RemoteConfig>();
        managers->AddComponent<StorePurchasesController>();
        managers->AddComponent<AdsController>();
        managers->AddComponent<StandaloneStoreController>();
        server.On("GET", "/rest/store/iap-products", Reply::Ok("[]"));
        MakeServices();
        canvas = platform::GameObject::Create("Canvas");
        canvas->AddComponent<platform::RectTransform>();
    }
    ~SafeTest() override { GameData::WasProperlyLaunched() = false; }

    static bool Click(const Ref<platform::Button>& button) {
        if (!button || !button->IsInteractable() || !button->gameObject().activeInHierarchy()) return false;
        platform::PointerEventData data;
        button->OnPointerClick(data);
        return true;
    }
    template <class T>
    Ref<T> Find() {
        auto found = frames.engine().FindObjectsOfType<T>();
        return found.empty() ? Ref<T>{} : found.front();
    }
    std::size_t Count(const std::string& method, const std::string& path) const {
        std::size_t n = 0;
        for (const auto& request : server.Requests()) n += request.method == method && request.path == path;
        return n;
    }
    // The header's button, started after the game's start-up chain ran (or not).
    Ref<SafeController> HeaderSafe(bool properlyLaunched = true) {
        GameData::WasProperlyLaunched() = properlyLaunched;
        auto button = BuildSafeButton(canvas, {60, 80}, {});
        frames.Tick(2);
        return button;
    }
    // The safe window the header's button opens, once its safe has loaded.
    Ref<SafeDialogWindow> OpenWindow(const Ref<SafeController>& button) {
        Click(button->button);
        frames.Tick();
        auto window = Find<SafeDialogWindow>();
        EXPECT_TRUE(window);
        if (window) TickUntil([&] { return window->window->activeSelf(); }, "the safe window's content");
        frames.Tick();  // the content's buttons start listening
        return window;
    }
    static std::string LastDoorTrigger(const SafeView& view) {
        const auto& fired = view.safeAnimator->firedTriggers();
        if (fired.empty()) return "";
        return fired.back() == platform::Animator::StringToHash("Open") ? "Open" : "Close";
    }

    Ref<platform::GameObject> managers;
    Ref<platform::GameObject> canvas;
};

}  // namespace

// Catches a picture or particle band off by one step at the Part's bounds, a badge or door that does
// not follow the full state, and a capacity of 0 or below that divides by zero instead of showing empty.
TEST_F(SafeTest, TheFillChoosesPictureParticlesBadgeAndDoor) {
    struct Case {
        std::int64_t balance, capacity;
        const char* picture;
        const char* particles;  // the one band shown, or none
        bool full;
    };
    const Case cases[] = {
        {0, 1000, SafeSprites::FilledZero, nullptr, false},
        {200, 1000, SafeSprites::FilledZero, nullptr, false},
        {210, 1000, SafeSprites::FilledOne, "CoinsLow", false},
        {250, 1000, SafeSprites::FilledTwentyFive, "CoinsMedium", false},
        {500, 1000, SafeSprites::FilledFifty, "CoinsHigh", false},
        {999, 1000, SafeSprites::FilledSeventyFive, "CoinsSuperHigh", false},
        {1000, 1000, SafeSprites::FilledFull, "CoinsSuperHigh", true},
        {1500, 1000, SafeSprites::FilledFull, "CoinsSuperHigh", true},
        {500, 0, SafeSprites::FilledZero, nullptr, false},
        {500, -5, SafeSprites::FilledZero, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " of " + std::to_string(c.capacity));
        auto view = BuildSafeView(canvas, {200, 200}, {});
        view->UpdateSafeState(Safe(c.balance, c.capacity));
        EXPECT_EQ(view->safeContentImage->sprite(), c.picture);
        for (const auto& band : {view->coinsParticlesLow, view->coinsParticlesMedium, view->coinsParticlesHigh,
                                 view->coinsParticlesSuperHigh})
            EXPECT_EQ(band->activeSelf(), c.particles && band->name() == c.particles) << band->name();
        EXPECT_EQ(view->safeFullBadge->gameObject().activeSelf(), c.full);
        EXPECT_EQ(view->IsOpened(), c.full);
        EXPECT_EQ(LastDoorTrigger(*view), c.full ? "Open" : "");
        EXPECT_EQ(view->IsFull(), c.full);
        if (c.capacity <= 0) {
            EXPECT_EQ(view->CurrentFillPercentage(), 0.0f);
        }
    }
}

// Catches a badge that pops in at full size, replays for a second full record, or stays on a safe
// that was paid out; and a door left open after the pay-out.
TEST_F(SafeTest, TheBadgeGrowsOnceAndAPaidOutSafeClosesAndHidesIt) {
    auto view = BuildSafeView(canvas, {200, 200}, {});
    view->UpdateSafeState(Safe(1000, 1000));
    EXPECT_EQ(view->safeFullBadge->localScale().x, 0.0f);
    frames.Advance(0.25);
    EXPECT_GT(view->safeFullBadge->localScale().x, 0.0f);
    EXPECT_LT(view->safeFullBadge->localScale().x, 1.0f);
    frames.Advance(0.3);
    EXPECT_FLOAT_EQ(view->safeFullBadge->localScale().x, 1.0f);

    view->UpdateSafeState(Safe(1200, 1000));
    EXPECT_FLOAT_EQ(view->safeFullBadge->localScale().x, 1.0f);
    EXPECT_EQ(view->safeAnimator->firedTriggers().size(), 1u);  // the door opened once

    view->UpdateSafeState(Safe(0, 1000));
    EXPECT_FALSE(view->safeFullBadge->gameObject().activeSelf());
    EXPECT_FALSE(view->IsOpened());
    EXPECT_EQ(LastDoorTrigger(*view), "Close");
}

// Catches a notation that writes the wrong form, or shows or fills the secondary text wrongly.
TEST_F(SafeTest, TheCoinTextsFollowTheNotationSetting) {
    struct Case {
        std::int64_t notation;
        const char* stored;
        const char* maximum;
        bool secondaryShown;
    };
    const Case cases[] = {
        {0, "1,234,567", "2,000,000", false},
        {7, "1,234,567", "2,000,000", false},
        {1, "1.235M", "2M", false},
        {2, "1.235M", "2M", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notation);
        const auto texts = SafeCoinTexts::Of(Safe(1234567, 2000000), c.notation);
        EXPECT_EQ(texts.stored, c.stored);
        EXPECT_EQ(texts.maximum, I18n::Get("SAFE_COINS_MAX") + " " + c.maximum);
        EXPECT_EQ(texts.secondary, "(1,234,567)");
        EXPECT_EQ(texts.secondaryShown, c.secondaryShown);
    }
    EXPECT_EQ(SafeFillText(0), "0%");
    EXPECT_EQ(SafeFillText(0.617f), "62%");
    EXPECT_EQ(SafeFillText(1), "100%");
}

// Catches a button that does nothing before the start-up chain ran, a safe not loaded from the
// server, a store state's safe not shown, and a loaded safe not written back into the store state (or
// written with a publication the views would redraw from).
TEST_F(SafeTest, TheHeaderSafeFollowsTheServerAndTheStoreState) {
    server.On("GET", "/rest/safe", Reply::Ok(SafeJson(100, 1000)));
    auto unlaunched = HeaderSafe(false);
    EXPECT_EQ(Count("GET", "/rest/safe"), 0u);
    Click(unlaunched->button);
    frames.Tick();
    EXPECT_FALSE(Find<SafeDialogWindow>());

    server.On("GET", "/rest/store/state", Reply::Ok(R"({"safeOffer":{"safeResponse":)" + SafeJson(600, 1000) + "}}"));
    auto source = managers->AddComponent<StoreDataSource>();
    source->RefreshStoreData(false);
    TickUntil([&] { return static_cast<bool>(source->StoreState().Value()); }, "the store state");
    int published = 0;
    source->StoreState().Subscribe([&](const StoreDataSource::State&) { ++published; });

    server.On("GET", "/rest/safe", Reply::Ok(SafeJson(100, 1000)).HeldUntilReleased());
    auto button = HeaderSafe();
    auto& view = *button->headerSafeBehaviour;
    EXPECT_FLOAT_EQ(view.CurrentFillPercentage(), 0.6f);  // the state's safe, at once
    server.Release("GET", "/rest/safe");
    TickUntil([&] { return view.CurrentFillPercentage() < 0.5f; }, "the loaded safe");
    EXPECT_FLOAT_EQ(view.CurrentFillPercentage(), 0.1f);
    EXPECT_EQ(source->StoreState().Value()->safeOffer->safeResponse->balance, 100);
    EXPECT_EQ(published, 1);  // the subscription's own first value only

    server.On("GET", "/rest/store/state", Reply::Ok(R"({"safeOffer":{"safeResponse":)" + SafeJson(800, 1000) + "}}"));
    source->RefreshStoreData(false);
    TickUntil([&] { return view.CurrentFillPercentage() > 0.7f; }, "the refreshed state's safe");
}

// Catches a window that shows its content before the safe arrives, writes the texts without the
// remote notation, or lets a purchase start for a package the phone store does not sell.
TEST_F(SafeTest, TheWindowShowsTheSafeAndAnUnsoldPackageLeavesTheBuyButtonInert) {
    for (const char* package : {"not_sold", ""}) {
        SCOPED_TRACE(package);
        server.On("GET", "/rest/safe", Reply::Ok(SafeJson(1234567, 2000000, package)));
        auto button = HeaderSafe();
        server.On("GET", "/rest/safe", Reply::Ok(SafeJson(1234567, 2000000, package)).HeldUntilReleased());
        Click(button->button);
        frames.Tick();
        auto window = Find<SafeDialogWindow>();
        ASSERT_TRUE(window);
        EXPECT_FALSE(window->window->activeSelf());
        server.Release("GET", "/rest/safe");
        TickUntil([&] { return window->window->activeSelf(); }, "the safe window's content");
        EXPECT_EQ(window->storedCoinsText->text(), "1.235M");
        EXPECT_EQ(window->storedCoinsTextSecondary->text(), "(1,234,567)");
        EXPECT_TRUE(window->storedCoinsTextSecondary->gameObject().activeSelf());
        EXPECT_EQ(window->fillPercentageText->text(), "62%");
        EXPECT_NEAR(window->fillProgressBar->fillAmount(), 0.617f, 0.001f);
        EXPECT_TRUE(window->safeView->IsOpened());
        EXPECT_FALSE(window->buyButton->IsInteractable());
        EXPECT_FALSE(Click(window->buyButton));
        frames.Tick(3);
        EXPECT_EQ(Count("POST", "/rest/store/orders"), 0u);

        Click(window->infoButton);
        frames.Tick();
        EXPECT_TRUE(Find<SafeInfoWindow>());
        WindowsSpawner::instance()->CloseAllWindows();
        platform::GameObject::Destroy(button->gameObject().ref());
        frames.Tick();
    }
}

// Catches a buy-out that leaves the window open, shows no reward, keeps the old player record, or
// leaves the header's safe stale.
TEST_F(SafeTest, ABoughtOutSafeShowsTheCoinsMergesThePlayerAndReloads) {
    server.On("GET", "/rest/safe", Reply::Ok(SafeJson(5000, 10000)));
    // The order of what the safe holds, so it is paid at once, and the coins it pays out.
    server.On("POST", "/rest/store/orders",
              Reply::Ok(R"({"id":"o1","quantity":1,"unitPrice":0,"unitPriceType":"IAP","isIapPurchase":true,)"
                        R"("iapPackage":"tokens_100","items":[{"id":1,"value":5000,"type":"COINS"}]})"));
    server.On("POST", "/rest/store/orders/o1/complete-iap",
              Reply::Ok(R"({"claimedReward":{"components":[{"type":"COINS","value":5000}]},)"
                        R"("updatedUser":{"id":17,"profile":{"coins":5100,"tokens":0,"level":3},"misc":{},"gameSettings":{}}})"));
    auto button = HeaderSafe();
    auto window = OpenWindow(button);
    ASSERT_TRUE(window);
    int purchased = 0;
    window->OnSafePurchased().Subscribe([&](platform::Unit) { ++purchased; });
    ASSERT_TRUE(window->buyButton->IsInteractable());
    const auto loadsBefore = Count("GET", "/rest/safe");

    server.On("GET", "/rest/safe", Reply::Ok(SafeJson(0, 10000)));
    ASSERT_TRUE(Click(window->buyButton));
    TickUntil([&] { return purchased > 0; }, "the finished buy-out");
    EXPECT_EQ(purchased, 1);
    EXPECT_TRUE(Find<RewardsWindow>());
    EXPECT_EQ(GameData::User()->profile->coins.Value(), 5100);
    TickUntil([&] { return Count("GET", "/rest/safe") > loadsBefore; }, "the safe reloaded");
    TickUntil([&] { return button->headerSafeBehaviour->CurrentFillPercentage() == 0.0f; }, "the emptied safe");
    frames.Advance(1.0);
    EXPECT_FALSE(Find<SafeDialogWindow>());
}

// Catches a store group that binds without a record, opens the door of a full safe twice, or sells a
// product the phone store does not price.
TEST_F(SafeTest, TheStoreGroupShowsTheOfferAndOpensTheDoorOnceLoaded) {
    auto group = SafeOfferSubGroupTemplate().Instantiate(canvas);
    frames.Tick(2);
    group->Bind(StoreStateSafeOffer{});
    frames.Tick(2);
    EXPECT_FALSE(group->SafeDataLoaded());
    EXPECT_FALSE(group->safe->IsOpened());

    auto offer = JsonSettings::Deserialize<StoreStateSafeOffer>(R"({"safeResponse":)" + SafeJson(250, 1000) + "}");
    group->Bind(offer);
    frames.Tick(2);
    EXPECT_TRUE(group->safe->IsOpened());
    EXPECT_EQ(group->storedCoinsText->text(), "250");
    EXPECT_EQ(group->maxStoredCoinsText->text(), I18n::Get("SAFE_COINS_MAX") + " 1,000");
    EXPECT_EQ(group->fillPercentageText->text(), "25%");
    EXPECT_TRUE(group->buyButton->IsInteractable());
    ASSERT_TRUE(group->purchaseButton->boundProduct());
    EXPECT_TRUE(group->purchaseButton->isProductAvailable());

    auto unsold = SafeOfferSubGroupTemplate().Instantiate(canvas);
    unsold->Bind(JsonSettings::Deserialize<StoreStateSafeOffer>(R"({"safeResponse":)" + SafeJson(1000, 1000, "not_sold") + "}"));
    frames.Tick(2);
    EXPECT_FALSE(unsold->buyButton->IsInteractable());
    EXPECT_EQ(unsold->safe->safeAnimator->firedTriggers().size(), 1u);  // opened by being full, once
}
