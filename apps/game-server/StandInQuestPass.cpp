/*
 * Runs a season pass: spins complete quests, quests pay reputation points and coins, points raise
 * the level, and levels offer rewards to collect. Nothing runs on a timer. Requests that take the
 * time first call Refresh, which starts a due season or quest period, so later steps see current
 * quests. Rewards are paid through Claim, which ends in LevelUp; a reward is therefore marked as
 * taken before Claim runs. The state lives in the player's StandInPass, while the level list and
 * quest templates are shared by all players.
 */
#include "apps/game-server/StandInQuestPass.h"

#include "apps/game-server/StandInLootBoxes.h"

#include <algorithm>
#include <chrono>
#include <fstream>

#include "apps/game-server/StandInServer.h"

namespace gameserver {

namespace {

constexpr std::int64_t kDay = 24LL * 60 * 60 * 1000;
constexpr std::int64_t kSeasonDays = 20;
// The order sets priority: TrackedQuest goes through the periods in this order. The names must
// match those in kQuests, as NewQuests compares them.
constexpr const char* kPeriods[] = {"DAILY", "WEEKLY", "MONTHLY"};

// A quest as NewQuests deals it out. With onClassic set, the quest is bound to classicSlotId
// through its condition value; otherwise that value is 0.
struct QuestTemplate {
    const char* period;
    const char* type;
    bool premium;
    bool onClassic;
    std::int64_t required;
    std::int64_t rp;
    std::int64_t coins;
};
// Within a period, quests are dealt in this order, and TrackedQuest offers the first that fits.
// Changes reach a player when the period's quests are next replaced, since the numbers are copied
// into the pass.
constexpr QuestTemplate kQuests[] = {
    {"DAILY", "ANY_SLOT_SPIN", false, false, 10, 50, 1000},
    {"DAILY", "SLOT_SPIN", false, true, 20, 60, 2000},
    {"DAILY", "ANY_SLOT_SPIN", true, false, 30, 80, 3000},
    {"WEEKLY", "ANY_SLOT_SPIN", false, false, 100, 200, 10000},
    {"WEEKLY", "SLOT_SPIN", false, true, 150, 250, 15000},
    {"MONTHLY", "ANY_SLOT_SPIN", false, false, 500, 600, 50000},
};

QuestPassReply Refuse(int status, const std::string& message) {
    return {status, nlohmann::json{{"message", message}, {"hash", "stand-in"}}.dump()};
}

// Gives the UTC start of the day, week or month that holds now, in milliseconds. A name other than
// WEEKLY or MONTHLY gives the start of the day.
std::int64_t PeriodStart(const std::string& period, std::int64_t now) {
    using namespace std::chrono;
    // Unlike a plain cast, floor also rounds down for times before 1970.
    const sys_days day = floor<days>(sys_time<milliseconds>(milliseconds(now)));
    sys_days start = day;
    if (period == "WEEKLY") {
        // Weekday subtraction wraps around the week and gives 0 to 6 days, so Monday stays put,
        // Wednesday goes back 2 days and Sunday goes back 6.
        start = day - (weekday(day) - Monday);
    } else if (period == "MONTHLY") {
        const year_month_day date(day);
        start = sys_days(date.year() / date.month() / 1);
    }
    return duration_cast<milliseconds>(start.time_since_epoch()).count();
}

// Uses the same component form as the rewards in the level file, so Claim can pay both in one way.
nlohmann::json RewardOf(std::int64_t rp, std::int64_t coins) {
    return {{"components", nlohmann::json::array({{{"type", "QUEST_PASS_RP"}, {"value", rp}},
                                                  {{"type", "COINS"}, {"value", coins}}})}};
}

nlohmann::json QuestJson(const StandInQuest& quest) {
    return {{"id", quest.id},
            {"questName", quest.type},
            {"premium", quest.premium},
            {"questPeriodType", quest.period},
            {"condition", quest.type == "SLOT_SPIN" ? "EQUALS" : "NONE"},
            {"conditionValue", quest.conditionValue},
            {"points", quest.points},
            {"requiredPoints", quest.required},
            {"isCollected", quest.collected},
            {"rewardResponse", RewardOf(quest.rp, quest.coins)}};
}

// Decides whether a quest counts for this player. OnSpin, TakeQuest, TrackedQuest and StateJson
// all ask here, so spins made before the premium pass was bought add nothing to premium quests.
bool Open(const StandInPass& pass, const StandInQuest& quest) { return !quest.premium || pass.premium; }

}  // namespace

nlohmann::json PassToJson(const StandInPass& pass) {
    nlohmann::json quests = nlohmann::json::array();
    for (const auto& q : pass.quests)
        quests.push_back({{"id", q.id}, {"type", q.type}, {"period", q.period}, {"premium", q.premium},
                          {"conditionValue", q.conditionValue}, {"points", q.points}, {"required", q.required},
                          {"rp", q.rp}, {"coins", q.coins}, {"collected", q.collected}});
    nlohmann::json freeCollected = nlohmann::json::array(), premiumCollected = nlohmann::json::array();
    // The collected levels are stored as a plain list of numbers, and PassFromJson sets each
    // listed level to true again.
    for (const auto& [level, taken] : pass.freeCollected)
        if (taken) freeCollected.push_back(level);
    for (const auto& [level, taken] : pass.premiumCollected)
        if (taken) premiumCollected.push_back(level);
    return {{"season", pass.season},
            {"seasonEnd", pass.seasonEnd},
            {"premium", pass.premium},
            {"level", pass.level},
            {"rp", pass.rp},
            {"freeCollected", freeCollected},
            {"premiumCollected", premiumCollected},
            {"finalFreeStack", pass.finalFreeStack},
            {"finalPremiumStack", pass.finalPremiumStack},
            {"tutorialAvailable", pass.tutorialAvailable},
            {"canClaimDailyAdReward", pass.canClaimDailyAdReward},
            {"nextQuestId", pass.nextQuestId},
            {"periodStart", pass.periodStart},
            {"quests", quests}};
}

// Missing fields get defaults. Without a seasonEnd it is 0, which makes Refresh start a season.
// Levels, points and stacks cannot come out negative, but a value of the wrong type, such as text
// for rp, throws.
StandInPass PassFromJson(const nlohmann::json& json) {
    StandInPass pass;
    if (!json.is_object()) return pass;
    pass.season = json.value("season", std::int64_t{0});
    pass.seasonEnd = json.value("seasonEnd", std::int64_t{0});
    pass.premium = json.value("premium", false);
    pass.level = std::max(0, json.value("level", 0));
    pass.rp = std::max<std::int64_t>(0, json.value("rp", std::int64_t{0}));
    for (const auto& level : json.value("freeCollected", nlohmann::json::array())) pass.freeCollected[level.get<std::int32_t>()] = true;
    for (const auto& level : json.value("premiumCollected", nlohmann::json::array()))
        pass.premiumCollected[level.get<std::int32_t>()] = true;
    pass.finalFreeStack = std::max(0, json.value("finalFreeStack", 0));
    pass.finalPremiumStack = std::max(0, json.value("finalPremiumStack", 0));
    pass.tutorialAvailable = json.value("tutorialAvailable", true);
    pass.canClaimDailyAdReward = json.value("canClaimDailyAdReward", true);
    pass.nextQuestId = std::max<std::int64_t>(1, json.value("nextQuestId", std::int64_t{1}));
    // A period missing here counts as not started, so the next Refresh replaces that period's
    // quests, including those read below.
    pass.periodStart = json.value("periodStart", std::map<std::string, std::int64_t>{});
    // A required count below 1 is raised to 1, since a quest that needs 0 would be complete
    // without a spin.
    for (const auto& q : json.value("quests", nlohmann::json::array()))
        pass.quests.push_back({q.value("id", std::int64_t{0}), q.value("type", std::string("ANY_SLOT_SPIN")),
                               q.value("period", std::string("DAILY")), q.value("premium", false),
                               q.value("conditionValue", std::int64_t{0}), q.value("points", std::int64_t{0}),
                               std::max<std::int64_t>(1, q.value("required", std::int64_t{1})),
                               q.value("rp", std::int64_t{0}), q.value("coins", std::int64_t{0}),
                               q.value("collected", false)});
    return pass;
}

// The position in the file is the level number: the first entry is level 1 and sits at index 0. An
// empty list is refused, so a pass read here has a final level.
StandInQuestPass StandInQuestPass::FromDataDir(const std::filesystem::path& dataDir) {
    const auto file = dataDir / "questpass" / "levels.json";
    std::ifstream in(file);
    if (!in) throw ServerSetupError("cannot read " + file.string());
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("levels") || !json["levels"].is_array() ||
        json["levels"].empty())
        throw ServerSetupError(file.string() + " lists no levels");
    StandInQuestPass pass;
    try {
        for (const auto& level : json["levels"]) {
            Level read;
            read.requiredRp = level.at("requiredRp").get<std::int64_t>();
            // LevelUp subtracts this amount until the points run out. With 0 at the final level
            // its loop would never end.
            if (read.requiredRp <= 0) throw ServerSetupError(file.string() + ": a level needs a required amount above 0");
            read.levelUpTokensPrice = level.value("levelUpTokensPrice", 0);
            // A missing reward stays null. LevelJson never reports a null reward as available, so
            // it cannot be collected.
            read.freeReward = level.value("freeReward", nlohmann::json());
            read.premiumReward = level.value("premiumReward", nlohmann::json());
            pass.levels_.push_back(std::move(read));
        }
    } catch (const nlohmann::json::exception& e) {
        throw ServerSetupError(file.string() + " is not valid: " + e.what());
    }
    return pass;
}

