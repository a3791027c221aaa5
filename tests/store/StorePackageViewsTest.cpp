// The grouped store layout's views, bound from a sample store-details record: the package card's
// parts, the group with its curved label and tiled header, and the purchase confirmation popup.
#include <gtest/gtest.h>

#include <map>

#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonSettings.h"
#include "foundation/ui/CommonUtils.h"
#include "platform/services/RemoteConfigService.h"
#include "store/groups/PurchaseConfirmationWindow.h"
#include "store/groups/StoreDetails.h"
#include "store/groups/StorePackageViews.h"
#include "store/support/StoreFixture.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/windows/WindowsSpawner.h"

using namespace game;

namespace {

// The tests pick products by zero-based position, so entries must keep their places. Position 1 is
// the only promoted one: 1000 x 1.25 gives its quantity of 1250, and 100 x 0.8 its price of 80.
// Position 2 is a plain coins package, position 4 a coupon whose quantity is in hours. The type
// order (tokens, tokens, coins, tokens, coupon) matters too, because the group test derives its
// running indexes from it.
constexpr const char* kSample = R"({"storeLevel":2,"freeCoinsReward":10000,
  "availableStoreLevels":[{"storeLevel":1,"fromUserLevel":1,"toUserLevel":20},{"storeLevel":2,"fromUserLevel":21,"toUserLevel":null}],
  "groups":[{"id":1,"groupName":"STORE_TOKENS","order":1,"products":[
    {"variantId":11,"productId":1,"order":1,"type":"TOKENS","quantity":100,"baseQuantity":100,"promotionalMultiplier":1,
     "priceDiscount":1,"isBulkOrderSupported":false,
     "basePrice":{"value":0.99,"priceType":"IAP","iapPackageName":"tokens_100"},"price":{"value":0.99,"priceType":"IAP","iapPackageName":"tokens_100"}},
    {"variantId":12,"productId":2,"order":2,"type":"TOKENS","quantity":1250,"baseQuantity":1000,"promotionalMultiplier":1.25,
     "priceDiscount":0.8,"isBulkOrderSupported":false,
     "basePrice":{"value":100,"priceType":"TOKENS","iapPackageName":""},"price":{"value":80,"priceType":"TOKENS","iapPackageName":""}},
    {"variantId":13,"productId":3,"order":3,"type":"COINS","quantity":1000000,"baseQuantity":1000000,"promotionalMultiplier":1,
     "priceDiscount":1,"isBulkOrderSupported":true,
     "basePrice":{"value":10,"priceType":"TOKENS","iapPackageName":""},"price":{"value":10,"priceType":"TOKENS","iapPackageName":""}},
    {"variantId":14,"productId":4,"order":4,"type":"TOKENS","quantity":550,"baseQuantity":550,"promotionalMultiplier":1,
     "priceDiscount":1,"isBulkOrderSupported":false,
     "basePrice":{"value":4.99,"priceType":"IAP","iapPackageName":"tokens_550"},"price":{"value":4.99,"priceType":"IAP","iapPackageName":"tokens_550"}},
    {"variantId":15,"productId":5,"order":5,"type":"TIME_AD_COUPON","quantity":24,"baseQuantity":24,"promotionalMultiplier":1,
     "priceDiscount":1,"isBulkOrderSupported":false,
     "basePrice":{"value":5,"priceType":"TOKENS","iapPackageName":""},"price":{"value":5,"priceType":"TOKENS","iapPackageName":""}}]}]})";

