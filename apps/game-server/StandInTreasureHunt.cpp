/*
 * Runs a board of three rings on which a player spends compasses to win coins or tokens. State and
 * Spin both let ResetIfDue renew an expired map first, then work on the map record held inside the
 * Player. Spin plays on a copy of the player: it takes a compass, draws fields by weight until one
 * pays, credits the balance, raises that field's tier and only then writes the copy back.
 * OnPaidSpin turns paid spins into further free compasses, and the two JSON functions carry the
 * map to and from a stored record.
 */
#include "apps/game-server/StandInTreasureHunt.h"

#include <limits>
#include <optional>

#include "apps/game-server/StandInServer.h"

namespace gameserver {

namespace {

// REWARD and JACKPOT end a spin with a payout; the two level kinds pay nothing and send the spin
// to another ring for a new draw.
enum class Kind { REWARD, LEVEL_UP, LEVEL_DOWN, JACKPOT };

struct FieldDef {
    std::int32_t level;
    std::int32_t number;
    Kind kind;
    std::int64_t value;  // coins; below 0 tokens
    // The weight within the field's own ring. It is also sent to the client as it stands, so keep
    // each ring's sum at 1 even though the draw itself accepts other totals.
    double probability;
};

// Our own board: level 1 walks 16 fields, level 2 eight, level 3 is the centre.
const FieldDef kFields[] = {
    {1, 1, Kind::REWARD, 2000, 0.075},   {1, 2, Kind::REWARD, 3000, 0.075},  {1, 3, Kind::LEVEL_UP, 0, 0.05},
    {1, 4, Kind::REWARD, 5000, 0.075},   {1, 5, Kind::REWARD, 2500, 0.075},  {1, 6, Kind::REWARD, 4000, 0.075},
    {1, 7, Kind::LEVEL_UP, 0, 0.05},     {1, 8, Kind::REWARD, 6000, 0.075},  {1, 9, Kind::REWARD, 3500, 0.075},
    {1, 10, Kind::REWARD, -2, 0.05},     {1, 11, Kind::LEVEL_UP, 0, 0.05},   {1, 12, Kind::REWARD, 8000, 0.05},
    {1, 13, Kind::REWARD, 4500, 0.075},  {1, 14, Kind::REWARD, 7000, 0.05},  {1, 15, Kind::LEVEL_UP, 0, 0.05},
    {1, 16, Kind::REWARD, 10000, 0.05},  {2, 1, Kind::REWARD, 20000, 0.125}, {2, 2, Kind::LEVEL_UP, 0, 0.1},
    {2, 3, Kind::REWARD, -5, 0.125},     {2, 4, Kind::LEVEL_DOWN, 0, 0.15},  {2, 5, Kind::REWARD, 40000, 0.125},
    {2, 6, Kind::LEVEL_UP, 0, 0.1},      {2, 7, Kind::REWARD, 30000, 0.125}, {2, 8, Kind::LEVEL_DOWN, 0, 0.15},
    {3, 1, Kind::JACKPOT, 1000000, 1.0},
};
// A spin moves at most this many rings before it takes the ring's first reward field.
constexpr int kMaxMoves = 4;

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::LEVEL_UP: return "LEVEL_UP";
        case Kind::LEVEL_DOWN: return "LEVEL_DOWN";
        case Kind::JACKPOT: return "JACKPOT";
        default: return "REWARD";
    }
}

// Tiers are stored under this text, such as "1,10", so changing the format would orphan the tiers
// in saved maps.
std::string Key(const FieldDef& field) { return std::to_string(field.level) + "," + std::to_string(field.number); }

// A field with no entry has tier 1, which is why clearing the map's tiers is enough to reset the
// board.
std::int32_t Tier(const StandInTreasureMap& map, const FieldDef& field) {
    const auto found = map.tiers.find(Key(field));
    return found == map.tiers.end() ? 1 : found->second;
}

// The amount must follow the same formula as the credit in Spin: -5 at tier 2 shows 10 TOKENS,
// while a jackpot ignores the tier. Level fields give JSON null.
nlohmann::json RewardJson(const FieldDef& field, std::int32_t tier) {
    if (field.kind != Kind::REWARD && field.kind != Kind::JACKPOT) return nullptr;
    const bool tokens = field.value < 0;
    const std::int64_t value = (tokens ? -field.value : field.value) * (field.kind == Kind::JACKPOT ? 1 : tier);
    return {{"components", {{{"type", tokens ? "TOKENS" : "COINS"}, {"value", value}}}}};
}

