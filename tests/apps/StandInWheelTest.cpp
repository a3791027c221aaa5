// The stand-in game server's wheels of fortune: over loopback, read back with the client's own
// records (the three wheels, a paid spin taking its price and crediting its prize, refusals that
// change nothing), and its time rules on a clock of the test's own (the bronze wheel's daily free
// spins 3 hours apart, the silver wheel's daily one from level 100, the advert spin's interval
// stretched by the club, a level reached).
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "apps/StandInSession.h"
#include "apps/game-server/StandInWheel.h"
#include "foundation/json/JsonSettings.h"
#include "server/rest/WheelOfFortuneWS.h"

namespace {

constexpr std::int64_t kHour = 3'600'000;
// 08:00 UTC.
constexpr std::int64_t kMorning = 1'800'000'000'000;
const std::string kWheels = "/rest/wheel-of-fortune/wheels";

class StandInWheels : public standin::StandInSessionTest {};

gameserver::StandInWheel Wheel(double clubMultiplier = 1) {
    gameserver::StandInWheel wheel;
    wheel.userJson = [](const gameserver::Player& p) { return nlohmann::json{{"id", p.id}}.dump(); };
    wheel.adIntervalMultiplier = [clubMultiplier](const gameserver::Player&) { return clubMultiplier; };
    return wheel;
}

// The status, and the refusal's time left (-1 without one).
std::pair<int, std::int64_t> Outcome(const gameserver::WheelReply& reply) {
    const auto body = nlohmann::json::parse(reply.body);
    return {reply.status, body.value("timeLeft", std::int64_t{-1})};
}

}  // namespace

// Catches wheels the client cannot read, a paid spin that does not take its price or credit its
// prize, a spin granted without the tokens, and a refusal that changes the balance.
TEST_F(StandInWheels, APaidSpinTakesThePriceCreditsThePrizeAndIsRefusedWithoutTokens) {
    auto options = BaseOptions();
    options.startingTokens = 4;
    StartServer(options);
    auto res = Get(kWheels);
    ASSERT_EQ(res->status, 200) << res->body;
    const auto wheels = game::JsonSettings::Deserialize<std::vector<game::WheelOfFortuneWheelResponse>>(res->body);
    ASSERT_EQ(wheels.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(wheels[i].id, static_cast<std::int64_t>(i) + 1);
        EXPECT_EQ(wheels[i].spinCostTokens, static_cast<std::int32_t>(i) + 1);
        ASSERT_EQ(wheels[i].prizes.size(), 16u);
        for (std::size_t k = 0; k < 16; ++k) EXPECT_EQ(wheels[i].prizes[k].id, static_cast<std::int64_t>(k) + 1);
    }
    EXPECT_EQ(wheels[0].wheelUser.adSpinTimeLeft, std::optional<std::int64_t>(0)) << "a new player's advert spin";

    std::int64_t tokens = 4;
    while (tokens >= 3) {
        res = Post(kWheels + "/3/spin");
        ASSERT_EQ(res->status, 200) << res->body;
        const auto spin = game::JsonSettings::Deserialize<game::WheelOfFortuneSpinResult>(res->body);
        const auto& prize = wheels[2].prizes.at(static_cast<std::size_t>(spin.prize.id - 1));
        EXPECT_EQ(spin.prize.prizeValue, prize.prizeValue);
        tokens = tokens - 3 + (prize.prizeValue < 0 ? -prize.prizeValue : 0);
        EXPECT_EQ(spin.user.profile->tokens.Value(), tokens);
    }
    res = Post(kWheels + "/3/spin");
    EXPECT_EQ(res->status, 400);
    EXPECT_NE(res->body.find("not enough tokens"), std::string::npos) << res->body;
    EXPECT_EQ(Get(kWheels + "/3")->status, 200);
    EXPECT_EQ(Get(kWheels + "/9")->status, 404);
    EXPECT_EQ(Post(kWheels + "/9/spin")->status, 404);
    const auto player = server->FindPlayer("device-1");
    EXPECT_EQ(player->tokens, tokens) << "the refusal took nothing";
}

