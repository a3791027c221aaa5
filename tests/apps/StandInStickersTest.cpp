// The stand-in server's sticker album, called in-process over loopback and read through the client's
// records: the season list by state, a season with the new player's found stickers (a complete
// collection's reward redeemable), the packs with the free pack's times, the found stickers kept in
// the players file across a restart, a data file it refuses, the free pack taken through the store
// and opened, duplicates paid, and rewards collected once.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "apps/StandInSession.h"
#include "foundation/json/JsonSettings.h"
#include "apps/game-server/StandInStickers.h"
#include "server/rest/StickersTutorialWS.h"
#include "server/rest/StickersWs.h"

namespace {

using game::JsonSettings;

class StandInStickersTest : public standin::StandInSessionTest {
protected:
    StandInStickersTest() { StartServer(Options()); }

    gameserver::ServerOptions Options() const {
        auto options = BaseOptions();
        options.slotIds = {3};
        options.storeDataDir = KV_DATA_DIR;
        return options;
    }
    template <class T>
    T Read(const std::string& path) {
        auto res = Get(path);
        EXPECT_TRUE(res);
        if (!res) return {};
        EXPECT_EQ(res->status, 200) << path << ": " << res->body;
        return JsonSettings::Deserialize<T>(res->body);
    }
    // A store order placed and completed as the client's purchase road does for coins and free products.
    httplib::Result Buy(std::int64_t product) {
        auto order = Post("/rest/store/orders", JsonSettings::Serialize(game::StoreOrderRequest{1, product}));
        if (!order || order->status != 200) return order;
        return Post("/rest/store/orders/" + JsonSettings::Deserialize<game::StoreOrderResponse>(order->body).id + "/complete");
    }
    static const game::StickersCollectionResponse* Collection(const game::StickersSeasonDetailsResponse& s, std::int64_t id) {
        for (const auto& c : s.collections)
            if (c.collectionId == id) return &c;
        return nullptr;
    }
};

void ExpectRefusal(const httplib::Result& res) {
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 400) << res->body;
    const auto body = JsonSettings::Parse(res->body);
    EXPECT_TRUE(body.contains("message") && body.contains("hash")) << res->body;
}

std::vector<std::int64_t> Ids(const std::vector<game::StickersSeasonResponse>& seasons) {
    std::vector<std::int64_t> ids;
    for (const auto& s : seasons) ids.push_back(s.id);
    return ids;
}

}  // namespace

// Catches a season listed under the wrong state, a season whose times do not hold "now" when active,
// and a path that answers without its trailing slash.
TEST_F(StandInStickersTest, TheSeasonListSortsTheSeasonsByState) {
    const auto seasons = Read<game::StickersSeasonsResponse>("/rest/stickers/seasons/");
    EXPECT_EQ(Ids(seasons.activeSeasons), (std::vector<std::int64_t>{5, 8}));
    EXPECT_EQ(Ids(seasons.completedSeasons), (std::vector<std::int64_t>{4}));
    EXPECT_EQ(Ids(seasons.incomingSeasons), (std::vector<std::int64_t>{6}));
    for (const auto& s : seasons.activeSeasons) {
        EXPECT_TRUE(s.active);
        EXPECT_LT(s.startTime, s.endTime);
    }
    EXPECT_FALSE(seasons.completedSeasons.front().active);
    EXPECT_EQ(Get("/rest/stickers/seasons")->status, 404);
}

