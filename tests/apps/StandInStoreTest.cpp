// The stand-in server's store and sandbox phone store, called in-process over loopback.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>

#include "apps/StandInSession.h"
#include "foundation/json/JsonSettings.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "platform/services/ReceiptValidator.h"
#include "server/rest/AuthWS.h"
#include "server/rest/FirstBankruptcyWS.h"
#include "server/rest/StoreWS.h"
#include "apps/SpinReports.h"
#include "server/rest/JackpotWS.h"
#include "support/FrameDriver.h"
#include "support/TempDir.h"

namespace {

using game::JsonSettings;

class StandInStoreTest : public standin::StandInSessionTest {
protected:
    StandInStoreTest() { StartServer(); }

    void StartServer() {
        auto options = BaseOptions();
        options.slotIds = {3};
        options.storeDataDir = KV_DATA_DIR;
        StandInSessionTest::StartServer(options);
    }

    game::StoreStateResponse State() {
        auto res = Get("/rest/store/state");
        EXPECT_EQ(res->status, 200) << res->body;
        return JsonSettings::Deserialize<game::StoreStateResponse>(res->body);
    }
    game::StoreOrderResponse Order(std::int64_t product, int quantity = 1) {
        auto res = Post("/rest/store/orders", JsonSettings::Serialize(game::StoreOrderRequest{quantity, product}));
        EXPECT_EQ(res->status, 200) << res->body;
        return JsonSettings::Deserialize<game::StoreOrderResponse>(res->body);
    }
    // A sandbox payment: the transaction and its receipt.
    std::pair<std::string, std::string> Pay(const std::string& package) {
        auto res = client->Post("/sandbox-store/purchase", R"({"productId":")" + package + R"("})", "application/json");
        EXPECT_EQ(res->status, 200) << res->body;
        const auto answer = JsonSettings::Parse(res->body);
        return {answer.at("transactionId").get<std::string>(), answer.at("receipt").get<std::string>()};
    }
    static std::string Completion(const std::string& package, const std::pair<std::string, std::string>& paid) {
        game::CompleteIapOrderRequest request{package, paid.first, paid.second, 0.99, "USD", game::AppStore::GOOGLE_PLAY};
        return JsonSettings::Serialize(request);
    }
    static game::User UserOf(const httplib::Result& res) {
        return JsonSettings::Deserialize<game::CollectRewardResponse>(res->body).updatedUser;
    }
    // A paid spin without a win; the answer's safe and the player's coins after it.
    std::pair<game::SafeProductResponse, std::int64_t> Spin(std::int64_t bet) {
        auto res = client->Post("/rest/slot/spin", Bearer(), standin::Encrypt(standin::Report(bet, 0)),
                                "application/octet-stream");
        EXPECT_EQ(res->status, 200) << res->body;
        const auto answer = JsonSettings::Deserialize<game::SlotSpinResponse>(res->body);
        return {JsonSettings::Deserialize<game::SafeProductResponse>(JsonSettings::Dump(answer.safe.Value())),
                answer.userResponse.profile->coins.Value()};
    }
    // A refusal in the server's error shape.
    static void ExpectRefusal(const httplib::Result& res) {
        ASSERT_EQ(res->status, 400) << res->body;
        const auto body = JsonSettings::Parse(res->body);
        EXPECT_TRUE(body.contains("message") && body.contains("hash")) << res->body;
    }
    const gameserver::StandInOrder* FindOrder(const gameserver::Player& player, const std::string& id) {
        for (const auto& order : player.orders)
            if (order.id == id) return &order;
        return nullptr;
    }
};

}  // namespace

