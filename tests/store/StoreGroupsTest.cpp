// The store window's groups: the sub-group each kind of offer gets, the special-offer header, the
// daily deals with their advert reset, the counters of owned packs, boxes and coupons, and the title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonSettings.h"
#include "platform/engine/GameObject.h"
#include "store/groups/StoreGroupTemplates.h"
#include "store/state/LootBoxesInventoryDataSource.h"
#include "store/state/StoreDataSource.h"
#include "store/support/StoreFixture.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/rewards/RewardsTemplates.h"

using namespace game;
using testsupport::Reply;

namespace {

class StoreGroups : public storetest::StoreFixture {
protected:
    StoreGroups() {
        root = platform::GameObject::Create("Groups");
        data = root->AddComponent<StoreDataSource>().get();
        inventory = root->AddComponent<LootBoxesInventoryDataSource>().get();
    }
    platform::Ref<StoreOfferGroup> Group(const StoreStateOffer* offer, const std::string& title = "Title") {
        auto group = StoreOfferGroupTemplate().Instantiate(root);
        group->Initialize(offer, title);
        frames.Tick();
        return group;
    }
    template <class T>
    platform::Ref<T> In(const platform::Ref<StoreOfferGroup>& group) {
        auto found = group->gameObject().GetComponentsInChildren<T>();
        return found.empty() ? platform::Ref<T>{} : found.front();
    }
    template <class T>
    static T Parse(const std::string& json) {
        return JsonSettings::Deserialize<T>(json);
    }
    void LoadState(const std::string& json) {
        server.On("GET", "/rest/store/state", Reply::Ok(json));
        const auto before = data->StoreState().Value();
        data->RefreshStoreData(true);
        TickUntil([&] { return data->StoreState().Value() != before; }, "the store state");
    }
    static std::vector<std::string> Icons(const UserResourcesController& row) {
        std::vector<std::string> shown;
        for (const auto& item : row.Items())
            if (item->gameObject().activeSelf()) shown.push_back(item->iconImage->sprite() + "=" + item->text->text());
        return shown;
    }

