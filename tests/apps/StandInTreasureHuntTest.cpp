// The stand-in game server's treasure map: over loopback, read back with the client's own records
// (the rings and their chances, the compasses a spin spends, the reward credited and the tier raised,
// the jackpot sending the marker off the board, the refusal without compasses), the compass packs
// bought through the store's order road, and the free compass of every 20th paid slot spin.
#include <gtest/gtest.h>
#include <httplib.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "apps/StandInSession.h"
#include "apps/game-server/StandInTreasureHunt.h"
#include "foundation/json/JsonSettings.h"
#include "server/rest/TreasureHuntWS.h"

namespace {

using game::TreasureMapFieldType;

constexpr const char* kState = "/rest/treasure-map/state";
constexpr const char* kSpin = "/rest/treasure-map/spin";

class StandInTreasure : public standin::StandInSessionTest {
protected:
    game::TreasureMapStateResponse State() {
        auto res = Get(kState);
        EXPECT_EQ(res->status, 200) << res->body;
        return game::JsonSettings::Deserialize<game::TreasureMapStateResponse>(res->body);
    }
};

}  // namespace

// Catches a map the client cannot read or lay out (rings not of 16 and 8, chances not summing to 1),
// a spin that spends no compass, credits nothing or leaves the tier, and one granted without
// compasses.
TEST_F(StandInTreasure, ASpinSpendsACompassCreditsTheFieldAndRaisesItsTier) {
    auto options = BaseOptions();
    options.storeDataDir = KV_DATA_DIR;
    StartServer(options);
    const auto state = State();
    std::map<int, int> perLevel;
    std::map<int, double> chance;
    for (const auto& field : *state.fields) {
        ++perLevel[field.position.level];
        chance[field.position.level] += field.probability;
    }
    EXPECT_EQ(perLevel, (std::map<int, int>{{1, 16}, {2, 8}, {3, 1}}));
    for (const auto& [level, sum] : chance) EXPECT_NEAR(sum, 1.0, 1e-9) << level;
    EXPECT_EQ(state.fields->back().type, TreasureMapFieldType::JACKPOT);
    EXPECT_EQ(state.mapUser->compasses, 1) << "a new map's free compass";
    EXPECT_FALSE(state.mapUser->position);
    EXPECT_GT(state.mapUser->nextMapResetTime, 0);
    ASSERT_EQ(state.userProducts->size(), 4u);
    EXPECT_EQ(state.userProducts->front().priceType, game::StorePriceType::AD);

    auto res = Post(kSpin);
    ASSERT_EQ(res->status, 200) << res->body;
    const auto spin = game::JsonSettings::Deserialize<game::TreasureMapSpinResponse>(res->body);
    EXPECT_EQ(spin.mapUser.compasses, 0);
    const auto& hit = spin.nextTierField;
    ASSERT_TRUE(spin.claimedReward.HasClaimedReward());
    if (hit.type == TreasureMapFieldType::JACKPOT) {
        EXPECT_FALSE(spin.mapUser.position);
    } else {
        ASSERT_TRUE(spin.mapUser.position);
        EXPECT_EQ(*spin.mapUser.position, hit.position);
        EXPECT_EQ(hit.tier, 2);
    }
    const auto& component = spin.claimedReward.claimedReward->components.front();
    const auto& profile = *spin.claimedReward.updatedUser.profile;
    EXPECT_EQ(component.type == game::RewardType::TOKENS ? profile.tokens.Value() : profile.coins.Value() - 100000,
              component.value);

    res = Post(kSpin);
    EXPECT_EQ(res->status, 400) << res->body;
    EXPECT_EQ(State().mapUser->compasses, 0);
}

// Catches a pack bought through the store that adds no premium compasses, an advert compass taken
// twice within its hour, and a 20th paid spin that brings no free compass.
TEST_F(StandInTreasure, PacksAddPremiumCompassesTheAdvertWaitsAndPaidSpinsBringFreeOnes) {
    auto options = BaseOptions();
    options.storeDataDir = KV_DATA_DIR;
    StartServer(options);
    auto res = Post("/rest/store/orders", R"({"variantId":1001,"quantity":1})");
    ASSERT_EQ(res->status, 200) << res->body;
    const auto order = nlohmann::json::parse(res->body)["id"].get<std::string>();
    auto paid = client->Post("/sandbox-store/purchase", R"({"productId":"compass_pack_3"})", "application/json");
    ASSERT_EQ(paid->status, 200) << paid->body;
    const auto receipt = nlohmann::json::parse(paid->body);
    res = Post("/rest/store/orders/" + order + "/complete-iap",
               nlohmann::json{{"iapPackage", "compass_pack_3"},
                              {"transactionId", receipt["transactionId"]},
                              {"transactionToken", receipt["receipt"]},
                              {"price", 0.99}}
                   .dump());
    ASSERT_EQ(res->status, 200) << res->body;
    EXPECT_EQ(State().mapUser->compassesPremium, 3);

    ASSERT_EQ(Post("/rest/store/ad-products/1000/purchase?useAdCoupon=false")->status, 200);
    EXPECT_EQ(State().mapUser->compasses, 2);
    EXPECT_EQ(Post("/rest/store/ad-products/1000/purchase?useAdCoupon=false")->status, 400);
    EXPECT_TRUE(State().userProducts->front().nextPurchaseAvailableAt.has_value());

    gameserver::Player player;
    gameserver::StandInTreasureHunt hunt;
    int added = 0;
    for (int spin = 1; spin <= 40; ++spin) added += hunt.OnPaidSpin(player) ? (spin % 20 == 0 ? 1 : 100) : 0;
    EXPECT_EQ(added, 2);
    EXPECT_EQ(player.treasureMap.compasses, 2);
}

// Catches a draw that does not move on through the level changes (or stops on one), and a jackpot
// that leaves the marker on the board.
TEST_F(StandInTreasure, LevelChangesDrawAgainAndTheCentreSendsTheMarkerOff) {
    gameserver::StandInTreasureHunt hunt;
    hunt.userJson = [](const gameserver::Player& p) { return nlohmann::json{{"id", p.id}, {"profile", {{"coins", p.coins}}}}.dump(); };
    // Level 1's number 3 moves in; level 2's number 2 moves in again: the jackpot.
    std::vector<std::size_t> draws = {2, 1};
    hunt.draw = [&](const std::vector<double>&) {
        const auto next = draws.front();
        draws.erase(draws.begin());
        return next;
    };
    gameserver::Player player;
    player.treasureMap.compassesPremium = 1;
    player.treasureMap.resetAt = 1'900'000'000'000;
    const auto reply = hunt.Spin(player, 1'800'000'000'000);
    ASSERT_EQ(reply.status, 200) << reply.body;
    const auto spin = game::JsonSettings::Deserialize<game::TreasureMapSpinResponse>(reply.body);
    EXPECT_EQ(spin.nextTierField.type, TreasureMapFieldType::JACKPOT);
    EXPECT_FALSE(spin.mapUser.position);
    EXPECT_EQ(player.coins, 1'000'000);
    EXPECT_EQ(player.treasureMap.compassesPremium, 0);
    EXPECT_EQ(player.treasureMap.level, 0);
}