// Catches a catalogue that the client cannot read, a package list that needs a token, or a sandbox
// store that sells another list than the one the client is told to initialise.
TEST_F(StandInStoreTest, TheCatalogueListsItsPackagesAndTheSandboxSellsThem) {
    auto list = client->Get("/dict/store/iap-package/consumables");
    ASSERT_EQ(list->status, 200);
    const auto ids = JsonSettings::Deserialize<std::vector<std::string>>(list->body);
    EXPECT_EQ(ids, (std::vector<std::string>{"tokens_100", "tokens_550", "ad_coupon_1", "quest_pass_premium",
                                             "quest_pass_ultimate", "stickers_pack_small", "stickers_pack_big",
                                             "compass_pack_3", "compass_pack_10", "compass_pack_25", "random_reward_remaining",
                                             "safe_coins"}));
    const auto sold = JsonSettings::Parse(client->Get("/sandbox-store/products")->body);
    EXPECT_EQ(sold.size(), ids.size());
    const auto state = State();
    ASSERT_TRUE(state.coins && state.tokens && state.dailyOffer && state.adCouponsOffer);
    EXPECT_FALSE(state.coins->products.empty());
    EXPECT_EQ(state.tokens->products[0].priceType, game::StorePriceType::IAP);
    EXPECT_TRUE(state.AreFreeItemsAvailable());
    EXPECT_EQ(client->Get("/rest/store/state")->status, 401);
}

// Catches an order paid twice, granted without the balance, or granted again by a repeated completion.
TEST_F(StandInStoreTest, CoinOrdersArePaidFromTheTokensAndGrantedOnce) {
    const auto tooDear = Order(101, 3);
    EXPECT_EQ(Post("/rest/store/orders/" + tooDear.id + "/complete")->status, 400);
    Post("/rest/user/add100tokens");
    const auto order = Order(101, 3);
    EXPECT_EQ(order.Reward().components[0].value, 300000);
    auto done = Post("/rest/store/orders/" + order.id + "/complete");
    ASSERT_EQ(done->status, 200) << done->body;
    EXPECT_EQ(UserOf(done).profile->tokens.Value(), 70);
    const auto coins = UserOf(done).profile->coins.Value();
    auto again = Post("/rest/store/orders/" + order.id + "/complete");
    EXPECT_EQ(again->body, done->body);
    EXPECT_EQ(JsonSettings::Deserialize<game::User>(Post("/rest/user/add10tokens")->body).profile->coins.Value(), coins);
    // A free deal, once: afterwards it waits and the reset is offered.
    auto deal = Post("/rest/store/orders/" + Order(302).id + "/complete");
    ASSERT_EQ(deal->status, 200);
    EXPECT_EQ(Post("/rest/store/orders", R"({"quantity":1,"variantId":302})")->status, 400);
    EXPECT_EQ(Post("/rest/store/orders", R"({"quantity":2,"variantId":302})")->status, 400);
    const auto state = State();
    EXPECT_TRUE(state.dailyOffer->adResetAvailable);
    EXPECT_FALSE(state.dailyOffer->offers[1].available);
    EXPECT_TRUE(state.dailyOffer->offers[1].product->nextPurchaseAvailableAt.has_value());
}

// Catches a grant for a receipt the sandbox did not issue, for another package, with a transaction
// already used, or a second grant for a repeated completion; and a cancel that undoes a purchase.
TEST_F(StandInStoreTest, InAppOrdersNeedTheirOwnIssuedReceipt) {
    const auto order = Order(201);
    ASSERT_TRUE(order.isIapPurchase);
    EXPECT_EQ(order.iapPackage, "tokens_100");
    EXPECT_EQ(Post("/rest/store/orders/" + order.id + "/complete")->status, 400);
    const auto paid = Pay("tokens_100");
    const auto path = "/rest/store/orders/" + order.id + "/complete-iap";
    auto forged = paid;
    forged.second = platform::SignedReceipt::Tamper(paid.second);
    EXPECT_EQ(Post(path, Completion("tokens_100", forged))->status, 400);
    EXPECT_EQ(Post(path, Completion("tokens_100", Pay("tokens_550")))->status, 400);
    auto granted = Post(path, Completion("tokens_100", paid));
    ASSERT_EQ(granted->status, 200) << granted->body;
    EXPECT_EQ(UserOf(granted).profile->tokens.Value(), 100);
    EXPECT_EQ(UserOf(granted).misc->purchasesStreak.Value(), 1);
    EXPECT_EQ(Post(path, Completion("tokens_100", paid))->body, granted->body);
    const auto other = Order(201);
    EXPECT_EQ(Post("/rest/store/orders/" + other.id + "/complete-iap", Completion("tokens_100", paid))->status, 400);
    EXPECT_EQ(Post("/rest/store/orders/" + order.id + "/cancel")->status, 400);
    EXPECT_EQ(Post("/rest/store/orders/" + other.id + "/cancel")->status, 200);
    EXPECT_EQ(Post("/rest/store/orders/" + other.id + "/complete-iap", Completion("tokens_100", Pay("tokens_100")))->status,
              400);
    EXPECT_EQ(Post("/rest/store/orders/nope/complete")->status, 404);
}