// Catches a new player without the starter stickers, counts that do not match the stickers found, a
// complete collection whose reward cannot be collected, an incomplete one that can, an unknown season
// answered, and found stickers lost by a restart.
TEST_F(StandInStickersTest, ASeasonShowsTheStickersFoundAndACompleteCollectionsRewardIsRedeemable) {
    auto check = [&] {
        const auto season = Read<game::StickersSeasonDetailsResponse>("/rest/stickers/seasons/5");
        EXPECT_EQ(season.season.id, 5);
        const auto* ocean = Collection(season, 51);
        const auto* space = Collection(season, 53);
        ASSERT_TRUE(ocean && space);
        EXPECT_EQ(ocean->stickersCount, 6);
        EXPECT_EQ(ocean->foundStickers, 3);
        EXPECT_TRUE(ocean->stickers[0].found);
        EXPECT_FALSE(ocean->stickers[5].found);
        EXPECT_EQ(ocean->stickers[5].rarity, game::StickerRarity::EPIC);
        EXPECT_EQ(ocean->stickers[5].name, "Kraken");
        EXPECT_FALSE(ocean->collectionReward.redeemable);
        EXPECT_EQ(space->foundStickers, space->stickersCount);
        EXPECT_TRUE(space->collectionReward.redeemable);
        EXPECT_FALSE(season.seasonReward.redeemable);
    };
    check();
    EXPECT_EQ(Get("/rest/stickers/seasons/77")->status, 404);
    StartServer(Options());
    check();
}

// Catches a new player's free pack not due at once, a pack for sale without its store package or
// owned count, and probabilities lost on the way.
TEST_F(StandInStickersTest, ThePacksListTheFreePackDueNowAndThePacksForSale) {
    const auto packs = Read<game::StickersPackListResponse>("/rest/stickers/packs");
    EXPECT_EQ(packs.freePack.freePackAvailableAt, 0);
    EXPECT_TRUE(packs.freePack.freePackAvailable);
    EXPECT_TRUE(packs.freePack.freePackData.freePack);
    ASSERT_EQ(packs.purchasablePacks.size(), 2u);
    EXPECT_EQ(packs.purchasablePacks[0].packStoreName, "stickers_pack_small");
    EXPECT_EQ(packs.purchasablePacks[0].ownedPacks, 0);
    EXPECT_EQ(packs.purchasablePacks[0].product.priceType, game::StorePriceType::IAP);
    ASSERT_EQ(packs.purchasablePacks[0].probabilities.size(), 4u);
    EXPECT_DOUBLE_EQ(packs.purchasablePacks[0].probabilities[2].probability, 0.125);
}

// Catches a data file taken with a repeated sticker, which would make two stickers one.
TEST(StandInStickersData, ARepeatedStickerIdRefusesTheStart) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.path() / "stickers");
    std::ofstream(dir.path() / "stickers" / "stand_in_seasons.json")
        << R"({"seasons":[{"id":1,"state":"active","startDay":0,"endDay":1,"collections":[)"
           R"({"id":2,"stickers":[[3,"GOLD","a"]]},{"id":4,"stickers":[[3,"GOLD","b"]]}]}],)"
           R"("freePack":{"packId":1,"stickersInPack":1,"tier":0,"packStoreName":"p","probabilities":[]}})";
    EXPECT_THROW(gameserver::StandInStickers::FromDataDir(dir.path(), 0), gameserver::ServerSetupError);
}

// Catches a free pack that cannot be taken, one taken twice inside its wait, a free pack whose wait
// the pack list does not show, an opening that does not draw the pack's count, mark the stickers
// found or use the pack up, a pack opened that the player does not own, and an opening into a season
// that is not running.
TEST_F(StandInStickersTest, TheFreePackIsTakenOnceInItsWaitThenOpenedIntoTheRunningSeason) {
    ASSERT_EQ(Buy(900)->status, 200);
    ExpectRefusal(Buy(900));
    auto packs = Read<game::StickersPackListResponse>("/rest/stickers/packs");
    EXPECT_EQ(packs.freePack.freePackData.ownedPacks, 1);
    EXPECT_FALSE(packs.freePack.freePackAvailable);
    EXPECT_GT(packs.freePack.freePackAvailableAt, 0);
    EXPECT_FALSE(packs.freePack.freePackData.product.IsNextPurchaseAvailable());

    ExpectRefusal(Post("/rest/stickers/packs/1/open?seasonContextId=4"));
    auto res = Post("/rest/stickers/packs/1/open?seasonContextId=5");
    ASSERT_EQ(res->status, 200) << res->body;
    const auto opened = JsonSettings::Deserialize<game::StickersPackOpeningResponse>(res->body);
    ASSERT_EQ(opened.packOpeningResult.openedStickers.size(), 2u);
    EXPECT_EQ(opened.packs.freePack.freePackData.ownedPacks, 0);
    ASSERT_TRUE(opened.userProfileUpdate);
    std::set<std::int64_t> found;
    for (const auto& c : opened.season.collections)
        for (const auto& sticker : c.stickers)
            if (sticker.found) found.insert(sticker.stickerId);
    for (const auto& sticker : opened.packOpeningResult.openedStickers) EXPECT_TRUE(found.contains(sticker.stickerId()));
    ExpectRefusal(Post("/rest/stickers/packs/1/open?seasonContextId=5"));
    EXPECT_EQ(Post("/rest/stickers/packs/1/open?seasonContextId=x")->status, 400);
}

