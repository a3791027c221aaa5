// The stand-in server's random-reward event and daily login rewards.
// Random reward (data/events/random_reward.json): while the event runs (the start-up information's
// dates), each UTC day a grid of nine rewards (the file's grids in turn, by day); the player draws
// one for free (the server picks the tile), opens it (credited once, doubled for an advert, an
// advert replaced by a coupon spending one) and may then buy the other eight at once: an order of
// the store's order book under the catalogue's "randomReward" package, granted once by its
// completion with the receipt. The grid's rewards are told only once the drawn one is opened.
// Daily rewards (data/events/daily_rewards.json): a ladder of seven days, the last repeating; one
// claim a UTC day, the next day's rung the day after a claim, a missed day starting the ladder again
// at day 1 (our rule); an advert doubles the claim.
// A refusal is a 400 with {"message", "hash"} that changes nothing. Not thread-safe: the server
// calls it under its lock.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace gameserver {

struct Player;

// A player's day of the random-reward event.
struct StandInRandomRewardDay {
    // 00:00 UTC of the day (milliseconds since 1970-01-01); -1: never drawn.
    std::int64_t day = -1;
    std::int32_t drawnIndex = 0;
    bool collected = false;
    bool adReward = false;
    std::string orderId;
};
nlohmann::json RandomRewardDayToJson(const StandInRandomRewardDay& day);
StandInRandomRewardDay RandomRewardDayFromJson(const nlohmann::json& json);

// A player's ladder: the rung of the last claim and its day (00:00 UTC; -1: never claimed).
struct StandInDailyLadder {
    std::int32_t daysClaimed = 0;
    std::int64_t lastClaimDay = -1;
};
nlohmann::json DailyLadderToJson(const StandInDailyLadder& ladder);
StandInDailyLadder DailyLadderFromJson(const nlohmann::json& json);

struct EventReply {
    int status = 200;
    std::string body;
};

class StandInEvents {
public:
    static constexpr std::int64_t kDayMillis = 24LL * 3600 * 1000;
    static constexpr std::int32_t kEventDays = 7;

    // Reads both files from the data folder; an empty folder gives no grids and no ladder (every
    // call refused). Throws ServerSetupError for a file that cannot be read or does not fit.
    static StandInEvents FromDataDir(const std::filesystem::path& dataDir);

    // The event's dates, set by the server: none when it does not run.
    std::optional<std::int64_t> eventStart;
    std::optional<std::int64_t> eventEnd;
    // Off: the ladder is empty and a claim is refused.
    bool dailyRewards = true;
    // Set by the server: the player's JSON for answers; the store's order placement of the offer and
    // an order's status (none for an unknown order); the offer's in-app package.
    std::function<std::string(const Player&)> userJson;
    std::function<EventReply(Player&, std::int32_t productId, const nlohmann::json& reward)> placeOrder;
    std::function<std::optional<std::string>(const Player&, const std::string& orderId)> orderStatus;
    std::function<std::string(std::int32_t productId)> iapPackage;
    // Replaced by the tests: the drawn tile, in [0, count).
    std::function<std::int32_t(std::int32_t count)> draw;

    EventReply RandomRewardState(const Player& player, std::int64_t now) const;
    EventReply DrawRandomReward(Player& player, std::int64_t now);
    EventReply OpenRandomReward(Player& player, bool isAdReward, bool useAdCoupon, std::int64_t now);
    EventReply PlaceRemainingOrder(Player& player, std::int64_t now);

    EventReply DailyRewards(const Player& player, std::int64_t now) const;
    EventReply ClaimDailyReward(Player& player, bool isAdReward, bool useAdCoupon, std::int64_t now);

private:
    bool Runs(std::int64_t now) const;
    const std::vector<nlohmann::json>& Grid(std::int64_t day) const;
    // The player's day record when it is today's.
    const StandInRandomRewardDay* Today(const Player& player, std::int64_t now) const;
    nlohmann::json Remaining(const StandInRandomRewardDay& today) const;
    // The rung claimable today, none after today's claim.
    std::optional<std::int32_t> Claimable(const StandInDailyLadder& ladder, std::int64_t now) const;

    std::int32_t productId_ = 0;
    std::vector<std::vector<nlohmann::json>> grids_;
    std::vector<nlohmann::json> ladder_;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace gameserver