    platform::Ref<platform::GameObject> root;
    StoreDataSource* data = nullptr;
    LootBoxesInventoryDataSource* inventory = nullptr;
};

constexpr const char* kProduct =
    R"({"id":8,"priceType":"IAP","iapPackage":"special","reward":{"components":[{"type":"TOKENS","value":50},{"type":"COINS","value":9000}]}})";

// Catches a special-offers group left out when the state has neither offer, an unavailable header
// drawn at full opacity or with its buttons, and a premium offer without its title, colours and
// particles.
TEST_F(StoreGroups, SpecialOffersHeaderFollowsTheOffer) {
    SpecialOffersWrapper none;
    auto empty = Group(&none);
    auto sub = In<StoreSpecialOfferSubGroup>(empty);
    ASSERT_TRUE(sub);
    EXPECT_FALSE(sub->welcomePackView->gameObject().activeSelf());
    const auto& header = *sub->specialOfferTitle;
    EXPECT_TRUE(header.unavailableText->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(header.canvasGroup->alpha(), 0.65f);
    EXPECT_FALSE(header.purchaseButton->activeSelf());
    EXPECT_FALSE(header.purchaseButton2->activeSelf());
    EXPECT_FALSE(header.animator->enabled());
    EXPECT_EQ(header.specialOfferTitle->text(), I18n::Get("STORE_SPECIAL_OFFER"));
    EXPECT_EQ(header.specialOfferTitle->colorGradient(), header.basicTextGradient);
    EXPECT_FALSE(header.particles->gameObject().activeSelf());

    SpecialOffersWrapper premium;
    premium.oneTimeOffer = Parse<StoreStateOneTimeOffer>(std::string(R"({"product":)") + kProduct + "}");
    premium.specialOffers = Parse<StoreStateSpecialOffer>(std::string(R"({"isPremiumOffer":true,"product":)") + kProduct + "}");
    auto full = In<StoreSpecialOfferSubGroup>(Group(&premium));
    const auto& title = *full->specialOfferTitle;
    EXPECT_EQ(title.specialOfferTitle->text(), I18n::Get("STORE_VERY_SPECIAL_OFFER"));
    EXPECT_EQ(title.specialOfferTitle->colorGradient(), title.premiumTextGradient);
    EXPECT_TRUE(title.particles->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(title.canvasGroup->alpha(), 1.0f);
    EXPECT_FALSE(title.unavailableText->gameObject().activeSelf());
    EXPECT_TRUE(title.purchaseButton->activeSelf());
    EXPECT_TRUE(full->welcomePackView->gameObject().activeSelf());
    // One view per component, in reward order (coins first), each on the container's background.
    const auto& views = full->specialOfferProductView->rewardContainer->Views();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0]->ComponentData(), "COINS: 9000, ");
    EXPECT_EQ(views[1]->ComponentData(), "TOKENS: 50, ");
    EXPECT_EQ(views[0]->GetComponent<platform::Image>()->sprite(), "Store/reward_background");
    EXPECT_EQ(full->specialOfferProductView->priceButton->priceText->text(), I18n::Get("UNAVAILABLE"));
}

// Catches a reset button shown without adResetAvailable, an unavailable deal drawn at full opacity
// or open to taps, and the wrong tier picture for advert and bought deals.
TEST_F(StoreGroups, DailyDealsDimUnavailableDealsAndOfferTheResetOnlyWhenAllowed) {
    const std::string deals =
        R"({"adResetAvailable":false,"offers":[)"
        R"({"available":false,"product":{"id":1,"priceType":"TOKENS","priceValue":5,"reward":{"components":[{"type":"COINS","value":100}]}}},)"
        R"({"available":true,"product":{"id":2,"priceType":"AD","reward":{"components":[{"type":"COINS","value":50}]}}},)"
        R"({"available":false,"product":{"id":3,"priceType":"TOKENS","priceValue":5,"reward":{"components":[{"type":"STICKERS_PACK","value":1,"modifier":1}]}}}]})";
    LoadState(R"({"dailyOffer":)" + deals + "}");
    auto offer = Parse<StoreStateDailyOffer>(deals);
    auto sub = In<StoreDailyOfferSubGroup>(Group(&offer, "Daily"));
    ASSERT_TRUE(sub);
    EXPECT_FALSE(sub->adResetButton->gameObject().activeSelf());
    const auto& tiles = sub->ItemViews();
    ASSERT_EQ(tiles.size(), 3u);
    auto canvas = tiles[0]->GetComponent<platform::CanvasGroup>();
    EXPECT_FLOAT_EQ(canvas->alpha(), 0.5f);
    EXPECT_FALSE(canvas->interactable());
    EXPECT_EQ(tiles[0]->rewardComponentObject->iconImage->sprite(), "Store/coins_tier_5");
    // A dimmed coins deal still binds as available: its tap, were it to reach it, buys.
    EXPECT_TRUE(tiles[0]->purchaseButton->isProductAvailable());
    EXPECT_FLOAT_EQ(tiles[1]->GetComponent<platform::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_EQ(tiles[1]->rewardComponentObject->iconImage->sprite(), "Store/coins_tier_3");
    EXPECT_FALSE(tiles[2]->purchaseButton->isProductAvailable());
    EXPECT_EQ(sub->titleText->text(), "Daily");

    LoadState(R"({"dailyOffer":{"adResetAvailable":true,"offers":[]}})");
    auto resettable = Parse<StoreStateDailyOffer>(R"({"adResetAvailable":true,"offers":[]})");
    EXPECT_TRUE(In<StoreDailyOfferSubGroup>(Group(&resettable))->adResetButton->gameObject().activeSelf());
}

// Catches an advert failure that resets the deals or shows no dialog, a skipped advert that shows
// one, and a finished advert whose coupon flag is lost on the way to the reset.
TEST_F(StoreGroups, ResetAdvertResults) {
    server.On("POST", "/rest/store/daily-offers/reset", Reply::Status(500));
    const std::vector<std::pair<AdsResultType, std::string>> failures = {
        {AdsResultType::ERROR_NOT_READY, I18n::Get("NO_ADS_AVAILABLE")},
        {AdsResultType::ERROR_FAILED, I18n::Get("ERROR_OCCURED_TRY_AGAIN_LATER")},
        {AdsResultType::SKIPPED, ""},
    };
    for (const auto& [result, message] : failures) {
        StoreDailyOfferSubGroup::OnResetAdResult({false, result});
        frames.Advance(0.5);
        EXPECT_EQ(DialogMessage(), message);
        if (auto dialog = Find<DialogWindow>()) dialog->CloseWindow();
        frames.Advance(1);
    }
    EXPECT_EQ(server.Requests().size(), 1u);  // the iap products of the fixture only
    StoreDailyOfferSubGroup::OnResetAdResult({true, AdsResultType::FINISHED});
    TickUntil([&] { return server.Requests().size() > 1; }, "the reset");
    EXPECT_EQ(server.Requests().back().target, "/rest/store/daily-offers/reset?useAdCoupon=True");
}

// Catches owned packs shown with a count of 0, pack 4 sorted by its id, and a counter tap that does
// not lead to the album.
TEST_F(StoreGroups, StickerPackCountersLeadWithPackFour) {
    auto offer = Parse<StoreStateStickersPackOffer>(
        R"({"products":[],"userPacks":[{"packId":7,"count":2},{"packId":4,"count":1},{"packId":2,"count":0}]})");
    auto list = In<DefaultStoreOfferSubGroup>(Group(&offer));
    const auto& row = *list->UserResourcesController();
    const auto icons = DefaultRewardIcons();
    EXPECT_EQ(Icons(row), (std::vector<std::string>{icons->GetIconForType(RewardType::STICKERS_PACK, 4) + "=1",
                                                    icons->GetIconForType(RewardType::STICKERS_PACK, 7) + "=2"}));
    EXPECT_EQ(row.Items()[0]->text->text(), "1");
    log.Clear();
    ASSERT_TRUE(Click(row.Items()[1]->button));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "The scene \"Stickers\""));
}

