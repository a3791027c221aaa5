// The album's packs against the test's loopback server, ticking the test clock: an owned pack opened
// and revealed four stickers at a time, the speed switch, the pack row's badges and prices, the free
// pack, the purchases the album handles, the promotion after a free pack, the rewards panel and the
// probabilities window.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Analytics.h"
#include "platform/services/Preferences.h"
#include "platform/services/RemoteConfigService.h"
#include "stickers/album/StickersScenes.h"
#include "stickers/packs/StickersPackTemplates.h"
#include "stickers/rewards/StickersRewardsController.h"
#include "store/payment/Purchaser.h"
#include "store/purchase/StandaloneStoreController.h"
#include "store/purchase/StorePurchasesController.h"
#include "store/support/StoreFixture.h"
#include "ui/dialogs/ConnectionErrorWindow.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/rewards/RewardsWindow.h"
#include "ui/windows/UiRoot.h"
#include "ui/windows/WindowsSpawner.h"

namespace {

using namespace game;
using platform::Ref;
using testsupport::Reply;

constexpr std::int64_t kDay = 24LL * 3600 * 1000;
constexpr std::int64_t kAt = 1'800'000'000'000;

std::string Sticker(std::int64_t id, const char* rarity, bool found, const char* name) {
    return R"({"stickerId":)" + std::to_string(id) + R"(,"rarity":")" + rarity + R"(","found":)" + (found ? "true" : "false") +
           R"(,"foundCount":1,"name":")" + name + R"("})";
}

// Season 5: Ocean with its six stickers (three gold ones for the promotion's draw), and Space.
std::string Season5(const std::string& oceanReward = "{}") {
    return R"({"season":{"id":5,"active":true,"startTime":)" + std::to_string(kAt - 10 * kDay) + R"(,"endTime":)" +
           std::to_string(kAt + 30 * kDay) + R"(},"seasonReward":{"coinsReward":9},"collections":[)"
           R"({"seasonId":5,"collectionId":51,"collectionReward":)" + oceanReward + R"(,"stickers":[)" +
           Sticker(5101, "BRONZE", true, "Shell") + "," + Sticker(5102, "GOLD", false, "Starfish") + "," +
           Sticker(5103, "GOLD", false, "Dolphin") + "," + Sticker(5104, "SILVER", false, "Octopus") + "," +
           Sticker(5105, "GOLD", false, "Whale") + "," + Sticker(5106, "EPIC", false, "Kraken") +
           R"(],"foundStickers":1,"stickersCount":6}]})";
}

std::string Pack(std::int64_t id, int owned, int tier, bool free = false, const std::string& product = R"({"id":900})") {
    return R"({"packId":)" + std::to_string(id) + R"(,"ownedPacks":)" + std::to_string(owned) + R"(,"stickersInPack":5,"tier":)" +
           std::to_string(tier) + R"(,"freePack":)" + (free ? "true" : "false") + R"(,"packStoreName":"pack_)" + std::to_string(id) +
           R"(","probabilities":[{"rarity":"EPIC","probability":0.01},{"rarity":"BRONZE","probability":0.7},)"
           R"({"rarity":"GOLD","probability":0.09},{"rarity":"SILVER","probability":0.2}],"product":)" + product + "}";
}

std::string Packs(const std::string& forSale, const std::string& freePack) {
    return R"({"freePack":{"freePackData":)" + freePack + R"(},"purchasablePacks":[)" + forSale + "]}";
}

std::string Opened(std::int64_t id, bool duplicate, std::int64_t coins) {
    return R"({"sticker":)" + Sticker(id, "GOLD", true, "x") + R"(,"duplicate":)" + (duplicate ? "true" : "false") +
           R"(,"duplicateCoinsReward":)" + std::to_string(coins) + "}";
}

// The answer of an opening of five stickers, the second a duplicate that paid 1500 coins.
std::string Opening() {
    return R"({"packOpeningResult":{"duplicateCoinsReward":1500,"openedStickers":[)" + Opened(5102, false, 0) + "," +
           Opened(5101, true, 1500) + "," + Opened(5103, false, 0) + "," + Opened(5104, false, 0) + "," +
           Opened(5105, false, 0) + R"(]},"packs":)" + Packs(Pack(3, 0, 1), Pack(1, 0, 0, true)) + R"(,"season":)" + Season5() + "}";
}

