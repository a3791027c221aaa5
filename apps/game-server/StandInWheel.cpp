/*
 * Runs the wheels from one fixed table: finds a wheel by id, decides whether a spin may happen,
 * and turns a weighted draw into a changed player and a JSON answer. Spin, FreeSpin and AdSpin
 * make their own checks, then take the price or stamp the time, and only then call Grant, which
 * checks no limit itself. WheelUser derives the waiting times from the same player fields those
 * methods write, both for the listings and for the answer to a spin. The limits are worked out
 * from stored times on each call, so no timer has to reset them.
 */
#include "apps/game-server/StandInWheel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "apps/game-server/StandInServer.h"

namespace gameserver {

namespace {

constexpr std::int64_t kDayMillis = 24LL * 3600 * 1000;

struct Prize {
    std::int64_t value;  // below 0: tokens
    std::int32_t weight;
};

// The position of a prize matters: its index plus one is the id sent in answers. The weights of
// each wheel add up to 991, so the last prize comes up once in 991 spins on average.
struct WheelData {
    std::int64_t id;
    const char* name;
    std::int32_t cost;
    Prize prizes[16];
};

// Our own tables: many small prizes, a few token prizes, one rare top prize per wheel.
const WheelData kWheels[] = {
    {1, "bronze", 1, {{2000, 120}, {5000, 100}, {-1, 60}, {10000, 80}, {3000, 110}, {25000, 40}, {-2, 30}, {7500, 90},
                      {4000, 100}, {50000, 15}, {-5, 10}, {15000, 60}, {6000, 90}, {100000, 5}, {8000, 80}, {250000, 1}}},
    {2, "silver", 2, {{10000, 120}, {25000, 100}, {-2, 60}, {50000, 80}, {15000, 110}, {100000, 40}, {-5, 30}, {35000, 90},
                      {20000, 100}, {250000, 15}, {-10, 10}, {75000, 60}, {30000, 90}, {500000, 5}, {40000, 80}, {1000000, 1}}},
    {3, "gold", 3, {{50000, 120}, {100000, 100}, {-5, 60}, {250000, 80}, {75000, 110}, {500000, 40}, {-10, 30}, {150000, 90},
                    {100000, 100}, {1000000, 15}, {-25, 10}, {400000, 60}, {125000, 90}, {2500000, 5}, {200000, 80}, {5000000, 1}}},
};

const WheelData* Find(std::int64_t id) {
    for (const auto& wheel : kWheels)
        if (wheel.id == id) return &wheel;
    return nullptr;
}

// The double remainder rounds down for times before 1970 too: -1 gives -86400000, where a plain
// remainder would give 0, the start of the following day.
std::int64_t DayStart(std::int64_t millis) { return millis - ((millis % kDayMillis) + kDayMillis) % kDayMillis; }

// timeLeft is left out where waiting alone would not help, such as too few tokens or too low a
// level.
WheelReply Refuse(const std::string& message, std::optional<std::int64_t> timeLeft = std::nullopt) {
    nlohmann::json body = {{"message", message}, {"hash", "stand-in"}};
    if (timeLeft) body["timeLeft"] = *timeLeft;
    return {400, body.dump()};
}

WheelReply NoWheel(std::int64_t id) {
    return {404, nlohmann::json{{"message", "there is no wheel " + std::to_string(id)}, {"hash", "stand-in"}}.dump()};
}

// A token prize keeps its minus sign beside the type: the bronze prize at index 10 goes out as id
// 11, prizeValue -5, TOKENS.
nlohmann::json PrizeJson(std::size_t index, std::int64_t value) {
    return {{"id", static_cast<std::int64_t>(index) + 1}, {"prizeValue", value}, {"prizeType", value < 0 ? "TOKENS" : "COINS"}};
}

}  // namespace

// The stored count holds only for the UTC day of the last free spin; on any other day it is
// ignored and the full number returned. The clamp keeps a stored count outside 0 to 3 from being
// passed on.
std::int32_t StandInWheel::BronzeFreeSpinsLeft(const Player& player, std::int64_t now) {
    if (DayStart(player.wheelBronzeFreeSpinTime) != DayStart(now)) return kBronzeFreeSpinsADay;
    return std::clamp(player.wheelBronzeFreeSpinsLeft, 0, kBronzeFreeSpinsADay);
}

// An unset callback, or a multiplier that is zero, negative or not finite, counts as 1. A
// multiplier of 0.5 gives 10800000 ms, three hours.
std::int64_t StandInWheel::AdInterval(const Player& player) const {
    double multiplier = adIntervalMultiplier ? adIntervalMultiplier(player) : 1.0;
    if (!std::isfinite(multiplier) || multiplier <= 0) multiplier = 1.0;
    return std::llrint(static_cast<double>(kAdSpinIntervalMillis) * multiplier);
}

nlohmann::json StandInWheel::WheelUser(const Player& player, std::int64_t wheelId, std::int64_t now) const {
    // Wheels without a free or advert spin keep these defaults, so null means "does not apply"
    // while 0 means "due now".
    nlohmann::json user = {{"freeSpinsLeft", 0}, {"freeSpinTimeLeft", nullptr}, {"adSpinTimeLeft", nullptr},
                           {"lastFreeSpinTime", nullptr}, {"lastAdSpinTime", nullptr}};
    if (wheelId == 1) {
        const auto left = BronzeFreeSpinsLeft(player, now);
        user["freeSpinsLeft"] = left;
        const bool today = DayStart(player.wheelBronzeFreeSpinTime) == DayStart(now);
        // Three cases: no free spin yet today, due at once; some left, the rest of the 3 hours;
        // none left, the time to midnight UTC. With a spin at 10:00 and two left, 11:30 gives
        // 5400000.
        user["freeSpinTimeLeft"] = !today ? std::int64_t{0}
                                   : left > 0 ? std::max<std::int64_t>(0, player.wheelBronzeFreeSpinTime + kBronzeFreeSpinWaitMillis - now)
                                              : DayStart(now) + kDayMillis - now;
        user["lastFreeSpinTime"] = player.wheelBronzeFreeSpinTime;
        user["adSpinTimeLeft"] = std::max<std::int64_t>(0, player.wheelAdSpinTime + AdInterval(player) - now);
        user["lastAdSpinTime"] = player.wheelAdSpinTime;
    } else if (wheelId == 2) {
        const bool due = player.level >= kSilverFreeSpinLevel && DayStart(player.wheelSilverFreeSpinTime) < DayStart(now);
        user["freeSpinsLeft"] = due ? 1 : 0;
        if (player.level >= kSilverFreeSpinLevel) user["freeSpinTimeLeft"] = due ? std::int64_t{0} : DayStart(now) + kDayMillis - now;
        user["lastFreeSpinTime"] = player.wheelSilverFreeSpinTime;
    }
    return user;
}

// The id must be in the table, as the lookup is used unchecked: Wheel tests it first and Wheels
// takes its ids from the table.
nlohmann::json StandInWheel::WheelJson(const Player& player, std::int64_t wheelId, std::int64_t now) const {
    const auto* wheel = Find(wheelId);
    nlohmann::json prizes = nlohmann::json::array();
    for (std::size_t i = 0; i < 16; ++i) prizes.push_back(PrizeJson(i, wheel->prizes[i].value));
    return {{"id", wheel->id},
            {"name", wheel->name},
            {"spinCostTokens", wheel->cost},
            {"wheelUser", WheelUser(player, wheelId, now)},
            {"prizes", prizes}};
}

WheelReply StandInWheel::Wheels(const Player& player, std::int64_t now) const {
    nlohmann::json answer = nlohmann::json::array();
    for (const auto& wheel : kWheels) answer.push_back(WheelJson(player, wheel.id, now));
    return {200, answer.dump()};
}

WheelReply StandInWheel::Wheel(const Player& player, std::int64_t wheelId, std::int64_t now) const {
    if (!Find(wheelId)) return NoWheel(wheelId);
    return {200, WheelJson(player, wheelId, now).dump()};
}

WheelReply StandInWheel::Spin(Player& player, std::int64_t wheelId, std::int64_t now) {
    const auto* wheel = Find(wheelId);
    if (!wheel) return NoWheel(wheelId);
    if (player.tokens < wheel->cost) return Refuse("not enough tokens for the " + std::string(wheel->name) + " wheel");
    // Taken before Grant, so that the player in the answer already shows the price paid and a
    // token prize is added to the reduced balance.
    player.tokens -= wheel->cost;
    return Grant(player, wheelId, now);
}

WheelReply StandInWheel::FreeSpin(Player& player, std::int64_t wheelId, std::int64_t now) {
    if (!Find(wheelId)) return NoWheel(wheelId);
    if (wheelId == 1) {
        // Read before the time is stamped below: once the time is today's, the stored count would
        // be taken as today's, even if it is left from an earlier day.
        const auto left = BronzeFreeSpinsLeft(player, now);
        const bool today = DayStart(player.wheelBronzeFreeSpinTime) == DayStart(now);
        if (left <= 0) return Refuse("no free spins left today", DayStart(now) + kDayMillis - now);
        // The wait applies within one UTC day only: after a spin at 23:00 the next is free at
        // midnight, not at 02:00.
        if (today && now < player.wheelBronzeFreeSpinTime + kBronzeFreeSpinWaitMillis)
            return Refuse("the next free spin is not due yet", player.wheelBronzeFreeSpinTime + kBronzeFreeSpinWaitMillis - now);
        player.wheelBronzeFreeSpinsLeft = left - 1;
        player.wheelBronzeFreeSpinTime = now;
        return Grant(player, wheelId, now);
    }
    if (wheelId == 2) {
        if (player.level < kSilverFreeSpinLevel)
            return Refuse("the silver wheel's free spin comes at level " + std::to_string(kSilverFreeSpinLevel));
        if (DayStart(player.wheelSilverFreeSpinTime) >= DayStart(now))
            return Refuse("the silver wheel's free spin is taken today", DayStart(now) + kDayMillis - now);
        player.wheelSilverFreeSpinTime = now;
        return Grant(player, wheelId, now);
    }
    return Refuse("the wheel " + std::to_string(wheelId) + " has no free spins");
}

WheelReply StandInWheel::AdSpin(Player& player, std::int64_t wheelId, std::int64_t now) {
    if (!Find(wheelId)) return NoWheel(wheelId);
    if (wheelId != 1) return Refuse("only the bronze wheel spins for an advert");
    // The interval is worked out anew on each call, so a changed multiplier also shifts a wait
    // already running.
    const auto due = player.wheelAdSpinTime + AdInterval(player);
    if (now < due) return Refuse("the advert spin is not due yet", due - now);
    player.wheelAdSpinTime = now;
    return Grant(player, wheelId, now);
}

// Callers must have found the wheel and stored the price or spin time beforehand, since the answer
// is built from the player's fields at the end.
WheelReply StandInWheel::Grant(Player& player, std::int64_t wheelId, std::int64_t now) {
    const auto* wheel = Find(wheelId);
    std::int64_t total = 0;
    for (const auto& prize : wheel->prizes) total += prize.weight;
    // The draw walks down the weights: on bronze, 150 is not below 120, so 30 remains, which is
    // below 100 and picks index 1, 5000 coins. The upper bound of total - 1 keeps the walk inside
    // the table: 990 ends at index 15.
    auto draw = std::uniform_int_distribution<std::int64_t>(0, total - 1)(random_);
    std::size_t index = 0;
    while (draw >= wheel->prizes[index].weight) draw -= wheel->prizes[index++].weight;
    const auto value = wheel->prizes[index].value;
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    if (value < 0)
        player.tokens += std::min(-value, kMax - player.tokens);
    else
        player.coins += std::min(value, kMax - player.coins);
    // Free and advert spins earn this too, as it follows the wheel's price and not what was paid:
    // 2500 on bronze, 7500 on gold.
    player.points += kPointsPerToken * wheel->cost;
    std::int64_t levelPrize = 0;
    bool levelled = false;
    // A loop, since one spin may pass several levels. Each step subtracts the need of the level
    // being left, then adds the prize of the level reached; surplus points carry over.
    while (player.points >= RequiredPoints(player.level)) {
        player.points -= RequiredPoints(player.level);
        ++player.level;
        levelPrize += LevelPrizeCoins(player.level);
        levelled = true;
    }
    player.coins += std::min(levelPrize, kMax - player.coins);
    ++player.wheelSpins;
    nlohmann::json answer = {{"wheelId", wheelId},
                             {"user", nlohmann::json::parse(userJson ? userJson(player) : std::string("{}"))},
                             {"prize", PrizeJson(index, value)},
                             {"wheelUser", WheelUser(player, wheelId, now)}};
    if (levelled) answer["levelReward"] = {{"coins", levelPrize}, {"tokens", 0}};
    return {200, answer.dump()};
}

}  // namespace gameserver
