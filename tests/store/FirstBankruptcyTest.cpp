// The first-bankruptcy offer against the test's own game server: the offer's load and free claim,
// the window's two options under both remote switches, its countdown, and the machines' side of it.
#include <gtest/gtest.h>

#include <map>

#include "foundation/i18n/I18n.h"
#include "foundation/remote/RemoteConfig.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/PointerEvents.h"
#include "slots/engine/SlotStoreOffers.h"
#include "store/PaymentFixture.h"
#include "store/ads/AdsController.h"
#include "store/bankruptcy/FirstBankruptcyAdWindow.h"
#include "store/bankruptcy/FirstBankruptcyDataSource.h"
#include "store/bankruptcy/StoreSlotOffers.h"
#include "store/purchase/StandaloneStoreController.h"
#include "store/purchase/StorePurchasesController.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/rewards/RewardsWindow.h"

using namespace game;
using testsupport::Reply;

namespace {

constexpr const char* kClaim = "/rest/bankruptcy/claim-free-reward";
constexpr const char* kProfile = R"({"id":17,"coins":50100,"tokens":0,"level":3})";
// The package the scripted phone store sells for $0.99; the order the server makes for it.
constexpr const char* kPackage =
    R"({"id":77,"priceType":"IAP","priceValue":0,"iapPackage":"tokens_100","reward":{"components":[{"type":"TOKENS","value":100}]}})";

class FirstBankruptcy : public storetest::PaymentTest {
protected:
    FirstBankruptcy() {
        flow = platform::GameObject::Create("Flow");
        flow->AddComponent<RemoteConfig>();
        flow->AddComponent<StorePurchasesController>();
        flow->AddComponent<AdsController>();
        cache = flow->AddComponent<StandaloneStoreController>().get();
        server.On("GET", "/rest/store/iap-products", Reply::Ok("[]"));
        MakeServices();
        frames.Tick(2);
    }
    void Remote(std::map<std::string, std::string> values) {
        auto& remote = frames.engine().Service<platform::RemoteConfigService>();
        remote.SetServerValues(std::move(values));
        remote.FetchAndActivateAsync([](bool) {});
        frames.Tick(2);
    }
    void Offer(const std::string& product, std::int64_t id = 77) {
        cache->OnProductsReceived({JsonSettings::Deserialize<StoreStateProduct>(product)});
        window = OpenFirstBankruptcyAdWindow({50'000, id});
        ASSERT_TRUE(window);
        frames.Advance(0.5);  // the entry
    }
    static bool Click(const platform::Ref<platform::Button>& button) {
        if (!button || !button->IsInteractable()) return false;
        platform::PointerEventData data;
        button->OnPointerClick(data);
        return true;
    }
    template <class T>
    platform::Ref<T> Find() {
        auto found = frames.engine().FindObjectsOfType<T>();
        return found.empty() ? platform::Ref<T>{} : found.front();
    }
    std::size_t Requests(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& request : server.Requests())
            if (request.path == path) ++n;
        return n;
    }
    bool WindowOpen() { return static_cast<bool>(Find<FirstBankruptcyAdWindow>()); }
    bool WindowTakesInput() { return window && platform::CanvasGroup::AllowsInteraction(window->gameObject()); }
    // Takes the gift and waits for the answer.
    void TakeGift() {
        ASSERT_TRUE(Click(window->freeCoinsButton));
        EXPECT_TRUE(LoadingScreenManager::IsShown());
        EXPECT_FALSE(WindowTakesInput());
        TickUntil([&] { return GameData::User()->profile->coins.Value() == 50'100; }, "the gift's profile");
        frames.Advance(0.6);
    }
    void BuyPackage() {
        server.On("POST", "/rest/store/orders", Reply::Ok(JsonSettings::Serialize(Order("o1"))));
        server.On("POST", "/rest/store/orders/o1/complete-iap", Reply::Ok(storetest::kGranted));
        ASSERT_TRUE(Click(window->purchaseTokensButton));
        TickUntil([&] { return Find<RewardsWindow>() || !WindowOpen(); }, "the purchase's end");
        frames.Advance(0.6);
    }

    platform::Ref<platform::GameObject> flow;
    StandaloneStoreController* cache = nullptr;
    platform::Ref<FirstBankruptcyAdWindow> window;
};

}  // namespace

// Catches wrong offer texts, a missing "or" or countdown at the default switches, and a gift that
// leaves the window open or the coins uncredited.
TEST_F(FirstBankruptcy, AtTheDefaultsTheGiftIsClaimedUnderTheLoadingScreenAndClosesTheWindow) {
    server.On("POST", kClaim, Reply::Ok(kProfile));
    Offer(R"({"id":77,"priceType":"IAP","iapPackage":"tokens_100","reward":{"components":[{"type":"TOKENS","value":6930}]}})");
    EXPECT_EQ(window->freeCoinsTextValue->text(), I18n::Get("FREE") + R"( <color=#FFDA00>50K</color><sprite name="coin">)");
    EXPECT_EQ(window->tokensValueText->text(), "1000% " + I18n::Get("MORE") +
                                                   "!\n<s><color=#96191D>630</color></s> <color=#D52228>6930</color><sprite "
                                                   "name=\"token\">");
    EXPECT_EQ(window->purchaseTokensButtonText->text(), I18n::Get("COLLECT_FOR") + " $0.99");
    EXPECT_TRUE(window->orTextObject->activeSelf());
    EXPECT_FALSE(window->closeButtonObject->activeSelf());
    auto timer = Find<FirstBankruptcyAdTokensPromoTimer>();
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->timeLeftText->text(), "01:00");
    frames.Advance(60);
    EXPECT_EQ(timer->timeLeftText->text(), "00:00");
    EXPECT_TRUE(WindowOpen());  // the countdown changes nothing else

    TakeGift();
    EXPECT_EQ(Requests(kClaim), 1u);
    EXPECT_TRUE(GameData::User()->misc->claimedBankruptcyBonus);
    EXPECT_FALSE(LoadingScreenManager::IsShown());
    EXPECT_FALSE(WindowOpen());
}

// Catches a window that closes after one option although both are allowed, or whose purchase button
// dies with the gift.
TEST_F(FirstBankruptcy, WithBothOptionsTheWindowStaysAfterTheGiftAndAfterBuying) {
    Remote({{"both_options_in_first_bankruptcy_ad_available", "true"}});
    server.On("POST", kClaim, Reply::Ok(kProfile));
    Offer(kPackage);
    EXPECT_FALSE(window->orTextObject->activeSelf());
    TakeGift();
    ASSERT_TRUE(WindowOpen());
    EXPECT_TRUE(window->closeButtonObject->activeSelf());
    EXPECT_EQ(window->freeCoinsButtonText->text(), I18n::Get("CLAIMED"));
    EXPECT_FALSE(window->freeCoinsButton->IsInteractable());
    EXPECT_TRUE(window->purchaseTokensButton->IsInteractable());

    BuyPackage();
    ASSERT_TRUE(WindowOpen());
    EXPECT_TRUE(Find<RewardsWindow>());
    EXPECT_EQ(window->purchaseTokensButtonText->text(), I18n::Get("CLAIMED"));
    EXPECT_FALSE(window->purchaseTokensButton->IsInteractable());
    EXPECT_EQ(GameData::User()->profile->tokens.Value(), 100);
    EXPECT_TRUE(WindowTakesInput());
}

// Catches a purchase at the default switches that leaves the window open.
TEST_F(FirstBankruptcy, AtTheDefaultsBuyingThePackageClosesTheWindow) {
    Offer(kPackage);
    BuyPackage();
    EXPECT_FALSE(WindowOpen());
    EXPECT_TRUE(Find<RewardsWindow>());
}

// Catches an offer without a usable product that shows a price or starts a purchase, and a product
// without reward components read past its end.
TEST_F(FirstBankruptcy, AnOfferWithoutAUsableProductReads63AndItsButtonDoesNothing) {
    for (const auto* product : {kPackage, R"({"id":78,"priceType":"IAP","iapPackage":"tokens_100","reward":{"components":[]}})"}) {
        SCOPED_TRACE(product);
        Offer(product, 78);
        EXPECT_NE(window->tokensValueText->text().find("<s><color=#96191D>63</color></s> <color=#D52228>63</color>"),
                  std::string::npos);
        EXPECT_EQ(window->purchaseTokensButtonText->text(), I18n::Get("UNAVAILABLE"));
        EXPECT_TRUE(Click(window->purchaseTokensButton));
        frames.Tick(3);
        EXPECT_TRUE(WindowTakesInput());
        EXPECT_EQ(Requests("/rest/store/orders"), 0u);
        platform::GameObject::Destroy(window->gameObject().ref());
        frames.Tick();
    }
}

// Catches a window that reacts to another feature's purchase.
TEST_F(FirstBankruptcy, AStorePurchaseFinishedMeanwhileChangesNothing) {
    Offer(kPackage);
    server.On("POST", "/rest/store/orders", Reply::Ok(JsonSettings::Serialize(Order("o1"))));
    server.On("POST", "/rest/store/orders/o1/complete-iap", Reply::Ok(storetest::kGranted));
    bool finished = false;
    StorePurchasesController::OnPurchaseFinished().Subscribe([&](const CompletedOrder&) { finished = true; });
    StorePurchasesController::StartPurchase(JsonSettings::Deserialize<StoreStateProduct>(kPackage), 1, PurchaseInvoker::STORE);
    TickUntil([&] { return finished; }, "the purchase");
    frames.Advance(0.6);
    ASSERT_TRUE(WindowOpen());
    EXPECT_NE(window->purchaseTokensButtonText->text(), I18n::Get("CLAIMED"));
    EXPECT_TRUE(window->purchaseTokensButton->IsInteractable());
}

// Catches a countdown shown although the switch turns it off.
TEST_F(FirstBankruptcy, WithTheTimerSwitchedOffNoCountdownShows) {
    Remote({{"show_timer_in_bankruptcy_ad", "false"}});
    Offer(kPackage);
    EXPECT_FALSE(Find<FirstBankruptcyAdTokensPromoTimer>());
}

// Catches a refused claim that keeps the player waiting under the loading screen for ever, and a
// failing server that is not asked again.
TEST_F(FirstBankruptcy, AClaimRefusedForGoodEndsTheWaitWhileAServerFailureIsRepeated) {
    server.On("POST", kClaim, Reply::Status(400, R"({"message":"The gift was taken already"})"));
    Offer(kPackage);
    ASSERT_TRUE(Click(window->freeCoinsButton));
    TickUntil([&] { return static_cast<bool>(Find<DialogWindow>()); }, "the refusal's dialog");
    frames.Advance(3);
    EXPECT_EQ(Requests(kClaim), 1u);
    EXPECT_FALSE(LoadingScreenManager::IsShown());
    EXPECT_TRUE(WindowTakesInput());
    EXPECT_NE(Find<DialogWindow>()->messageText->text().find("The gift was taken already"), std::string::npos);
    EXPECT_FALSE(GameData::User()->misc->claimedBankruptcyBonus);

    server.OnSequence("POST", kClaim, {Reply::Status(503, "{}"), Reply::Ok(kProfile)});
    ASSERT_TRUE(Click(window->freeCoinsButton));
    TickUntil([&] { return Requests(kClaim) == 2; }, "the first attempt");
    frames.Advance(1.5);
    EXPECT_EQ(Requests(kClaim), 2u);
    EXPECT_TRUE(LoadingScreenManager::IsShown());
    TickUntil([&] { return GameData::User()->misc->claimedBankruptcyBonus; }, "the repeated claim");
    EXPECT_EQ(Requests(kClaim), 3u);
}

// Catches an offer load that does not mark the player, and a refusal whose status does not reach the
// machine (which opens the store on 400).
TEST_F(FirstBankruptcy, TheMachinesLoadTheOfferThroughTheStoreAndHearTheRefusalsStatus) {
    InstallStoreSlotOffers();
    auto offers = SlotStoreOffers::Make();
    server.OnSequence("GET", "/rest/bankruptcy/offer",
                      {Reply::Ok(R"({"freeCoinsReward":50000,"premiumOfferStoreProductId":77})"), Reply::Status(400, "{}")});
    std::shared_ptr<const BankruptcyOfferResponse> loaded;
    std::optional<std::optional<int>> failure;
    offers->LoadFirstBankruptcyOffer([&](auto offer) { loaded = offer; }, [&](std::optional<int> status) { failure = status; });
    TickUntil([&] { return loaded != nullptr; }, "the offer");
    EXPECT_EQ(loaded->freeCoinsReward, 50'000);
    EXPECT_EQ(loaded->premiumOfferStoreProductId, 77);
    EXPECT_TRUE(GameData::User()->misc->wasBankrupt);
    offers->OpenFirstBankruptcyWindow(loaded);
    frames.Tick();
    EXPECT_TRUE(WindowOpen());

    offers->LoadFirstBankruptcyOffer([&](auto) {}, [&](std::optional<int> status) { failure = status; });
    TickUntil([&] { return failure.has_value(); }, "the refusal");
    EXPECT_EQ(*failure, std::optional<int>(400));
    SlotStoreOffers::SetFactory({});
}