class StickersPacksTest : public storetest::StoreFixture {
protected:
    StickersPacksTest() {
        StickersDataManager::ForgetLoadedSeasonRecords();
        frames.engine().scenes().Register(kStickersSceneName, BuildStickersScene);
        frames.engine().scenes().Register("MainMenu", [] { BuildUiRoot(); });
        server.On("GET", "/rest/stickers/seasons/",
                  Reply::Ok(R"({"activeSeasons":[{"id":5,"active":true,"startTime":)" + std::to_string(kAt - 10 * kDay) +
                            R"(,"endTime":)" + std::to_string(kAt + 30 * kDay) + R"(}],"completedSeasons":[],"incomingSeasons":[]})"));
        server.On("GET", "/rest/stickers/seasons/5", Reply::Ok(Season5()));
        ServePacks(Packs(Pack(3, 1, 1) + "," + Pack(2, 10, 7), Pack(1, 0, 0, true)));
        server.On("POST", "/rest/stickers/packs/3/open", Reply::Ok(Opening()));
    }
    ~StickersPacksTest() override { StickersDataManager::ForgetLoadedSeasonRecords(); }

    void ServePacks(const std::string& packs) { server.On("GET", "/rest/stickers/packs", Reply::Ok(packs)); }
    void OpenAlbum() {
        LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN, {}, false);
        frames.engine().scenes().LoadScene(kStickersSceneName);
        frames.Tick();
        TickUntil([&] { return Find<StickersNavigationManager>() && Find<StickersNavigationManager>()->CurrentState(); },
                  "the album's first screen");
        TickUntil([&] { return !LoadingScreenManager::IsShown() && PackView(3); }, "the album's packs");
    }
    Ref<StickersPackController> PackView(std::int64_t packId) {
        for (const auto& view : frames.engine().FindObjectsOfType<StickersPackController>())
            if (view->BoundPack() && view->BoundPack()->packId == packId && view->gameObject().activeInHierarchy()) return view;
        return {};
    }
    Ref<StickersPackOpeningResultsUIManager> Results() { return Find<StickersPackOpeningResultsUIManager>(); }
    std::vector<Ref<PackOpeningSticker>> Shown() {
        std::vector<Ref<PackOpeningSticker>> shown;
        for (const auto& view : Results()->Views())
            if (view && view->gameObject().activeSelf()) shown.push_back(view);
        return shown;
    }
    std::string Prompt() {
        auto text = Results()->waitForUserInputText;
        return text && text->gameObject().activeSelf() ? text->text() : std::string();
    }
    void SetRemote(const std::string& key, const std::string& value) {
        auto& remote = frames.engine().Service<platform::RemoteConfigService>();
        remote.SetServerValues(std::map<std::string, std::string>{{key, value}});
        remote.FetchAndActivateAsync([](bool) {});
        frames.Tick(2);
    }
    // The phone store's packages and the store's cache of real-money products for them.
    void SellInPhoneStore(const std::vector<std::string>& packages) {
        if (!Purchaser::instanceExists()) platform::GameObject::Create("Purchaser")->AddComponent<Purchaser>();
        std::vector<platform::StoreProduct> products;
        std::vector<StoreStateProduct> cached;
        std::string list;
        std::int32_t id = 1;
        for (const auto& package : packages) {
            platform::StoreProduct product;
            product.id = package;
            product.availableToPurchase = true;
            product.metadata.localizedPriceString = "$1.99";
            products.push_back(product);
            const auto json = R"({"id":)" + std::to_string(id++) + R"(,"priceType":"IAP","iapPackage":")" + package + R"("})";
            cached.push_back(Product(json));
            list += (list.empty() ? "" : ",") + json;
        }
        Purchaser::instance()->OnInitialized(products);
        server.On("GET", "/rest/store/iap-products", Reply::Ok("[" + list + "]"));
        if (StandaloneStoreController::instanceExists())
            StandaloneStoreController::instance()->OnProductsReceived(cached);
        else
            platform::GameObject::Create("StandaloneStoreController")->AddComponent<StandaloneStoreController>();
        TickUntil([&] { return StandaloneStoreController::GetStoreProductByIapPackageName(packages.back()).has_value(); },
                  "the store's real-money products");
    }
};

}  // namespace

