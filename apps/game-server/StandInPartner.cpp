/*
 * Answers requests about a player's link to a partner game from a quest list and the player's own
 * record. FromDataDir builds the object and refuses a list with unknown types, unknown periods or
 * repeated partner ids. Link stores the time of linking, CountSignIn and CountSpin book the day's
 * activity, State works out progress afresh from these, and Claim pays a reward and notes its day.
 * No step clears the record at midnight: a stored day counts while it equals DayStart(now), so all
 * times passed in must be UTC milliseconds.
 */
#include "apps/game-server/StandInPartner.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <set>

#include "apps/game-server/StandInLootBoxes.h"
#include "apps/game-server/StandInServer.h"

namespace gameserver {

namespace {

constexpr std::int64_t kDayMillis = 24LL * 3600 * 1000;

// Rounds down to 00:00 UTC. 90000000 leaves a remainder of 3600000 and gives 86400000. Adding a
// day and taking the remainder again keeps it non-negative for times before 1970, so -1 gives
// -86400000 and not 0.
std::int64_t DayStart(std::int64_t millis) { return millis - ((millis % kDayMillis) + kDayMillis) % kDayMillis; }

PartnerReply Refuse(const std::string& message) {
    return {400, nlohmann::json{{"message", message}, {"hash", "stand-in"}}.dump()};
}

// Adds without overflow: the amount is cut to the room left below the largest value, and a
// negative amount counts as 0. The balance must not be negative, or the subtraction itself would
// overflow.
void Add(std::int64_t& balance, std::int64_t amount) {
    balance += std::min(std::max<std::int64_t>(0, amount), std::numeric_limits<std::int64_t>::max() - balance);
}

// Points has a branch for each of these types but the last, which is its fall-through. A type
// added here without a branch there would be counted as completed quest pass quests.
const std::set<std::string> kAppTypes{"ACCOUNT_INTEGRATION", "USER_LEVEL", "SPIN", "GAME_LOGIN", "COMPLETE_QUEST_PASS_QUEST"};
const std::set<std::string> kPartnerTypes{"ACCOUNT_INTEGRATION", "USER_LEVEL", "GAME_LOGIN", "KILL_MOBS", "KILL_ELITE_MOBS"};
const std::set<std::string> kPeriods{"ONE_TIME", "DAILY"};

}  // namespace

nlohmann::json PartnerRecordToJson(const StandInPartnerRecord& record) {
    auto claims = nlohmann::json::object();
    // JSON object keys are strings, so the quest id is written in decimal and turned back into a
    // number on reading.
    for (const auto& [id, day] : record.claims) claims[std::to_string(id)] = day;
    return {{"linkedAt", record.linkedAt},
            {"signInDay", record.signInDay},
            {"spinsDay", record.spinsDay},
            {"spinsToday", record.spinsToday},
            {"claims", claims}};
}

// Missing fields take their defaults, so an older or empty record reads as not linked. A negative
// linkedAt becomes 0, which also means not linked.
StandInPartnerRecord PartnerRecordFromJson(const nlohmann::json& json) {
    StandInPartnerRecord record;
    if (!json.is_object()) return record;
    record.linkedAt = std::max<std::int64_t>(0, json.value("linkedAt", std::int64_t{0}));
    record.signInDay = json.value("signInDay", std::int64_t{0});
    record.spinsDay = json.value("spinsDay", std::int64_t{0});
    record.spinsToday = std::max<std::int64_t>(0, json.value("spinsToday", std::int64_t{0}));
    const auto claims = json.value("claims", nlohmann::json::object());
    for (const auto& [id, day] : claims.items()) {
        // A key that is no quest id is no claim of ours.
        if (id.empty() || id.size() > 9 || !std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        // At most nine digits get here, so the largest id is 999999999, which fits std::int32_t,
        // and std::stoi cannot throw.
        record.claims[std::stoi(id)] = day.get<std::int64_t>();
    }
    return record;
}

// Keeps the order of the file, which matters: CompletedAt completes the first partner quest of
// each period. The result has no userJson yet; until one is set, Claim answers with an empty
// object for the player.
StandInPartner StandInPartner::FromDataDir(const std::filesystem::path& dataDir) {
    const auto file = dataDir / "events" / "stand_in_partner.json";
    std::ifstream in(file);
    if (!in) throw ServerSetupError("cannot read " + file.string());
    // With exceptions turned off, a syntax error yields a discarded value, which the next line
    // turns into a setup error.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw ServerSetupError(file.string() + " is not a JSON object");
    StandInPartner partner;
    try {
        for (const auto& entry : json.at("appQuests")) {
            AppQuest quest{entry.at("type").get<std::string>(), entry.at("timePeriod").get<std::string>(),
                           entry.at("requiredPoints").get<std::int64_t>()};
            if (!kAppTypes.contains(quest.type) || !kPeriods.contains(quest.timePeriod) || quest.requiredPoints < 1)
                throw ServerSetupError("the app quest '" + quest.type + "' has an unknown type or period, or needs nothing");
            partner.appQuests_.push_back(quest);
        }
        std::set<std::int32_t> ids;
        for (const auto& entry : json.at("partnerQuests")) {
            PartnerQuest quest{entry.at("questId").get<std::int32_t>(), entry.at("type").get<std::string>(),
                               entry.at("timePeriod").get<std::string>(), entry.at("requiredPoints").get<std::int64_t>(),
                               entry.at("reward")};
            // Ids must be unique because claims are stored by id and Claim takes the first quest
            // with a matching id. A repeated id would share one claim between two quests.
            if (!ids.insert(quest.questId).second || !kPartnerTypes.contains(quest.type) || !kPeriods.contains(quest.timePeriod))
                throw ServerSetupError("the partner quest " + std::to_string(quest.questId) +
                                       " repeats an id or has an unknown type or period");
            partner.partnerQuests_.push_back(std::move(quest));
        }
    } catch (const nlohmann::json::exception& error) {
        // A missing field or one of the wrong type ends up here, so callers see one kind of error
        // that names the file.
        throw ServerSetupError(file.string() + ": " + error.what());
    }
    return partner;
}

bool StandInPartner::IsTokenOfLinkForm(const std::string& token) {
    if (token.empty() || token.size() > 256) return false;
    // The ranges are spelled out so that the answer does not depend on the locale. A zero byte is
    // refused too, as the string_view does not include its terminator.
    return std::all_of(token.begin(), token.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view("-._~=%+/").find(c) != std::string_view::npos;
    });
}

void StandInPartner::CountSignIn(Player& player, std::int64_t now) { player.partner.signInDay = DayStart(now); }

// The count restarts with the first spin of a new day, not at midnight. Until then the old count
// stays in the record, and Points ignores it because spinsDay is not today.
void StandInPartner::CountSpin(Player& player, std::int64_t now) {
    auto& record = player.partner;
    if (record.spinsDay != DayStart(now)) {
        record.spinsDay = DayStart(now);
        record.spinsToday = 0;
    }
    ++record.spinsToday;
}

// Derives completion from linkedAt and the clock, without storing it. State shows the result as a
// time, and Claim uses 0 as its reason to refuse.
std::int64_t StandInPartner::CompletedAt(const Player& player, const PartnerQuest& quest, std::int64_t now) const {
    const auto linkedAt = player.partner.linkedAt;
    if (linkedAt == 0) return 0;
    const bool daily = quest.timePeriod == "DAILY";
    // Finds the first quest with the same period as the one asked about. If that is another quest,
    // this one does not count as completed.
    const auto first = std::find_if(partnerQuests_.begin(), partnerQuests_.end(),
                                    [&](const PartnerQuest& q) { return q.timePeriod == quest.timePeriod; });
    if (first == partnerQuests_.end() || first->questId != quest.questId) return 0;
    // A daily quest completes at 00:00, or at the moment of linking if that was later the same
    // day: linked at 15:00, it shows 15:00 today and 00:00 tomorrow.
    return daily ? std::max(linkedAt, DayStart(now)) : linkedAt;
}

// For a one-time quest an entry of whatever day settles it. A daily quest's entry from yesterday
// no longer matches DayStart(now), so the quest can be claimed again.
bool StandInPartner::Claimed(const Player& player, const PartnerQuest& quest, std::int64_t now) const {
    const auto claim = player.partner.claims.find(quest.questId);
    if (claim == player.partner.claims.end()) return false;
    return quest.timePeriod != "DAILY" || claim->second == DayStart(now);
}

// Returns the raw count, which may exceed what the quest needs; State does the capping.
std::int64_t StandInPartner::Points(const Player& player, const AppQuest& quest, std::int64_t now) const {
    const auto today = DayStart(now);
    if (quest.type == "ACCOUNT_INTEGRATION") return player.partner.linkedAt != 0 ? 1 : 0;
    if (quest.type == "USER_LEVEL") return player.level;
    if (quest.type == "SPIN") return player.partner.spinsDay == today ? player.partner.spinsToday : 0;
    if (quest.type == "GAME_LOGIN") return player.partner.signInDay == today ? 1 : 0;
    // Counts the quests now in the pass, collected or not. The number can fall when a period's
    // quests are replaced.
    return std::count_if(player.questPass.quests.begin(), player.questPass.quests.end(),
                         [](const StandInQuest& q) { return q.points >= q.required; });
}

PartnerReply StandInPartner::State(const Player& player, std::int64_t now) const {
    auto app = nlohmann::json::array();
    // Points are capped for display, so 25 spins on a quest that needs 10 show as 10. One-time
    // quests have a null expiry, daily ones the next 00:00 UTC.
    for (const auto& quest : appQuests_)
        app.push_back({{"timePeriod", quest.timePeriod},
                       {"type", quest.type},
                       {"points", std::min(Points(player, quest, now), quest.requiredPoints)},
                       {"requiredPoints", quest.requiredPoints},
                       {"expirationTime", quest.timePeriod == "DAILY" ? nlohmann::json(DayStart(now) + kDayMillis) : nlohmann::json()}});
    auto partner = nlohmann::json::array();
    for (const auto& quest : partnerQuests_) {
        const auto completedAt = CompletedAt(player, quest, now);
        // Keeping the low 31 bits makes the id fit a signed 32-bit field without turning negative.
        partner.push_back({{"userId", static_cast<std::int32_t>(player.id & 0x7FFFFFFF)},
                           {"questId", quest.questId},
                           {"type", quest.type},
                           {"requiredPoints", quest.requiredPoints},
                           {"timePeriod", quest.timePeriod},
                           {"completedAt", completedAt != 0 ? nlohmann::json(completedAt) : nlohmann::json()},
                           {"rewardClaimed", Claimed(player, quest, now)},
                           {"expirationTime", quest.timePeriod == "DAILY" ? nlohmann::json(DayStart(now) + kDayMillis) : nlohmann::json()},
                           {"rewardResponse", quest.reward}});
    }
    return {200, nlohmann::json{{"isIntegrated", player.partner.linkedAt != 0},
                                {"varnholdZrvQuests", app},
                                {"varnholdQuests", partner}}
                     .dump()};
}

PartnerReply StandInPartner::Link(Player& player, const std::string& body, std::int64_t now) const {
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return Refuse("the link request is not a JSON object");
    const auto token = json.find("vToken");
    if (token == json.end() || !token->is_string() || !IsTokenOfLinkForm(token->get<std::string>()))
        return Refuse("the link request holds no token of the partner link's form");
    // Linking again is accepted but keeps the first time, so completion times do not move. The
    // lower bound of 1 matters because 0 stands for not linked.
    if (player.partner.linkedAt == 0) player.partner.linkedAt = std::max<std::int64_t>(1, now);
    return {200, "{}"};
}

// All refusals come before the first change, so a refused claim leaves the player as it was.
PartnerReply StandInPartner::Claim(Player& player, std::int32_t questId, std::int64_t now) const {
    const auto quest = std::find_if(partnerQuests_.begin(), partnerQuests_.end(),
                                    [&](const PartnerQuest& q) { return q.questId == questId; });
    if (quest == partnerQuests_.end()) return Refuse("there is no partner quest " + std::to_string(questId));
    if (CompletedAt(player, *quest, now) == 0) return Refuse("the partner quest is not completed");
    if (Claimed(player, *quest, now)) return Refuse("the partner quest's reward is claimed already");
    bool boxes = false;
    for (const auto& component : quest->reward.value("components", nlohmann::json::array())) {
        const auto type = component.value("type", std::string());
        const auto value = component.value("value", std::int64_t{0});
        if (type == "COINS") {
            // Must come before the credit, so that it holds the balance from before this reward.
            player.previousCoins = player.coins;
            Add(player.coins, value);
        } else if (type == "TOKENS") {
            Add(player.tokens, value);
        } else if (type == "LOOT_BOX" && component.contains("modifier") && component["modifier"].is_number_integer()) {
            (void)AddLootBoxes(player, component["modifier"].get<std::int64_t>(), std::max<std::int64_t>(0, value));
            boxes = true;
        }
    }
    // Overwrites the claim of an earlier day, so the map keeps one entry per quest however often a
    // daily quest is claimed.
    player.partner.claims[questId] = DayStart(now);
    nlohmann::json answer = {{"claimedReward", quest->reward},
                             {"updatedUser", nlohmann::json::parse(userJson ? userJson(player) : std::string("{}"))},
                             {"levelUpdate", nullptr},
                             {"updatedUserLootBoxes", boxes ? UserLootBoxesJson(player) : nlohmann::json()}};
    return {200, answer.dump()};
}

}  // namespace gameserver
