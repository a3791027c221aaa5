/*
 * Runs two daily features on the player's own records: a random reward drawn from a grid of nine,
 * and a ladder of daily rewards that grows with a streak. Both compare a stored day start with the
 * day start of now, so a new day needs no reset job. The random reward goes through fixed steps
 * within one day: draw, open, then optionally order the rest of the grid. Calls that change the
 * player check their conditions first and answer 400 when one fails. Crediting comes before the
 * player's JSON is made, so the answer shows the new balances.
 */
#include "apps/game-server/StandInEvents.h"

#include <algorithm>
#include <fstream>

#include "apps/game-server/StandInCalendars.h"
#include "apps/game-server/StandInServer.h"

namespace gameserver {

namespace {

// Rounds down to the start of the day, also for times before the epoch. The second modulo makes
// the remainder non-negative: for -1 it is one day less a millisecond, which gives minus one day
// instead of 0.
std::int64_t DayStart(std::int64_t millis) {
    return millis - ((millis % StandInEvents::kDayMillis) + StandInEvents::kDayMillis) % StandInEvents::kDayMillis;
}

EventReply Refuse(const std::string& message) {
    return {400, nlohmann::json{{"message", message}, {"hash", "stand-in"}}.dump()};
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw ServerSetupError("cannot read " + file.string());
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw ServerSetupError(file.string() + " is not a JSON object");
    return json;
}

// Parses the player's JSON so that it is nested as an object and not as a quoted string. Text that
// is not JSON makes the parse throw.
nlohmann::json Claim(const nlohmann::json& credited, const std::string& user) {
    return {{"claimedReward", credited}, {"updatedUser", nlohmann::json::parse(user)}, {"levelUpdate", nullptr}};
}

}  // namespace

nlohmann::json RandomRewardDayToJson(const StandInRandomRewardDay& day) {
    return {{"day", day.day}, {"drawnIndex", day.drawnIndex}, {"collected", day.collected},
            {"adReward", day.adReward}, {"orderId", day.orderId}};
}

// Anything but an object gives a fresh record, and absent fields take defaults. The default day -1
// is no multiple of a day, so it never equals a day start and reads as nothing drawn. A field
// present with the wrong type throws.
StandInRandomRewardDay RandomRewardDayFromJson(const nlohmann::json& json) {
    StandInRandomRewardDay day;
    if (!json.is_object()) return day;
    day.day = json.value("day", std::int64_t{-1});
    day.drawnIndex = json.value("drawnIndex", 0);
    day.collected = json.value("collected", false);
    day.adReward = json.value("adReward", false);
    day.orderId = json.value("orderId", std::string());
    return day;
}

nlohmann::json DailyLadderToJson(const StandInDailyLadder& ladder) {
    return {{"daysClaimed", ladder.daysClaimed}, {"lastClaimDay", ladder.lastClaimDay}};
}

StandInDailyLadder DailyLadderFromJson(const nlohmann::json& json) {
    StandInDailyLadder ladder;
    if (!json.is_object()) return ladder;
    ladder.daysClaimed = json.value("daysClaimed", 0);
    // As -1 is never a day start, a player without a stored claim starts at the first day of the
    // ladder.
    ladder.lastClaimDay = json.value("lastClaimDay", std::int64_t{-1});
    return ladder;
}

StandInEvents StandInEvents::FromDataDir(const std::filesystem::path& dataDir) {
    StandInEvents events;
    // Without a data folder both features stay empty; with one, both files must exist and parse.
    if (dataDir.empty()) return events;
    const auto randomFile = dataDir / "events" / "random_reward.json";
    const auto dailyFile = dataDir / "events" / "daily_rewards.json";
    const auto random = ReadJson(randomFile);
    const auto daily = ReadJson(dailyFile);
    try {
        events.productId_ = random.at("productId").get<std::int32_t>();
        for (const auto& grid : random.at("grids")) {
            auto rewards = grid.get<std::vector<nlohmann::json>>();
            // The fixed size is checked at load time, so an index drawn today still fits the grid
            // after a restart.
            if (rewards.size() != 9) throw ServerSetupError(randomFile.string() + ": a grid holds nine rewards");
            events.grids_.push_back(std::move(rewards));
        }
        events.ladder_ = daily.at("days").get<std::vector<nlohmann::json>>();
    } catch (const nlohmann::json::exception& error) {
        // One handler covers both files, and the exception does not tell which was being read, so
        // the message names both.
        throw ServerSetupError(randomFile.string() + " or " + dailyFile.string() + ": " + error.what());
    }
    if (events.grids_.empty() || events.ladder_.empty())
        throw ServerSetupError("the random reward needs a grid and the daily rewards a day");
    return events;
}

// The start is included and the end is not. The check for grids also protects Grid, which takes a
// remainder by their number.
bool StandInEvents::Runs(std::int64_t now) const {
    return eventStart && eventEnd && *eventStart <= now && now < *eventEnd && !grids_.empty();
}

// Grids take turns by day number: with 3 grids, day 20000 uses index 2 and day 20001 index 0. A
// negative remainder is shifted up by the number of grids. Callers must make sure that there is at
// least one grid.
const std::vector<nlohmann::json>& StandInEvents::Grid(std::int64_t day) const {
    const auto index = (day / kDayMillis) % static_cast<std::int64_t>(grids_.size());
    return grids_[static_cast<std::size_t>(index < 0 ? index + static_cast<std::int64_t>(grids_.size()) : index)];
}

// A record from another day counts as no draw, which is what lets the player draw again after
// midnight.
const StandInRandomRewardDay* StandInEvents::Today(const Player& player, std::int64_t now) const {
    return player.randomReward.day == DayStart(now) ? &player.randomReward : nullptr;
}

// Joins the components of the eight rewards that were not drawn into a single reward. The state
// call and the order both use it, so what is shown and what is ordered agree.
nlohmann::json StandInEvents::Remaining(const StandInRandomRewardDay& today) const {
    auto reward = nlohmann::json{{"components", nlohmann::json::array()}};
    const auto& grid = Grid(today.day);
    for (std::size_t i = 0; i < grid.size(); ++i)
        if (static_cast<std::int32_t>(i) != today.drawnIndex)
            for (const auto& component : grid[i].value("components", nlohmann::json::array()))
                reward["components"].push_back(component);
    return reward;
}

EventReply StandInEvents::RandomRewardState(const Player& player, std::int64_t now) const {
    nlohmann::json state = {{"isEventDay", Runs(now)}, {"dailyRewards", nlohmann::json::array()},
                            {"rewardCollected", false}, {"adReward", false},
                            {"rewardIapPackage", iapPackage ? iapPackage(productId_) : std::string()}};
    const auto* today = Runs(now) ? Today(player, now) : nullptr;
    // Before the draw, or while the event is not running, the answer carries the defaults and no
    // "drawnReward".
    if (!today) return {200, state.dump()};
    const auto& grid = Grid(today->day);
    const auto& drawn = grid[static_cast<std::size_t>(today->drawnIndex)];
    state["drawnReward"] = drawn;
    state["rewardCollected"] = today->collected;
    state["adReward"] = today->adReward;
    // The whole grid is revealed only once the reward is opened; until then the player sees just
    // the drawn one.
    if (today->collected) {
        state["dailyRewards"] = grid;
        state["baseReward"] = drawn;
    }
    if (!today->orderId.empty()) {
        // An order whose status cannot be found is reported as "EXPIRED".
        state["orderStatus"] = {{"id", today->orderId},
                                {"status", orderStatus ? orderStatus(player, today->orderId).value_or("EXPIRED") : "EXPIRED"}};
        state["orderReward"] = Remaining(*today);
    }
    return {200, state.dump()};
}

EventReply StandInEvents::DrawRandomReward(Player& player, std::int64_t now) {
    if (!Runs(now)) return Refuse("the random-reward event is not running");
    if (Today(player, now)) return Refuse("today's reward is drawn already");
    const auto& grid = Grid(DayStart(now));
    const auto count = static_cast<std::int32_t>(grid.size());
    const auto index = draw ? draw(count) : std::uniform_int_distribution<std::int32_t>(0, count - 1)(random_);
    // An index from the draw callback is checked before it is stored, because later calls use it
    // on the grid unchecked.
    if (index < 0 || index >= count) return Refuse("the draw fell outside the grid");
    // Replaces the whole record, which also clears the previous day's order id. Nothing is
    // credited until the reward is opened.
    player.randomReward = StandInRandomRewardDay{DayStart(now), index, false, false, {}};
    return {200, grid[static_cast<std::size_t>(index)].dump()};
}

EventReply StandInEvents::OpenRandomReward(Player& player, bool isAdReward, bool useAdCoupon, std::int64_t now) {
    if (!Runs(now)) return Refuse("the random-reward event is not running");
    if (!Today(player, now)) return Refuse("no reward is drawn today");
    if (player.randomReward.collected) return Refuse("today's reward is opened already");
    // The coupon is checked before anything changes. It counts only together with isAdReward;
    // useAdCoupon alone neither needs nor takes one.
    if (isAdReward && useAdCoupon && player.adCoupons <= 0) return Refuse("no advert coupon left");
    if (isAdReward && useAdCoupon) --player.adCoupons;
    auto& today = player.randomReward;
    // Marking the record as collected makes a second call on the same day fail the check above, so
    // the reward is credited once.
    today.collected = true;
    today.adReward = isAdReward;
    const auto& grid = Grid(today.day);
    const auto& drawn = grid[static_cast<std::size_t>(today.drawnIndex)];
    const auto credited = CreditRewardTimes(player, drawn, isAdReward ? 2 : 1);
    const nlohmann::json answer = {
        {"rewards", grid}, {"baseReward", drawn}, {"claimInfo", Claim(credited, userJson ? userJson(player) : "{}")}};
    return {200, answer.dump()};
}

EventReply StandInEvents::PlaceRemainingOrder(Player& player, std::int64_t now) {
    if (!Runs(now)) return Refuse("the random-reward event is not running");
    const auto* today = Today(player, now);
    if (!today || !today->collected) return Refuse("today's reward is not opened yet");
    if (!today->orderId.empty()) return Refuse("the remaining rewards were ordered already today");
    if (!placeOrder) return Refuse("the store sells no remaining rewards");
    auto reply = placeOrder(player, productId_, Remaining(*today));
    // A failed order is passed on and leaves orderId empty, so the player can try again the same
    // day.
    if (reply.status != 200) return reply;
    player.randomReward.orderId = nlohmann::json::parse(reply.body).value("id", std::string());
    return reply;
}

// Gives the ladder day that can be claimed now, counted from 1, or none if today is claimed or the
// ladder is empty. A claim yesterday continues the streak, and the last day repeats: on a ladder
// of 7, daysClaimed 3 gives 4 and 7 gives 7 again. A missed day starts over at 1.
std::optional<std::int32_t> StandInEvents::Claimable(const StandInDailyLadder& ladder, std::int64_t now) const {
    const auto today = DayStart(now);
    const auto last = static_cast<std::int32_t>(ladder_.size());
    if (ladder.lastClaimDay == today || last == 0) return std::nullopt;
    if (ladder.lastClaimDay == today - kDayMillis) return std::min(ladder.daysClaimed + 1, last);
    return 1;
}

EventReply StandInEvents::DailyRewards(const Player& player, std::int64_t now) const {
    // Without the ladder an empty one, which the client leaves alone (a refusal it would ask again).
    if (!dailyRewards || ladder_.empty()) return {200, R"({"daysClaimed":0,"dailyRewards":[]})"};
    const auto& ladder = player.dailyRewards;
    const auto today = DayStart(now);
    // The streak still stands if the last claim was today or yesterday. With 3 days claimed up to
    // yesterday the answer has daysClaimed 3 and claimableDayId 4; after a missed day it has 0 and
    // 1.
    const bool streak = ladder.lastClaimDay == today || ladder.lastClaimDay == today - kDayMillis;
    auto days = nlohmann::json::array();
    for (std::size_t i = 0; i < ladder_.size(); ++i) days.push_back({{"dayId", i + 1}, {"reward", ladder_[i]}});
    nlohmann::json answer = {{"daysClaimed", streak ? ladder.daysClaimed : 0}, {"dailyRewards", days}};
    // Once today is claimed, "claimableDayId" is left out of the answer.
    if (const auto claimable = Claimable(ladder, now)) answer["claimableDayId"] = *claimable;
    return {200, answer.dump()};
}

EventReply StandInEvents::ClaimDailyReward(Player& player, bool isAdReward, bool useAdCoupon, std::int64_t now) {
    if (!dailyRewards) return Refuse("there are no daily rewards");
    const auto claimable = Claimable(player.dailyRewards, now);
    if (!claimable) return Refuse("today's daily reward is claimed already");
    if (isAdReward && useAdCoupon && player.adCoupons <= 0) return Refuse("no advert coupon left");
    if (isAdReward && useAdCoupon) --player.adCoupons;
    // Stores the day just claimed, so the count never exceeds the ladder's length. Day ids start
    // at 1, hence the minus one in the lookup below.
    player.dailyRewards = StandInDailyLadder{*claimable, DayStart(now)};
    const auto credited =
        CreditRewardTimes(player, ladder_[static_cast<std::size_t>(*claimable - 1)], isAdReward ? 2 : 1);
    const nlohmann::json answer = {{"claimedDayId", *claimable},
                                   {"claimedRewards", Claim(credited, userJson ? userJson(player) : "{}")}};
    return {200, answer.dump()};
}

}  // namespace gameserver
