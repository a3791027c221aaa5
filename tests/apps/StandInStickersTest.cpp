// The stand-in server's sticker album, called in-process over loopback and read through the client's
// records: the season list by state, a season with the new player's found stickers (a complete
// collection's reward redeemable), the packs with the free pack's times, the found stickers kept in
// the players file across a restart, and a data file it refuses.
#include <gtest/gtest.h>

#include <fstream>

#include "apps/StandInSession.h"
#include "foundation/json/JsonSettings.h"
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
    static const game::StickersCollectionResponse* Collection(const game::StickersSeasonDetailsResponse& s, std::int64_t id) {
        for (const auto& c : s.collections)
            if (c.collectionId == id) return &c;
        return nullptr;
    }
};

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
