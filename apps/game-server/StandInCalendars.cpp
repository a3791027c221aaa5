/*
 * Derives calendar answers from a player's stored days and the time of the request, and claims
 * doors by changing the player passed in. Loading fixes the day from which calendars are counted;
 * listing and claiming then build the same list of days from it, so a door's position picks the
 * same reward in both. A claim checks first, then takes payment, marks the day, credits the
 * rewards and answers with the state after the change.
 */
#include "apps/game-server/StandInCalendars.h"

#include <algorithm>
#include <fstream>
#include <limits>

#include "apps/game-server/StandInServer.h"

namespace gameserver {

namespace {

constexpr std::int64_t kDayMillis = 24LL * 3600 * 1000;

// Rounds down to midnight UTC, also before 1970, where % gives a negative remainder: -1 becomes
// -kDayMillis, not 0.
std::int64_t DayStart(std::int64_t millis) { return millis - ((millis % kDayMillis) + kDayMillis) % kDayMillis; }

CalendarReply Refuse(const std::string& message) {
    return {400, nlohmann::json{{"message", message}, {"hash", "stand-in"}}.dump()};
}

// For a balance that is not negative: a negative amount counts as 0, and with 5 left below the
// limit, adding 9 adds 5.
void Add(std::int64_t& balance, std::int64_t amount) {
    balance += std::min(std::max<std::int64_t>(0, amount), std::numeric_limits<std::int64_t>::max() - balance);
}

}  // namespace

// Needs a multiplier of at least 1, as the overflow check divides by it. A component that is
// neither coins nor tokens changes no balance but is still listed with its scaled value.
nlohmann::json CreditRewardTimes(Player& player, const nlohmann::json& reward, std::int64_t multiplier) {
    auto credited = nlohmann::json{{"components", nlohmann::json::array()}};
    for (auto component : reward.value("components", nlohmann::json::array())) {
        const auto type = component.value("type", std::string());
        const auto value = std::max<std::int64_t>(0, component.value("value", std::int64_t{0}));
        // Checked by division because the product itself could overflow, which is undefined for
        // signed integers.
        const auto amount = value > std::numeric_limits<std::int64_t>::max() / multiplier
                                ? std::numeric_limits<std::int64_t>::max()
                                : value * multiplier;
        if (type == "COINS") {
            player.previousCoins = player.coins;
            Add(player.coins, amount);
        } else if (type == "TOKENS") {
            Add(player.tokens, amount);
        }
        // component is a copy, so the calendar's own reward keeps its unmultiplied value for the
        // next claim.
        component["value"] = amount;
        credited["components"].push_back(component);
    }
    return credited;
}

nlohmann::json CalendarDaysToJson(const std::map<std::string, StandInCalendarDays>& days) {
    auto json = nlohmann::json::object();
    for (const auto& [name, calendar] : days)
        json[name] = {{"collected", calendar.collected}, {"purchased", calendar.purchased}};
    return json;
}

// Anything but an object yields no calendars, and a missing list an empty set; a value of the
// wrong type throws a JSON exception to the caller.
std::map<std::string, StandInCalendarDays> CalendarDaysFromJson(const nlohmann::json& json) {
    std::map<std::string, StandInCalendarDays> days;
    if (!json.is_object()) return days;
    for (const auto& [name, calendar] : json.items()) {
        auto& kept = days[name];
        kept.collected = calendar.value("collected", std::set<std::int64_t>());
        kept.purchased = calendar.value("purchased", std::set<std::int64_t>());
    }
    return days;
}

StandInCalendars StandInCalendars::FromDataDir(const std::filesystem::path& dataDir, std::int64_t now) {
    const auto file = dataDir / "events" / "stand_in_calendars.json";
    std::ifstream in(file);
    if (!in) throw ServerSetupError("cannot read " + file.string());
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw ServerSetupError(file.string() + " is not a JSON object");
    StandInCalendars calendars;
    calendars.originDay_ = DayStart(now);
    try {
        std::set<std::string> names;
        for (const auto& entry : json.at("calendars")) {
            Calendar calendar;
            calendar.eventName = entry.at("eventName").get<std::string>();
            // Players' days are kept by calendar name, so two calendars of one name would share
            // their collected doors.
            if (calendar.eventName.empty() || !names.insert(calendar.eventName).second)
                throw ServerSetupError("the calendar '" + calendar.eventName + "' is unnamed or repeated");
            calendar.daysCount = entry.at("eventDaysCount").get<std::int32_t>();
            calendar.startOffsetDays = entry.at("startOffsetDays").get<std::int32_t>();
            calendar.purchasePastDayRewardCost = entry.at("purchasePastDayRewardCost").get<std::int64_t>();
            calendar.dayRewards = entry.at("dayRewards").get<std::vector<nlohmann::json>>();
            calendar.mainRewards = entry.at("lastDayRewards").get<std::vector<nlohmann::json>>();
            // The reward index is taken modulo the number of day rewards, so an empty list would
            // divide by zero; a negative price would add tokens.
            if (calendar.daysCount <= 0 || calendar.dayRewards.empty() || calendar.purchasePastDayRewardCost < 0)
                throw ServerSetupError("the calendar '" + calendar.eventName + "' has no days or a negative price");
            std::int32_t last = 0;
            for (const auto& main : calendar.mainRewards) {
                const auto required = main.at("minimumRedeemedRewards").get<std::int32_t>();
                // Equal requirements are allowed and both pay out: 3, 3, 7 loads, while 7, 3 is
                // rejected.
                if (required < last || required > calendar.daysCount)
                    throw ServerSetupError("the calendar '" + calendar.eventName + "' has its main rewards out of order");
                last = required;
            }
            calendars.calendars_.push_back(std::move(calendar));
        }
    } catch (const nlohmann::json::exception& error) {
        throw ServerSetupError(file.string() + ": " + error.what());
    }
    return calendars;
}

std::int64_t StandInCalendars::FirstDay(const Calendar& calendar) const {
    return originDay_ + calendar.startOffsetDays * kDayMillis;
}

std::vector<std::int64_t> StandInCalendars::ListedDays(const Calendar& calendar, std::int64_t now) const {
    std::vector<std::int64_t> days;
    const auto today = DayStart(now);
    // Days ascend without gaps, so position i is the calendar's day i. With an offset of -2 and a
    // length of 5, three days are listed on the loading day and all five from two days later;
    // before the first day the list is empty.
    for (std::int32_t i = 0; i < calendar.daysCount; ++i) {
        const auto day = FirstDay(calendar) + i * kDayMillis;
        if (day > today) break;
        days.push_back(day);
    }
    return days;
}

nlohmann::json StandInCalendars::CalendarJson(const Player& player, const Calendar& calendar, std::int64_t now) const {
    // The player is const and a listing must not create an entry, hence find; none has to outlive
    // mine, which may refer to it.
    const auto kept = player.eventCalendars.find(calendar.eventName);
    const StandInCalendarDays none;
    const auto& mine = kept == player.eventCalendars.end() ? none : kept->second;
    auto days = nlohmann::json::array();
    std::int32_t collected = 0;
    const auto listed = ListedDays(calendar, now);
    // Rewards repeat by position: with three of them, the fifth day (i = 4) shows the second.
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const auto day = listed[i];
        const bool isCollected = mine.collected.contains(day);
        collected += isCollected ? 1 : 0;
        days.push_back({{"day", day},
                        {"reward", calendar.dayRewards[i % calendar.dayRewards.size()]},
                        {"isDoubledForAd", false},
                        {"isCollected", isCollected},
                        {"isPurchased", mine.purchased.contains(day)},
                        {"isPossibleToCollect", !isCollected && day == DayStart(now)}});
    }
    return {{"eventName", calendar.eventName},
            {"eventDaysCount", calendar.daysCount},
            {"collectedDaysCount", collected},
            {"lastDayRewards", calendar.mainRewards},
            {"daysRewards", days},
            {"purchasePastDayRewardCost", calendar.purchasePastDayRewardCost}};
}

