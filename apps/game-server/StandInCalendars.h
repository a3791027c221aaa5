// The stand-in server's event calendars, read from data/events/stand_in_calendars.json: each one
// begins a number of days before (or after) the server's UTC day at start and lists its days from its
// first up to today, never past its length. Today's door is collected free; a past day not collected
// is bought back for the calendar's price in tokens; an advert doubles the day's reward, and an
// advert replaced by a coupon spends one. Reaching a main reward's number of collected days adds that
// reward to the claim. A future, collected or unknown day, an unknown calendar, too few tokens or no
// coupon is a 400 with {"message", "hash"} that changes nothing, so nothing is granted twice. Each
// player's collected and bought days are kept in the players file. Not thread-safe: the server calls
// it under its lock.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace gameserver {

struct Player;

// A player's days of one calendar (milliseconds of each day's 00:00 UTC).
struct StandInCalendarDays {
    std::set<std::int64_t> collected;
    std::set<std::int64_t> purchased;
};
nlohmann::json CalendarDaysToJson(const std::map<std::string, StandInCalendarDays>& days);
std::map<std::string, StandInCalendarDays> CalendarDaysFromJson(const nlohmann::json& json);

// The reward's coins and tokens times the multiplier, credited to the player (a balance stops at the
// largest value); the answer is the reward as credited.
nlohmann::json CreditRewardTimes(Player& player, const nlohmann::json& reward, std::int64_t multiplier);

struct CalendarReply {
    int status = 200;
    std::string body;
};

class StandInCalendars {
public:
    struct Calendar {
        std::string eventName;
        std::int32_t daysCount = 0;
        // Days from the server's day at start to the first day (negative: it began earlier).
        std::int32_t startOffsetDays = 0;
        std::int64_t purchasePastDayRewardCost = 0;
        // The rewards of the days in order (JSON rewards); the list repeats when shorter.
        std::vector<nlohmann::json> dayRewards;
        // {"minimumRedeemedRewards", "reward"} by ascending requirement.
        std::vector<nlohmann::json> mainRewards;
    };

    // Throws ServerSetupError for a file that cannot be read or a calendar that does not fit.
    static StandInCalendars FromDataDir(const std::filesystem::path& dataDir, std::int64_t now);

    // GET "/rest/event-calendars" at time now (milliseconds since 1970-01-01 UTC).
    CalendarReply Calendars(const Player& player, std::int64_t now) const;
    // POST "/rest/event-calendars/{name}/days/{day}/collect".
    CalendarReply Collect(Player& player, const std::string& eventName, std::int64_t day, bool isAdReward,
                          bool useAdCoupon, std::int64_t now);

    // Set by the server: the player's JSON for answers.
    std::function<std::string(const Player&)> userJson;

    const std::vector<Calendar>& calendars() const { return calendars_; }

private:
    std::int64_t FirstDay(const Calendar& calendar) const;
    // The days listed today: from the first up to today, at most the calendar's length.
    std::vector<std::int64_t> ListedDays(const Calendar& calendar, std::int64_t now) const;
    nlohmann::json CalendarJson(const Player& player, const Calendar& calendar, std::int64_t now) const;

    std::int64_t originDay_ = 0;
    std::vector<Calendar> calendars_;
};

}  // namespace gameserver