// Replaces the quests of one period and leaves the others alone. Completed quests that were not
// collected are lost with the rest. New ones get the next ids, so a request with the id of a
// replaced quest does not hit its successor.
void StandInQuestPass::NewQuests(StandInPass& pass, const std::string& period) const {
    std::erase_if(pass.quests, [&](const StandInQuest& q) { return q.period == period; });
    for (const auto& t : kQuests)
        if (period == t.period)
            pass.quests.push_back({pass.nextQuestId++, t.type, t.period, t.premium, t.onClassic ? classicSlotId : 0, 0,
                                   t.required, t.rp, t.coins, false});
}

// Brings the pass up to date and may be called any number of times: within the same season and
// periods it changes nothing but levels that are due. The season comes first, because a new one
// empties periodStart and so makes the loop below deal all quests anew.
void StandInQuestPass::Refresh(StandInPass& pass, std::int64_t now) const {
    if (pass.seasonEnd == 0 || now >= pass.seasonEnd) {
        // A new season starts afresh; the first one keeps what came before it (a pass bought first).
        StandInPass fresh;
        if (pass.seasonEnd == 0) {
            fresh.premium = pass.premium;
            fresh.rp = pass.rp;
        }
        // The number grows by one however long the player was away, so it counts the player's own
        // seasons and not calendar ones.
        fresh.season = pass.season + 1;
        // A new player is due for the tour unless made past the tutorials.
        fresh.tutorialAvailable = pass.tutorialAvailable;
        pass = fresh;
        // Counts from 00:00 of the starting day, so a season begun at 15:00 ends 19 days and 9
        // hours later, at midnight.
        pass.seasonEnd = PeriodStart("DAILY", now) + kSeasonDays * kDay;
    }
    for (const char* period : kPeriods) {
        const auto start = PeriodStart(period, now);
        auto known = pass.periodStart.find(period);
        // Compares for equality, so whatever change of the period's start there is, the quests are
        // replaced once and then kept until the next change.
        if (known != pass.periodStart.end() && known->second == start) continue;
        pass.periodStart[period] = start;
        NewQuests(pass, period);
        // The advert doubling comes back with the new day. Resetting the daily quests through
        // ResetQuests does not bring it back.
        if (std::string(period) == "DAILY") pass.canClaimDailyAdReward = true;
    }
    // Points kept from before the first season may already be enough for a level.
    LevelUp(pass);
}