// Catches a reveal that is not in groups of four, prompts swapped between the groups, a tap during
// the appear animation that skips the next wait, a duplicate badge without its coins, an animation
// that starts before the page has changed and the answer come, and an album page that returns
// without the panels the opening hid.
TEST_F(StickersPacksTest, FiveStickersRevealFourThenOneAndTheAlbumReturnsWithItsPanels) {
    OpenAlbum();
    auto opening = Find<StickersPackOpeningUIManager>();
    ASSERT_TRUE(Click(PackView(3)->button));
    EXPECT_FALSE(opening->topPanel->activeSelf());
    EXPECT_FALSE(opening->bottomPanel->activeSelf());
    TickUntilRequested("POST", "/rest/stickers/packs/3/open", 1, "the opening");
    for (const auto& request : server.Requests()) {
        if (request.method == "POST") {
            EXPECT_EQ(request.target, "/rest/stickers/packs/3/open?seasonContextId=5");
        }
    }
    // The page change takes 0.4 s; then the pack animation 4 s; nothing is revealed before.
    TickUntil([&] { return opening->packOpeningAnimation->Running().IsActive(); }, "the pack animation");
    frames.Advance(3.8);
    EXPECT_TRUE(Shown().empty());
    TickUntil([&] { return Results()->WaitingForInput(); }, "the first group");
    ASSERT_EQ(Shown().size(), 4u);
    EXPECT_EQ(Prompt(), I18n::Get("CLICK_TO_REVEAL_MORE_STICKERS"));
    EXPECT_TRUE(Shown()[1]->duplicateBadge->activeSelf());
    EXPECT_EQ(Shown()[1]->duplicateText->text(), "<size=75%><sprite name=coin></size> + 1,500");
    EXPECT_FALSE(Shown()[0]->duplicateBadge->activeSelf());

    ASSERT_TRUE(Click(Results()->button));
    frames.Tick();
    // A tap while the next group appears is forgotten.
    ASSERT_TRUE(Click(Results()->button));
    TickUntil([&] { return Results()->WaitingForInput(); }, "the last group");
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Prompt(), I18n::Get("PRESS_ANYWHERE_TO_CONTINUE"));
    ASSERT_TRUE(Click(Results()->button));
    TickUntil([&] { return Find<StickersPageTransitionManager>()->CurrentPage.Value() == StickersPageTransitionManager::Page::STICKERS; },
              "the album page");
    EXPECT_TRUE(opening->topPanel->activeSelf());
    EXPECT_TRUE(opening->bottomPanel->activeSelf());
    EXPECT_FALSE(opening->Opening());
}

// Catches a speed switch that waits for the next opening, and a setting not kept in the preferences
// or read back from another spelling.
TEST_F(StickersPacksTest, TheSpeedSwitchSpeedsUpTheRunningPackAnimationAtOnce) {
    auto& preferences = frames.engine().Service<platform::Preferences>();
    preferences.SetString(StickersPackOpeningUIManager::OpeningAnimationAccelerationStatePrefsKey, "TRUE");
    EXPECT_TRUE(StickersPackOpeningUIManager::GetSpinAnimationAccelerationState());
    preferences.SetString(StickersPackOpeningUIManager::OpeningAnimationAccelerationStatePrefsKey, "yes");
    EXPECT_FALSE(StickersPackOpeningUIManager::GetSpinAnimationAccelerationState());

    OpenAlbum();
    auto opening = Find<StickersPackOpeningUIManager>();
    ASSERT_TRUE(Click(PackView(3)->button));
    TickUntil([&] { return opening->packOpeningAnimation->Running().IsActive(); }, "the pack animation");
    frames.Advance(0.5);
    opening->openingAnimationAccelerateToggle->SwitchState(true, false);
    EXPECT_EQ(preferences.GetString(StickersPackOpeningUIManager::OpeningAnimationAccelerationStatePrefsKey), "True");
    // 3.5 s of the animation were left: at triple speed under 1.2 s.
    frames.Advance(1.3);
    EXPECT_FALSE(opening->packOpeningAnimation->Running().IsActive());
}

// Catches an opening without a season that still turns the page or asks the server.
TEST_F(StickersPacksTest, WithoutASelectedSeasonAnOpeningOnlyWarns) {
    OpenAlbum();
    Find<StickersUIManager>()->SelectedSeason.SetValueAndForceNotify(nullptr);
    const auto requests = server.Requests().size();
    Find<StickersPackOpeningUIManager>()->OpenPack(*PackView(3)->BoundPack());
    frames.Tick(3);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Cant open stickers pack while there is no season selected"));
    EXPECT_EQ(server.Requests().size(), requests);
    EXPECT_EQ(Find<StickersPageTransitionManager>()->CurrentPage.Value(), StickersPageTransitionManager::Page::STICKERS);
    EXPECT_TRUE(Find<StickersPackOpeningUIManager>()->topPanel->activeSelf());
}