// Parses the sample afresh for each test, since gtest builds a new fixture every time; a test may
// therefore change `details` without affecting the next one. Single parts are added to one bare
// card object, and each test wires the fields a part needs before calling its Init.
class StorePackageViews : public storetest::StoreFixture {
protected:
    StorePackageViews() : details(JsonSettings::Deserialize<StoreDetailsResponse>(kSample)) {
        card = platform::GameObject::Create("Card");
    }
    // Takes the position in the first group, not the productId, which is one higher: Sample(1) is
    // productId 2. A position past the end throws through at() and fails the test.
    const StoreProduct& Sample(std::size_t i) const { return details.groups.front().products.at(i); }
    template <class T>
    platform::Ref<T> Part() {
        return card->AddComponent<T>();
    }
    static platform::Ref<platform::Text> TextOn(const platform::Ref<platform::GameObject>& parent) {
        // Each text gets a child object of its own, so one test can put several texts under the
        // same card.
        auto object = platform::GameObject::Create("Text", parent);
        return object->AddComponent<platform::Text>();
    }

    StoreDetailsResponse details;
    platform::Ref<platform::GameObject> card;
};

}  // namespace

// Catches a level looked up off by one or past the list's end.
TEST_F(StorePackageViews, TheSampleRecordReadsWithItsLevels) {
    ASSERT_EQ(details.groups.front().products.size(), 5u);
    EXPECT_TRUE(StoreDetailsExtensions::IsMaxLevel(details));
    // The two levels start at user levels 1 and 21, so 21 proves the second entry was found and
    // not its neighbour.
    EXPECT_EQ(StoreDetailsExtensions::GetCurrentLevelDetails(details)->fromUserLevel, 21);
    // The list ends at level 2. Level 3 therefore has no entry, and the lookup must come back
    // empty instead of reading beyond the list or settling for the last level.
    details.storeLevel = 3;
    EXPECT_FALSE(StoreDetailsExtensions::IsMaxLevel(details));
    EXPECT_FALSE(StoreDetailsExtensions::GetCurrentLevelDetails(details));
}

// Catches the remote colour applied to the wrong packages, or the ribbon and sticker on others than
// token packages.
TEST_F(StorePackageViews, TokenPackagesTakeTheRemoteColourAndOnlyTheThirdHasTheRibbon) {
    auto& remote = frames.engine().Service<platform::RemoteConfigService>();
    remote.SetServerValues(std::map<std::string, std::string>{{"store_packages_button_color_index", "2"}});
    remote.FetchAndActivateAsync([](bool) {});
    // The fetch finishes asynchronously and its callback here is empty, so the test runs two
    // frames to let the value arrive before Init needs it.
    frames.Tick(2);
    auto background = Part<StoreIapPackageSmallButtonBackground>();
    background->image = card->AddComponent<platform::Image>();
    // The sprite names are mere markers: whichever one ends up on the image tells which field Init
    // chose.
    background->redBackground = "red";
    background->greenBackground = "green";
    background->blueBackground = "blue";
    background->Init(StoreProductType::TOKENS, true);
    EXPECT_EQ(background->image->sprite(), "blue");
    // The remote index is still 2 here, so green shows that coins packages ignore it.
    background->Init(StoreProductType::COINS, true);
    EXPECT_EQ(background->image->sprite(), "green");

    auto ribbon = Part<StoreIapPackageBestsellerRibbon>();
    ribbon->ribbon = platform::GameObject::Create("Ribbon", card);
    // The second and third rows each change one condition of the first, the index or the type.
    // They run on the same component after the ribbon was shown, so Init has to hide it again and
    // not merely leave it alone.
    const std::tuple<StoreProductType, int, bool> ribbons[] = {
        {StoreProductType::TOKENS, 2, true}, {StoreProductType::TOKENS, 1, false}, {StoreProductType::COINS, 2, false}};
    for (const auto& [type, index, shown] : ribbons) {
        ribbon->Init(type, index);
        EXPECT_EQ(ribbon->ribbon->activeSelf(), shown) << index;
    }

    auto sticker = Part<StoreIapPackagePromoSticker>();
    sticker->sticker = platform::GameObject::Create("Sticker", card);
    sticker->text = TextOn(sticker->sticker);
    // The label is the gain over the base quantity: (1.25 - 1) x 100 gives +25%.
    sticker->Init(StoreProductType::TOKENS, Sample(1).promotionalMultiplier);
    EXPECT_TRUE(sticker->sticker->activeSelf());
    EXPECT_EQ(sticker->text->text(), "+25%");
    // Same multiplier as before, so only the type can be what hides the sticker.
    sticker->Init(StoreProductType::COINS, 1.25);
    EXPECT_FALSE(sticker->sticker->activeSelf());
}

