// The stand-in server's wheels of fortune: bronze (id 1), silver (2) and gold (3), each with 16 prizes
// (coins, or tokens as negative values) drawn by weights of our own, and a price in tokens. A paid
// spin takes the price; the bronze wheel gives a few free spins a day, 3 hours apart, and an advert
// spin once per 6 hours (times the club's wheel skill); the silver wheel one free spin a UTC day
// from level 100. Every spin credits its prize and experience (a level reached brings its prize,
// answered as levelReward) and answers the player with the wheel times. Every limit is checked where
// it grants: a refusal is a 400 with {"message", "hash"} that changes nothing, a free or advert spin
// refused for time also with "timeLeft" (ms). Not thread-safe: the server calls it under its lock.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

namespace gameserver {

struct Player;

struct WheelReply {
    int status = 200;
    std::string body;
};

class StandInWheel {
public:
    static constexpr std::int32_t kBronzeFreeSpinsADay = 3;
    static constexpr std::int64_t kBronzeFreeSpinWaitMillis = 3LL * 3600 * 1000;
    static constexpr std::int64_t kAdSpinIntervalMillis = 6LL * 3600 * 1000;
    static constexpr std::int32_t kSilverFreeSpinLevel = 100;
    // Experience a spin brings per token of the wheel's price.
    static constexpr double kPointsPerToken = 2500;

    // The calls under "/rest/wheel-of-fortune/wheels", each for the signed-in player at time now
    // (milliseconds since 1970-01-01 UTC).
    WheelReply Wheels(const Player& player, std::int64_t now) const;
    WheelReply Wheel(const Player& player, std::int64_t wheelId, std::int64_t now) const;
    WheelReply Spin(Player& player, std::int64_t wheelId, std::int64_t now);
    WheelReply FreeSpin(Player& player, std::int64_t wheelId, std::int64_t now);
    WheelReply AdSpin(Player& player, std::int64_t wheelId, std::int64_t now);

    // The bronze free spins left today (a new UTC day gives them all again).
    static std::int32_t BronzeFreeSpinsLeft(const Player& player, std::int64_t now);

    // Set by the server: the player's JSON for answers, and the club's multiplier of the advert
    // interval (1 outside a club).
    std::function<std::string(const Player&)> userJson;
    std::function<double(const Player&)> adIntervalMultiplier;

private:
    nlohmann::json WheelJson(const Player& player, std::int64_t wheelId, std::int64_t now) const;
    nlohmann::json WheelUser(const Player& player, std::int64_t wheelId, std::int64_t now) const;
    std::int64_t AdInterval(const Player& player) const;
    // Draws the prize, credits it and the experience, and answers the spin.
    WheelReply Grant(Player& player, std::int64_t wheelId, std::int64_t now);

    std::mt19937_64 random_{std::random_device{}()};
};

}  // namespace gameserver
