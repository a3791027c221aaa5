// The loot-box records and data sources against the test's own game server: when a box's time is
// met, what an opening writes to the owned counts and the player before its caller sees it, and the
// store state's whole replacement of the counts.
#include <gtest/gtest.h>

#include "foundation/GameData.h"
#include "foundation/json/JsonSettings.h"
#include "stickers/lootboxes/LootBoxDataSource.h"
#include "stickers/support/LootBoxFixture.h"
#include "store/state/LootBoxesInventoryDataSource.h"

using namespace game;
using stickerstest::LootBoxFixture;
using testsupport::Reply;

namespace {

class LootBoxModel : public LootBoxFixture {
protected:
    LootBoxesInventoryDataSource& Inventory() { return *LootBoxesInventoryDataSource::instance(); }
    std::vector<StoreStateUserLootBoxes> Published() {
        std::vector<StoreStateUserLootBoxes> last;
        auto subscription = Inventory().BoxesInventoryObservable().Subscribe(
            [&](const std::vector<StoreStateUserLootBoxes>& boxes) { last = boxes; });
        Inventory().RefreshBoxCount();
        subscription.Dispose();
        return last;
    }
};

}  // namespace

// Catches a spin box without a next time, or a store box without a product, that waits for ever, and
// a time in the future taken as met.
TEST_F(LootBoxModel, TheTimeRequirementIsMetAtOnceWithoutATimeAndNotBeforeOne) {
    const auto later = std::to_string(kNow + 60'000);
    struct Case {
        const char* what;
        std::string box;
        bool met;
    };
    const Case cases[] = {
        {"a store box without a product", Box(55, "BASIC_BOX", 0), true},
        {"a spin box without a next time", Box(1, "SPIN_BOX", 0), true},
        {"a spin box due later", Box(1, "SPIN_BOX", 0, ",\"nextBoxAvailableAt\":" + later), false},
        {"a store box whose product is due later",
         Box(55, "BASIC_BOX", 0, R"(,"storeProduct":{"id":7,"priceType":"COINS","priceValue":10,"nextPurchaseAvailableAt":)" + later + "}"),
         false},
        {"a store box whose spin-box time is later (not its own)", Box(55, "BASIC_BOX", 0, ",\"nextBoxAvailableAt\":" + later), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonSettings::Deserialize<LootBoxResponse>(c.box).TimeRequirementsMet(), c.met) << c.what;
    const auto advert = JsonSettings::Deserialize<LootBoxResponse>(
        Box(55, "BASIC_BOX", 0, R"(,"storeProduct":{"id":7,"priceType":"AD","priceValue":0})"));
    EXPECT_TRUE(advert.IsBoxForAd());
}

// Catches an opening that leaves the other boxes' counts, or the listed ones out of order (a listed
// entry for the opened box must win), a level update kept from an earlier answer when this one has
// none, and a caller that sees the answer before the counts and the level are written.
TEST_F(LootBoxModel, AnOpeningWritesItsBoxThenEachListedBoxAndTheLevelUpdateBeforeTheCaller) {
    Inventory().UpdateAllBoxesCount({{55, 2}, {9, 4}});
    struct Case {
        const char* what;
        std::string claimExtra;
        std::vector<StoreStateUserLootBoxes> counts;
        bool levelUp;
    };
    const Case cases[] = {
        {"no list", "", {{55, 1}, {9, 4}}, false},
        {"a list naming the opened box last",
         R"(,"levelUpdate":{"coins":1000,"tokens":0},"updatedUserLootBoxes":[{"boxId":9,"count":7},{"boxId":55,"count":6}])",
         {{55, 6}, {9, 7}},
         true},
        {"no level update after one", "", {{55, 1}, {9, 7}}, false},
    };
    for (const auto& c : cases) {
        server.On("POST", OpenPath(55), Reply::Ok(Opening(55, 1, c.claimExtra)));
        bool seen = false;
        std::vector<StoreStateUserLootBoxes> countsSeen;
        bool levelSeen = true;
        LootBoxDataSource::OpenBox(55).Subscribe([&](const LootBoxOpenBoxResponse&) {
            seen = true;
            countsSeen = Inventory().Boxes();
            levelSeen = GameData::User()->LastLevelUpReward.has_value();
        });
        TickUntil([&] { return seen; }, c.what);
        EXPECT_EQ(countsSeen, c.counts) << c.what;
        EXPECT_EQ(levelSeen, c.levelUp) << c.what;
    }
}

// Catches a store state that only adds to the counts, so a box opened elsewhere stays counted, and a
// stream that hands a new subscriber the counts before anything changed.
TEST_F(LootBoxModel, AStoreStateReplacesEveryCountAndTheStreamWaitsForAChange) {
    Inventory().UpdateAllBoxesCount({{3, 2}, {55, 1}});
    Inventory().UpdateBoxCount(9, 1);
    bool early = false;
    auto subscription = Inventory().BoxesInventoryObservable().Subscribe([&](const auto&) { early = true; });
    EXPECT_FALSE(early);
    subscription.Dispose();
    Inventory().UpdateAllBoxesCount({{55, 3}});
    EXPECT_EQ(Published(), (std::vector<StoreStateUserLootBoxes>{{55, 3}}));
}