// Catches boxes outside the store's list counted, the store's order lost, a box tile whose open button
// opens nothing, and a counter row that does not follow the inventory after the group is built.
TEST_F(StoreGroups, LootBoxCountersAndTiles) {
    auto offer = Parse<StoreStateLootBoxesOffer>(
        R"({"products":[{"id":4,"priceType":"TOKENS","priceValue":30,"reward":{"components":[{"type":"LOOT_BOX","value":1,"modifier":9}]}}],)"
        R"("userLootBoxes":[{"boxId":6,"count":1},{"boxId":9,"count":2},{"boxId":12,"count":3}]})");
    auto group = Group(&offer);
    auto list = In<LootBoxesOfferSubGroup>(group);
    ASSERT_TRUE(list);
    const auto& row = *list->UserResourcesController();
    std::vector<std::int64_t> ids;
    for (const auto& item : row.Items())
        if (item->gameObject().activeSelf()) ids.push_back(std::stoll(item->text->text()));
    EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 1}));
    log.Clear();
    ASSERT_TRUE(Click(row.Items()[0]->button));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "The loot box window (box 9)"));

    ASSERT_EQ(list->ItemViews().size(), 1u);
    const auto& tile = *list->ItemViews()[0];
    EXPECT_EQ(tile.productView->backgroundImage->sprite(), "Store/tile_loot_boxes");
    EXPECT_TRUE(tile.productView->infoButton->gameObject().activeSelf());
    log.Clear();
    ASSERT_TRUE(Click(tile.openButton));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "The loot box window (box 9)"));

    inventory->UpdateAllBoxesCount({{55, 4}, {3, 0}, {5, 8}});
    std::vector<std::string> counts;
    for (const auto& item : row.Items())
        if (item->gameObject().activeSelf()) counts.push_back(item->text->text());
    EXPECT_EQ(counts, (std::vector<std::string>{"4", "8"}));
}

// Catches the coupon lists mixing their kinds, a list left out when it has no products, a counter
// read from the wrong field, and a coupon that ran out shown with a negative time.
TEST_F(StoreGroups, AdCouponListsAndCounters) {
    Profile().adCoupons.SetValue(3);
    Profile().timeAdCouponExpirationTime.SetValue(kNow - 24 * 3'600'000);
    auto offer = Parse<StoreStateAdCouponsOffer>(
        R"({"products":[{"id":1,"priceType":"TOKENS","priceValue":5,"reward":{"components":[{"type":"AD_COUPON","value":2}]}}]})");
    auto group = Group(&offer, "Coupons");
    auto lists = group->gameObject().GetComponentsInChildren<DefaultStoreOfferSubGroup>();
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0]->titleText->text(), I18n::Get("STORE_AD_COUPONS_SINGLE_USE"));
    EXPECT_EQ(lists[0]->ItemViews().size(), 1u);
    EXPECT_EQ(lists[0]->UserResourcesController()->Items()[0]->text->text(), "3");
    EXPECT_EQ(lists[1]->titleText->text(), I18n::Get("STORE_AD_COUPONS_TIME_LIMITED"));
    EXPECT_TRUE(lists[1]->ItemViews().empty());
    EXPECT_EQ(lists[1]->UserResourcesController()->Items()[0]->text->text(), "-");
    EXPECT_EQ(lists[1]->backgroundImage->sprite(), "Store/group_time_coupons");

    Profile().timeAdCouponExpirationTime.SetValue(kNow + 2 * 3'600'000 + 5 * 60'000 + 500);
    auto running = Group(&offer)->gameObject().GetComponentsInChildren<DefaultStoreOfferSubGroup>();
    EXPECT_EQ(running[1]->UserResourcesController()->Items()[0]->text->text(), "2h 05min");
}

