// The store's building blocks: the price button's texts and countdown, what a purchase tap does, and
// what the product tile, the product list and the counter row show for a product.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/i18n/I18n.h"
#include "foundation/rewards/RewardsExtensions.h"
#include "platform/engine/GameObject.h"
#include "store/purchase/StoreQuantitySelectorWindow.h"
#include "store/purchase/StoreWindowParts.h"
#include "store/support/StoreFixture.h"
#include "store/views/StoreViewTemplates.h"
#include "ui/dialogs/DialogWindow.h"

using namespace game;
using testsupport::Reply;

namespace {

constexpr std::int64_t kHour = 3'600'000;

class StoreTiles : public storetest::StoreFixture {
protected:
    StoreTiles() { root = platform::GameObject::Create("Tiles"); }

    platform::Ref<StoreProductView> Tile(const StoreStateProduct& product, bool available = true,
                                         std::optional<std::int32_t> tier = std::nullopt) {
        auto tile = StoreProductViewTemplate().Instantiate(root);
        frames.Tick();
        tile->Bind(product, available, tier);
        return tile;
    }
    static std::string Coins(std::int64_t value) {
        return R"({"type":"COINS","value":)" + std::to_string(value) + "}";
    }
    static StoreStateProduct Priced(const std::string& type, std::int64_t value, const std::string& extra = "") {
        return Product(R"({"id":1,"priceType":")" + type + R"(","priceValue":)" + std::to_string(value) +
                       R"(,"reward":{"components":[)" + Coins(100) + "]}" + extra + "}");
    }
    static bool Shown(const platform::Ref<platform::GameObject>& object) { return object && object->activeSelf(); }