// Catches a collection reward paid twice, one paid before it is complete, a part or its skin left
// out, and a season reward that is not tied to its season.
TEST_F(StandInStickersTest, ACompleteCollectionsRewardIsCollectedOnceWithItsPartsAndSkin) {
    ExpectRefusal(Post("/rest/stickers/rewards/51/collect?seasonContextId=5"));
    ExpectRefusal(Post("/rest/stickers/rewards/53/collect?seasonContextId=4"));
    auto res = Post("/rest/stickers/rewards/53/collect?seasonContextId=5");
    ASSERT_EQ(res->status, 200) << res->body;
    const auto collected = JsonSettings::Deserialize<game::StickersCollectRewardResponse>(res->body);
    EXPECT_EQ(collected.userProfileUpdate.coins.Value(), 100000 + 40000 + 10000);
    const auto* space = Collection(collected.seasonUpdate, 53);
    ASSERT_TRUE(space);
    EXPECT_TRUE(space->collectionReward.redeemed);
    EXPECT_FALSE(space->collectionReward.redeemable);
    ASSERT_EQ(space->collectionReward.rewardComponents.size(), 2u);
    EXPECT_EQ(space->collectionReward.rewardComponents[1].componentRewardType, game::StickersRewardComponentType::TIME_BONUS);
    EXPECT_EQ(space->collectionReward.rewardComponents[1].skinId, 5);
    ExpectRefusal(Post("/rest/stickers/rewards/53/collect?seasonContextId=5"));
    EXPECT_EQ(server->FindPlayer("device-1")->rewardSkins, (std::set<std::int32_t>{5}));
    StartServer(Options());
    EXPECT_TRUE(Collection(Read<game::StickersSeasonDetailsResponse>("/rest/stickers/seasons/5"), 53)->collectionReward.redeemed);
}

// A data folder that is the shipped one but for a season of two stickers, whose pack for sale draws
// only gold and whose free pack only epic, a rarity the season lacks.
class StandInStickersDrawTest : public StandInStickersTest {
protected:
    StandInStickersDrawTest() {
        for (const auto& entry : std::filesystem::directory_iterator(KV_DATA_DIR))
            if (entry.path().filename() != "stickers") std::filesystem::create_directory_symlink(entry.path(), data.path() / entry.path().filename());
        std::filesystem::create_directories(data.path() / "stickers");
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(KV_DATA_DIR) / "stickers"))
            if (entry.path().filename() != "stand_in_seasons.json")
                std::filesystem::create_symlink(entry.path(), data.path() / "stickers" / entry.path().filename());
        std::ofstream(data.path() / "stickers" / "stand_in_seasons.json")
            << R"({"seasons":[{"id":1,"state":"active","startDay":-1,"endDay":9,"collections":[)"
               R"({"id":11,"stickers":[[101,"BRONZE","a"],[102,"GOLD","b"]]}]}],)"
               R"("duplicateCoins":{"GOLD":1500},)"
               R"("packs":[{"packId":2,"stickersInPack":3,"tier":1,"packStoreName":"stickers_pack_small","productId":903,)"
               R"("probabilities":[["GOLD",1]]}],)"
               R"("freePack":{"packId":1,"stickersInPack":2,"tier":0,"packStoreName":"stickers_pack_free","productId":900,)"
               R"("probabilities":[["EPIC",1]]}})";
        auto options = BaseOptions();
        options.slotIds = {3};
        options.storeDataDir = data.path();
        options.startingCoins = 1'000'000;
        // A new player: the one the shipped data made keeps its coins in the shared players file.
        StartServer(options, "device-2");
    }
    testsupport::TempDir data;
};