// Catches the tokens and coins lists drawn in another kind's style, a missing style not falling back
// to the default, the quest passes bound without the quest-pass origin, and a title whose ornaments
// do not leave the text its room.
TEST_F(StoreGroups, ListsStylesQuestPassesAndTitle) {
    auto tokens = Parse<StoreStateTokensOffer>(
        R"({"products":[{"id":1,"priceType":"IAP","reward":{"components":[{"type":"TOKENS","value":100}]}}]})");
    auto tokensGroup = Group(&tokens, "Tokens");
    auto list = In<DefaultStoreOfferSubGroup>(tokensGroup);
    EXPECT_EQ(list->backgroundImage->sprite(), "Store/group_tokens");
    EXPECT_EQ(list->titleText->text(), "Tokens");
    EXPECT_EQ(list->ItemViews()[0]->backgroundImage->sprite(), "Store/tile_tokens_0");

    auto plain = StoreOfferGroupTemplate().Instantiate(root);
    plain->coinsOfferStyle.reset();
    auto coins = Parse<StoreStateCoinsOffer>(R"({"products":[]})");
    plain->Initialize(&coins, "Coins");
    EXPECT_EQ(In<DefaultStoreOfferSubGroup>(plain)->backgroundImage->sprite(), "Store/group_default");

    auto pass = Parse<StoreStateQuestPassOffer>(
        R"({"questPassPremiumProduct":{"id":1,"priceType":"IAP","reward":{"components":[{"type":"QUEST_PASS_PREMIUM","value":1}]}},)"
        R"("questPassUltimateProduct":{"id":2,"priceType":"TOKENS","priceValue":900,"reward":{"components":[{"type":"QUEST_PASS_PREMIUM","value":1},{"type":"QUEST_PASS_RP","value":10}]}}})");
    auto passes = In<QuestPassOfferSubGroup>(Group(&pass));
    ASSERT_TRUE(passes);
    EXPECT_EQ(passes->ultimatePriceButton->priceText->text(), "900");
    EXPECT_EQ(passes->ultimateRewardContainer->Views().size(), 2u);
    EXPECT_EQ(passes->premiumRewardContainer->Views().size(), 1u);
    EXPECT_EQ(passes->premiumPurchaseButton->Invoker(), PurchaseInvoker::QUEST_PASS);
    EXPECT_EQ(passes->ultimatePurchaseButton->boundProduct()->id, 2);

    // Not an offer the store shows, and no offer at all: the title only.
    StoreStateOffer unknown;
    auto bare = Group(&unknown, "AB");
    EXPECT_EQ(bare->gameObject().GetComponentsInChildren<StoreOfferSubGroupBase>().size(), 0u);
    EXPECT_EQ(bare->groupTitle->titleText->text(), "AB");
    auto* title = bare->groupTitle.get();
    auto strip = title->gameObject().GetComponent<platform::RectTransform>();
    strip->SetSizeDelta({900, 400});
    title->SetTitleText("ABCD");
    const float preferred = title->titleText->preferredWidth();
    EXPECT_FLOAT_EQ(title->titleText->rectTransform()->sizeDelta().x, preferred);
    EXPECT_FLOAT_EQ(title->topDecoration->sizeDelta().x, 200 - preferred / 2 - 12);
    EXPECT_FLOAT_EQ(title->bottomDecoration->sizeDelta().x, 200 - preferred / 2 - 12);
    EXPECT_FALSE(Group(nullptr, "none")->gameObject().GetComponentsInChildren<StoreOfferSubGroupBase>().size());
}

}  // namespace
