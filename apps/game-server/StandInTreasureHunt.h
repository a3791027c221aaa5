// The stand-in server's treasure map, our own: a 5 by 5 board of 16 outer fields (4 of them move the
// marker in), 8 inner ones (2 move it in, 2 out) and the jackpot in the centre; each ring's chances sum
// to 1. A spin spends a free compass first, else a bought one (neither: 400), draws the field of the
// marker's ring; a level change moves one ring and draws again on that ring (our rule; after a few
// moves the ring's reward field is taken), the centre is the jackpot (the marker goes back off the
// board). The reward (coins or tokens, times the field's tier) is credited and the field's tier
// raised, up to 4. A player's first map comes with a free compass, and every 20th paid slot spin adds
// one (our rules). The map resets weekly,
// Monday 00:00 UTC: every tier back to 1, the marker off the board, the compasses kept. The compass
// packs and the advert compass are the store's "compassPacks" products, bought through its order
// road. Every limit is checked where it grants: a refusal is a 400 with {"message", "hash"} that
// changes nothing. Not thread-safe: the server calls it under its lock.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

namespace gameserver {

struct Player;

// A player's map as the server keeps it.
struct StandInTreasureMap {
    // The marker's ring and place; level 0: off the board.
    std::int32_t level = 0;
    std::int32_t number = 0;
    std::int32_t compasses = 0;
    std::int32_t compassesPremium = 0;
    // The raised tiers by "level,number" (absent: tier 1).
    std::map<std::string, std::int32_t> tiers;
    // When the map resets next (milliseconds since 1970-01-01 UTC; 0: not yet started).
    std::int64_t resetAt = 0;
    // Paid slot spins since the last free compass.
    std::int32_t paidSpins = 0;
};

nlohmann::json TreasureMapToJson(const StandInTreasureMap& map);
StandInTreasureMap TreasureMapFromJson(const nlohmann::json& record);

struct TreasureReply {
    int status = 200;
    std::string body;
};

class StandInTreasureHunt {
public:
    static constexpr std::int32_t kPaidSpinsPerFreeCompass = 20;
    static constexpr std::int32_t kMaxTier = 4;
    static constexpr std::int64_t kWeekMillis = 7LL * 24 * 3600 * 1000;

    // GET "/rest/treasure-map/state" and POST "/rest/treasure-map/spin" for the signed-in player.
    TreasureReply State(Player& player, std::int64_t now) const;
    TreasureReply Spin(Player& player, std::int64_t now);
    // A paid slot spin: true when it added a free compass.
    bool OnPaidSpin(Player& player) const;
    // The next weekly reset after now: Monday 00:00 UTC.
    static std::int64_t NextReset(std::int64_t now);

    // Set by the server: the player's JSON for answers, and the compass products as the map offers
    // them to the player (the store's "compassPacks" group).
    std::function<std::string(const Player&)> userJson;
    std::function<nlohmann::json(const Player&, std::int64_t now)> compassProducts;

    // Draws replaced by the tests: an index in [0, count) by the weights.
    std::function<std::size_t(const std::vector<double>& weights)> draw;

private:
    void ResetIfDue(Player& player, std::int64_t now) const;
    nlohmann::json MapUser(const Player& player) const;
    std::size_t Draw(const std::vector<double>& weights);

    std::mt19937_64 random_{std::random_device{}()};
};

}  // namespace gameserver