// Catches free and advert spins granted over loopback without their limits, a refusal for time
// without "timeLeft", and the gold wheel's free spin or the silver wheel's advert spin granted.
TEST_F(StandInWheels, FreeAndAdvertSpinsAreGrantedOnceAndThenRefusedWithTheTimeLeft) {
    StartServer(BaseOptions());
    auto res = Post(kWheels + "/1/freeSpin");
    ASSERT_EQ(res->status, 200) << res->body;
    const auto spin = game::JsonSettings::Deserialize<game::WheelOfFortuneSpinResult>(res->body);
    EXPECT_EQ(spin.wheelUser.freeSpinsLeft, 2);
    EXPECT_GT(spin.user.misc->freeBronzeWheelSpinTime.Value(), 0);
    res = Post(kWheels + "/1/freeSpin");
    EXPECT_EQ(res->status, 400);
    const auto left = nlohmann::json::parse(res->body).value("timeLeft", std::int64_t{-1});
    EXPECT_GT(left, 3 * kHour - 60'000);
    EXPECT_LE(left, 3 * kHour);
    EXPECT_EQ(Post(kWheels + "/1/adSpin")->status, 200);
    EXPECT_EQ(Outcome({400, Post(kWheels + "/1/adSpin")->body}).second > 6 * kHour - 60'000, true);
    for (const char* refused : {"/2/freeSpin", "/3/freeSpin", "/2/adSpin"}) {
        res = Post(kWheels + refused);
        EXPECT_EQ(res->status, 400) << refused;
        EXPECT_EQ(nlohmann::json::parse(res->body).contains("timeLeft"), false) << refused;
    }
}

// Catches a fourth bronze free spin in a day, two closer than 3 hours, spins not given back on the
// next UTC day, the silver spin twice a day or below level 100, the club's multiplier left out of
// the advert interval, and a level reached without its prize.
TEST(StandInWheelRules, FreeAndAdvertSpinsFollowTheirClocks) {
    auto wheel = Wheel(0.75);
    gameserver::Player p;
    p.tokens = 0;
    EXPECT_EQ(Outcome(wheel.FreeSpin(p, 1, kMorning)).first, 200);
    EXPECT_EQ(Outcome(wheel.FreeSpin(p, 1, kMorning + 3 * kHour - 1)), std::make_pair(400, std::int64_t{1}));
    EXPECT_EQ(Outcome(wheel.FreeSpin(p, 1, kMorning + 3 * kHour)).first, 200);
    EXPECT_EQ(Outcome(wheel.FreeSpin(p, 1, kMorning + 6 * kHour)).first, 200);
    EXPECT_EQ(Outcome(wheel.FreeSpin(p, 1, kMorning + 10 * kHour)), std::make_pair(400, 6 * kHour)) << "until midnight";
    EXPECT_EQ(gameserver::StandInWheel::BronzeFreeSpinsLeft(p, kMorning + 10 * kHour), 0);
    EXPECT_EQ(Outcome(wheel.FreeSpin(p, 1, kMorning + 16 * kHour)).first, 200) << "the next day";
    EXPECT_EQ(gameserver::StandInWheel::BronzeFreeSpinsLeft(p, kMorning + 16 * kHour), 2);

    p.level = 99;
    EXPECT_EQ(Outcome(wheel.FreeSpin(p, 2, kMorning)), std::make_pair(400, std::int64_t{-1}));
    p.level = 100;
    EXPECT_EQ(Outcome(wheel.FreeSpin(p, 2, kMorning)).first, 200);
    EXPECT_EQ(Outcome(wheel.FreeSpin(p, 2, kMorning + kHour)), std::make_pair(400, 15 * kHour));
    EXPECT_EQ(Outcome(wheel.FreeSpin(p, 2, kMorning + 16 * kHour)).first, 200);

    EXPECT_EQ(Outcome(wheel.AdSpin(p, 1, kMorning)).first, 200);
    EXPECT_EQ(Outcome(wheel.AdSpin(p, 1, kMorning + 16'200'000 - 1)), std::make_pair(400, std::int64_t{1}));
    EXPECT_EQ(Outcome(wheel.AdSpin(p, 1, kMorning + 16'200'000)).first, 200);

    gameserver::Player rising;
    rising.tokens = 1;
    rising.points = gameserver::RequiredPoints(1) - 1;
    const auto answer = nlohmann::json::parse(wheel.Spin(rising, 1, kMorning).body);
    EXPECT_EQ(rising.level, 2);
    EXPECT_EQ(answer.at("levelReward").at("coins").get<std::int64_t>(), gameserver::LevelPrizeCoins(2));
    EXPECT_EQ(rising.tokens, answer.at("prize").at("prizeValue").get<std::int64_t>() < 0
                                 ? -answer.at("prize").at("prizeValue").get<std::int64_t>()
                                 : 0);
}