// Spends points on levels until they no longer suffice; rp is what remains towards the next one.
// With levels needing 100 and 200 points, 650 points at level 0 leave level 2, stacks of 2 and 150
// points: 100 and 200 for the levels, then 200 for one repetition.
void StandInQuestPass::LevelUp(StandInPass& pass) const {
    const auto count = static_cast<std::int32_t>(levels_.size());
    if (count == 0) return;
    while (true) {
        if (pass.level < count) {
            // The current level is also the index of the next one, as level 1 sits at index 0.
            const auto required = levels_[static_cast<std::size_t>(pass.level)].requiredRp;
            if (pass.rp < required) return;
            pass.rp -= required;
            ++pass.level;
            // Reaching the final level makes its reward wait once. Both stacks grow whether or not
            // the pass is premium, so a premium pass bought later still finds its share.
            if (pass.level == count) pass.finalFreeStack = pass.finalPremiumStack = 1;
        } else {
            // Past the end, the final level repeats at its own price, and each repetition adds one
            // reward to both stacks.
            const auto required = levels_.back().requiredRp;
            if (pass.rp < required) return;
            pass.rp -= required;
            ++pass.finalFreeStack;
            ++pass.finalPremiumStack;
        }
    }
}

// Describes one level, which must lie between 1 and the number of levels, as the index is not
// checked. The premium reward is reported as available without regard to whether the player owns
// the premium pass; callers check that themselves.
nlohmann::json StandInQuestPass::LevelJson(const StandInPass& pass, std::int32_t level) const {
    const auto& data = levels_[static_cast<std::size_t>(level - 1)];
    const bool final = level == static_cast<std::int32_t>(levels_.size());
    const bool reached = pass.level >= level;
    auto reward = [&](const nlohmann::json& content, bool collected, std::int32_t stack) {
        // The final level goes by its stack and can be collected again and again, while the other
        // levels go by a mark set once.
        const bool available = content.is_object() && (final ? stack > 0 : reached && !collected);
        return nlohmann::json{{"isAvailable", available},
                              {"isCollected", final ? reached && stack == 0 : collected},
                              {"reward", content}};
    };
    // The presence of the key counts, not its value, so an entry may be added only when the reward
    // is taken.
    const auto freeTaken = pass.freeCollected.count(level) > 0, premiumTaken = pass.premiumCollected.count(level) > 0;
    nlohmann::json out = {{"seasonLevel", level},
                          {"levelUpTokensPrice", data.levelUpTokensPrice},
                          {"requiredRp", data.requiredRp},
                          {"freeReward", reward(data.freeReward, freeTaken, pass.finalFreeStack)},
                          {"premiumReward", reward(data.premiumReward, premiumTaken, pass.finalPremiumStack)}};
    if (final) {
        out["stackedFreeRewardsToCollect"] = pass.finalFreeStack;
        out["stackedPremiumRewardsToCollect"] = pass.finalPremiumStack;
    }
    return out;
}