    platform::Ref<platform::GameObject> root;
};

// Catches a price type read with another's format, a zero price with a currency picture or without
// "FREE" and the free badge, an IAP package the catalogue lacks read as a price or made untappable.
TEST_F(StoreTiles, PriceButtonReadsEachPriceType) {
    struct Case {
        StoreStateProduct product;
        std::string text;
        bool picture;
        platform::Sprite sprite;
        bool freeBadge;
    };
    const std::vector<Case> cases = {
        {Priced("COINS", 0), I18n::Get("FREE"), false, StoreSprites::Coins, true},
        {Priced("TOKENS", 1234567), "1,234,567", true, StoreSprites::Tokens, false},
        {Priced("COINS", 1234567), "1.235M", true, StoreSprites::Coins, false},
        {Priced("AD", 0), I18n::Get("WATCH_AD"), true, StoreSprites::Advert, true},
        {Priced("IAP", 0, R"(,"iapPackage":"coins_missing")"), I18n::Get("UNAVAILABLE"), false, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto tile = Tile(c.product);
        EXPECT_EQ(tile->priceButton->priceText->text(), c.text);
        EXPECT_EQ(tile->priceButton->priceText->fontSize(), 32);
        EXPECT_EQ(tile->priceButton->priceTypeImage->gameObject().activeSelf(), c.picture);
        if (!c.sprite.empty()) {
            EXPECT_EQ(tile->priceButton->priceTypeImage->sprite(), c.sprite);
        }
        EXPECT_FALSE(tile->priceButton->buttonGreyScaleEffect->enabled());
        EXPECT_EQ(Shown(tile->activityBadge), c.freeBadge);
    }

    server.On("POST", "/rest/store/orders", Reply::Status(500));
    auto iap = Tile(cases.back().product);
    ASSERT_TRUE(Click(iap->purchaseButton->button));
    TickUntil([&] { return streams.size() == 2; }, "the unavailable package's purchase");
    EXPECT_EQ(streams, (std::vector<std::string>{"started", "cancelled"}));
}

// Catches a countdown at the price's font or in colour, a tap that buys a product not due yet, and a
// button that needs new data to show its price again once the time has passed.
TEST_F(StoreTiles, PriceButtonCountsDownAndTurnsBackByItself) {
    const auto product = Priced("TOKENS", 50, R"(,"nextPurchaseAvailableAt":)" +
                                                  std::to_string(kNow + 2 * kHour + 5 * 60'000 + 500));
    auto tile = Tile(product);
    auto& price = *tile->priceButton;
    EXPECT_EQ(price.priceText->text(), "2h 05min");
    EXPECT_EQ(price.priceText->fontSize(), 24);
    EXPECT_TRUE(price.buttonGreyScaleEffect->enabled());
    EXPECT_FALSE(price.priceTypeImage->gameObject().activeSelf());
    ASSERT_TRUE(Click(tile->purchaseButton->button));
    frames.Tick(3);
    EXPECT_TRUE(streams.empty());
    EXPECT_TRUE(DialogMessage().empty());

    frames.Advance(3600, 10);
    EXPECT_EQ(price.priceText->text(), "1h 05min");
    frames.Advance(3901, 10);
    EXPECT_EQ(price.priceText->text(), "50");
    EXPECT_EQ(price.priceText->fontSize(), 32);
    EXPECT_FALSE(price.buttonGreyScaleEffect->enabled());
    EXPECT_TRUE(price.priceTypeImage->gameObject().activeSelf());

    // An unbound button no longer follows its product.
    price.UpdatePrice(product);
    price.priceText->SetText("kept");
    price.Unbind();
    frames.Tick(2);
    EXPECT_EQ(price.priceText->text(), "kept");
}

// Catches an unavailable tile that buys anyway, and a product sold by quantity bought one at a time.
TEST_F(StoreTiles, PurchaseTapFollowsAvailabilityAndQuantityOrders) {
    auto tile = Tile(Priced("COINS", 10), false);
    ASSERT_TRUE(Click(tile->purchaseButton->button));
    frames.Advance(0.5);
    EXPECT_EQ(DialogMessage(), I18n::Get("PACKAGE_UNAVAILABLE_MESSAGE"));
    EXPECT_TRUE(streams.empty());
    Find<DialogWindow>()->CloseWindow();
    frames.Advance(1);

    auto quantity = Tile(Priced("COINS", 10, R"(,"multipleProductOrdersSupported":true)"));
    quantity->purchaseButton->overrideInvoker = true;
    quantity->purchaseButton->invokerOverride = PurchaseInvoker::STICKERS;
    ASSERT_TRUE(Click(quantity->purchaseButton->button));
    frames.Advance(0.5);
    EXPECT_TRUE(Find<StoreQuantitySelectorWindow>());
    EXPECT_TRUE(streams.empty());
}

// Catches a promotion shown for an unchanged reward or for a product without a base reward, a
// percentage rounded the wrong way, and a base quantity left out.
TEST_F(StoreTiles, PromotionComparesRewardWithBaseReward) {
    struct Case {
        std::string baseReward;
        bool promoted;
        std::string percent;
    };
    const std::vector<Case> cases = {
        {R"(,"baseReward":{"components":[)" + Coins(1000) + "]}", true, "+50%"},
        {R"(,"baseReward":{"components":[)" + Coins(1500) + "]}", false, ""},
        {R"(,"baseReward":{"components":[)" + Coins(1300) + "]}", true, "+15%"},
        {R"(,"baseReward":{"components":[]})", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.baseReward);
        auto tile = Tile(Product(R"({"id":2,"priceType":"IAP","reward":{"components":[)" + Coins(1500) + "]}" +
                                 c.baseReward + "}"));
        EXPECT_EQ(Shown(tile->promoSizeObject), c.promoted);
        EXPECT_EQ(tile->baseQuantityText->gameObject().activeSelf(), c.promoted);
        EXPECT_EQ(tile->rewardComponentObject->text->alignment(),
                  c.promoted ? platform::TextAlignment::Left : platform::TextAlignment::Center);
        if (!c.promoted) continue;
        EXPECT_EQ(tile->promoSizeText->text(), c.percent);
        RewardComponent base;
        base.value = 1000;
        if (c.percent == "+50%") {
            EXPECT_EQ(tile->baseQuantityText->text(), RewardsExtensions::GetComponentText(base));
        }
    }
    EXPECT_EQ(StoreProductView::PromotionText(10, 0), "+0%");
}

// Catches two components folded into the item count, three split over both views, a ribbon without
// its translation, and the probabilities button shown for anything but one sticker pack or loot box.
TEST_F(StoreTiles, RewardViewsRibbonAndInfoButton) {
    const std::string pack = R"({"type":"STICKERS_PACK","value":1,"modifier":3})";
    const std::string box = R"({"type":"LOOT_BOX","value":1,"modifier":9})";
    auto three = Tile(Product(R"({"id":3,"priceType":"IAP","attribute":"BEST_VALUE","reward":{"components":[)" +
                              Coins(5) + "," + R"({"type":"TOKENS","value":7})" + "," + pack + "]}}"));
    EXPECT_EQ(three->rewardComponentObject->text->text(), "3 items");
    EXPECT_FALSE(three->additionalRewardComponentObject->gameObject().activeSelf());
    EXPECT_TRUE(Shown(three->attributeObject));
    EXPECT_EQ(three->attributeText->text(), I18n::Get("BEST_VALUE"));
    EXPECT_FALSE(three->infoButton->gameObject().activeSelf());

    // Tokens first in the server's order: the tile orders by kind, coins first.
    auto two = Tile(Product(R"({"id":4,"priceType":"IAP","reward":{"components":[{"type":"TOKENS","value":7},)" +
                            Coins(5) + "]}}"));
    EXPECT_EQ(two->rewardComponentObject->ComponentData(), "COINS: 5, ");
    EXPECT_TRUE(two->additionalRewardComponentObject->gameObject().activeSelf());
    EXPECT_EQ(two->additionalRewardComponentObject->ComponentData(), "TOKENS: 7, ");
    EXPECT_FALSE(Shown(two->attributeObject));

    for (const auto& [component, window] : {std::pair{pack, std::string("sticker pack 3")},
                                            std::pair{box, std::string("loot box 9")}}) {
        auto single = Tile(Product(R"({"id":5,"priceType":"IAP","reward":{"components":[)" + component + "]}}"));
        ASSERT_TRUE(single->infoButton->gameObject().activeSelf());
        frames.Tick();
        log.Clear();
        ASSERT_TRUE(Click(single->infoButton));
        EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "The probabilities window of the " + window));
    }
}

// Catches tiers counted over every product instead of the coin and token ones, a tier given to a
// sticker pack, and backgrounds not taken by index from the style.
TEST_F(StoreTiles, DefaultListGivesCurrencyTiersAndStyledBackgrounds) {
    std::vector<StoreStateProduct> products;
    for (const std::string& reward : {Coins(10), std::string(R"({"type":"STICKERS_PACK","value":1,"modifier":2})"),
                                     Coins(20), std::string(R"({"type":"TOKENS","value":3})")})
        products.push_back(Product(R"({"id":6,"priceType":"IAP","reward":{"components":[)" + reward + "]}}"));
    StoreOfferStyle style;
    style.groupBackground = "Store/group";
    style.titleGradient.topLeft = platform::Color{1, 0, 0, 1};
    style.backgroundByIndex = true;
    style.productBackgroundsByIndex = {"bg0", "bg1"};
    auto list = DefaultStoreOfferSubGroupTemplate().Instantiate(root);
    list->Bind(products, "Coins", style);
    const auto& tiles = list->ItemViews();
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(tiles[0]->rewardComponentObject->iconImage->sprite(), "Store/coins_tier_0");
    EXPECT_EQ(tiles[1]->rewardComponentObject->iconImage->sprite(),
              tiles[1]->rewardComponentObject->iconResources->GetIconForType(RewardType::STICKERS_PACK, 2));
    EXPECT_EQ(tiles[2]->rewardComponentObject->iconImage->sprite(), "Store/coins_tier_1");
    EXPECT_EQ(tiles[3]->rewardComponentObject->iconImage->sprite(), "Store/tokens_tier_2");
    EXPECT_EQ(tiles[0]->backgroundImage->sprite(), "bg0");
    EXPECT_EQ(tiles[3]->backgroundImage->sprite(), "bg1");
    EXPECT_EQ(list->titleText->text(), "Coins");
    EXPECT_EQ(list->titleText->colorGradient(), style.titleGradient);
    EXPECT_EQ(list->backgroundImage->sprite(), "Store/group");

    StoreOfferStyle plain;
    plain.productBackgrounds = "one";
    plain.productBackgroundsByIndex = {"unused"};
    EXPECT_EQ(plain.GetProductBackground(5), "one");
    plain.backgroundByIndex = true;
    plain.productBackgroundsByIndex.clear();
    EXPECT_EQ(plain.GetProductBackground(0), "one");
}

// Catches counters that pile up instead of being reused, and a tap that still runs an earlier
// binding's action.
TEST_F(StoreTiles, CounterRowReusesItemsAndReplacesTheirTaps) {
    auto row = BuildUserResourcesRow(root, {600, 60}, {});
    std::vector<std::int64_t> taps;
    row->UpdateResources({{"a", "1", 7}, {"b", "2", 4}}, [&](const UserResource& r) { taps.push_back(r.resourceId); });
    frames.Tick();
    ASSERT_EQ(row->Items().size(), 2u);
    EXPECT_EQ(row->Items()[1]->text->text(), "2");
    row->UpdateResources({{"c", "5", 9}}, [&](const UserResource& r) { taps.push_back(-r.resourceId); });
    ASSERT_EQ(row->Items().size(), 2u);
    EXPECT_FALSE(row->Items()[1]->gameObject().activeSelf());
    EXPECT_EQ(row->Items()[0]->iconImage->sprite(), "c");
    ASSERT_TRUE(Click(row->Items()[0]->button));
    EXPECT_EQ(taps, (std::vector<std::int64_t>{-9}));
    row->UpdateResources({{"c", "5", 9}});
    ASSERT_TRUE(Click(row->Items()[0]->button));
    EXPECT_EQ(taps.size(), 1u);
}

}  // namespace
