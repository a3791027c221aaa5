// The stand-in server's sticker album, from a data file (data/stickers/stand_in_seasons.json: the
// seasons with their state, days from the server's start, collections, stickers and rewards; the
// stickers a new player starts with; the free pack's wait and the packs for sale). The players file
// keeps each player's found stickers (copies per sticker), unopened packs and when the free pack is
// due. It answers the season list, one season with the player's progress (a complete collection's
// reward redeemable, a whole album's the season's) and the player's packs; opening and buying packs
// are not answered yet. Not thread-safe: the server calls it under its lock.
#pragma once

#include <cstdint>
#include <filesystem>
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
    // The found stickers of a new player.
    void GrantStarterStickers(Player& player) const;

private:
    const nlohmann::json* Find(std::int64_t seasonId) const;
    nlohmann::json Head(const nlohmann::json& season) const;
    nlohmann::json Pack(const Player& player, const nlohmann::json& pack, bool free, std::int64_t nextAt) const;

    nlohmann::json seasons_ = nlohmann::json::array();
    nlohmann::json packs_ = nlohmann::json::array();
    nlohmann::json freePack_;
    std::vector<std::int64_t> starter_;
    std::int64_t origin_ = 0;
};

}  // namespace gameserver