// Catches an owned count above nine written out, the badge of an owned pack hidden, the open label
// on a pack not owned, a price shown for a package the phone store lacks, a tier past the looks not
// taking the last one, and a free pack that looks takeable while it waits.
TEST_F(StickersPacksTest, ThePackRowShowsOwnedCountsPricesAndTheFreePacksWait) {
    ServePacks(Packs(Pack(3, 9, -2) + "," + Pack(2, 10, 7) + "," + Pack(4, 0, 1),
                     Pack(1, 0, 0, true, R"({"id":900,"priceType":"COINS","priceValue":0,"nextPurchaseAvailableAt":)" +
                                             std::to_string(kNow + 3600 * 1000) + "}")));
    OpenAlbum();
    auto nine = PackView(3), ten = PackView(2), none = PackView(4);
    EXPECT_EQ(nine->packsCountText->text(), "9");
    EXPECT_EQ(ten->packsCountText->text(), "9+");
    EXPECT_TRUE(ten->packsCountIndicator->activeSelf());
    EXPECT_EQ(ten->purchaseButtonText->text(), I18n::Get("OPEN_1"));
    EXPECT_FALSE(none->packsCountIndicator->activeSelf());
    EXPECT_EQ(none->purchaseButtonText->text(), I18n::Get("UNAVAILABLE"));
    EXPECT_EQ(ten->iconImage->sprite(), ten->tierConfigurations.back().icon);
    EXPECT_EQ(nine->iconImage->sprite(), nine->tierConfigurations.front().icon);
    SellInPhoneStore({"pack_4"});
    none->Bind(*none->BoundPack(), {}, {});
    EXPECT_EQ(none->purchaseButtonText->text(), "$1.99");

    auto free = Find<FreeStickersPackController>();
    EXPECT_TRUE(free->Greyed());
    EXPECT_FALSE(free->activityBadge->activeSelf());
    // The time left, not the price.
    EXPECT_NE(free->priceButton->priceText->text(), StorePriceButton::PriceText(free->priceButton->boundProduct().value()));
    const auto requests = server.Requests().size();
    ASSERT_TRUE(Click(free->button));
    frames.Tick(2);
    EXPECT_EQ(server.Requests().size(), requests);

    ServePacks(Packs(Pack(3, 1, 1), Pack(1, 2, 0, true)));
    Find<StickersPackDataProvider>()->RefreshData().Subscribe([](const StickersPackListResponse&) {});
    TickUntil([&] { return free->actionText->text() == I18n::Get("OPEN_1"); }, "the owned free pack");
    EXPECT_FALSE(free->Greyed());
    EXPECT_EQ(free->activityBadgeText->text(), "2");
}

// Catches the album acting on the store's or an unknown invoker's orders, and a sticker order that
// does not reload the packs, show the reward or merge the player.
TEST_F(StickersPacksTest, OnlyStickerOrdersReloadThePacksShowTheRewardAndMergeThePlayer) {
    OpenAlbum();
    auto purchases = Find<StickersPurchaseUIManager>();
    CompletedOrder order;
    order.CollectionResponse = JsonSettings::Deserialize<CollectRewardResponse>(
        R"({"claimedReward":{"components":[{"type":"STICKERS_PACK","value":1,"modifier":3}]},"updatedUser":{"id":17,"profile":{"coins":777,"tokens":100},"misc":{},"gameSettings":{}}})");
    GameData::User()->gameSettings.emplace();
    const auto packLoads = [&] {
        std::size_t n = 0;
        for (const auto& r : server.Requests()) n += r.method == "GET" && r.target == "/rest/stickers/packs";
        return n;
    };
    const auto before = packLoads();
    for (const auto invoker : {std::optional<PurchaseInvoker>(PurchaseInvoker::STORE), std::optional<PurchaseInvoker>()}) {
        order.PurchaseInvoker = invoker;
        purchases->OnPurchaseCompleted(order);
        frames.Tick(3);
        EXPECT_FALSE(Find<RewardsWindow>());
        EXPECT_NE(Profile().coins.Value(), 777);
    }
    order.PurchaseInvoker = PurchaseInvoker::STICKERS;
    purchases->OnPurchaseCompleted(order);
    EXPECT_TRUE(Find<RewardsWindow>());
    EXPECT_EQ(Profile().coins.Value(), 777);
    TickUntil([&] { return packLoads() == before + 1 && !LoadingScreenManager::IsShown(); }, "the packs reloaded");
}