nlohmann::json StandInQuestPass::LevelsJson(const StandInPass& pass) const {
    nlohmann::json out = nlohmann::json::array();
    for (std::int32_t level = 1; level <= static_cast<std::int32_t>(levels_.size()); ++level)
        out.push_back(LevelJson(pass, level));
    return out;
}

nlohmann::json StandInQuestPass::PassUserJson(const Player& player) const {
    const auto& pass = player.questPass;
    return {{"id", player.id},
            {"userId", player.id},
            {"isPremium", pass.premium},
            {"reputationLevel", pass.level},
            {"reputationPoints", pass.rp},
            {"canClaimDailyAdReward", pass.canClaimDailyAdReward}};
}

// Expects a refreshed pass. The two availability flags take the premium pass into account, so a
// player without it gets no hint of rewards that a claim would refuse.
nlohmann::json StandInQuestPass::StateJson(const StandInPass& pass) const {
    const auto levels = LevelsJson(pass);
    bool levelReward = false;
    for (const auto& level : levels)
        levelReward = levelReward || level["freeReward"]["isAvailable"].get<bool>() ||
                      (pass.premium && level["premiumReward"]["isAvailable"].get<bool>());
    nlohmann::json quests = nlohmann::json::array();
    bool questReward = false;
    for (const auto& quest : pass.quests) {
        quests.push_back(QuestJson(quest));
        questReward = questReward || (!quest.collected && quest.points >= quest.required && Open(pass, quest));
    }
    nlohmann::json resets = nlohmann::json::array();
    for (const char* period : kPeriods) {
        const std::string name = period;
        // These prices are the ones ResetQuests charges. They are written out in both places and
        // must be changed together.
        resets.push_back({{"periodType", name},
                          {"cost", name == "DAILY" ? 10 : name == "WEEKLY" ? 20 : 40},
                          {"isAdResetAvailable", name == "DAILY"}});
    }
    return {{"season", {{"season", pass.season}, {"endTime", pass.seasonEnd}}},
            {"seasonLevels", levels},
            {"levelRewardAvailable", levelReward},
            {"questRewardAvailable", questReward},
            {"premiumOrderId", nullptr},
            {"questResetPrices", resets},
            {"quests", quests},
            {"tutorialAvailable", pass.tutorialAvailable}};
}