// Catches a coupon reset without a coupon, a streak past 5, or coupons, streaks and orders lost with
// the players file.
TEST_F(StandInStoreTest, TheDailyResetSpendsACouponOnlyWhenOneIsThereAndThePlayersFileKeepsIt) {
    EXPECT_EQ(Post("/rest/store/daily-offers/reset?useAdCoupon=True")->status, 400);
    const auto coupon = Order(401);
    ASSERT_EQ(Post("/rest/store/orders/" + coupon.id + "/complete-iap", Completion("ad_coupon_1", Pay("ad_coupon_1")))->status,
              200);
    Post("/rest/store/orders/" + Order(302).id + "/complete");
    EXPECT_EQ(Post("/rest/store/daily-offers/reset?useAdCoupon=True")->status, 200);
    EXPECT_TRUE(State().dailyOffer->offers[1].available);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Post("/rest/store/daily-offers/reset?useAdCoupon=False")->status, 200);
    const auto order = Order(201);

    StartServer();
    const auto user = JsonSettings::Deserialize<game::User>(Post("/rest/user/add10tokens")->body);
    EXPECT_EQ(user.profile->adCoupons.Value(), 0);
    EXPECT_EQ(user.misc->adStreak.Value(), 5);
    EXPECT_EQ(user.misc->purchasesStreak.Value(), 1);
    EXPECT_EQ(Post("/rest/store/orders/" + order.id + "/complete-iap", Completion("tokens_100", Pay("tokens_100")))->status,
              200);
}

// Catches an advert product claimed with a coupon the player does not have, a coupon not spent, a
// product claimed again before its cooldown, or another product claimed as an advert product.
TEST_F(StandInStoreTest, AnAdvertProductIsClaimedOnceItsCouponIsSpentAndWaitsItsCooldown) {
    EXPECT_EQ(Post("/rest/store/ad-products/301/purchase?useAdCoupon=True")->status, 400);
    const auto coupon = Order(401);
    ASSERT_EQ(Post("/rest/store/orders/" + coupon.id + "/complete-iap", Completion("ad_coupon_1", Pay("ad_coupon_1")))->status,
              200);
    auto res = Post("/rest/store/ad-products/301/purchase?useAdCoupon=True");
    ASSERT_EQ(res->status, 200) << res->body;
    const auto claim = JsonSettings::Deserialize<game::StorePurchaseAdProductResponse>(res->body);
    ASSERT_TRUE(claim.claimRewardResponse);
    EXPECT_EQ(claim.claimRewardResponse->updatedUser.profile->adCoupons.Value(), 0);
    EXPECT_EQ(claim.claimRewardResponse->updatedUser.profile->coins.Value(), 100000 + 25000);
    EXPECT_TRUE(claim.nextPurchaseAvailableAt.has_value());
    EXPECT_EQ(Post("/rest/store/ad-products/301/purchase?useAdCoupon=False")->status, 400);
    EXPECT_EQ(Post("/rest/store/ad-products/302/purchase?useAdCoupon=False")->status, 404);
    EXPECT_EQ(Post("/rest/store/ad-products/99999999999/purchase?useAdCoupon=False")->status, 404);
}