nlohmann::json FieldJson(const StandInTreasureMap& map, const FieldDef& field) {
    const auto tier = Tier(map, field);
    return {{"position", {{"level", field.level}, {"number", field.number}}},
            {"tier", tier},
            {"type", KindName(field.kind)},
            {"rewardResponse", RewardJson(field, tier)},
            {"probability", field.probability}};
}

TreasureReply Refuse(const std::string& message) {
    return {400, nlohmann::json{{"message", message}, {"hash", "stand-in"}}.dump()};
}

}  // namespace

nlohmann::json TreasureMapToJson(const StandInTreasureMap& map) {
    return {{"level", map.level},         {"number", map.number},   {"compasses", map.compasses},
            {"compassesPremium", map.compassesPremium}, {"tiers", map.tiers}, {"resetAt", map.resetAt},
            {"paidSpins", map.paidSpins}};
}

// Keys absent from an older record fall back to zero or empty, but a key of the wrong type throws.
// A missing resetAt reads as 0, which ResetIfDue treats as a first map.
StandInTreasureMap TreasureMapFromJson(const nlohmann::json& record) {
    StandInTreasureMap map;
    if (!record.is_object()) return map;
    map.level = record.value("level", 0);
    map.number = record.value("number", 0);
    map.compasses = record.value("compasses", 0);
    map.compassesPremium = record.value("compassesPremium", 0);
    map.tiers = record.value("tiers", std::map<std::string, std::int32_t>{});
    map.resetAt = record.value("resetAt", std::int64_t{0});
    map.paidSpins = record.value("paidSpins", 0);
    return map;
}

std::int64_t StandInTreasureHunt::NextReset(std::int64_t now) {
    // 1970-01-01 was a Thursday: Mondays start 4 days into each week counted from the epoch.
    constexpr std::int64_t kMondayOffset = 4LL * 24 * 3600 * 1000;
    const std::int64_t since = now - kMondayOffset;
    // Division truncates toward zero, so times before the first Monday need this shift to round
    // down. With now = 0 weeks is -1 and the result is the first Monday itself; a time exactly on
    // a Monday start gives the following one, so the reset is always later than now.
    const std::int64_t weeks = since >= 0 ? since / kWeekMillis : (since - kWeekMillis + 1) / kWeekMillis;
    return kMondayOffset + (weeks + 1) * kWeekMillis;
}

// Compasses left over and the paidSpins count carry across a reset; only tiers and position are
// dropped.
void StandInTreasureHunt::ResetIfDue(Player& player, std::int64_t now) const {
    auto& map = player.treasureMap;
    if (map.resetAt > now) return;
    // A player's first map comes with a free compass.
    if (map.resetAt == 0 && map.compasses < std::numeric_limits<std::int32_t>::max()) ++map.compasses;
    map.tiers.clear();
    map.level = 0;
    map.number = 0;
    map.resetAt = NextReset(now);
}

// Level 0 means the player stands nowhere yet, sent as a null position.
nlohmann::json StandInTreasureHunt::MapUser(const Player& player) const {
    const auto& map = player.treasureMap;
    return {{"userId", player.id},
            {"position", map.level > 0 ? nlohmann::json{{"level", map.level}, {"number", map.number}} : nlohmann::json()},
            {"compasses", map.compasses},
            {"compassesPremium", map.compassesPremium},
            {"nextMapResetTime", map.resetAt}};
}

TreasureReply StandInTreasureHunt::State(Player& player, std::int64_t now) const {
    ResetIfDue(player, now);
    nlohmann::json fields = nlohmann::json::array();
    for (const auto& field : kFields) fields.push_back(FieldJson(player.treasureMap, field));
    const nlohmann::json state = {{"mapUser", MapUser(player)},
                                  {"fields", fields},
                                  {"userProducts", compassProducts ? compassProducts(player, now) : nlohmann::json::array()}};
    return {200, state.dump()};
}