// Credits a reward and builds the common part of the answer. The caller must have checked the
// right to it and marked it as taken, since nothing here stops a second payment. Negative values
// count as 0, coins and tokens stop at the largest value, and unknown component types are passed
// over.
nlohmann::json StandInQuestPass::Claim(Player& player, const nlohmann::json& reward) const {
    bool boxes = false;
    for (const auto& component : reward.value("components", nlohmann::json::array())) {
        const auto type = component.value("type", std::string());
        const auto value = std::max<std::int64_t>(0, component.value("value", std::int64_t{0}));
        if (type == "COINS") {
            player.previousCoins = player.coins;
            player.coins += std::min(value, std::numeric_limits<std::int64_t>::max() - player.coins);
        } else if (type == "TOKENS") {
            player.tokens += std::min(value, std::numeric_limits<std::int64_t>::max() - player.tokens);
        } else if (type == "QUEST_PASS_RP") {
            player.questPass.rp += value;
        } else if (type == "LOOT_BOX" && component.contains("modifier") && component["modifier"].is_number_integer()) {
            // A count already at its ceiling stays there.
            (void)AddLootBoxes(player, component["modifier"].get<std::int64_t>(), value);
            boxes = true;
        }
    }
    // Runs after all components, so the points are turned into levels once and the answer below
    // shows the new level.
    LevelUp(player.questPass);
    return {{"claimedReward", reward},
            {"updatedUser", nlohmann::json::parse(userJson(player))},
            {"levelUpdate", nullptr},
            {"updatedQuestPassUser", PassUserJson(player)},
            {"updatedUserLootBoxes", boxes ? UserLootBoxesJson(player) : nlohmann::json()}};
}

QuestPassReply StandInQuestPass::State(Player& player, std::int64_t now) {
    Refresh(player.questPass, now);
    auto state = StateJson(player.questPass);
    state["user"] = PassUserJson(player);
    return {200, state.dump()};
}