// Catches a special offer without its end time, a one-time pack that can be bought again, or one paid
// from the wrong balance.
TEST_F(StandInStoreTest, TheSpecialOfferRunsToMidnightAndTheOneTimePackGoesOnceBoughtForCoins) {
    auto state = State();
    ASSERT_TRUE(state.specialOffers && state.specialOffers->product);
    EXPECT_EQ(state.specialOffers->product->priceType, game::StorePriceType::TOKENS);
    EXPECT_EQ(state.specialOffers->expirationTime % (24LL * 60 * 60 * 1000), 0);
    ASSERT_TRUE(state.oneTimeOffer && state.oneTimeOffer->product);
    const auto& pack = *state.oneTimeOffer->product;
    EXPECT_EQ(pack.priceType, game::StorePriceType::COINS);

    const auto before = JsonSettings::Deserialize<game::User>(Post("/rest/user/add10tokens")->body).profile;
    auto done = Post("/rest/store/orders/" + Order(pack.id).id + "/complete");
    ASSERT_EQ(done->status, 200) << done->body;
    EXPECT_EQ(UserOf(done).profile->coins.Value(), before->coins.Value() - pack.priceValue);
    EXPECT_EQ(UserOf(done).profile->tokens.Value(), before->tokens.Value() + 100);
    EXPECT_FALSE(State().oneTimeOffer);
    EXPECT_EQ(Post("/rest/store/orders", R"({"quantity":1,"variantId":)" + std::to_string(pack.id) + "}")->status, 400);
}

// Catches a safe that paid spins do not fill, that overflows its capacity, that the spin answer, the
// store state and the safe call disagree on, that is lost with the players file, or whose buy-out
// pays another amount, leaves the coins in it, or is sold while the safe is empty.
TEST_F(StandInStoreTest, PaidSpinsFillTheSafeAndItsBuyOutPaysItOut) {
    auto spin = [&](std::int64_t bet) {
        auto res = client->Post("/rest/slot/spin", Bearer(),
                                standin::Encrypt(standin::Report(bet, 0)), "application/octet-stream");
        EXPECT_EQ(res->status, 200) << res->body;
        return JsonSettings::Deserialize<game::SafeProductResponse>(
            JsonSettings::Dump(JsonSettings::Deserialize<game::SlotSpinResponse>(res->body).safe.Value()));
    };
    auto safeCall = [&] {
        auto res = Get("/rest/safe");
        EXPECT_EQ(res->status, 200) << res->body;
        return JsonSettings::Deserialize<game::SafeProductResponse>(res->body);
    };
    EXPECT_EQ(safeCall().balance, 0);
    EXPECT_EQ(Post("/rest/store/orders", R"({"quantity":1,"variantId":501})")->status, 400);  // nothing to pay out

    EXPECT_EQ(spin(1000).balance, 200);  // a fifth of the price
    EXPECT_EQ(spin(4).balance, 201);     // at least a coin
    const auto answered = spin(2000);
    EXPECT_EQ(answered.balance, 601);
    EXPECT_EQ(answered.limits.coinsMaximum, 5000);
    ASSERT_TRUE(answered.product);
    EXPECT_EQ(answered.product->iapPackage, "safe_coins");
    EXPECT_EQ(answered.product->reward->components.at(0).value, 601);
    EXPECT_EQ(safeCall().balance, 601);
    ASSERT_TRUE(State().safeOffer && State().safeOffer->safeResponse);
    EXPECT_EQ(State().safeOffer->safeResponse->balance, 601);

    StartServer();
    EXPECT_EQ(safeCall().balance, 601);
    const auto coins = JsonSettings::Deserialize<game::User>(Post("/rest/user/add10tokens")->body).profile->coins.Value();
    const auto order = Order(501);
    ASSERT_TRUE(order.isIapPurchase);
    EXPECT_EQ(order.Reward().components.at(0).value, 601);
    auto paid = Post("/rest/store/orders/" + order.id + "/complete-iap", Completion("safe_coins", Pay("safe_coins")));
    ASSERT_EQ(paid->status, 200) << paid->body;
    EXPECT_EQ(UserOf(paid).profile->coins.Value(), coins + 601);
    EXPECT_EQ(safeCall().balance, 0);

    // The safe fills up to its capacity and takes no more.
    EXPECT_EQ(spin(15000).balance, 3000);
    EXPECT_EQ(spin(15000).balance, 5000);
    EXPECT_EQ(spin(1000).balance, 5000);
}