// Catches the base quantity not struck, a coupon duration shown as a number, and the small button's
// texts and margins for each price and availability.
TEST_F(StorePackageViews, QuantitiesAndSmallButtonTextsFollowThePromotionAndThePrice) {
    auto quantity = Part<StoreIapPackageQuantityText>();
    quantity->text = TextOn(card);
    quantity->Init(Sample(1));
    EXPECT_EQ(quantity->text->text(), "<s>1K</s>  <color=#FFD600>1.25K</color>");
    // Quantity and base quantity are equal here, so a single number is expected, with no struck
    // part or colour.
    quantity->Init(Sample(2));
    EXPECT_EQ(quantity->text->text(), "1M");
    quantity->Init(Sample(4));
    // The expected text comes from the shared formatter, so this checks that hours go through it,
    // whatever its wording.
    EXPECT_EQ(quantity->text->text(), CommonUtils::FormatAdCouponTimeFromHours(24));

    auto button = Part<StoreIapPackageSmallButtonText>();
    button->text = TextOn(card);
    button->tokenIcon = platform::GameObject::Create("TokenIcon", card);
    button->Init(Sample(1), true);
    EXPECT_EQ(button->text->text(), "<s>100</s>  <color=#FFD600>80</color>");
    // The first margin is 36 while the token icon shows and drops to 10 once it is hidden, so icon
    // and margin have to change together.
    EXPECT_EQ(button->text->margin(), (platform::TextMargins{36, 0, 10, 0}));
    EXPECT_TRUE(button->tokenIcon->activeSelf());
    button->Init(Sample(2), true);
    EXPECT_EQ(button->text->text(), "10");
    // The product is the discounted one from the first case again; only availability differs, and
    // it must override both prices.
    button->Init(Sample(1), false);
    EXPECT_EQ(button->text->text(), I18n::Get("UNAVAILABLE"));
    EXPECT_EQ(button->text->margin(), (platform::TextMargins{10, 0, 10, 0}));
    EXPECT_FALSE(button->tokenIcon->activeSelf());
}

// Catches an unavailable card that buys, and an available one that does not.
TEST_F(StorePackageViews, TheCardsPurchaseButtonBuysOnlyWhenAvailable) {
    auto purchase = Part<StoreIapPackagePurchaseButton>();
    purchase->button = card->AddComponent<platform::Button>();
    frames.Tick();
    const auto product = Product(R"({"id":3,"priceType":"TOKENS","priceValue":10,"reward":{"components":[{"type":"COINS","value":1000000}]}})");
    purchase->Init(product, false);
    // The tap has to succeed even on an unavailable card: the button stays clickable and answers
    // with a dialog.
    ASSERT_TRUE(Click(purchase->button));
    frames.Tick();
    EXPECT_EQ(DialogMessage(), I18n::Get("PACKAGE_UNAVAILABLE_MESSAGE"));
    EXPECT_TRUE(streams.empty());
    // The order is answered with an error because the test looks only at the start of the
    // purchase.
    server.On("POST", "/rest/store/orders", testsupport::Reply::Status(500, "{}"));
    purchase->Init(product, true);
    ASSERT_TRUE(Click(purchase->button));
    frames.Tick();
    // Comparing the whole list also catches one tap starting the purchase twice.
    EXPECT_EQ(streams, std::vector<std::string>{"started"});
}

