/*
 * Loads the loot boxes from JSON, describes them to a player, and grants and opens them. The
 * loaded boxes stay as raw JSON and are looked up by id through Find, so the answers carry the
 * data file's own fields. Open and ObtainSpinBox share one pattern: check, work on a copy of the
 * player, assign the copy back once everything has fitted, then build the answer from the updated
 * player. Both need userJson to be set before they are called.
 */
#include "apps/game-server/StandInLootBoxes.h"

#include <fstream>
#include <limits>
#include <map>
#include <utility>

#include "apps/game-server/StandInServer.h"
#include "foundation/json/JsonSettings.h"
#include "server/rest/LootBoxesWS.h"

namespace gameserver {

namespace {

// The replace handler writes U+FFFD for invalid UTF-8 in the message, where the default handler
// would make dump throw.
LootBoxReply Refuse(int status, const std::string& message) {
    return {status, nlohmann::json{{"message", message}, {"hash", "stand-in"}}.dump(
                        -1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

// Compares against limit - amount because total + amount could overflow before it was checked.
// With the limit 2147483647, an amount of 10 and a total of 2147483640, the total exceeds
// 2147483637, so it returns false and leaves the total alone. Negative amounts are refused, which
// also keeps the subtraction in range.
bool Add(std::int64_t& total, std::int64_t amount, std::int64_t limit = std::numeric_limits<std::int64_t>::max()) {
    if (amount < 0 || total > limit - amount) return false;
    total += amount;
    return true;
}

}  // namespace

// Does not check that the box exists in the data; Open does that with Find first. Indexing creates
// a zero entry for a box the player has not held, even when the count is then refused, so both
// callers here pass a copy of the player.
bool AddLootBoxes(Player& player, std::int64_t boxId, std::int64_t count) {
    std::int64_t owned = player.lootBoxes[boxId];
    if (!Add(owned, count, std::numeric_limits<std::int32_t>::max())) return false;
    player.lootBoxes[boxId] = static_cast<std::int32_t>(owned);
    return true;
}

nlohmann::json UserLootBoxesJson(const Player& player) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& [boxId, count] : player.lootBoxes) out.push_back({{"boxId", boxId}, {"count", count}});
    return out;
}

StandInLootBoxes StandInLootBoxes::FromDataDir(const std::filesystem::path& dataDir) {
    const auto file = dataDir / "lootboxes" / "boxes.json";
    std::ifstream in(file);
    if (!in) throw ServerSetupError("cannot read " + file.string());
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next
    // check turns into the setup error.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("boxes") || !json["boxes"].is_array())
        throw ServerSetupError(file.string() + " is not a JSON object with a list of boxes");
    StandInLootBoxes boxes;
    try {
        for (const auto& box : json["boxes"]) {
            // Each box must read as the client's record, and draw from at least one reward.
            const auto record = game::JsonSettings::Deserialize<game::LootBoxResponse>(box.dump());
            // Open relies on this: a distribution over no weights yields index 0, which an empty
            // reward list does not have.
            if (record.availableRewards.empty() || record.rewardsInBox < 1)
                throw ServerSetupError("the box " + std::to_string(record.id) + " has nothing to draw");
            // The chances become weights of a discrete distribution, which needs a positive sum.
            for (const auto& reward : record.availableRewards)
                if (!(reward.probability > 0)) throw ServerSetupError("a reward of the box " + std::to_string(record.id) + " has no chance");
            boxes.boxes_.push_back(box);
        }
        // A wait of another JSON type throws here and is reported with the file's name by the last
        // handler. Without the field, 60 seconds become 60000 milliseconds.
        boxes.spinBoxWaitMillis_ = json.value("spinBoxWaitSeconds", kDefaultSpinBoxWaitSeconds) * 1000;
    } catch (const ServerSetupError&) {
        // Passes the specific messages from the loop on unchanged.
        throw;
    } catch (const std::exception& e) {
        throw ServerSetupError(file.string() + ": " + e.what());
    }
    return boxes;
}

// The pointer refers into boxes_ and holds only while that list is unchanged. When an id occurs
// twice, the first box in file order wins.
const nlohmann::json* StandInLootBoxes::Find(std::int64_t boxId) const {
    for (const auto& box : boxes_)
        if (box.value("id", std::int64_t{-1}) == boxId) return &box;
    return nullptr;
}

std::optional<std::int64_t> StandInLootBoxes::MiniBoxId() const {
    for (const auto& box : boxes_)
        if (box.value("type", "") == "MINI_BOX") return box.value("id", std::int64_t{0});
    return std::nullopt;
}

// Reflects the player as passed, so Open and ObtainSpinBox call it after their changes are
// assigned. The next time is null except for the spin box once a time is recorded; a time already
// past is still reported.
nlohmann::json StandInLootBoxes::UserBox(const Player& player, const nlohmann::json& box) const {
    const auto id = box.value("id", std::int64_t{0});
    const auto owned = player.lootBoxes.find(id);
    nlohmann::json user = {{"lootBoxId", id},
                           {"type", box.value("type", "")},
                           {"ownedCount", owned == player.lootBoxes.end() ? 0 : owned->second},
                           {"nextBoxAvailableAt", nullptr}};
    if (id == spinBoxId && player.spinBoxNextAt > 0) user["nextBoxAvailableAt"] = player.spinBoxNextAt;
    return user;
}

LootBoxReply StandInLootBoxes::Box(const Player& player, std::int64_t boxId, std::int64_t now) const {
    const auto* box = Find(boxId);
    if (!box) return Refuse(404, "there is no loot box " + std::to_string(boxId));
    // A copy, since the player's fields are added to it and the loaded box is shared by all
    // players.
    auto wire = *box;
    const auto user = UserBox(player, *box);
    wire["ownedCount"] = user["ownedCount"];
    wire["nextBoxAvailableAt"] = user["nextBoxAvailableAt"];
    const auto product = storeProduct ? storeProduct(player, boxId, now) : std::nullopt;
    // The field is present even without a product, as JSON null.
    wire["storeProduct"] = product ? *product : nlohmann::json();
    return {200, wire.dump()};
}

LootBoxReply StandInLootBoxes::OwnedBoxes(const Player& player) const {
    nlohmann::json list = nlohmann::json::array();
    std::int32_t order = 0;
    for (const auto& box : boxes_) {
        const auto owned = player.lootBoxes.find(box.value("id", std::int64_t{0}));
        // Counted before the skip, so the sort order is the box's place in the data file: a player
        // who owns only the third box gets 3, not 1.
        ++order;
        if (owned == player.lootBoxes.end() || owned->second <= 0) continue;
        list.push_back({{"lootBoxId", owned->first},
                        {"lootBoxSortOrder", order},
                        {"title", box.value("title", "")},
                        {"ownedCount", owned->second},
                        {"type", box.value("type", "")}});
    }
    return {200, list.dump()};
}

// Draws with replacement, so one opening can give the same reward several times. A refusal leaves
// the player's box and balances as they were; only the random generator has moved on.
LootBoxReply StandInLootBoxes::Open(Player& player, std::int64_t boxId, std::int64_t now) {
    (void)now;
    const auto* box = Find(boxId);
    if (!box) return Refuse(404, "there is no loot box " + std::to_string(boxId));
    const auto owned = player.lootBoxes.find(boxId);
    if (owned == player.lootBoxes.end() || owned->second <= 0)
        return Refuse(400, "you have no " + box->value("title", std::string("loot box")) + " to open");
    const auto& rewards = (*box)["availableRewards"];
    std::vector<double> chances;
    for (const auto& reward : rewards) chances.push_back(reward.value("probability", 0.0));
    // Weights are relative and need not add up to 1: 3 and 1 give 75% and 25%. The drawn index is
    // used on rewards, so chances must keep the same order.
    std::discrete_distribution<std::size_t> draw(chances.begin(), chances.end());

    Player granted = player;
    // Taken off before the rewards are added, so a box that yields its own kind has room even at
    // the 32-bit limit: 2147483647 falls to 2147483646, and one more fits.
    granted.lootBoxes[boxId] -= 1;
    nlohmann::json drawn = nlohmann::json::array();
    // The claim sums the draw by kind (and by the box a box reward names).
    std::map<std::pair<std::string, std::int64_t>, std::int64_t> sum;
    std::vector<std::pair<std::string, std::int64_t>> order;
    for (std::int32_t i = 0; i < box->value("rewardsInBox", 1); ++i) {
        const auto& reward = rewards[draw(random_)]["reward"];
        drawn.push_back(reward);
        for (const auto& component : reward.value("components", nlohmann::json::array())) {
            const auto type = component.value("type", std::string());
            const auto value = component.value("value", std::int64_t{0});
            const auto modifier = component.contains("modifier") && component["modifier"].is_number_integer()
                                      ? component["modifier"].get<std::int64_t>()
                                      : std::int64_t{0};
            bool fits = true;
            if (type == "COINS") {
                fits = Add(granted.coins, value);
            } else if (type == "TOKENS") {
                fits = Add(granted.tokens, value);
            } else if (type == "AD_COUPON") {
                // Added in 64 bits and narrowed only after the limit check, as the kept count is
                // 32 bits wide.
                std::int64_t coupons = granted.adCoupons;
                fits = Add(coupons, value, std::numeric_limits<std::int32_t>::max());
                if (fits) granted.adCoupons = static_cast<std::int32_t>(coupons);
            } else if (type == "QUEST_PASS_RP") {
                fits = Add(granted.questPass.rp, value);
            } else if (type == "LOOT_BOX") {
                fits = Find(modifier) != nullptr && AddLootBoxes(granted, modifier, value);
            }
            if (!fits) return Refuse(400, "the box's rewards cannot be credited");
            // Two draws of 100 and 250 COINS without a modifier become one component of 350, while
            // LOOT_BOX rewards for two different boxes stay apart.
            const auto key = std::make_pair(type, modifier);
            // The map sorts by key, so this list remembers the order in which the kinds were first
            // drawn.
            if (!sum.contains(key)) order.push_back(key);
            sum[key] += value;
        }
    }
    // Must come before the assignment below, after which player.coins already holds the new
    // balance.
    granted.previousCoins = player.coins;
    player = granted;
    nlohmann::json claimed = {{"components", nlohmann::json::array()}};
    for (const auto& key : order) {
        nlohmann::json component = {{"type", key.first}, {"value", sum[key]}};
        if (key.first == "LOOT_BOX") component["modifier"] = key.second;
        claimed["components"].push_back(component);
    }
    const nlohmann::json answer = {
        {"userBox", UserBox(player, *box)},
        {"drawnRewards", drawn},
        {"claimRewardResponse",
         {{"claimedReward", claimed},
          {"updatedUser", nlohmann::json::parse(userJson(player))},
          {"levelUpdate", nullptr},
          {"updatedQuestPassUser", nullptr},
          {"updatedUserLootBoxes", UserLootBoxesJson(player)}}}};
    return {200, answer.dump()};
}

// Every check passes before the player changes. The wait runs from obtaining the box, not from
// opening it.
LootBoxReply StandInLootBoxes::ObtainSpinBox(Player& player, bool useAdCoupon, std::int64_t now) const {
    const auto* box = Find(spinBoxId);
    if (!box) return Refuse(404, "there is no spin box");
    if (player.spinBoxSpins < spinBoxRequiredSpins)
        return Refuse(400, "the spin box needs " + std::to_string(spinBoxRequiredSpins) + " paid spins, you have " +
                               std::to_string(player.spinBoxSpins));
    // The exact moment counts as ready: only an earlier time is refused.
    if (now < player.spinBoxNextAt) return Refuse(400, "the spin box is not ready yet");
    if (useAdCoupon && player.adCoupons < 1) return Refuse(400, "you have no ad coupon");
    Player granted = player;
    if (useAdCoupon) granted.adCoupons -= 1;
    if (!AddLootBoxes(granted, spinBoxId, 1)) return Refuse(400, "you cannot hold more spin boxes");
    // Surplus spins are not carried over: with 50 required, a player with 70 starts again from 0,
    // not 20.
    granted.spinBoxSpins = 0;
    granted.spinBoxNextAt = now + spinBoxWaitMillis_;
    player = granted;
    const nlohmann::json answer = {{"userBox", UserBox(player, *box)}, {"user", nlohmann::json::parse(userJson(player))}};
    return {200, answer.dump()};
}

}  // namespace gameserver