// Pays one reward of one level. A level outside the list is a 404, a reward that cannot be had now
// a 400, and neither pays anything.
QuestPassReply StandInQuestPass::CollectLevelReward(Player& player, std::int64_t level, bool premium, std::int64_t now) {
    auto& pass = player.questPass;
    Refresh(pass, now);
    const auto count = static_cast<std::int64_t>(levels_.size());
    if (level < 1 || level > count) return Refuse(404, "there is no level " + std::to_string(level));
    // Needed here because LevelJson ignores the premium pass when it reports a reward as
    // available.
    if (premium && !pass.premium) return Refuse(400, "the premium rewards need the premium pass");
    const auto at = static_cast<std::int32_t>(level);
    const auto& data = levels_[static_cast<std::size_t>(at - 1)];
    const auto& content = premium ? data.premiumReward : data.freeReward;
    if (!LevelJson(pass, at)[premium ? "premiumReward" : "freeReward"]["isAvailable"].get<bool>())
        return Refuse(400, "the reward of level " + std::to_string(level) + " is not available");
    // A copy, because the final level multiplies the values and the level list serves all players.
    nlohmann::json reward = content;
    if (level == count) {
        // The final level pays every repetition waiting.
        auto& stack = premium ? pass.finalPremiumStack : pass.finalFreeStack;
        // With 3 repetitions waiting, a component of 500 pays 1500.
        for (auto& component : reward["components"]) component["value"] = component.value("value", std::int64_t{0}) * stack;
        // Must be cleared before Claim: points in the reward may complete further repetitions
        // there, and clearing afterwards would lose them.
        stack = 0;
    } else {
        (premium ? pass.premiumCollected : pass.freeCollected)[at] = true;
    }
    const auto claim = Claim(player, reward);
    return {200, nlohmann::json{{"claimRewardResponse", claim}, {"level", LevelJson(pass, at)}}.dump()};
}

// Gathers all available rewards into one and pays them with a single Claim. Levels reached through
// points in that reward are not part of it and wait for another call. With nothing available, the
// answer is still a 200 with an empty component list.
QuestPassReply StandInQuestPass::CollectAllLevelRewards(Player& player, std::int64_t now) {
    auto& pass = player.questPass;
    Refresh(pass, now);
    nlohmann::json reward = {{"components", nlohmann::json::array()}};
    for (std::int32_t level = 1; level <= static_cast<std::int32_t>(levels_.size()); ++level) {
        for (const bool premium : {false, true}) {
            if (premium && !pass.premium) continue;
            if (!LevelJson(pass, level)[premium ? "premiumReward" : "freeReward"]["isAvailable"].get<bool>()) continue;
            const auto& data = levels_[static_cast<std::size_t>(level - 1)];
            std::int32_t times = 1;
            if (level == static_cast<std::int32_t>(levels_.size())) {
                auto& stack = premium ? pass.finalPremiumStack : pass.finalFreeStack;
                // The count is taken before the stack is cleared and multiplies the values below.
                // Other levels keep the factor 1.
                times = stack;
                stack = 0;
            } else {
                (premium ? pass.premiumCollected : pass.freeCollected)[level] = true;
            }
            // Each component is copied before it is multiplied, so the shared level list keeps its
            // values.
            for (auto component : (premium ? data.premiumReward : data.freeReward).value("components", nlohmann::json::array())) {
                component["value"] = component.value("value", std::int64_t{0}) * times;
                reward["components"].push_back(component);
            }
        }
    }
    const auto claim = Claim(player, reward);
    return {200, nlohmann::json{{"claimRewardResponse", claim}, {"levels", LevelsJson(pass)}}.dump()};
}

// Sells the next level for tokens and leaves the collected points as they are. At the final level
// it refuses, as repetitions are earned with points alone.
QuestPassReply StandInQuestPass::BuyNextLevel(Player& player, std::int64_t now) {
    auto& pass = player.questPass;
    Refresh(pass, now);
    if (pass.level >= static_cast<std::int32_t>(levels_.size())) return Refuse(400, "there is no next level to buy");
    // At level 4 this reads index 4, the entry of level 5, which is the one being bought.
    const auto price = levels_[static_cast<std::size_t>(pass.level)].levelUpTokensPrice;
    if (player.tokens < price) return Refuse(400, "not enough tokens");
    player.tokens -= price;
    ++pass.level;
    // Has to match what LevelUp does on reaching the final level, or its rewards would not be
    // offered after a purchase.
    if (pass.level == static_cast<std::int32_t>(levels_.size())) pass.finalFreeStack = pass.finalPremiumStack = 1;
    auto state = StateJson(pass);
    state["user"] = PassUserJson(player);
    return {200, nlohmann::json{{"user", nlohmann::json::parse(userJson(player))}, {"state", state}}.dump()};
}