// Catches a label arc not scaled by the name, a running index that does not restart with the type,
// and a header tiled without rounding up or without alternating pictures.
TEST_F(StorePackageViews, TheGroupPlacesOneCardPerProductUnderItsTiledHeader) {
    auto group = DefaultStoreGroupTemplate().Instantiate(card);
    group->Init(details.groups.front());
    frames.Tick(2);
    const auto name = I18n::Get("STORE_TOKENS");
    EXPECT_EQ(group->tmpOnCircle->text->text(), name);
    // The arc grows by 2.5 degrees per char of the translated name, not of its key; a name of 8
    // would span 20 degrees.
    EXPECT_FLOAT_EQ(group->tmpOnCircle->arcDegrees, static_cast<float>(name.size()) * 2.5f);
    std::vector<int> indexes;
    for (const auto& package : group->Packages()) indexes.push_back(package->index);
    // The index counts neighbours of the same type. The fourth product is tokens again, but coins
    // stand before it, so it restarts at 0 instead of continuing with 2.
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 0, 0, 0}));

    auto header = group->header;
    ASSERT_EQ(header->PartCount(), 5u);  // 1000 / 240, rounded up
    std::vector<platform::Sprite> pictures;
    for (const auto& child : header->container->gameObject().children())
        pictures.push_back(child->GetComponent<PartOfHeader>()->image->sprite());
    EXPECT_EQ(pictures, (std::vector<platform::Sprite>{"Store/header_part_b", "Store/header_part_a", "Store/header_part_b",
                                                        "Store/header_part_a", "Store/header_part_b"}));
    // 480 / 240 is exactly 2, so rounding up must not add a part. No Init follows the resize: the
    // header has to notice its new width within a frame and drop the surplus parts.
    header->gameObject().GetComponent<platform::RectTransform>()->SetSizeDelta({480, 80});
    frames.Tick();
    EXPECT_EQ(header->PartCount(), 2u);
}

// Catches a header whose part template has no width dividing by zero.
TEST_F(StorePackageViews, AHeaderPartWithoutWidthGivesOnePart) {
    auto object = platform::GameObject::Create("Header", card);
    object->AddComponent<platform::RectTransform>()->SetSizeDelta({1000, 80});
    auto header = object->AddComponent<StoreHeader>();
    header->container = platform::GameObject::Create("Parts", object)->AddComponent<platform::RectTransform>();
    // Built by hand because the part needs a width of 0, which makes the division 1000 / 0; the
    // header must fall back to a single part.
    header->partTemplate = platform::Template<PartOfHeader>::Of<PartOfHeader>([](const platform::Ref<platform::GameObject>& at) {
        auto part = platform::GameObject::Create("Part", at);
        part->AddComponent<platform::RectTransform>()->SetSizeDelta({0, 80});
        return part->AddComponent<PartOfHeader>();
    });
    header->Initialize();
    EXPECT_EQ(header->PartCount(), 1u);
}

// Catches a popup that jumps to its quantity, overshoots it, or shows a picture for a type without one.
TEST_F(StorePackageViews, ThePopupCountsUpToItsQuantityOverThreeSeconds) {
    auto popup = WindowsSpawner::instance()->OpenWindow(PurchaseConfirmationWindowTemplate());
    popup->Init("Thank you", StoreProductType::COINS, 1'000'000);
    EXPECT_EQ(popup->quantityText->text(), "0");
    EXPECT_TRUE(popup->productImage->gameObject().activeSelf());
    // Halfway through, only the suffix is checked, since the exact figure depends on how the count
    // progresses; K shows it has left 0 and is still below a million.
    frames.Advance(1.5);
    EXPECT_EQ(popup->quantityText->text().back(), 'K');  // about half way
    // This brings the clock to 2.9 seconds, just short of the end, and the next step to 3.1, just
    // past it, where the text must rest on exactly 1M.
    frames.Advance(1.4);
    EXPECT_NE(popup->quantityText->text(), "1M");
    frames.Advance(0.2);
    EXPECT_EQ(popup->quantityText->text(), "1M");
    EXPECT_EQ(popup->messageText->text(), "Thank you");
    // The same popup is bound again after showing the coins picture, so a type without a picture
    // must switch the old one off.
    popup->Init("Thank you", StoreProductType::ITEM, 3);
    EXPECT_FALSE(popup->productImage->gameObject().activeSelf());
}