// Catches a duplicate that pays nothing or the wrong rarity's coins, coins that do not reach the
// balance, a pack bought for coins that does not add an owned pack, and a rarity the season lacks
// drawing nothing.
TEST_F(StandInStickersDrawTest, DuplicatesPayTheirRaritysCoinsAndAMissingRarityDrawsFromTheSeason) {
    ASSERT_EQ(Buy(903)->status, 200);
    auto res = Post("/rest/stickers/packs/2/open?seasonContextId=1");
    ASSERT_EQ(res->status, 200) << res->body;
    const auto opened = JsonSettings::Deserialize<game::StickersPackOpeningResponse>(res->body);
    ASSERT_EQ(opened.packOpeningResult.openedStickers.size(), 3u);
    std::vector<bool> duplicates;
    for (const auto& sticker : opened.packOpeningResult.openedStickers) {
        EXPECT_EQ(sticker.stickerId(), 102);
        duplicates.push_back(sticker.duplicate);
        EXPECT_EQ(sticker.duplicateCoinsReward, sticker.duplicate ? 1500 : 0);
    }
    EXPECT_EQ(duplicates, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(opened.packOpeningResult.duplicateCoinsReward, 3000);
    EXPECT_EQ(opened.userProfileUpdate->coins.Value(), 1'000'000 - 250'000 + 3000);

    ASSERT_EQ(Buy(900)->status, 200);
    res = Post("/rest/stickers/packs/1/open?seasonContextId=1");
    ASSERT_EQ(res->status, 200) << res->body;
    EXPECT_EQ(JsonSettings::Deserialize<game::StickersPackOpeningResponse>(res->body).packOpeningResult.openedStickers.size(), 2u);
}

// Catches a tutorial pack missing from the row or not first, its stickers kept out of the album, the
// reward granted twice or a repeated call drawing again, and the flag left set.
TEST_F(StandInStickersTest, TheStickersTutorialOpensItsPreparedPackAndPaysOnce) {
    const auto due = Read<game::StickersTutorialAvailableResponse>("/rest/stickers-tutorial");
    EXPECT_TRUE(due.tutorialAvailable);
    ASSERT_FALSE(due.packs.purchasablePacks.empty());
    EXPECT_EQ(due.packs.purchasablePacks.front().tier, 0);
    EXPECT_EQ(due.packs.purchasablePacks.front().ownedPacks, 1);
    const auto before = Read<game::StickersPackListResponse>("/rest/stickers/packs");
    auto first = Post("/rest/stickers-tutorial");
    ASSERT_EQ(first->status, 200) << first->body;
    const auto results = JsonSettings::Deserialize<game::StickersTutorialResultsResponse>(first->body);
    ASSERT_EQ(results.packOpeningResult.openedStickers.size(), 4u);
    std::set<std::int64_t> found;
    for (const auto& c : results.season.collections)
        for (const auto& sticker : c.stickers)
            if (sticker.found) found.insert(sticker.stickerId);
    for (const auto& sticker : results.packOpeningResult.openedStickers) EXPECT_TRUE(found.contains(sticker.stickerId()));
    ASSERT_TRUE(results.claimRewardResponse.HasClaimedReward());
    const auto coins = results.claimRewardResponse.updatedUser.profile->coins.Value();
    EXPECT_GE(coins, gameserver::StandInStickers::kTutorialRewardCoins);
    for (const auto& pack : results.packs.purchasablePacks)
        EXPECT_NE(pack.packId, due.packs.purchasablePacks.front().packId) << "the prepared pack stays in the row";
    auto again = Post("/rest/stickers-tutorial");
    ASSERT_EQ(again->status, 200);
    EXPECT_EQ(again->body, first->body) << "a repeated call drew or granted again";
    EXPECT_FALSE(Read<game::StickersTutorialAvailableResponse>("/rest/stickers-tutorial").tutorialAvailable);
    EXPECT_EQ(Read<game::StickersPackListResponse>("/rest/stickers/packs").purchasablePacks.size(),
              before.purchasablePacks.size()) << "the prepared pack went on sale";
}