CalendarReply StandInCalendars::Calendars(const Player& player, std::int64_t now) const {
    auto answer = nlohmann::json::array();
    for (const auto& calendar : calendars_)
        if (FirstDay(calendar) <= DayStart(now)) answer.push_back(CalendarJson(player, calendar, now));
    return {200, answer.dump()};
}

CalendarReply StandInCalendars::Collect(Player& player, const std::string& eventName, std::int64_t day,
                                        bool isAdReward, bool useAdCoupon, std::int64_t now) {
    const auto calendar = std::find_if(calendars_.begin(), calendars_.end(),
                                       [&](const Calendar& c) { return c.eventName == eventName; });
    if (calendar == calendars_.end()) return Refuse("there is no calendar '" + eventName + "'");
    // The day must equal a listed midnight exactly, so a time later within that day is refused
    // too.
    const auto listed = ListedDays(*calendar, now);
    const auto at = std::find(listed.begin(), listed.end(), day);
    if (at == listed.end())
        return Refuse(day > DayStart(now) ? "that day has not come yet" : "the calendar has no such day");
    auto& mine = player.eventCalendars[eventName];
    if (mine.collected.contains(day)) return Refuse("that day is collected already");
    const bool past = day < DayStart(now);
    // The last refusals come before the first deduction, so a claim that lacks a coupon costs no
    // tokens.
    if (past && player.tokens < calendar->purchasePastDayRewardCost) return Refuse("not enough tokens to unlock the day");
    if (isAdReward && useAdCoupon && player.adCoupons <= 0) return Refuse("no advert coupon left");

    if (past) {
        player.tokens -= calendar->purchasePastDayRewardCost;
        mine.purchased.insert(day);
    }
    if (isAdReward && useAdCoupon) --player.adCoupons;
    mine.collected.insert(day);
    const auto index = static_cast<std::size_t>(at - listed.begin());
    auto claimed = CreditRewardTimes(player, calendar->dayRewards[index % calendar->dayRewards.size()], isAdReward ? 2 : 1);
    std::int32_t collected = 0;
    for (const auto listedDay : listed) collected += mine.collected.contains(listedDay) ? 1 : 0;
    for (const auto& main : calendar->mainRewards) {
        // Equality, not "at least", keeps a main reward from paying on later claims: a claim
        // raises the count by one, so a requirement of 3 pays on the third and is skipped on the
        // fourth. Adverts do not double it.
        if (main.at("minimumRedeemedRewards").get<std::int32_t>() != collected) continue;
        const auto reached = CreditRewardTimes(player, main.at("reward"), 1);
        for (const auto& component : reached.at("components")) claimed["components"].push_back(component);
    }
    // Built last, so that updatedUser and calendarData show the balances and the door after the
    // claim. userJson, when set, has to return valid JSON, or parse throws.
    nlohmann::json answer = {
        {"claimedReward",
         {{"claimedReward", claimed},
          {"updatedUser", nlohmann::json::parse(userJson ? userJson(player) : std::string("{}"))},
          {"levelUpdate", nullptr}}},
        {"day", day},
        {"eventName", eventName},
        {"calendarData", CalendarJson(player, *calendar, now)}};
    return {200, answer.dump()};
}

}  // namespace gameserver