// The shared part of CollectQuest and CollectTracked. It expects a refreshed pass, fills claim on
// success, and callers tell a refusal by a status other than 200. All refusals come before the
// first change, so a refused request costs no coupon and leaves the quest open.
QuestPassReply StandInQuestPass::TakeQuest(Player& player, std::int64_t questId, bool ad, bool coupon,
                                           nlohmann::json& claim) const {
    auto& pass = player.questPass;
    auto quest = std::find_if(pass.quests.begin(), pass.quests.end(), [&](const StandInQuest& q) { return q.id == questId; });
    if (quest == pass.quests.end()) return Refuse(404, "there is no quest " + std::to_string(questId));
    if (quest->collected) return Refuse(400, "the quest was collected");
    if (quest->points < quest->required) return Refuse(400, "the quest is not completed");
    if (!Open(pass, *quest)) return Refuse(400, "the quest needs the premium pass");
    std::int64_t times = 1;
    // An advert doubles one daily quest a day: 50 points and 1000 coins become 100 and 2000. The
    // coupon flag has no effect without the advert flag, and the coupon is checked last because it
    // is spent at once.
    if (ad) {
        if (quest->period != "DAILY" || !pass.canClaimDailyAdReward) return Refuse(400, "no advert doubling is available");
        if (coupon) {
            if (player.adCoupons <= 0) return Refuse(400, "no ad coupon");
            --player.adCoupons;
        }
        pass.canClaimDailyAdReward = false;
        times = 2;
    }
    // Set before the payment, so that a repeated request is refused.
    quest->collected = true;
    claim = Claim(player, RewardOf(quest->rp * times, quest->coins * times));
    return {};
}

// Refreshing first means that a quest of a period that has ended is dropped before TakeQuest looks
// for it, even if it was completed.
QuestPassReply StandInQuestPass::CollectQuest(Player& player, std::int64_t questId, bool ad, bool coupon, std::int64_t now) {
    Refresh(player.questPass, now);
    nlohmann::json claim;
    if (auto refused = TakeQuest(player, questId, ad, coupon, claim); refused.status != 200) return refused;
    return {200, nlohmann::json{{"claimRewardResponse", claim},
                                {"collectedQuestId", questId},
                                {"seasonLevels", LevelsJson(player.questPass)}}
                     .dump()};
}

// Replaces a period's quests early, for tokens or, with the daily ones, for an advert. Payment is
// checked before anything changes. Completed quests that were not collected are lost, as in
// NewQuests.
QuestPassReply StandInQuestPass::ResetQuests(Player& player, const std::string& period, bool ad, bool coupon,
                                             std::int64_t now) {
    auto& pass = player.questPass;
    Refresh(pass, now);
    if (std::none_of(std::begin(kPeriods), std::end(kPeriods), [&](const char* p) { return period == p; }))
        return Refuse(404, "there is no quest period " + period);
    if (ad) {
        if (period != "DAILY") return Refuse(400, "the " + period + " quests cannot be reset for an advert");
        if (coupon) {
            if (player.adCoupons <= 0) return Refuse(400, "no ad coupon");
            --player.adCoupons;
        }
    } else {
        const std::int64_t cost = period == "DAILY" ? 10 : period == "WEEKLY" ? 20 : 40;
        if (player.tokens < cost) return Refuse(400, "not enough tokens");
        player.tokens -= cost;
    }
    // The period's start stays as it was, so the new quests last until the same end as the old
    // ones: a daily reset at 23:00 buys one hour.
    NewQuests(pass, period);
    auto state = StateJson(pass);
    state["user"] = PassUserJson(player);
    return {200, nlohmann::json{{"user", nlohmann::json::parse(userJson(player))}, {"state", state}}.dump()};
}

