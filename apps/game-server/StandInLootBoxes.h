// The stand-in server's loot boxes, from a data file (data/lootboxes/boxes.json: each box's title,
// kind, colours, how many rewards an opening draws and what it can give with its chance per draw, the
// premium box it moves on to, and the wait between two spin boxes). The players file keeps each
// player's owned counts and when the spin box can be obtained next. Opening an owned box draws its
// rewards by their chances, credits them (coins, tokens, ad coupons, reputation points and further
// boxes) and answers the draw with the claim; the spin box is obtained for an advert (or an ad coupon
// spent) once the player's paid spins since the last one reach the minimum and the wait has passed.
// Every limit is checked where it grants: a refusal is a 400 with {"message", "hash"} that changes
// nothing. Not thread-safe: the server calls it under its lock.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

namespace gameserver {

struct Player;

struct LootBoxReply {
    int status = 200;
    std::string body;
};

// Adds to the player's owned count of a box; false (nothing added) when the count would leave 32 bits.
bool AddLootBoxes(Player& player, std::int64_t boxId, std::int64_t count);
// The player's owned counts as the store state and reward answers list them ({boxId, count}).
nlohmann::json UserLootBoxesJson(const Player& player);

class StandInLootBoxes {
public:
    // No boxes.
    StandInLootBoxes() = default;
    // Reads data/lootboxes/boxes.json below the data folder. Throws ServerSetupError.
    static StandInLootBoxes FromDataDir(const std::filesystem::path& dataDir);

    // The calls under "/rest/loot-boxes", each for the signed-in player at time now (milliseconds).
    LootBoxReply Box(const Player& player, std::int64_t boxId, std::int64_t now) const;
    LootBoxReply OwnedBoxes(const Player& player) const;
    LootBoxReply Open(Player& player, std::int64_t boxId, std::int64_t now);
    LootBoxReply ObtainSpinBox(Player& player, bool useAdCoupon, std::int64_t now) const;

    // The first mini box of the data, for the start-up information; none without one.
    std::optional<std::int64_t> MiniBoxId() const;
    bool Exists(std::int64_t boxId) const { return Find(boxId) != nullptr; }

    // Set by the server: the player's JSON for answers, the store product that sells a box (none
    // when the store sells none), the spin box and the paid spins it needs.
    std::function<std::string(const Player&)> userJson;
    std::function<std::optional<nlohmann::json>(const Player&, std::int64_t boxId, std::int64_t now)> storeProduct;
    std::int64_t spinBoxId = 1;
    std::int32_t spinBoxRequiredSpins = 50;

    static constexpr std::int64_t kDefaultSpinBoxWaitSeconds = 60;

private:
    const nlohmann::json* Find(std::int64_t boxId) const;
    nlohmann::json UserBox(const Player& player, const nlohmann::json& box) const;

    nlohmann::json boxes_ = nlohmann::json::array();
    std::int64_t spinBoxWaitMillis_ = kDefaultSpinBoxWaitSeconds * 1000;
    std::mt19937_64 random_{std::random_device{}()};
};

}  // namespace gameserver
