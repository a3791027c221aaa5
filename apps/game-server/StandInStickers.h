// The stand-in server's sticker album, from a data file (data/stickers/stand_in_seasons.json: the
// seasons with their state, days from the server's start, collections, stickers and rewards; the
// stickers a new player starts with; the free pack and the packs for sale, each with the store
// product that sells it and its chances per rarity; the coins a duplicate pays by rarity). The
// players file keeps each player's found stickers (copies per sticker), unopened packs, when the free
// pack is due and the rewards collected. It answers the season list, one season with the player's
// progress and the player's packs. Packs are bought through the store (data/store/catalogue.json,
// group "stickerPacks": the free pack is a free product with a cooldown of a few hours); opening an
// owned pack draws its stickers by the pack's chances (a rarity the season lacks draws from the whole
// season), marks them found, pays coins for each duplicate and answers the draw with the packs, the
// season and the profile. A collection's reward (id: the collection's id) becomes redeemable once
// every sticker of it is found, the season's (id: the season's id × 100) once every collection is
// complete; collecting credits its coins and skins once. Every limit is checked where it grants: a
// refusal is a 400 with {"message", "hash"} that changes nothing. Not thread-safe: the server calls
// it under its lock.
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

struct StickersReply {
    int status = 200;
    std::string body;
};

class StandInStickers {
public:
    // No seasons.
    StandInStickers() = default;
    // Reads data/stickers/stand_in_seasons.json below the data folder, its days counted from now
    // (milliseconds). Throws ServerSetupError for a file it cannot take (a repeated season, collection or
    // sticker id, an unknown rarity or state, a season that ends before it starts).
    static StandInStickers FromDataDir(const std::filesystem::path& dataDir, std::int64_t now);

    StickersReply Seasons() const;
    StickersReply Season(const Player& player, std::int64_t seasonId) const;
    StickersReply Packs(const Player& player, std::int64_t now) const;
    // POST "/rest/stickers/packs/{id}/open?seasonContextId=": an owned pack opened into a season
    // that is active and has stickers.
    StickersReply Open(Player& player, std::int64_t packId, std::int64_t seasonId, std::int64_t now);
    // POST "/rest/stickers/rewards/{id}/collect?seasonContextId=": a redeemable reward of that season.
    StickersReply CollectReward(Player& player, std::int64_t rewardId, std::int64_t seasonId) const;
    // The found stickers of a new player.
    void GrantStarterStickers(Player& player) const;
    // GET "/rest/stickers-tutorial": the pack row of the tutorial (a tier-0 pack first, one of it owned
    // while the tutorial is due), whether it is due and its reward.
    StickersReply TutorialAvailability(const Player& player, std::int64_t now) const;
    // POST "/rest/stickers-tutorial": once, the prepared tier-0 pack opened into the running season and
    // the reward credited; the same answer again afterwards, granting nothing. A player never due is
    // refused.
    StickersReply TutorialResults(Player& player, std::int64_t now);
    static constexpr std::int64_t kTutorialRewardCoins = 20000;

    // The coins a duplicate of that rarity pays.
    std::int64_t DuplicateCoins(const std::string& rarity) const;
    // Draws with this seed from now on (the tests' draws are then repeatable).
    void Seed(std::uint64_t seed) { random_.seed(seed); }

    // Set by the server: the player's JSON for answers, and the store product of that id as the store
    // state shows it to the player (none when the store does not sell it).
    std::function<std::string(const Player&)> userJson;
    std::function<std::optional<nlohmann::json>(const Player&, std::int32_t productId, std::int64_t now)> storeProduct;

private:
    const nlohmann::json* Find(std::int64_t seasonId) const;
    const nlohmann::json* FindPack(std::int64_t packId) const;
    nlohmann::json Head(const nlohmann::json& season) const;
    nlohmann::json Details(const Player& player, const nlohmann::json& season) const;
    nlohmann::json Pack(const Player& player, const nlohmann::json& pack, bool free, std::int64_t now) const;
    nlohmann::json PackList(const Player& player, std::int64_t now) const;
    // The pack row with the tutorial's pack first (owned once while the tutorial's opening is due).
    nlohmann::json TutorialPackList(const Player& player, std::int64_t now, bool withPreparedPack) const;
    const nlohmann::json* TutorialPack() const;
    std::int64_t FreePackDueAt(const Player& player, std::int64_t now) const;
    nlohmann::json Profile(const Player& player) const;

    nlohmann::json seasons_ = nlohmann::json::array();
    nlohmann::json packs_ = nlohmann::json::array();
    nlohmann::json freePack_;
    // The silver pack the stickers tutorial opens; sold nowhere.
    nlohmann::json tutorialPack_;
    std::vector<std::int64_t> starter_;
    nlohmann::json duplicateCoins_ = nlohmann::json::object();
    std::int64_t origin_ = 0;
    std::mt19937_64 random_{std::random_device{}()};
};

}  // namespace gameserver