// Catches the remote name not followed, an event for "RANDOM", an unknown name that promotes nothing
// or no event, a rarity asked twice giving one sticker twice, and a promotion without candidates
// that opens anything.
TEST_F(StickersPacksTest, ThePromotionFollowsTheRemoteNameOrDrawsAtRandom) {
    OpenAlbum();
    SellInPhoneStore({"pack_2", "pack_3"});
    auto ads = Find<StickersPackAdsManager>();
    ads->adByPackId = {{2, {"STICKERS_AD_SMALL_PACK"}}, {3, {"STICKERS_AD_BIG_PACK"}}};
    auto& analytics = frames.engine().Service<platform::Analytics>();
    struct Case {
        const char* name;
        const char* remote;
        std::set<std::int64_t> promoted;
        bool event;
    };
    const Case cases[] = {
        {"random", "RANDOM", {2, 3}, false},
        {"a candidate's package", "pack_3", {3}, false},
        {"an unknown package", "pack_9", {2, 3}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetRemote("stickers_advertised_store_pack", c.remote);
        std::set<std::int64_t> seen;
        for (int k = 0; k < 20; ++k) {
            const auto events = analytics.events().size();
            const auto promotion = ads->GetPackToPromote();
            ASSERT_TRUE(promotion);
            seen.insert(promotion->pack.packId);
            EXPECT_EQ(analytics.events().size() > events, c.event);
        }
        EXPECT_EQ(seen, c.promoted);
    }
    for (int k = 0; k < 10; ++k) {
        const auto drawn = ads->GetRandomStickersByRarities({StickerRarity::GOLD, StickerRarity::GOLD, StickerRarity::EPIC});
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_EQ(drawn[0]->Rarity, StickerRarity::GOLD);
        EXPECT_EQ(drawn[1]->Rarity, StickerRarity::GOLD);
        EXPECT_NE(drawn[0], drawn[1]);
        EXPECT_EQ(drawn[2]->Data.stickerId, 5106);
    }
    // Four gold asked of a season with three: the fourth comes from the whole season.
    EXPECT_EQ(ads->GetRandomStickersByRarities(std::vector<StickerRarity>(4, StickerRarity::GOLD)).size(), 4u);

    ads->RequestAd();
    EXPECT_TRUE(Find<StickersAdWindow>());
    ads->adByPackId.clear();
    ads->RequestAd();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "Failed to find suitable pack to display"));
}

// Catches parts that do not start from the last one or stop alternating, a conversion that loses a
// part or puts the skin first, and a failed collection that makes the reward uncollectable.
TEST_F(StickersPacksTest, RewardPartsAlternateAndAFailedCollectionKeepsTheRewardCollectable) {
    const auto reward = JsonSettings::Deserialize<StickersRewardResponse>(
        R"({"coinsReward":12500,"redeemable":false,"rewardId":51,"rewardComponents":[{"componentRewardType":"BASE","coinsReward":10000},)"
        R"({"componentRewardType":"TIME_BONUS","coinsReward":2500,"skinId":5}]})");
    const auto converted = StickersRewardsController::ConvertToRewardType(reward);
    ASSERT_EQ(converted.components.size(), 3u);
    EXPECT_EQ(converted.components[0].type, RewardType::COINS);
    EXPECT_EQ(converted.components[0].value, 10000);
    EXPECT_EQ(converted.components[1].type, RewardType::COINS);
    EXPECT_EQ(converted.components[1].value, 2500);
    EXPECT_EQ(converted.components[2].type, RewardType::SKIN);
    EXPECT_EQ(converted.components[2].value, 5);

    server.On("GET", "/rest/stickers/seasons/5", Reply::Ok(Season5(JsonSettings::Serialize(reward))));
    OpenAlbum();
    auto ui = Find<StickersUIManager>();
    ui->SelectCollection(ui->SelectedSeason.Value()->Collections()[0]);
    auto panel = Find<StickersRewardsController>();
    const auto bonus = I18n::Get("EARLY_COMPLETION_BONUS"), base = I18n::Get("COMPLETION_REWARD");
    EXPECT_EQ(panel->rewardTitleText->text(), bonus);
    std::vector<std::string> titles{panel->rewardTitleText->text()};
    for (int k = 0; k < 200 && titles.size() < 4; ++k) {
        frames.Advance(0.1);
        if (panel->rewardTitleText->text() != titles.back()) titles.push_back(panel->rewardTitleText->text());
    }
    EXPECT_EQ(titles, (std::vector<std::string>{bonus, base, bonus, base}));

    auto redeemable = reward;
    redeemable.redeemable = true;
    server.On("GET", "/rest/stickers/seasons/5", Reply::Ok(Season5(JsonSettings::Serialize(redeemable))));
    server.On("POST", "/rest/stickers/rewards/51/collect", Reply::Status(500, "{}"));
    OpenAlbum();
    ui = Find<StickersUIManager>();
    ui->SelectCollection(ui->SelectedSeason.Value()->Collections()[0]);
    panel = Find<StickersRewardsController>();
    ASSERT_TRUE(panel->redeemButton->gameObject().activeSelf());
    EXPECT_EQ(panel->finalCoinsRewardText->text(), "<size=75%><sprite name=coin></size> 12,500");
    ASSERT_TRUE(Click(panel->redeemButton));
    TickUntil([&] { return static_cast<bool>(Find<ConnectionErrorWindow>()); }, "the critical error");
    EXPECT_TRUE(panel->Shown()->redeemable);
    EXPECT_TRUE(panel->redeemButton->gameObject().activeSelf());
    EXPECT_FALSE(Find<RewardsWindow>());
}