// The draw hook, when set, replaces the random generator and returns an index into weights.
std::size_t StandInTreasureHunt::Draw(const std::vector<double>& weights) {
    if (draw) return draw(weights);
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    return pick(random_);
}

TreasureReply StandInTreasureHunt::Spin(Player& player, std::int64_t now) {
    ResetIfDue(player, now);
    // Everything below changes this copy, so each refusal keeps the player's compass and balance.
    // The reset above is done on the player itself and stays even when the spin is refused.
    Player spun = player;
    auto& map = spun.treasureMap;
    if (map.compasses > 0)
        --map.compasses;
    else if (map.compassesPremium > 0)
        --map.compassesPremium;
    else
        return Refuse("the player has no compass");

    std::int32_t level = map.level > 0 ? map.level : 1;
    const FieldDef* hit = nullptr;
    for (int moves = 0; !hit; ++moves) {
        std::vector<const FieldDef*> ring;
        std::vector<double> weights;
        for (const auto& field : kFields)
            if (field.level == level) {
                ring.push_back(&field);
                weights.push_back(field.probability);
            }
        if (ring.empty()) return Refuse("the map has no ring " + std::to_string(level));
        // A ring with one field needs no draw, so the centre uses no random number. The clamp
        // keeps an index from the draw hook inside the ring.
        const FieldDef* drawn = ring.size() == 1 ? ring.front() : ring[std::min(Draw(weights), ring.size() - 1)];
        // After four ring changes the fifth draw may not move again, which bounds the loop, since
        // rings 1 and 2 could otherwise swap places indefinitely. This relies on every ring with
        // level fields also having a REWARD field.
        if (moves >= kMaxMoves && (drawn->kind == Kind::LEVEL_UP || drawn->kind == Kind::LEVEL_DOWN))
            for (const auto* field : ring)
                if (field->kind == Kind::REWARD) {
                    drawn = field;
                    break;
                }
        switch (drawn->kind) {
            case Kind::LEVEL_UP: ++level; break;
            case Kind::LEVEL_DOWN: level = std::max(level - 1, 1); break;
            default: hit = drawn;
        }
    }

    // The tier before this hit sets the payout; the raise comes later. Field 1,1 at tier 1 pays
    // 2000, then shows 4000 as its next reward if kMaxTier allows tier 2.
    const auto tier = Tier(map, *hit);
    const bool tokens = hit->value < 0;
    const std::int64_t value = (tokens ? -hit->value : hit->value) * (hit->kind == Kind::JACKPOT ? 1 : tier);
    auto& balance = tokens ? spun.tokens : spun.coins;
    // Compares against the room left rather than adding first, because the sum itself could
    // overflow.
    if (value > std::numeric_limits<std::int64_t>::max() - balance) return Refuse("the reward would overflow the balance");
    if (!tokens) spun.previousCoins = spun.coins;
    balance += value;
    if (hit->kind == Kind::JACKPOT) {
        // A jackpot sends the player back to the start but leaves the tiers earned on other
        // fields.
        map.level = 0;
        map.number = 0;
    } else {
        map.level = hit->level;
        map.number = hit->number;
        map.tiers[Key(*hit)] = std::min(tier + 1, kMaxTier);
    }
    // The commit point: userJson and MapUser below must read the updated player, so they come
    // after it.
    player = spun;
    const nlohmann::json claim = {{"claimedReward", RewardJson(*hit, tier)},
                                  {"updatedUser", nlohmann::json::parse(userJson(player))},
                                  {"levelUpdate", nullptr}};
    const nlohmann::json answer = {{"mapUser", MapUser(player)}, {"claimedReward", claim}, {"nextTierField", FieldJson(map, *hit)}};
    return {200, answer.dump()};
}

bool StandInTreasureHunt::OnPaidSpin(Player& player) const {
    auto& map = player.treasureMap;
    if (++map.paidSpins < kPaidSpinsPerFreeCompass) return false;
    // With the compass count full, paidSpins is not reset, so the earned compass is given on the
    // first paid spin after there is room.
    if (map.compasses == std::numeric_limits<std::int32_t>::max()) return false;
    map.paidSpins = 0;
    ++map.compasses;
    return true;
}

}  // namespace gameserver