// Catches an offer made to a player who can still bet, made twice, a product offered that the
// client's cache of real-money products lacks, a gift credited twice or before the offer, and flags
// the players file forgets.
TEST_F(StandInStoreTest, TheFirstBankruptcyOfferIsMadeOnceAndItsGiftCreditedOnce) {
    EXPECT_EQ(Post("/rest/bankruptcy/claim-free-reward")->status, 400);
    ExpectRefusal(Get("/rest/bankruptcy/offer"));
    // Down to the smallest bet (100, data/slots/global_slots.json), which can still be placed; the
    // first spin's level prizes come back with it.
    std::int64_t coins = 100'000;
    for (int spins = 0; spins < 10 && coins > 100; ++spins) coins = Spin(coins - 100).second;
    ASSERT_EQ(coins, 100);
    ExpectRefusal(Get("/rest/bankruptcy/offer"));
    ASSERT_EQ(Spin(1).second, 99);
    auto res = Get("/rest/bankruptcy/offer");
    ASSERT_EQ(res->status, 200) << res->body;
    const auto offer = JsonSettings::Deserialize<game::BankruptcyOfferResponse>(res->body);
    EXPECT_EQ(offer.freeCoinsReward, 50'000);
    const auto products = JsonSettings::Deserialize<std::vector<game::StoreStateProduct>>(
        Get("/rest/store/iap-products")->body);
    const auto offered = std::find_if(products.begin(), products.end(),
                                      [&](const auto& p) { return p.id == offer.premiumOfferStoreProductId; });
    ASSERT_NE(offered, products.end());
    EXPECT_EQ(offered->reward->components.front().type, game::RewardType::TOKENS);
    EXPECT_EQ(Get("/rest/bankruptcy/offer")->status, 400);

    res = Post("/rest/bankruptcy/claim-free-reward");
    ASSERT_EQ(res->status, 200) << res->body;
    EXPECT_EQ(JsonSettings::Deserialize<game::UserProfile>(res->body).coins.Value(), 99 + 50'000);
    EXPECT_EQ(Post("/rest/bankruptcy/claim-free-reward")->status, 400);

    StartServer();
    const auto user = JsonSettings::Deserialize<game::User>(Post("/rest/user/add10tokens")->body);
    EXPECT_TRUE(user.misc->wasBankrupt);
    EXPECT_TRUE(user.misc->claimedBankruptcyBonus);
    EXPECT_EQ(Get("/rest/bankruptcy/offer")->status, 400);
}

// Catches a streak claimed below 5, a reward not granted, or a streak not reset by its claim (and so
// claimed twice).
TEST_F(StandInStoreTest, AStreakAtFiveGrantsItsRewardAndStartsAgain) {
    EXPECT_EQ(Post("/rest/streak-rewards/ad-reward/claim")->status, 400);
    for (int i = 0; i < 4; ++i) Post("/rest/store/daily-offers/reset?useAdCoupon=False");
    EXPECT_EQ(Post("/rest/streak-rewards/ad-reward/claim")->status, 400);
    ASSERT_EQ(Post("/rest/store/ad-products/301/purchase?useAdCoupon=False")->status, 200);  // the fifth
    auto res = Post("/rest/streak-rewards/ad-reward/claim");
    ASSERT_EQ(res->status, 200) << res->body;
    const auto claim = JsonSettings::Deserialize<game::CollectRewardResponse>(res->body);
    ASSERT_TRUE(claim.HasClaimedReward());
    EXPECT_EQ(claim.updatedUser.misc->adStreak.Value(), 0);
    EXPECT_EQ(claim.updatedUser.profile->coins.Value(), 100'000 + 25'000 + 250'000);
    ExpectRefusal(Post("/rest/streak-rewards/ad-reward/claim"));
    EXPECT_EQ(server->FindPlayer("device-1")->coins, 100'000 + 25'000 + 250'000);
    EXPECT_EQ(Post("/rest/streak-rewards/purchase-reward/claim")->status, 400);
}

// Catches a free reward granted before it is due, an advert reward without skips, an unknown kind
// granted, and a boost that does not set the multiplier the header shows.
TEST_F(StandInStoreTest, FreeRewardsAreGrantedOnlyWhenDue) {
    auto res = Get("/rest/user-rewards/free/STORE_COINS_PRIZE?useAdCoupon=False");
    ASSERT_EQ(res->status, 200) << res->body;
    auto user = JsonSettings::Deserialize<game::User>(res->body);
    EXPECT_EQ(user.profile->coins.Value(), 110'000);
    EXPECT_GT(user.misc->lastTimeShopFreeCoins, 0);
    EXPECT_EQ(Get("/rest/user-rewards/free/STORE_COINS_PRIZE?useAdCoupon=False")->status, 400);
    for (int skipsLeft = 2; skipsLeft >= 0; --skipsLeft) {
        res = Get("/rest/user-rewards/free/STORE_COINS_PRIZE_AD?useAdCoupon=False");
        ASSERT_EQ(res->status, 200) << res->body;
        EXPECT_EQ(JsonSettings::Deserialize<game::User>(res->body).misc->freeCoinsSkipsLeft, skipsLeft);
    }
    EXPECT_EQ(Get("/rest/user-rewards/free/STORE_COINS_PRIZE_AD?useAdCoupon=False")->status, 400);

    res = Get("/rest/user-rewards/free/USER_EXP_BOOST?useAdCoupon=False");
    ASSERT_EQ(res->status, 200) << res->body;
    user = JsonSettings::Deserialize<game::User>(res->body);
    EXPECT_EQ(user.misc->expMultiplier, 2);
    EXPECT_EQ(user.misc->expMultiplierExpirationTime, user.misc->lastExperienceBonusTime + 3'600'000);
    EXPECT_EQ(Get("/rest/user-rewards/free/USER_EXP_BOOST?useAdCoupon=False")->status, 400);
    EXPECT_EQ(Get("/rest/user-rewards/free/RATE_APP_COINS_PRIZE?useAdCoupon=False")->status, 404);
}

// Catches a limit checked only when an order is placed: orders of a one-time pack, of an offer that
// waits its cooldown or of a daily deal, all placed before the first completion, each granted.
TEST_F(StandInStoreTest, OrdersPlacedBeforeTheFirstCompletionGrantALimitedProductOnce) {
    struct Case {
        const char* device;
        std::int64_t product;
        std::int64_t coins;  // after one grant, from 100,000 coins and 100 tokens
        std::int64_t tokens;
        std::int32_t coupons;
    };
    const Case cases[] = {
        {"one-time pack", 702, 100'000 - 50'000, 100 + 100, 2},
        {"special offer", 701, 100'000 + 3'000'000, 100 - 60 + 30, 0},
        {"daily deal", 303, 100'000 + 250'000, 100 - 25, 0},
        {"free daily deal", 302, 100'000 + 5'000, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        SignIn(c.device);
        Post("/rest/user/add100tokens");
        std::vector<std::string> orders;
        for (int i = 0; i < 3; ++i) orders.push_back(Order(c.product).id);
        int granted = 0;
        for (const auto& id : orders) {
            auto res = Post("/rest/store/orders/" + id + "/complete");
            if (res->status == 200)
                ++granted;
            else
                ExpectRefusal(res);
        }
        EXPECT_EQ(granted, 1);
        EXPECT_EQ(Post("/rest/store/orders", R"({"quantity":1,"variantId":)" + std::to_string(c.product) + "}")->status,
                  400);
        const auto player = server->FindPlayer(c.device);
        EXPECT_EQ(player->coins, c.coins);
        EXPECT_EQ(player->tokens, c.tokens);
        EXPECT_EQ(player->adCoupons, c.coupons);
    }
}

// Catches a second safe order taken while one is open, and the safe's content paid out twice: of two
// payments for it (orders placed across a restart, which forgets the hold) one is granted and the
// other taken back for good: its order cancelled, its receipt spent, a repeated completion answered
// alike, and all of it kept in the players file.
TEST_F(StandInStoreTest, TheSafeIsPaidOutOnceAndASecondPaymentIsTakenBack) {
    EXPECT_EQ(Spin(25'000).first.balance, 5'000);
    const auto first = Order(501);
    ExpectRefusal(Post("/rest/store/orders", R"({"quantity":1,"variantId":501})"));
    StartServer();
    const auto second = Order(501);
    const auto before = *server->FindPlayer("device-1");
    const auto firstPaid = Pay("safe_coins");
    const auto secondPaid = Pay("safe_coins");
    auto granted = Post("/rest/store/orders/" + first.id + "/complete-iap", Completion("safe_coins", firstPaid));
    ASSERT_EQ(granted->status, 200) << granted->body;
    const auto secondPath = "/rest/store/orders/" + second.id + "/complete-iap";
    auto refused = Post(secondPath, Completion("safe_coins", secondPaid));
    ExpectRefusal(refused);
    EXPECT_EQ(Post(secondPath, Completion("safe_coins", secondPaid))->body, refused->body);

    StartServer();
    const auto after = server->FindPlayer("device-1");
    EXPECT_EQ(after->coins, before.coins + 5'000);
    EXPECT_EQ(after->tokens, before.tokens);
    EXPECT_EQ(after->purchasesStreak, 1);
    EXPECT_EQ(after->safeBalance, 0);
    const auto* takenBack = FindOrder(*after, second.id);
    ASSERT_TRUE(takenBack);
    EXPECT_EQ(takenBack->status, "CANCELED");
    EXPECT_EQ(takenBack->transactionId, secondPaid.first);
    Spin(1'000);
    const auto third = Order(501);
    EXPECT_EQ(Post("/rest/store/orders/" + third.id + "/complete-iap", Completion("safe_coins", secondPaid))->status, 400);
    EXPECT_EQ(server->FindPlayer("device-1")->safeBalance, 200);
}

// Catches a second quest pass paid for in the same season and delivering nothing: the premium pass
// and the ultimate one ordered together, the second payment taken back, and no later order taken.
TEST_F(StandInStoreTest, AQuestPassBoughtTwiceInASeasonIsTakenBack) {
    const auto premium = Order(601);
    const auto ultimate = Order(602);
    const auto premiumPaid = Pay("quest_pass_premium");
    const auto ultimatePaid = Pay("quest_pass_ultimate");
    auto granted = Post("/rest/store/orders/" + premium.id + "/complete-iap", Completion("quest_pass_premium", premiumPaid));
    ASSERT_EQ(granted->status, 200) << granted->body;
    const auto before = *server->FindPlayer("device-1");
    ExpectRefusal(Post("/rest/store/orders/" + ultimate.id + "/complete-iap", Completion("quest_pass_ultimate", ultimatePaid)));
    const auto after = server->FindPlayer("device-1");
    EXPECT_TRUE(after->questPass.premium);
    EXPECT_EQ(after->questPass.rp, before.questPass.rp);
    EXPECT_EQ(FindOrder(*after, ultimate.id)->status, "CANCELED");
    ExpectRefusal(Post("/rest/store/orders", R"({"quantity":1,"variantId":602})"));
}

// Catches a safe held for ever by an order whose payment was given up, which the client never cancels.
TEST(StandInStoreSafeHold, AnOpenSafeOrderHoldsTheSafeForAWhileOnly) {
    auto store = gameserver::StandInStore::FromDataDir(KV_DATA_DIR);
    gameserver::Player player;
    player.safeBalance = 5'000;
    const std::string order = R"({"quantity":1,"variantId":501})";
    constexpr std::int64_t placed = 1'000'000;
    constexpr auto hold = gameserver::StandInStore::kSafeOrderHoldMillis;
    ASSERT_EQ(store.CreateOrder(player, order, placed).status, 200);
    EXPECT_EQ(store.CreateOrder(player, order, placed + hold - 1).status, 400);
    EXPECT_EQ(store.CreateOrder(player, order, placed + hold).status, 200);
    EXPECT_EQ(store.CreateOrder(player, order, placed + hold + 1).status, 400);
}