// Catches rows out of rarity order, percentages rounded to whole numbers or with a trailing zero, a
// store window for a missing pack that shows nothing, and a failed list that leaves the window open.
TEST_F(StickersPacksTest, ProbabilitiesListByRarityAndTheStoresWindowFallsBackOrCloses) {
    OpenAlbum();
    auto window = WindowsSpawner::OpenStickersProbabilities(8);
    ASSERT_TRUE(window);
    auto* probabilities = dynamic_cast<StickersProbabilityInfoWindow*>(window.get());
    ASSERT_TRUE(probabilities);
    EXPECT_TRUE(probabilities->loadingScreen->activeSelf());
    TickUntil([&] { return !probabilities->Rows().empty(); }, "the free pack's chances");
    std::vector<std::string> rows;
    for (const auto& row : probabilities->Rows()) rows.push_back(row->rarityText->text() + " " + row->percentageChanceText->text());
    auto named = [](const char* rarity, const char* chance) { return I18n::Get(std::string("STICKERS_RARITY_") + rarity) + " " + chance; };
    EXPECT_EQ(rows, (std::vector<std::string>{named("BRONZE", "70%"), named("SILVER", "20%"), named("GOLD", "9%"), named("EPIC", "1%")}));
    EXPECT_FALSE(probabilities->loadingScreen->activeSelf());
    EXPECT_EQ(StickersProbabilityView::PercentText(0.333), "33.3%");
    EXPECT_EQ(StickersProbabilityView::PercentText(0.125), "12.5%");

    server.On("GET", "/rest/stickers/packs", Reply::Status(500, "{}"));
    auto failing = WindowsSpawner::OpenStickersProbabilities(3);
    ASSERT_TRUE(failing);
    TickUntil([&] { return !static_cast<bool>(failing); }, "the window closed");
}

// Catches a 16:9 screen softened, and a wide or tall screen softened on the wrong edges.
TEST_F(StickersPacksTest, ThePostersMaskSoftensTheEdgesBeyondSixteenByNine) {
    auto o = platform::GameObject::Create("Poster");
    auto soft = o->AddComponent<StickersPosterSoftMask>();
    soft->mask = o->AddComponent<platform::RectMask2D>();
    soft->padding = 24;
    struct Case {
        float width, height;
        int softX, softY;
        platform::MaskPadding padding;
    };
    const Case cases[] = {{1920, 1080, 0, 0, {}}, {2400, 1080, 200, 0, {24, 0, 24, 0}}, {1536, 2048, 0, 200, {0, 24, 0, 24}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        soft->Apply(c.width, c.height);
        EXPECT_EQ(soft->mask->softnessX(), c.softX);
        EXPECT_EQ(soft->mask->softnessY(), c.softY);
        EXPECT_EQ(soft->mask->padding(), c.padding);
    }
}