// Works without the time and so without Refresh. The flag is carried into later seasons, so the
// tour stays finished.
QuestPassReply StandInQuestPass::FinishTutorial(Player& player) {
    player.questPass.tutorialAvailable = false;
    return {200, ""};
}

// Picks the one quest to show at a machine. Completed quests still qualify until they are
// collected, so their reward can be offered there. With no match, the quest is null.
nlohmann::json StandInQuestPass::TrackedQuest(Player& player, std::int64_t slotId, std::int64_t now) {
    auto& pass = player.questPass;
    Refresh(pass, now);
    // This machine's own quests first, then those of any machine; daily before weekly before monthly.
    const StandInQuest* tracked = nullptr;
    for (const bool own : {true, false})
        for (const char* period : kPeriods)
            for (const auto& quest : pass.quests) {
                // Once a quest is found, the rest is skipped, so the first match wins. The pointer
                // leads into the quest list, which must not change before the return.
                if (tracked || quest.collected || !Open(pass, quest) || quest.period != period) continue;
                if (own ? quest.type == "SLOT_SPIN" && quest.conditionValue == slotId : quest.type == "ANY_SLOT_SPIN")
                    tracked = &quest;
            }
    return {{"quest", tracked ? QuestJson(*tracked) : nlohmann::json()},
            {"canClaimDailyAdReward", pass.canClaimDailyAdReward},
            {"nextClaimAdRewardCounterResetTime", PeriodStart("DAILY", now) + kDay}};
}

QuestPassReply StandInQuestPass::Tracked(Player& player, std::int64_t slotId, std::int64_t now) {
    return {200, TrackedQuest(player, slotId, now).dump()};
}

// Works like CollectQuest, but answers with the quest to show next. That one is looked up after
// the payment, when the collected quest no longer qualifies.
QuestPassReply StandInQuestPass::CollectTracked(Player& player, std::int64_t questId, std::int64_t slotId, bool ad,
                                                bool coupon, std::int64_t now) {
    Refresh(player.questPass, now);
    nlohmann::json claim;
    if (auto refused = TakeQuest(player, questId, ad, coupon, claim); refused.status != 200) return refused;
    return {200, nlohmann::json{{"claimRewardResponse", claim},
                                {"collectedQuestId", questId},
                                {"trackedQuest", TrackedQuest(player, slotId, now)}}
                     .dump()};
}

// Books one spin and returns a JSON text for each quest that this spin completes. One spin can
// advance several quests: at the classic machine it counts for that machine's quests and for those
// of any machine. Refreshing first puts the first spin after midnight into the new day.
std::vector<std::string> StandInQuestPass::OnSpin(Player& player, std::int64_t slotId, std::int64_t now) {
    auto& pass = player.questPass;
    Refresh(pass, now);
    std::vector<std::string> completions;
    for (auto& quest : pass.quests) {
        // Completed quests are left out, so points stop at the required number and a completion is
        // reported once.
        if (quest.collected || !Open(pass, quest) || quest.points >= quest.required) continue;
        if (quest.type != "ANY_SLOT_SPIN" && !(quest.type == "SLOT_SPIN" && quest.conditionValue == slotId)) continue;
        // For a quest that needs 10 spins, the ninth gives 9 and moves on, and the tenth gives 10
        // and is reported.
        if (++quest.points < quest.required) continue;
        completions.push_back(nlohmann::json{{"timePeriod", quest.period},
                                             {"type", quest.type},
                                             {"requiredPoints", quest.required},
                                             {"conditionValue", quest.conditionValue},
                                             {"rpReward", quest.rp},
                                             {"coinsReward", quest.coins}}
                                  .dump());
    }
    return completions;
}

}  // namespace gameserver
